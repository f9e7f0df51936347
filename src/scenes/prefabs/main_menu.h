#pragma once
// The main menu's retained UI: the main page (title, Play, Options, Quit, the sound
// switch), the options page and the quit dialog, plus the menu object with its music.
#include "platform/core/engine.h"
#include "scenes/prefabs/controls_page.h"

namespace kr {
class UiRect;
class UiImage;
class UiText;
}  // namespace kr

namespace kr::scenes::menu {

inline constexpr const char* kMenuObject = "MainMenu";
inline constexpr const char* kMusicObject = "BgMusic";
inline constexpr const char* kMainPage = "MenuPage";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kOptionsButton = "OptionsButton";
inline constexpr const char* kQuitButton = "QuitButton";
inline constexpr const char* kSoundButton = "SoundButton";
inline constexpr const char* kQuitDialog = "QuitDialog";
inline constexpr const char* kYesButton = "YesButton";
inline constexpr const char* kNoButton = "NoButton";
inline constexpr const char* kOptionsPage = "OptionsPage";
inline constexpr const char* kVolumeDownButton = "VolumeDownButton";
inline constexpr const char* kVolumeUpButton = "VolumeUpButton";
inline constexpr const char* kDisplayButton = "DisplayButton";
inline constexpr const char* kLanguageButton = "LanguageButton";
inline constexpr const char* kFrameTimesButton = "FrameTimesButton";
inline constexpr const char* kRumbleButton = "RumbleButton";
inline constexpr const char* kOptionsBackButton = "OptionsBackButton";

struct MainMenuRig {
    Ref<GameObject> menu;   // carries MainMenuScript
    Ref<GameObject> music;  // the looping music source
    Ref<GameObject> mainPage, quitDialog, optionsPage;
    Ref<UiRect> soundButton, yesButton, noButton;
    Ref<UiImage> soundImage;
};

struct OptionsPageRig {
    Ref<GameObject> page;  // carries OptionsMenu
    Ref<UiText> volumeValue, displayValue, languageValue, frameTimesValue, rumbleValue;
    ControlsPageRig controls;  // opened by the page's Controls button
};

// `closeAction`: what the page's Back button calls ("object / Class . Action");
// `backOnEscape`: Esc and gamepad B press Back (where no menu script takes the key).
OptionsPageRig buildOptionsPage(World& w, const std::string& closeAction, int sortOrder, bool backOnEscape);
// The page's own Close, for a Back button on a page that stands over a panel.
std::string closeOptionsAction();
// The Open action a panel's Options button calls.
std::string openOptionsAction();
MainMenuRig buildMainMenu(World& w, const OptionsPageRig& options);

}  // namespace kr::scenes::menu
