/*
 * Builds the garage's interface as a set of separate full-screen roots plus one smaller offer
 * panel, and returns references to the parts whose visibility or state changes later. Small
 * helpers stack up from a bare rectangle to a captioned button and a lock veil, and the page
 * builders place them by fractions of the screen. Presses leave as text actions, most of them to
 * the bikeSelection on the named garage object. Only the skin page is left active; other code
 * switches pages through the returned rig.
 */
#include "scenes/prefabs/garage_panels.h"

#include "frontend/LanguageTextComponent.h"
#include "frontend/UnlockMode.h"
#include "frontend/UnlockPanel.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/garage_textures.h"
#include "state/race_notes.h"
#include "world/PressFeedback.h"

namespace kr::scenes {
namespace {

// Holds borrowed pointers, not copies. The level loop fills one from temporary strings that die at
// the end of the statement, so a Words built that way must not be kept after the call.
struct Words {
    const char* english;
    const char* chinese;
};

// The rectangle is x, y, width and height in fractions of the parent, with y counted down from the
// top: {0.25, 0.08, 0.5, 0.1} covers 25% to 75% of the width and 8% to 18% of the height.
UiRect* element(World& w, const std::string& name, GameObject* parent, const Rect& relative) {
    GameObject* go = w.create(name, parent);
    auto* r = go->addComponent<UiRect>();
    r->setRelative(relative);
    return r;
}

UiText* text(GameObject& go, Words words, int size, Color color = Color::white()) {
    auto* t = go.addComponent<UiText>();
    // The word tables write a line break as a backslash and an n, which lineBreaks turns into a
    // real one for the first display. The language component below receives the unconverted
    // strings.
    t->text = LanguageTextComponent::lineBreaks(words.english);
    t->fontSize = size;
    t->bold = true;
    t->color = color;
    // Captions lie over their buttons, so they must not catch the tap meant for the button.
    t->raycastTarget = false;
    auto* l = go.addComponent<LanguageTextComponent>();
    l->EnglishText = words.english;
    l->ChineseText = words.chinese;
    return t;
}

// A text on its own child, so a button can carry a picture and a caption.
UiText* caption(World& w, GameObject* parent, const std::string& name, const Rect& relative, Words words, int size,
                Color color = Color::white()) {
    UiRect* r = element(w, name, parent, relative);
    return text(r->gameObject(), words, size, color);
}

// Creates a page without a parent, filling the screen. A higher order is meant to stand in front:
// the skin page uses 10, the mode, knockout and objective pages 11, the briefing 12 and the video
// offer 20.
UiRect* root(World& w, const std::string& name, int order) {
    GameObject* go = w.create(name);
    auto* r = go->addComponent<UiRect>();
    r->stretch();
    r->sortOrder = order;
    r->focusPanel = true;  // keys and the pad move among its buttons, though it has no picture
    return r;
}

// The object's name doubles as its control name, so renaming a button also changes the name its
// key binding goes by. With an empty action no UiButton is added, and code that later fetches that
// component, such as backOnEscape, must not be given such a button.
UiRect* button(World& w, GameObject* parent, const std::string& name, const Rect& relative, const char* texture,
               const std::string& action) {
    UiRect* r = element(w, name, parent, relative);
    r->controlName = name;
    r->gameObject().addComponent<UiImage>()->texture = texture;
    r->gameObject().addComponent<PressFeedback>();
    if (!action.empty()) r->gameObject().addComponent<UiButton>()->onClick = {action};
    return r;
}

// A square of `size` pixels whose top-left corner sits at fractions (x, y) of the screen:
// arrows stay round at every aspect.
void squareAt(UiRect& r, float x, float y, float size) {
    // With both anchors on one point the rectangle no longer scales with the screen, and sizeDelta
    // becomes its whole size. The zero pivot makes that point the top-left corner.
    r.anchorMin = r.anchorMax = {x, y};
    r.pivot = {0, 0};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {size, size};
}

void backOnEscape(UiRect& r) { r.gameObject().getComponent<UiButton>()->backButton = true; }

UiRect* labelledButton(World& w, GameObject* parent, const std::string& name, const Rect& relative, Words words,
                       const std::string& action, const char* texture = textures::kGarageButton, int size = 30) {
    UiRect* r = button(w, parent, name, relative, texture, action);
    caption(w, &r->gameObject(), name + "Label", {0, 0, 1, 1}, words, size);
    return r;
}

// A padlock veil over a button with what opens it. `takesTaps`: the veil answers taps
// itself (the endless cover offers the video); otherwise taps fall through to the button.
UiRect* lockCover(World& w, GameObject* over, const std::string& name, Words hint, bool takesTaps,
                  bool stacked = false) {
    // The veil is a child of the button and covers all of it, so it moves and hides with the
    // button, and deactivating the veil alone uncovers the button.
    UiRect* r = element(w, name, over, {0, 0, 1, 1});
    auto* veil = r->gameObject().addComponent<UiImage>();
    veil->color = {0.03f, 0.03f, 0.06f, 0.93f};  // the button's own caption must not read through
    veil->raycastTarget = takesTaps;
    // The empty rectangle is a placeholder; the anchors, offset and size set below define the
    // padlock. Its pivot takes the same fractions as its anchor, so on a wide button it starts 10
    // pixels from the left edge and ends at 66.
    UiRect* lock = element(w, name + "Padlock", &r->gameObject(), {0, 0, 0, 0});
    // Beside the hint on a wide button; above it on a square one.
    lock->anchorMin = lock->anchorMax = lock->pivot = stacked ? Vec2{0.5f, 0.3f} : Vec2{0, 0.5f};
    lock->anchoredPosition = {stacked ? 0.0f : 10.0f, 0};
    lock->sizeDelta = {56, 56};
    auto* img = lock->gameObject().addComponent<UiImage>();
    img->texture = textures::kGarageLock;
    img->raycastTarget = false;
    UiRect* words = element(w, name + "Hint", &r->gameObject(), {0, 0, 1, 1});
    words->anchorMin = {0, 0};
    words->anchorMax = {1, 1};
    // On a button 187 pixels high the stacked padlock spans about 39 to 95 and the hint starts at
    // 103, so they do not overlap. On a wide button the text is narrowed by 80 pixels and shifted
    // right by 36 instead, to clear the padlock's 66.
    if (stacked) {
        words->anchorMin = {0, 0.55f};
    } else {
        words->sizeDelta = {-80, 0};
        words->anchoredPosition = {36, 0};
    }
    text(words->gameObject(), hint, 22, {1, 0.9f, 0.4f, 1});
    return r;
}

// A dark card behind a page's buttons.
void card(World& w, GameObject* page, const Rect& relative) {
    UiRect* r = element(w, page->name() + "Card", page, relative);
    auto* img = r->gameObject().addComponent<UiImage>();
    img->texture = textures::kPanel;
    img->raycastTarget = false;
}

// With garage "G", call("G", "BackHome") gives "G / bikeSelection . BackHome". An argument goes
// inside the action text, as in "ChooseLevel(3)".
std::string call(const std::string& garage, const std::string& action) {
    return garage + " / bikeSelection . " + action;
}

// What each mission asks, as the mission set checks it.
const Words kMissionWords[6] = {
    {"Mission 1\\nScore 2000\\nWreck 10 cars", "任务 1\\n得分 2000\\n撞毁 10 辆车"},
    {"Mission 2\\nScore 4000\\nWreck 15 cars\\nKnock down 10 riders",
     "任务 2\\n得分 4000\\n撞毁 15 辆车\\n击倒 10 名车手"},
    {"Mission 3\\nScore 7000\\nWreck 20 cars\\nKnock down 15 riders\\nPass 10 cars",
     "任务 3\\n得分 7000\\n撞毁 20 辆车\\n击倒 15 名车手\\n超越 10 辆车"},
    {"Mission 4\\nScore 10000\\nWreck 30 cars\\nKnock down 25 riders\\nPass 15 cars\\n5 stunts",
     "任务 4\\n得分 10000\\n撞毁 30 辆车\\n击倒 25 名车手\\n超越 15 辆车\\n特技 5 次"},
    {"Mission 5\\nScore 15000\\nWreck 40 cars\\nKnock down 30 riders\\nPass 20 cars\\n10 stunts\\n5 boosts",
     "任务 5\\n得分 15000\\n撞毁 40 辆车\\n击倒 30 名车手\\n超越 20 辆车\\n特技 10 次\\n加速 5 次"},
    {"Mission 6\\nScore 20000\\nWreck 50 cars\\nKnock down 40 riders\\nPass 30 cars\\n15 stunts\\n10 boosts\\nRide 10 "
     "km",
     "任务 6\\n得分 20000\\n撞毁 50 辆车\\n击倒 40 名车手\\n超越 30 辆车\\n特技 15 次\\n加速 10 次\\n骑行 10 公里"},
};

// The choice of road: a wide button per road, its name over the line on how it rides,
// one line per class (garagePages shows the stand's).
GameObject* buildKnockoutPage(World& w, const std::string& garage,
                              std::array<std::array<Ref<GameObject>, 2>, 2>& notes) {
    using racenotes::RaceEnv;
    GameObject* k = &root(w, "knockoutPage", 11)->gameObject();
    card(w, k, {0.15f, 0.06f, 0.7f, 0.88f});
    caption(w, k, "knockoutTitle", {0.25f, 0.08f, 0.5f, 0.1f}, {"Knockout: choose the road", "淘汰赛:选择赛道"}, 36);
    struct Road {
        RaceEnv env;
        const char* button;
        const char* action;
        float y;
    };
    // The last figure is the top of each button. At a height of 0.25 the first ends at 0.46 and
    // the second at 0.74, which leaves room for Back at 0.8; a third road would need a new layout.
    const Road roads[] = {{RaceEnv::Desert, kKnockoutDesertButton, "KnockoutDesert", 0.21f},
                          {RaceEnv::City, kKnockoutCityButton, "KnockoutCity", 0.49f}};
    for (const Road& road : roads) {
        UiRect* b =
            button(w, k, road.button, {0.2f, road.y, 0.6f, 0.25f}, textures::kGarageButton, call(garage, road.action));
        const racenotes::Words name = racenotes::name(road.env);
        caption(w, &b->gameObject(), std::string(road.button) + "Label", {0, 0.04f, 1, 0.38f},
                {name.english, name.chinese}, 34, {1, 0.85f, 0.2f, 1});
        // Both class notes fill the same rectangle under the road's name, so only one of the two
        // may be shown at a time. Both are created active here, and the choice is left to whoever
        // holds the notes.
        for (bool heavy : {false, true}) {
            const racenotes::Words note = racenotes::note(heavy, road.env);
            UiText* t = caption(w, &b->gameObject(), std::string(road.button) + (heavy ? "HeavyNote" : "LightNote"),
                                {0.05f, 0.42f, 0.9f, 0.54f}, {note.english, note.chinese}, 20);
            t->bold = false;
            // The heavy bike's note for the city lands in notes[1][1], the light bike's for the
            // desert in notes[0][0]. Readers of roadNotes rely on this order.
            notes[heavy ? 1 : 0][road.env == RaceEnv::Desert ? 0 : 1] = &t->gameObject();
        }
    }
    backOnEscape(*labelledButton(w, k, kKnockoutBackButton, {0.38f, 0.8f, 0.24f, 0.1f}, {"Back", "返回"},
                                 call(garage, "BackKnockoutMode")));
    k->setActive(false);
    return k;
}

}  // namespace

std::string levelButtonName(int level) { return "Level" + std::to_string(level) + "Button"; }

// Order matters in one place: the video offer keeps a pointer to the endless cover, so the mode
// page must be built before it. Pages are filled while active and hidden at the end of their
// section.
GaragePagesRig buildGaragePages(World& w, const std::string& garage) {
    GaragePagesRig out;

    // ---- skin page: arrows where the thumbs rest beside the stand ----
    UiRect* skin = root(w, "skinPage", 10);
    GameObject* s = &skin->gameObject();
    caption(w, s, "garageTitle", {0.3f, 0.02f, 0.4f, 0.09f}, {"Garage", "车库"}, 40);
    caption(w, s, "riderSkinLabel", {0.3f, 0.11f, 0.35f, 0.06f}, {"Rider paint", "车手涂装"}, 26);
    caption(w, s, "bikeSkinLabel", {0.23f, 0.7f, 0.53f, 0.06f}, {"Bike paint", "摩托涂装"}, 26);
    const float arrow = 110;  // a thumb's width on a 1280 screen, still clear of the stand at 800
    // The empty rectangle passed to button is overwritten by squareAt. On a screen 1280 wide this
    // arrow runs from x 256 to 366.
    squareAt(*button(w, s, kRiderBackButton, {}, textures::kButtonLeft, call(garage, "RiderBack")), 0.2f, 0.17f, arrow);
    squareAt(*button(w, s, kRiderNextButton, {}, textures::kButtonRight, call(garage, "RiderNext")), 0.65f, 0.17f,
             arrow);
    squareAt(*button(w, s, kBikeBackButton, {}, textures::kButtonLeft, call(garage, "BikeBack")), 0.13f, 0.5f, arrow);
    squareAt(*button(w, s, kBikeNextButton, {}, textures::kButtonRight, call(garage, "BikeNext")), 0.76f, 0.5f, arrow);
    labelledButton(w, s, kGarageGoButton, {0.72f, 0.82f, 0.25f, 0.13f}, {"Choose run", "选择模式"},
                   call(garage, "GoGameMode"), textures::kButtonPlain, 28);
    labelledButton(w, s, kGarageHomeButton, {0.03f, 0.82f, 0.18f, 0.13f}, {"Home", "主页"}, call(garage, "BackHome"));
    // Between Home and Choose run, under the stand: it names the bike a press brings out.
    UiRect* bikeClass = button(w, s, kBikeClassButton, {0.36f, 0.82f, 0.28f, 0.13f}, textures::kGarageButton,
                               call(garage, "SwitchBike"));
    out.toHeavyLabel =
        &caption(w, &bikeClass->gameObject(), "toHeavyLabel", {0, 0, 1, 1}, {"Heavy bike", "重型摩托"}, 28)
             ->gameObject();
    out.toLightLabel =
        &caption(w, &bikeClass->gameObject(), "toLightLabel", {0, 0, 1, 1}, {"Light bike", "轻型摩托"}, 28)
             ->gameObject();
    // Both captions share the button's whole area, so exactly one may be active. The initial state
    // offers the heavy bike, which matches a light bike on the stand.
    out.toLightLabel->setActive(false);
    out.skinPage = s;

    // ---- mode page ----
    UiRect* mode = root(w, "modePage", 11);
    GameObject* m = &mode->gameObject();
    card(w, m, {0.2f, 0.08f, 0.6f, 0.84f});
    caption(w, m, "modeTitle", {0.25f, 0.1f, 0.5f, 0.1f}, {"Choose a run", "选择模式"}, 40);
    labelledButton(w, m, kTimeModeButton, {0.27f, 0.24f, 0.46f, 0.11f}, {"Time", "计时模式"},
                   call(garage, "GoTimeMode"));
    UiRect* endless = labelledButton(w, m, kEndlessModeButton, {0.27f, 0.37f, 0.46f, 0.11f}, {"Endless", "无尽模式"},
                                     call(garage, "EndlessMode"));
    UiRect* cover = lockCover(w, &endless->gameObject(), kEndlessLockButton,
                              {"Endless: tap to unlock with a video", "无尽模式:看视频解锁"}, true);
    // lockCover adds no button of its own, so the cover gets one here. It catches the tap before
    // the Endless button beneath and opens the offer, found by the object name "unlockPanel" used
    // further down.
    cover->gameObject().addComponent<UiButton>()->onClick = {"unlockPanel / UnlockPanel . ShowPanel"};
    cover->gameObject().addComponent<UnlockMode>();
    UiRect* objectiveButton = labelledButton(w, m, kObjectiveModeButton, {0.27f, 0.5f, 0.46f, 0.11f},
                                             {"Objective", "任务模式"}, call(garage, "ObjectiveMode"));
    UiRect* knockout = labelledButton(w, m, kKnockoutButton, {0.27f, 0.63f, 0.46f, 0.11f}, {"Knockout", "淘汰赛"},
                                      call(garage, "KnockoutMode"));
    // This veil is only a picture: taps pass through it to the Knockout button, so showing or
    // hiding it does not by itself close or open the mode.
    UiRect* koLock = lockCover(w, &knockout->gameObject(), "knockoutLock",
                               {"Knockout: finish a time run to unlock", "淘汰赛:完成计时赛解锁"}, false);
    backOnEscape(*labelledButton(w, m, kModeBackButton, {0.38f, 0.78f, 0.24f, 0.1f}, {"Back", "返回"},
                                 call(garage, "BackGameMode")));
    m->setActive(false);
    out.modePage = m;
    out.unlockCover = &cover->gameObject();
    out.knockoutLock = &koLock->gameObject();
    out.objectiveButton = objectiveButton->gameObject().getComponent<UiButton>();
    out.knockoutButton = knockout->gameObject().getComponent<UiButton>();

    out.knockoutPage = buildKnockoutPage(w, garage, out.roadNotes);

    // ---- the rewarded-video offer ----
    UiRect* unlock = root(w, "unlockPanel", 20);
    // Replaces the full-screen stretch from root with a centred box, 28% to 72% across and 30% to
    // 70% down. The children's fractions below are therefore of this box, not of the screen.
    unlock->setRelative({0.28f, 0.3f, 0.44f, 0.4f});
    unlock->gameObject().addComponent<UiImage>()->texture = textures::kPanel;
    caption(w, &unlock->gameObject(), "unlockTitle", {0.05f, 0.08f, 0.9f, 0.45f},
            {"Watch a video to unlock\\nEndless mode", "观看视频\\n解锁无尽模式"}, 28);
    labelledButton(w, &unlock->gameObject(), kUnlockVideoButton, {0.25f, 0.6f, 0.5f, 0.28f}, {"Watch", "观看"},
                   "unlockPanel / UnlockPanel . UnlockLevel", textures::kButtonPlain, 28);
    UiRect* close = labelledButton(w, &unlock->gameObject(), kUnlockCloseButton, {0.86f, 0.03f, 0.11f, 0.16f},
                                   {"X", "X"}, "unlockPanel / UnlockPanel . HidePanel", textures::kButtonPlain, 24);
    (void)close;
    unlock->gameObject().addComponent<UnlockPanel>()->unlockMode = &cover->gameObject();
    unlock->gameObject().setActive(false);
    out.unlockPanel = &unlock->gameObject();

    // ---- objective page: two rows of three levels ----
    UiRect* objective = root(w, "objectivePage", 11);
    GameObject* o = &objective->gameObject();
    card(w, o, {0.15f, 0.04f, 0.75f, 0.92f});
    caption(w, o, "objectiveTitle", {0.3f, 0.06f, 0.4f, 0.1f}, {"Missions", "任务"}, 40);
    const float xs[3] = {0.2f, 0.45f, 0.7f}, ys[2] = {0.2f, 0.525f};
    for (int n = 1; n <= 6; ++n) {
        // Levels fill the grid row by row: n = 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, so it
        // stands at x 0.45, y 0.525.
        const Rect at{xs[(n - 1) % 3], ys[(n - 1) / 3], 0.15f, 0.26f};
        const std::string number = std::to_string(n);
        UiRect* b =
            labelledButton(w, o, levelButtonName(n), at, {("Level " + number).c_str(), ("第" + number + "关").c_str()},
                           call(garage, "ChooseLevel(" + number + ")"), textures::kLevelButton, 30);
        // Lock n goes to index n - 1, and level 1 gets none, so its entry must be checked before
        // use. The hint is stacked because these buttons are nearly square, about 192 by 187
        // pixels at 1280 by 720.
        if (n > 1)
            out.levelLocks[static_cast<size_t>(n - 1)] =
                &lockCover(w, &b->gameObject(), "Level" + number + "Lock", {"Locked", "未解锁"}, false, true)
                     ->gameObject();
    }
    backOnEscape(*labelledButton(w, o, kObjectiveBackButton, {0.38f, 0.84f, 0.24f, 0.1f}, {"Back", "返回"},
                                 call(garage, "BackObjectiveMode")));
    o->setActive(false);
    out.objectivePage = o;

    // ---- briefing, above the loading bar ----
    UiRect* brief = root(w, "briefing", 12);
    GameObject* b = &brief->gameObject();
    // The card ends at 0.06 + 0.74 = 0.8 of the height, which keeps the strip below it free for
    // the loading bar.
    card(w, b, {0.15f, 0.06f, 0.7f, 0.74f});
    caption(w, b, "missionText", {0.35f, 0.1f, 0.3f, 0.08f}, {"Your mission", "任务简报"}, 40, {1, 0.85f, 0.2f, 1});
    // All six texts occupy the same rectangle and start hidden, so showing the page alone shows no
    // targets: one text must be activated too. Mission 3 is the object "text3" and briefings[2].
    for (int n = 1; n <= 6; ++n) {
        UiText* t = caption(w, b, "text" + std::to_string(n), {0.2f, 0.2f, 0.6f, 0.56f}, kMissionWords[n - 1], 28);
        out.briefings[static_cast<size_t>(n - 1)] = &t->gameObject();
        t->gameObject().setActive(false);
    }
    b->setActive(false);
    out.briefing = b;
    return out;
}

}  // namespace kr::scenes
