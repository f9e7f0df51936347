/*
 * Runs the garage as a set of page flags that button actions change and garagePages reads. The
 * arrows write skin numbers to the progress store and paintShowcase() repaints the stand from
 * there, so the store, not the arrow position, decides what is shown. An action that starts a run
 * keeps its load in async, which blocks further loads, and raises playBtnClicked; the next
 * frameStep() answers with handOver(), which stores texture names and run settings for the coming
 * scene. Objective levels differ: their load is held until onGui() has timed the briefing and
 * ActivateScene() releases it.
 */
#include "frontend/bikeSelection.h"

#include "frontend/AdShow.h"
#include "frontend/UnlockMode.h"
#include "frontend/skin_catalogue.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"
#include "state/race_notes.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "world/animate.h"

KR_REGISTER_CLASS(bikeSelection) {
    KR_FIELDS(bikeCount, GameMode, audioSource, harleyBike, heavyBike, music, skinCount, bikeskinCount, once,
              buttonclicked, playBtnClicked, objectiveMode, endlessBtnClicked, timemodeBtnClicked, knockoutPage, level1,
              level2, level3, level4, level5, level6, loadingbar, levelname, cash, price);
    // onGui() invokes this one by its name, so the string there and the method name have to change
    // together.
    KR_CALLS(ActivateScene);
    KR_ACTIONS(GoGameMode, BackGameMode, BackHome, GoTimeMode, EndlessMode, ObjectiveMode, BackObjectiveMode,
               ActivateScene, KnockoutMode, KnockoutDesert, KnockoutCity, BackKnockoutMode, RiderNext, RiderBack,
               BikeNext, BikeBack, ChooseLevel, SwitchBike);
}

namespace {

namespace keys = kr::keys;

// The held objective load stays on the briefing this long before it may activate.
constexpr float kBriefingSeconds = 4.0f;

// Clear key that opens level n (2 to 6).
const char* const kOpenKeys[7] = {
    nullptr,           nullptr, keys::kLevelaClear, keys::kLevelbClear, keys::kLevelcClear, keys::kLeveldClear,
    keys::kLeveleClear};

// Gives nullptr when the model, the named part or its renderer is missing; paintPart() then paints
// nothing and textureOn() returns an empty name.
kr::MeshRenderer* partRenderer(const kr::Ref<kr::GameObject>& model, const char* part) {
    if (!model) return nullptr;
    kr::Transform* t = model->transform().find(part);
    return t ? t->gameObject().getComponent<kr::MeshRenderer>() : nullptr;
}

// A number outside the table selects nothing: the part keeps its texture.
void paintPart(const kr::Ref<kr::GameObject>& model, const char* part, const std::string& texture) {
    if (texture.empty()) return;
    if (kr::MeshRenderer* r = partRenderer(model, part)) r->setTexture(texture);
}

std::string textureOn(const kr::Ref<kr::GameObject>& model, const char* part) {
    kr::MeshRenderer* r = partRenderer(model, part);
    return r ? r->material.texture : std::string();
}

}  // namespace

// ---- rules ----

bikeSelection::BikeClass bikeSelection::classOf(int model) {
    // Models 3 to 10 have a class, and so a run scene, although the stand only has models for 1
    // and 2. A number outside 1 to 10 gives None, for which no action starts a load.
    switch (model) {
        case 1:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
            return BikeClass::Light;
        case 2:
        case 4:
        case 9:
        case 10:
            return BikeClass::Heavy;
        default:
            return BikeClass::None;
    }
}

int bikeSelection::switchedModel(int model) { return classOf(model) == BikeClass::Light ? 2 : 1; }

// Position and stored skin part ways at the end of the row: from 8 the press gives position 9 and
// skin 9, from 9 it gives position 10 and skin 2, and from 10 it wraps to position 1 and skin 1.
bikeSelection::ArrowMove bikeSelection::riderNextMove(int p) {
    if (p == 9) return {10, 2};
    if (p >= 10) return {1, 1};
    return {p + 1, p + 1};
}

// From 1 the press wraps to position 9 with 0 stored, so arrow() leaves the saved skin and the
// paint alone; the following press gives 8 and stores 8.
bikeSelection::ArrowMove bikeSelection::riderBackMove(int p) {
    if (p <= 1) return {9, 0};
    return {p - 1, p - 1};
}

// Position 6 stores skin 1 and so does the wrap to position 1, so two presses in a row from 5
// leave the same skin on the stand.
bikeSelection::ArrowMove bikeSelection::bikeNextMove(int p) {
    if (p == 5) return {6, 1};
    if (p >= 6) return {1, 1};
    return {p + 1, p + 1};
}

// Position 6 is reached only by going forward: back from 1 lands on 5, and back from 6 also gives
// 5.
bikeSelection::ArrowMove bikeSelection::bikeBackMove(int p) {
    if (p <= 1) return {5, 5};
    return {p - 1, p - 1};
}

bool bikeSelection::levelOpen(int n) {
    if (n == 1) return true;
    // Has to come before the table is read: kOpenKeys ends at index 6, and its entries 0 and 1 are
    // null. Level 3, for example, reads kLevelbClear.
    if (n < 2 || n > 6) return false;
    return kr::store().getString(kOpenKeys[n]) == keys::kTrue;
}

bool bikeSelection::knockoutOpen() { return kr::store().getString(keys::kKnockoutunlock) == keys::kTrue; }

bool bikeSelection::endlessOpen() { return UnlockMode::unlocked(kr::store().getInt(keys::kEndlessModeUnLock)); }

const char* bikeSelection::knockoutScene(BikeClass c, kr::racenotes::RaceEnv env) {
    const bool desert = env == kr::racenotes::RaceEnv::Desert;
    switch (c) {
        case BikeClass::Light:
            return desert ? kr::scenes::kScene : kr::scenes::kSceneNewEnv;
        case BikeClass::Heavy:
            return desert ? kr::scenes::kHeavyBike : kr::scenes::kHeavyBikeEnvoirment;
        case BikeClass::None:
            break;
    }
    // Reached for None alone; startKnockout() takes the null as a refusal.
    return nullptr;
}

// The buttonclicked term matters after ChooseLevel(), when the three page flags are all false
// while a level loads; without it the skin page would come back under the briefing.
bool bikeSelection::skinPageShown() const { return !GameMode && !objectiveMode && !knockoutPage && buttonclicked; }

int bikeSelection::chosenLevel() const {
    const bool flags[6] = {level1, level2, level3, level4, level5, level6};
    for (int i = 0; i < 6; ++i)
        if (flags[i]) return i + 1;
    // ChooseLevel() sets the flags and start() clears them, so 0 means that no objective level has
    // been picked during this stay in the garage.
    return 0;
}

// ---- start ----

void bikeSelection::start() {
    kr::time::setTimeScale(1.0f);
    kr::ProgressStore& st = kr::store();
    cash = st.getInt(keys::kCash);
    price = 0;
    // GameMode is static and outlives the scene, so it is cleared here or the garage could open on
    // the mode page. bikeCount is static too but is left alone, which keeps the chosen bike across
    // visits.
    GameMode = false;
    skinCount = bikeskinCount = 1;
    bikerNext = bikerBack = once = buttonclicked = true;
    playBtnClicked = objectiveMode = endlessBtnClicked = timemodeBtnClicked = knockoutPage = loadingbar = false;
    level1 = level2 = level3 = level4 = level5 = level6 = false;
    // A handle left here would make onGui() draw the loading bar and the actions refuse to start a
    // run.
    async.reset();

    auto* src = music ? music->getComponent<kr::AudioSource>() : nullptr;
    kr::Audio* a = kr::findAudio();
    // Any value but 0 counts as muted.
    if (st.getInt(keys::kSoundOff) != 0) {
        if (src) src->pause();
        if (a) a->setVolume(0);
    } else {
        audioSource = music;
        if (src) {
            src->playOnAwake = true;
            src->play();
        }
        if (a) a->setVolume(1);
    }

    // An empty mark means the first visit: skin 1 is saved for the light bike and its rider, and
    // painted directly instead of through paintShowcase().
    if (st.getString(keys::kFirstTime).empty()) {
        st.setInt(keys::kHarleybike, 1);
        paintPart(harleyBike, kr::names::kBikeBody, kr::skins::kLightBike[0]);
        st.setInt(keys::kHarleybikerfat, 1);
        paintPart(harleyBike, kr::names::kBikerFat, kr::skins::kLightRider[0]);
        // The skins are flushed before the mark is written, so a stop between the two leaves the
        // mark empty and the next start repeats this step instead of skipping it.
        st.flush();
        st.setString(keys::kFirstTime, keys::kFalse);
        st.flush();
        return;
    }
    paintShowcase();
}

// Reads the store on each call, so a change shows only after it has been written there. With
// bikeCount other than 1 or 2 nothing is painted.
void bikeSelection::paintShowcase() {
    kr::ProgressStore& st = kr::store();
    if (bikeCount == 1) {
        paintPart(harleyBike, kr::names::kBikeBody,
                  kr::skins::pick(kr::skins::kLightBike, st.getInt(keys::kHarleybike)));
        paintPart(harleyBike, kr::names::kBikerFat,
                  kr::skins::pick(kr::skins::kLightRider, st.getInt(keys::kHarleybikerfat)));
    } else if (bikeCount == 2) {
        paintPart(heavyBike, kr::names::kBikeCrb, kr::skins::pick(kr::skins::kHeavyBike, st.getInt(keys::kHeavybike)));
        paintPart(heavyBike, kr::names::kBikerV3,
                  kr::skins::pick(kr::skins::kHeavyRider, st.getInt(keys::kHeavybikerslim)));
    }
}

// ---- frame step ----

void bikeSelection::frameStep() {
    if (bikeCount == 1) {
        if (harleyBike) harleyBike->setActive(true);
        if (heavyBike) heavyBike->setActive(false);
        // Raises the shared animation flag once per showing of the light bike, not in each frame.
        if (once) {
            animate::startAnimation = true;
            once = false;
        }
    } else if (bikeCount == 2) {
        if (heavyBike) heavyBike->setActive(true);
        if (harleyBike) harleyBike->setActive(false);
        // Armed again while the heavy bike stands here, so switching back to the light one
        // restarts its animation.
        once = true;
    }
    // The skin page shows what is stored, whatever changed it.
    if (skinPageShown()) paintShowcase();
    // Comes after the action that raised the flag, so handOver() sees the mode flags that action
    // has set.
    if (playBtnClicked) handOver();
}

// Texture names, not skin numbers: the run scene shows exactly what the stand showed.
// The async load takes SceneManager::kAsyncFrames frames, so these land in the frame step
// after the press, before the run scene's components start.
void bikeSelection::handOver() {
    kr::ProgressStore& st = kr::store();
    if (bikeCount == 1) {
        st.setString(keys::kBikerMesh, textureOn(harleyBike, kr::names::kBikerFat));
        st.setString(keys::kBikeMesh, textureOn(harleyBike, kr::names::kBikeBody));
    } else if (bikeCount == 2) {
        st.setString(keys::kBikerMesh, textureOn(heavyBike, kr::names::kBikerV3));
        st.setString(keys::kBikeMesh, textureOn(heavyBike, kr::names::kBikeCrb));
    } else {
        // No stand model means no texture to read; the flag is dropped so that this isn't tried
        // again in each frame.
        playBtnClicked = false;
        return;
    }
    // Objective and endless runs store 0, time runs 1. The knockout sets none of these flags, so a
    // knockout press leaves kLevels to whatever the other flags say, or as it was.
    if (objectiveMode || endlessBtnClicked)
        st.setInt(keys::kLevels, 0);
    else if (timemodeBtnClicked)
        st.setInt(keys::kLevels, 1);
    st.setInt(keys::kScore, 0);
    st.flush();
    playBtnClicked = false;
}

// ---- GUI pass: the loading bar and the briefing's timing (the pages are retained UI) ----

void bikeSelection::onGui() {
    kr::Gui& g = kr::gui();
    const float w = static_cast<float>(kr::engine().screen().width());
    const float h = static_cast<float>(kr::engine().screen().height());
    if (async) {
        g.setDepth(-5);  // over the pages, under nothing
        // The briefing darkens the garage itself and must stay readable above the bar.
        if (!transparent.empty() && chosenLevel() == 0) g.drawTexture({0, 0, w, h}, transparent);
        // On a 1000 x 500 screen the bar starts at x 200, y 430 and is 600 wide and 22.5 high; a
        // progress of 0.5 fills 300 of that width.
        const kr::Rect bar{0.2f * w, 0.86f * h, 0.6f * w, 0.045f * h};
        g.drawTexture(bar, emptyProgressBar);
        float p = async->progress();
        if (p > 0) g.drawTexture({bar.x, bar.y, bar.width * p, bar.height}, fullProgressBar);
    }
    // This runs in each GUI pass, so isInvoking() keeps the calls from piling up while the
    // briefing's wait is on. Should it be armed again after the call has fired, ActivateScene()
    // just sets the same flag once more.
    if (chosenLevel() != 0 && async && !isInvoking("ActivateScene")) invoke("ActivateScene", kBriefingSeconds);
}

// ---- actions ----

void bikeSelection::click() {
    kr::Audio* a = kr::findAudio();
    auto* src = music ? music->getComponent<kr::AudioSource>() : nullptr;
    // The click goes through the music object's own source and is skipped when that source, the
    // Audio or the clip name is missing.
    if (a && src && !btnclickSound.empty()) src->playOneShot(a->clip(btnclickSound));
}

// Shared by the four arrows: `move` gives the new position and the skin, and `position` refers to
// the counter to update. On bike 1, RiderNext() at 9 sets skinCount to 10 and kHarleybikerfat to
// 2.
void bikeSelection::arrow(bool rider, ArrowMove (*move)(int), int& position) {
    AdShow::AdCom();
    click();
    ArrowMove m = move(position);
    position = m.position;
    if (m.stored != 0 && (bikeCount == 1 || bikeCount == 2)) {
        const char* key = rider ? (bikeCount == 1 ? keys::kHarleybikerfat : keys::kHeavybikerslim)
                                : (bikeCount == 1 ? keys::kHarleybike : keys::kHeavybike);
        kr::store().setInt(key, m.stored);
    }
    kr::store().flush();
    // Has to follow setInt(), since the paint is chosen from the stored number.
    paintShowcase();
}

void bikeSelection::RiderNext() { arrow(true, riderNextMove, skinCount); }
void bikeSelection::RiderBack() { arrow(true, riderBackMove, skinCount); }
void bikeSelection::BikeNext() { arrow(false, bikeNextMove, bikeskinCount); }
void bikeSelection::BikeBack() { arrow(false, bikeBackMove, bikeskinCount); }

// The other class on the turntable, painted from its own keys; its arrows start again
// at 1, as on entering the garage. Only the skin page offers it, and not once a run loads.
void bikeSelection::SwitchBike() {
    if (!skinPageShown() || async) return;
    click();
    // Changed before the repaint, which picks model and keys by it. The models themselves are
    // swapped by the next frameStep().
    bikeCount = switchedModel(bikeCount);
    skinCount = bikeskinCount = 1;
    paintShowcase();
}

void bikeSelection::GoGameMode() {
    click();
    // This alone changes the page: skinPageShown() turns false and garagePages shows the mode
    // page.
    GameMode = true;
}

void bikeSelection::BackGameMode() {
    GameMode = false;
    click();
}

void bikeSelection::BackHome() {
    AdShow::AdHome();
    click();
    kr::engine().scenes().load(kr::scenes::kMainMenu);
}

// Time and endless runs load the same scene for a class; what tells them apart is the kLevels
// value that handOver() derives from the flag set below. A light model gets kEndlessMode, a heavy
// one kHeavybikeGame.
void bikeSelection::startRun(bool timeRun) {
    AdShow::AdInGame();
    click();
    BikeClass c = classOf(bikeCount);
    // A second press while a load is under way keeps the first load but still asks for another
    // hand-over.
    if (c != BikeClass::None && !async) {
        levelname = c == BikeClass::Light ? kr::scenes::kEndlessMode : kr::scenes::kHeavybikeGame;
        async = kr::engine().scenes().loadAsync(levelname);
        loadingbar = true;
    }
    (timeRun ? timemodeBtnClicked : endlessBtnClicked) = true;
    playBtnClicked = true;
}

void bikeSelection::GoTimeMode() { startRun(true); }

void bikeSelection::EndlessMode() {
    // The lock cover takes the taps; a key bound to the button still reaches it.
    if (!endlessOpen()) {
        kr::log::info("endless mode locked");
        return;
    }
    startRun(false);
}

void bikeSelection::ObjectiveMode() {
    click();
    objectiveMode = true;
    GameMode = false;
    // The hand-over happens on opening the page, before a level is picked, because handOver()
    // needs objectiveMode and ChooseLevel() clears it.
    playBtnClicked = true;
}

void bikeSelection::BackObjectiveMode() {
    // Once a level is chosen its load is already waiting, so there is no way back from the
    // briefing.
    if (chosenLevel() != 0) return;
    click();
    objectiveMode = false;
    GameMode = true;
    kr::time::setTimeScale(1.0f);
}

void bikeSelection::ActivateScene() {
    if (async) async->allowSceneActivation = true;
}

void bikeSelection::ChooseLevel(int n) {
    // The range check also guards the flags[n - 1] write below, and the async check allows one
    // level per visit to the garage.
    if (!objectiveMode || n < 1 || n > 6 || async) return;
    if (!levelOpen(n)) {
        kr::log::info("level" + std::to_string(n) + " locked");
        return;
    }
    click();
    BikeClass c = classOf(bikeCount);
    if (c != BikeClass::None) {
        levelname = c == BikeClass::Light ? kr::scenes::kKnockout : kr::scenes::kHeavybikeGameNew;
        async = kr::engine().scenes().loadAsync(levelname);
        // Set right after the load begins, so the scene can't take over before the briefing time
        // is up.
        if (async) async->allowSceneActivation = false;
        loadingbar = true;
    }
    bool* flags[6] = {&level1, &level2, &level3, &level4, &level5, &level6};
    *flags[n - 1] = true;
    // The run's mission number. ChooseLevel(3) with bike 2 loads kHeavybikeGameNew, sets level3
    // and stores 3.
    kr::store().setInt(keys::kMission, n);
    kr::store().flush();
    objectiveMode = false;
    // Keeps the skin page hidden now that objectiveMode is false as well.
    buttonclicked = false;
}

// Raises the alert itself when it returns true, so callers only have to return. They test it last,
// and the message appears only when nothing else stops the knockout.
bool bikeSelection::heavyRacesShut(BikeClass c) {
    if (c != BikeClass::Heavy || kr::racenotes::kHeavyRacesOpen) return false;
    AdShow::AdAlert(kr::racenotes::kHeavyRacesSoonChinese, kr::racenotes::kHeavyRacesSoonEnglish);
    return true;
}

// Opened by the first finished time run: the mode page gives way to the choice of road.
void bikeSelection::KnockoutMode() {
    if (!knockoutOpen()) {
        kr::log::info("knockout locked");
        return;
    }
    if (async || !GameMode) return;
    click();
    const BikeClass c = classOf(bikeCount);
    if (c == BikeClass::None || heavyRacesShut(c)) return;
    // One page flag goes down as the other goes up; garagePages shows a page for each flag that is
    // set.
    GameMode = false;
    knockoutPage = true;
}

void bikeSelection::BackKnockoutMode() {
    if (!knockoutPage || async) return;
    click();
    knockoutPage = false;
    GameMode = true;
}

void bikeSelection::KnockoutDesert() { startKnockout(kr::racenotes::RaceEnv::Desert); }
void bikeSelection::KnockoutCity() { startKnockout(kr::racenotes::RaceEnv::City); }

// The race scene of the class on the stand on the chosen road. Its round starts at 1 on a
// store that never raced; later rounds reload the scene they are in, so a knockout stays
// on the road it started on.
void bikeSelection::startKnockout(kr::racenotes::RaceEnv env) {
    // Repeats the lock check of KnockoutMode(), so a direct call can't start a race that is still
    // locked.
    if (!knockoutPage || async || !knockoutOpen()) return;
    const BikeClass c = classOf(bikeCount);
    const char* scene = knockoutScene(c, env);
    if (!scene || heavyRacesShut(c)) return;
    AdShow::AdInGame();
    click();
    kr::ProgressStore& st = kr::store();
    int round = st.getInt(keys::kKnockOutLevel);
    // A stored 0 or 6 becomes 1, while a 3 is kept and the knockout goes on from round 3.
    if (round < 1 || round > 5) st.setInt(keys::kKnockOutLevel, 1);
    levelname = scene;
    async = kr::engine().scenes().loadAsync(levelname);
    loadingbar = true;
    playBtnClicked = true;
}
