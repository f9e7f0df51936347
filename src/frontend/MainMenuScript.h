#pragma once
// The main menu: background music, the sound switch, the play action that loads the
// garage behind a loading bar, the options page and the quit dialog on the back key.
// The controls are retained-UI buttons of the scene that call the public actions below;
// the component shows and hides them and lays out the sound switch and the dialog's
// buttons at the rectangles it computes.
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/gui/rect.h"

namespace kr {
class AsyncLoad;
class UiRect;
class UiImage;
}  // namespace kr

class MainMenuScript : public kr::Component {
    KR_COMPONENT(MainMenuScript)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool helpbool = false;  // the help overlay is showing; no control sets it

    static constexpr const char* kSoundOnTexture = "Sound-On";
    static constexpr const char* kSoundOffTexture = "Sound-Off";

    bool mainSceen = true;             // the menu's main page is showing
    bool soundBool = true;             // sound is on
    bool QuitMenu = false;             // quit dialog open
    bool loadingbar = false;           // a load has been started
    std::string levelname = "abc";     // the scene being loaded; "abc" until a load starts
    kr::Rect SoundBtn, YesRec, NoRec;  // GUI pixels
    std::shared_ptr<kr::AsyncLoad> async;

    // ---- set in the scene ----
    kr::Ref<kr::GameObject> BgMusic;  // carries the music's audio source
    std::string btnclickSound;        // clip name of the click on every button
    kr::Ref<kr::UiRect> soundButton;  // the sound switch
    kr::Ref<kr::UiImage> soundImage;  // its picture, "Sound-On" or "Sound-Off"
    kr::Ref<kr::GameObject> mainPage, quitDialog, optionsPage;
    kr::Ref<kr::UiRect> yesButton, noButton;
    std::string transparent, emptyProgressBar, fullProgressBar, helpTexture;

    // ---- public actions (retained-UI buttons) ----
    void GoPlay();
    void SoundSwitch();
    void QuitYes();
    void QuitNo();
    void ShowQuit();
    void ShowOptions();
    void HideOptions();
    // After the options screen changed "SoundOff": the switch, music and volume follow it.
    void applySoundState();

    void awake() override;
    void start() override;
    void frameStep() override;
    void onGui() override;

    // The round sound switch: in the top-right corner, swelling about its centre while a
    // finger holds it (it neither moves nor loses its shape when the screen is touched).
    static kr::Rect soundButtonRect(float W, float H, bool pressed);
    // The top of the quit dialog's Yes and No for a screen H high, so that buttons
    // `buttonHeight` high stay on it.
    static float quitButtonTop(float H, float buttonHeight);

private:
    void computeRects();
    void click();
    void showControls();
    int laidOutW_ = 0, laidOutH_ = 0;
};
