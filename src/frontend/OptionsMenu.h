#pragma once
// The options screen: master volume (its lowest step is the sound switch's "off"),
// fullscreen or a window, the language, the frame-time overlay and the pad's rumble. The buttons of the
// page call the actions; the value labels follow the settings every frame.
#include "platform/core/engine.h"

namespace kr {
class UiText;
}
class MainMenuScript;

class OptionsMenu : public kr::Component {
    KR_COMPONENT(OptionsMenu)
public:
    // ---- set in the scene ----
    kr::Ref<kr::UiText> volumeValue, displayValue, languageValue, frameTimesValue, rumbleValue;
    kr::Ref<MainMenuScript> menu;  // the main menu's sound switch follows the volume; may be null

    // ---- public actions ----
    void VolumeDown();
    void VolumeUp();
    void ToggleFullscreen();
    void ToggleLanguage();
    void ToggleFrameTimes();
    void ToggleRumble();
    void Open();   // shows the page (from a panel's Options button)
    void Close();  // hides it again

    void onEnable() override { refresh(); }
    void frameStep() override { refresh(); }

private:
    void changeVolume(int by);
    void refresh();
};
