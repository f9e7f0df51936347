/*
 * Turns each button press into a change of a shared setting, then rewrites the labels from the
 * settings, so no value is kept here. Because refresh also runs on enabling and every frame, a
 * change made elsewhere reaches the labels too.
 */
#include "frontend/OptionsMenu.h"

#include <string>

#include "frontend/LanguageManager.h"
#include "frontend/MainMenuScript.h"
#include "frontend/bilingual_text.h"
#include "frontend/player_settings.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_text.h"

KR_REGISTER_CLASS(OptionsMenu) {
    KR_ACTIONS(VolumeDown, VolumeUp, ToggleFullscreen, ToggleLanguage, ToggleFrameTimes, ToggleRumble, Open, Close);
}

using kr::frontend::showText;

void OptionsMenu::changeVolume(int by) {
    kr::settings::setVolumeLevel(kr::settings::volumeLevel() + by);
    // The menu's switch, music and volume are brought into line with the new level at once;
    // without a menu only the setting and labels change.
    if (MainMenuScript* m = menu.get()) m->applySoundState();
    refresh();
}

void OptionsMenu::VolumeDown() { changeVolume(-1); }
void OptionsMenu::VolumeUp() { changeVolume(1); }

void OptionsMenu::ToggleFullscreen() {
    kr::settings::toggleFullscreen();
    refresh();
}

void OptionsMenu::ToggleLanguage() {
    // Any language other than Chinese counts as English here, so the toggle then goes to Chinese.
    kr::settings::setLanguage(LanguageManager::mLanguage == Language::Chinese ? Language::English : Language::Chinese);
    refresh();
}

void OptionsMenu::ToggleFrameTimes() {
    kr::settings::toggleFrameTimes();
    refresh();
}

void OptionsMenu::ToggleRumble() {
    kr::settings::setRumble(!kr::settings::rumble());
    refresh();
}

void OptionsMenu::Open() {
    gameObject().setActive(true);
    refresh();
}

void OptionsMenu::Close() { gameObject().setActive(false); }

void OptionsMenu::refresh() {
    const int level = kr::settings::volumeLevel();
    // Level 0 is shown as a word and the others as tens of percent: level 7 reads "70%". Each
    // label gets its English wording first, then its Chinese.
    if (level == 0)
        showText(volumeValue, "Off", "关");
    else
        showText(volumeValue, std::to_string(level * 10) + "%", std::to_string(level * 10) + "%");
    if (kr::engine().screen().wantsFullscreen())
        showText(displayValue, "Fullscreen", "全屏");
    else
        showText(displayValue, "Window", "窗口");
    // Each language by its own name, so a player who cannot read the other finds theirs.
    if (LanguageManager::mLanguage == Language::Chinese)
        showText(languageValue, "中文", "中文");
    else
        showText(languageValue, "English", "English");
    if (kr::engine().screen().wantsFrameTimes())
        showText(frameTimesValue, "On", "开");
    else
        showText(frameTimesValue, "Off", "关");
    if (kr::settings::rumble())
        showText(rumbleValue, "On", "开");
    else
        showText(rumbleValue, "Off", "关");
}
