/*
 * Keeps the menu's state in a few flags and derives from them what is shown, heard and drawn.
 * Actions that open or close something change a flag and call showControls at once; frameStep
 * handles the back key and touches, sets the volume, lays out again after a resize and calls
 * showControls too. Whether sound is off is read from the store each time, and soundBool mirrors
 * it for the switch's picture. GoPlay starts the load and keeps its handle, from which onGui draws
 * the progress bar.
 */
#include "frontend/MainMenuScript.h"

#include <algorithm>

#include "frontend/AdShow.h"
#include "frontend/bikeSelection.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "state/loading_bar.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(MainMenuScript) {
    KR_FIELDS(helpbool, mainSceen, soundBool, QuitMenu, loadingbar, levelname);
    KR_ACTIONS(GoPlay, SoundSwitch, QuitYes, QuitNo, ShowQuit, ShowOptions, HideOptions);
}

namespace {

bool soundOff() { return kr::store().getInt(kr::keys::kSoundOff) != 0; }

void setVolume(float v) {
    if (kr::Audio* a = kr::engine().findModule<kr::Audio>()) a->setVolume(v);
}

// Null when the reference is empty or its object has no audio source; callers then go on without
// music.
kr::AudioSource* music(const kr::Ref<kr::GameObject>& bg) {
    kr::GameObject* go = bg.get();
    return go ? go->getComponent<kr::AudioSource>() : nullptr;
}

kr::Rect toRect(const kr::state::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// Acts only on a real change, because showControls runs every frame. An empty reference is
// skipped.
void setActive(const kr::Ref<kr::GameObject>& go, bool on) {
    if (kr::GameObject* g = go.get(); g && g->activeSelf() != on) g->setActive(on);
}

}  // namespace

kr::Rect MainMenuScript::soundButtonRect(float W, float H, bool pressed) {
    // The height follows W as well, which keeps the switch square. On a 1000 by 500 screen it is
    // 90 by 90 at (900, 75); held, it is 99 by 99 at (895.5, 70.5).
    const kr::Rect r{0.9f * W, 0.15f * H, 0.09f * W, 0.09f * W};
    if (!pressed) return r;
    // Held: it swells a tenth about its centre, still round and still in its corner.
    const float grow = 0.05f * r.width;
    return {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
}

// With W = 1920 and H = 1080 the taller button is about 113 high, so the top is 1080 - 21.6 -
// 113.2, about 945, instead of 972. On a 1000 by 1000 screen 900 is the smaller value and stands.
float MainMenuScript::quitButtonTop(float H, float buttonHeight) {
    // The dialog's buttons sit at nine tenths down, but never closer than a fiftieth of the
    // screen to its bottom edge: on wide screens their height, which follows the width,
    // would take them past it.
    return std::min(0.9f * H, H - 0.02f * H - buttonHeight);
}

void MainMenuScript::computeRects() {
    const float W = float(kr::engine().screen().width()), H = float(kr::engine().screen().height());
    // The size is remembered as whole pixels so that frameStep can tell when the layout is out of
    // date.
    laidOutW_ = kr::engine().screen().width();
    laidOutH_ = kr::engine().screen().height();
    SoundBtn = soundButtonRect(W, H, false);
    // Heights keep the button pictures' aspect ratios (251x74 and 234x70); both share the
    // taller one's top.
    const float yesH = 0.2f * W * 74.0f / 251.0f, noH = 0.2f * W * 70.0f / 234.0f;
    const float top = quitButtonTop(H, std::max(yesH, noH));
    YesRec = {0.15f * W, top, 0.2f * W, yesH};
    NoRec = {0.64f * W, top, 0.2f * W, noH};
}

void MainMenuScript::applySoundState() {
    kr::AudioSource* bg = music(BgMusic);
    if (soundOff()) {
        soundBool = false;
        if (bg) bg->pause();
        setVolume(0);
    } else {
        soundBool = true;
        // This runs in both awake and start, and again after volume changes, so music that is
        // already playing is left alone.
        if (bg && !bg->isPlaying()) bg->play();
        setVolume(1);
    }
    if (kr::UiImage* img = soundImage.get()) img->texture = soundBool ? kSoundOnTexture : kSoundOffTexture;
}

void MainMenuScript::awake() {
    mainSceen = true;
    computeRects();
    applySoundState();
}

void MainMenuScript::start() {
    kr::time::setTimeScale(1);
    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    loadingbar = false;
    levelname = "abc";
    applySoundState();
    QuitMenu = false;
    helpbool = false;
    showControls();
}

void MainMenuScript::frameStep() {
    const kr::Input& in = kr::input();
    // Gamepad B is the back key too, so the dialog needs no keyboard.
    const bool back = kr::backKeyDownAnyDevice(in);
    const bool options = optionsPage && optionsPage->activeSelf();
    // Tested before the help branch below: with help showing, one press closes the help and does
    // not open the quit dialog as well.
    if (back && !helpbool) {
        // The options page sits over the main page: back leaves it first.
        if (options)
            HideOptions();
        else
            QuitMenu = !QuitMenu;
    }
    // The dialog silences the menu while it is open. Both lines ask the store first, so a player's
    // "off" is never overridden, and once a load has started the volume is not raised here.
    if (QuitMenu && !soundOff()) setVolume(0);
    if (!QuitMenu && !helpbool && !loadingbar && !soundOff()) setVolume(1);
    if (back && helpbool) {
        helpbool = false;
        mainSceen = true;
    }
    if (laidOutW_ != kr::engine().screen().width() || laidOutH_ != kr::engine().screen().height()) computeRects();
    const float W = float(kr::engine().screen().width()), H = float(kr::engine().screen().height());
    bool pressed = false;
    for (const kr::Touch& t : in.touches()) {
        if (t.ending()) continue;
        // Touch heights run the opposite way to the layout's, so y is flipped: on a screen 1080
        // high, a touch at 1000 is tested at 80.
        const kr::Vec2 p{t.position.x, H - t.position.y};
        // Tested against the resting rectangle, so the swollen edge does not widen the area that
        // counts as a hold.
        pressed = pressed || soundButtonRect(W, H, false).contains(p);
    }
    SoundBtn = soundButtonRect(W, H, pressed);
    showControls();
}

void MainMenuScript::showControls() {
    const bool options = optionsPage && optionsPage->activeSelf();
    setActive(quitDialog, QuitMenu);
    // The quit dialog puts the options page away. The page's own active state is what is read, so
    // it does not come back when the dialog closes.
    setActive(optionsPage, options && !QuitMenu);
    if (kr::UiRect* r = soundButton.get()) {
        r->setFixed(SoundBtn);
        setActive(kr::Ref<kr::GameObject>(&r->gameObject()), mainSceen && !QuitMenu && !helpbool && !loadingbar);
    }
    if (kr::UiRect* r = yesButton.get()) r->setFixed(YesRec);
    if (kr::UiRect* r = noButton.get()) r->setFixed(NoRec);
}

void MainMenuScript::onGui() {
    kr::Gui& g = kr::gui();
    const float W = float(kr::engine().screen().width()), H = float(kr::engine().screen().height());
    // Empty until GoPlay has run. The order matters: overlay first, then the empty bar, then the
    // filled part on top.
    if (async) {
        auto r = kr::state::loadingBarRects(kr::state::LoadingBarScreen::MainMenu, W, H, async->progress());
        g.drawTexture(toRect(r.overlay), transparent);
        g.drawTexture(toRect(r.empty), emptyProgressBar);
        g.drawTexture(toRect(r.full), fullProgressBar);
    }
    if (helpbool) g.drawTexture({0, 0, W, H}, helpTexture);
}

void MainMenuScript::click() {
    kr::AudioSource* bg = music(BgMusic);
    kr::Audio* a = kr::engine().findModule<kr::Audio>();
    // A missing source, audio module or clip name only means no click; the action that called goes
    // on.
    if (!bg || !a || btnclickSound.empty()) return;
    if (kr::AudioClipPtr c = a->clip(btnclickSound)) bg->playOneShot(c);
}

// ---- actions ----

void MainMenuScript::GoPlay() {
    if (loadingbar) return;  // one load at a time: a second press would start another
    AdShow::AdLoad();
    click();
    levelname = kr::scenes::kGarage;
    // The handle must be kept, since onGui reads the load's progress from it.
    async = kr::engine().scenes().loadAsync(levelname);
    loadingbar = true;
    bikeSelection::bikeCount = 1;
    AdShow::AdLoadEnd();
    AdShow::AdLevelChoose();
    showControls();
}

void MainMenuScript::SoundSwitch() {
    AdShow::AdWin();
    click();
    kr::AudioSource* bg = music(BgMusic);
    if (soundBool) {
        soundBool = false;
        if (bg) bg->pause();
        // The store has to change together with soundBool: frameStep asks the store, and would
        // otherwise raise the volume again on the next frame.
        kr::store().setInt(kr::keys::kSoundOff, 1);
        setVolume(0);
    } else {
        soundBool = true;
        if (bg) bg->play();
        kr::store().setInt(kr::keys::kSoundOff, 0);
        setVolume(1);
    }
    if (kr::UiImage* img = soundImage.get()) img->texture = soundBool ? kSoundOnTexture : kSoundOffTexture;
}

void MainMenuScript::QuitYes() {
    kr::store().setInt(kr::keys::kKnockOutLevel, 1);
    click();
    // Saved now, not only on the way out: nothing the player did is lost if the exit is cut short.
    kr::store().flush();
    kr::engine().requestQuit();
}

void MainMenuScript::QuitNo() {
    click();
    if (!soundOff()) setVolume(1);
    QuitMenu = false;
    // Needed when the dialog was opened over the options page, which had cleared this flag;
    // without it the sound switch would stay hidden.
    mainSceen = true;
    showControls();
}

void MainMenuScript::ShowQuit() {
    click();
    QuitMenu = true;
    showControls();
}

void MainMenuScript::ShowOptions() {
    if (loadingbar) return;
    click();
    // Hides the sound switch while the page is open; HideOptions and QuitNo set it again.
    mainSceen = false;
    setActive(optionsPage, true);
    showControls();
}

void MainMenuScript::HideOptions() {
    click();
    mainSceen = true;
    setActive(optionsPage, false);
    showControls();
}
