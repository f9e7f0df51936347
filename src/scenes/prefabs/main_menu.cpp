/*
 * Builds the menu's UI trees in code: the options page by itself, and the main page together with
 * its music and the quit dialog. Buttons hold no pointers to their handlers. They carry strings
 * naming an object, a class and an action, so the object names and script components set up here
 * have to match those strings. The options page comes first, because the main menu builder takes
 * its rig and copies the page reference from it. The options page and the quit dialog start out
 * inactive.
 */
#include "scenes/prefabs/main_menu.h"

#include <string>

#include "frontend/MainMenuScript.h"
#include "frontend/OptionsMenu.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/prefabs/menu_widgets.h"

namespace kr::scenes::menu {
namespace {

const Color kGold{1, 0.8f, 0.15f, 1};

// Gives, for example, "MainMenu / MainMenuScript . GoPlay". Renaming the object, the class or the
// action means changing the string too, as the compiler can't check it.
std::string action(const char* name) { return std::string(kMenuObject) + " / MainMenuScript . " + name; }
std::string option(const char* name) { return std::string(kOptionsPage) + " / OptionsMenu . " + name; }

}  // namespace

std::string closeOptionsAction() { return option("Close"); }
std::string openOptionsAction() { return option("Open"); }

OptionsPageRig buildOptionsPage(World& w, const std::string& closeAction, int sortOrder, bool backOnEscape) {
    OptionsPageRig out;
    UiRect* root = element(w, kOptionsPage, nullptr, {0.2f, 0.1f, 0.6f, 0.8f}, kPanel);
    root->sortOrder = sortOrder;
    GameObject* page = &root->gameObject();
    label(element(w, "OptionsTitle", page, {0.1f, 0.03f, 0.8f, 0.14f})->gameObject(), "Options", "设置", 44, kGold);
    // Rows a thumb high (10% of the card), the names on the left, the controls on the right.
    const float h = 0.095f, rows[] = {0.16f, 0.265f, 0.37f, 0.475f, 0.58f, 0.685f};
    const char* names[][2] = {{"Volume", "音量"},
                              {"Display", "显示"},
                              {"Language", "语言"},
                              {"Frame times", "帧时间"},
                              {"Keys and pad", "按键和手柄"},
                              {"Pad rumble", "手柄震动"}};
    // Rows step by 0.105 and are 0.095 high, which leaves a gap of 0.01. The last one ends at
    // 0.78, just above the Back button at 0.8. A new row needs an entry in both arrays and a
    // higher bound here.
    for (int i = 0; i < 6; ++i) {
        UiText* t = label(
            element(w, std::string("OptionsRow") + std::to_string(i), page, {0.06f, rows[i], 0.4f, h})->gameObject(),
            names[i][0], names[i][1], 30);
        t->alignment = TextAnchor::MiddleLeft;
    }
    // The volume row splits the width of the other controls: minus from 0.5 to 0.6, the value from
    // 0.61 to 0.81, plus from 0.82 to 0.92.
    button(w, kVolumeDownButton, page, {0.5f, rows[0], 0.1f, h}, kSmallButton, "-", "-", 36, {option("VolumeDown")});
    out.volumeValue = Ref<UiText>(
        label(element(w, "VolumeValue", page, {0.61f, rows[0], 0.2f, h})->gameObject(), "100%", "100%", 30));
    button(w, kVolumeUpButton, page, {0.82f, rows[0], 0.1f, h}, kSmallButton, "+", "+", 36, {option("VolumeUp")});
    // A button whose label is the setting's current value. The "-" holds the place until a value
    // is written, and it must not be empty: button() adds a text only for a non-empty English
    // label, and the lookup below needs that text on the button's own object.
    auto valueButton = [&](const char* name, float y, const char* act) {
        UiButton* b = button(w, name, page, {0.5f, y, 0.42f, h}, kButton, "-", "-", 28, {option(act)});
        return Ref<UiText>(b->gameObject().getComponent<UiText>());
    };
    out.displayValue = valueButton(kDisplayButton, rows[1], "ToggleFullscreen");
    out.languageValue = valueButton(kLanguageButton, rows[2], "ToggleLanguage");
    out.frameTimesValue = valueButton(kFrameTimesButton, rows[3], "ToggleFrameTimes");
    // Unlike its neighbours this one calls no OptionsMenu action; it opens the controls page,
    // which is built further down as a page of its own.
    button(w, kControlsButton, page, {0.5f, rows[4], 0.42f, h}, kButton, "Controls", "操作", 28,
           {openControlsAction()});
    out.rumbleValue = valueButton(kRumbleButton, rows[5], "ToggleRumble");
    button(w, kOptionsBackButton, page, {0.3f, 0.8f, 0.4f, 0.13f}, kButton, "Back", "返回", 32, {closeAction})
        ->backButton = backOnEscape;
    page->addComponent<OptionsMenu>();
    page->setActive(false);
    // Before the menu's own objects, so its page takes Esc first in a frame.
    out.controls = buildControlsPage(w, sortOrder + 2);
    out.page = Ref<GameObject>(page);
    return out;
}

// The options rig must already be built. Only its page reference is kept here, so the value texts
// and the controls page stay reachable through the caller's rig alone.
MainMenuRig buildMainMenu(World& w, const OptionsPageRig& options) {
    MainMenuRig out;
    GameObject* menu = w.create(kMenuObject);
    menu->addComponent<MainMenuScript>();
    out.menu = Ref<GameObject>(menu);
    GameObject* music = w.create(kMusicObject, menu);
    auto* src = music->addComponent<AudioSource>();
    // With no audio module the source is still made, just without a clip, so the music reference
    // in the rig is filled either way.
    if (Audio* a = engine().findModule<Audio>()) src->clip = a->clip(kMusic);
    src->loop = true;
    src->playOnAwake = false;  // the menu starts it unless the sound is off
    out.music = Ref<GameObject>(music);

    // ---- the main page ----
    UiRect* root = element(w, kMainPage, nullptr, {0, 0, 1, 1}, kBackground);
    GameObject* page = &root->gameObject();
    label(element(w, "MenuTitle", page, {0.1f, 0.08f, 0.8f, 0.18f})->gameObject(), "KNUCKLE ROAD", "铁拳公路", 80,
          kGold);
    label(element(w, "MenuSubtitle", page, {0.1f, 0.26f, 0.8f, 0.08f})->gameObject(), "Ride. Punch. Survive.",
          "飙车、出拳、活下去。", 28);
    // Play, the one thing most players came for, is the largest and takes the focus first.
    button(w, kPlayButton, page, {0.35f, 0.42f, 0.3f, 0.17f}, kPlayPicture, "PLAY", "开始游戏", 56, {action("GoPlay")})
        ->preferFocus = true;
    button(w, kOptionsButton, page, {0.38f, 0.63f, 0.24f, 0.1f}, kButton, "Options", "设置", 32,
           {action("ShowOptions")});
    button(w, kQuitButton, page, {0.38f, 0.76f, 0.24f, 0.1f}, kButton, "Quit", "退出", 32, {action("ShowQuit")});
    UiButton* sound =
        button(w, kSoundButton, page, {0.9f, 0.15f, 0.09f, 0.16f}, kSoundOn, "", "", 0, {action("SoundSwitch")});
    out.soundButton = Ref<UiRect>(sound->gameObject().getComponent<UiRect>());
    // The image exists because the button was given a picture; element() adds none for an empty
    // texture name.
    out.soundImage = Ref<UiImage>(sound->gameObject().getComponent<UiImage>());
    out.mainPage = Ref<GameObject>(page);

    out.optionsPage = options.page;

    // ---- the quit dialog, over everything ----
    UiRect* dialog = element(w, kQuitDialog, nullptr, {0, 0, 1, 1}, kQuitBackground);
    // The options page gets its order from the caller, so that number has to stay below 20 for
    // this dialog to cover it.
    dialog->sortOrder = 20;
    GameObject* d = &dialog->gameObject();
    label(element(w, "QuitTitle", d, {0.3f, 0.2f, 0.4f, 0.12f})->gameObject(), "Quit", "退出", 52, kGold);
    label(element(w, "QuitQuestion", d, {0.1f, 0.42f, 0.8f, 0.1f})->gameObject(),
          "Do you really want to leave the game?", "你确定要退出游戏吗?", 34);
    // On the bottom edge (a bar from 0.88 down would run past it).
    element(w, "BottomBar", d, {0, 1 - 99.0f / 720.0f, 1, 99.0f / 720.0f}, kBottomBar);
    // The bar above starts at 1 - 99/720 = 0.8625, and both buttons run from 0.9 to 1, so they
    // stand inside it and end at the screen's edge.
    UiButton* yes =
        button(w, kYesButton, d, {0.15f, 0.9f, 0.2f, 0.1f}, kYesPicture, "Yes", "是", 32, {action("QuitYes")});
    // No is the safe answer: the dialog opens on it.
    UiButton* no = button(w, kNoButton, d, {0.64f, 0.9f, 0.2f, 0.1f}, kNoPicture, "No", "否", 32, {action("QuitNo")});
    no->preferFocus = true;
    out.yesButton = Ref<UiRect>(yes->gameObject().getComponent<UiRect>());
    out.noButton = Ref<UiRect>(no->gameObject().getComponent<UiRect>());
    d->setActive(false);
    out.quitDialog = Ref<GameObject>(d);
    return out;
}

}  // namespace kr::scenes::menu
