// The Controls page of the real options screen ("mainMenu3", and over the pause card of
// "endlessMode"), driven through the input model only: keys, pad buttons and touches.
#include <gtest/gtest.h>

#include "endless/endlessmodeGraphics.h"
#include "frontend/ControlsMenu.h"
#include "frontend/LanguageManager.h"
#include "frontend/MainMenuScript.h"
#include "game/fixtures/game_modules.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_test_support.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "scenes/catalogue.h"
#include "scenes/prefabs/main_menu.h"
#include "state/control_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "support/harness.h"

namespace kr::test {
namespace {

namespace m = scenes::menu;

// Rows of the page, in bindingActions() order.
constexpr int kPunchRow = 2, kKickRow = 3, kStuntRow = 4, kGunRow = 5, kFullscreenRow = 13;

class ControlsPageTest : public EngineTest {
protected:
    // The game's set-up reads the bindings file of the data folder before any scene.
    void start(const std::string& language = "en") {
        app::GameSetup setup;
        setup.bindingsDir = dir.path();
        useGameEngine(engine_, setup);
        LanguageManager::mLanguage = language == "zh" ? Language::Chinese : Language::English;
        eng().scenes().loadNow(eng().scenes().indexOf(scenes::kMainMenu));
        frames(2);
    }
    void key(const std::string& k) {
        input(eng()).pressKey(k);
        frames(1);
        input(eng()).releaseKey(k);
        frames(1);
    }
    void keys(const std::string& k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    // Main page -> Options -> Controls, by keys only.
    void openControls() {
        key("down");
        ASSERT_EQ(focused(), m::kOptionsButton);
        key("return");
        keys("down", 4);
        ASSERT_EQ(focused(), m::kControlsButton);
        key("return");
        ASSERT_TRUE(shown(m::kControlsPage));
        ASSERT_EQ(focused(), cell(0, false));
    }
    static std::string cell(int row, bool pad) {
        return std::string(pad ? m::kPadCellPrefix : m::kKeyCellPrefix) + std::to_string(row);
    }
    void focusRow(int row) {
        keys("down", row);
        ASSERT_EQ(focused(), cell(row, false));
    }
    std::string focused() {
        UiButton* b = ui(eng()).focus().focused();
        return b ? b->gameObject().name() : "";
    }
    bool shown(const std::string& name) {
        GameObject* go = world().findAny(name);
        return go && go->activeInHierarchy();
    }
    UiText& label(const std::string& object) { return *world().findAny(object)->getComponent<UiText>(); }
    std::string text(const std::string& object) { return label(object).text; }
    Color nameColour(int row) { return label("ControlsName" + std::to_string(row)).color; }
    ControlsMenu& page() { return *world().findAny(m::kControlsPage)->getComponent<ControlsMenu>(); }
    KeyBindings& bindings() { return *eng().findModule<KeyBindings>(); }
    std::vector<std::string> keysOf(const std::string& action) { return bindings().keysOf(action); }
    std::string file() const { return dir.file("bindings.json"); }

    TempDir dir;
};

TEST_F(ControlsPageTest, EveryActionIsListedWithItsKeysAndPadButtons) {
    start();
    openControls();
    struct Row {
        int row;
        const char* name;
        const char* keys;
        const char* pad;
    };
    for (const Row& r : {Row{0, "Steer left", "A / Left", "D-pad left"}, Row{kPunchRow, "Punch", "J", "X"},
                         Row{6, "Brake", "S", "LT"}, Row{7, "Boost", "Left shift", "RT"},
                         Row{8, "Pause", "Esc", "Start"}, Row{9, "Ride on (skip)", "Return", "Start"},
                         Row{11, "Menu: confirm", "Return", "A"}, Row{12, "Menu: back", "Esc", "B"},
                         Row{13, "Fullscreen", "F11", "none"}, Row{14, "Frame times", "F3", "none"}}) {
        EXPECT_EQ(text("ControlsName" + std::to_string(r.row)), r.name);
        EXPECT_EQ(text(cell(r.row, false)), r.keys) << r.name;
        EXPECT_EQ(text(cell(r.row, true)), r.pad) << r.name;
    }
    EXPECT_EQ(label(cell(kFullscreenRow, true)).color, ControlsMenu::kConflict) << "no pad button: it stands out";
}

TEST_F(ControlsPageTest, ReturnThenAKeyRebindsTheRowAndSavesIt) {
    start();
    openControls();
    focusRow(kPunchRow);
    key("return");
    EXPECT_EQ(text(cell(kPunchRow, false)), "press a key");
    EXPECT_EQ(nameColour(kPunchRow), ControlsMenu::kWaiting);
    key("h");
    EXPECT_EQ(page().waitingRow, -1);
    EXPECT_EQ(text(cell(kPunchRow, false)), "H");
    EXPECT_EQ(text(cell(kPunchRow, true)), "X") << "the pad column is its own";
    EXPECT_EQ(input(eng()).keysFor("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));
    EXPECT_EQ(focused(), cell(kPunchRow, false)) << "the key pressed did not move or click anything";
    // In the file at once, and a new run reads it.
    ASSERT_TRUE(fileExists(file()));
    EXPECT_EQ(KeyBindings(eng(), dir.path()).keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));

    // The pad column takes a pad button only; a key pressed meanwhile is ignored.
    key("right");
    ASSERT_EQ(focused(), cell(kPunchRow, true));
    key("gamepad a");
    EXPECT_EQ(text(cell(kPunchRow, true)), "press a button");
    key("j");
    EXPECT_EQ(page().waitingRow, kPunchRow) << "still waiting for a pad button";
    key("gamepad rb");
    EXPECT_EQ(keysOf("PunchButton"), (std::vector<std::string>{"gamepad rb", "h"}));

    // By the pointer: a click on a cell waits as Return does.
    auto c = ui(eng()).elementCentre(cell(kKickRow, false));
    ASSERT_TRUE(c.has_value());
    input(eng()).pressFinger(3, {c->x, float(eng().screen().height()) - c->y});
    frames(1);
    input(eng()).releaseFinger(3);
    frames(1);
    EXPECT_EQ(page().waitingRow, kKickRow);
    key("l");
    EXPECT_EQ(keysOf("KickButton"), (std::vector<std::string>{"gamepad b", "l"}));
    // The pad's B leaves the page (menu back), as Esc does.
    key("gamepad b");
    EXPECT_FALSE(shown(m::kControlsPage));
    EXPECT_TRUE(shown(m::kOptionsPage));
}

TEST_F(ControlsPageTest, AKeyOfAnotherActionIsAConflictThatSwapsOrCancels) {
    start();
    openControls();
    focusRow(kPunchRow);
    key("return");
    key("k");
    // Both rows marked, the dialog names the other action, nothing changed yet.
    ASSERT_TRUE(shown(m::kConflictDialog));
    EXPECT_EQ(nameColour(kPunchRow), ControlsMenu::kConflict);
    EXPECT_EQ(nameColour(kKickRow), ControlsMenu::kConflict);
    EXPECT_EQ(nameColour(kStuntRow), ControlsMenu::kNormal);
    EXPECT_NE(text("ControlsConflictText").find("K is already bound to Kick"), std::string::npos)
        << text("ControlsConflictText");
    EXPECT_EQ(keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "j"}));
    EXPECT_EQ(focused(), m::kSwapButton);
    key("return");  // Swap
    EXPECT_FALSE(shown(m::kConflictDialog));
    EXPECT_EQ(keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "k"}));
    EXPECT_EQ(keysOf("KickButton"), (std::vector<std::string>{"gamepad b", "j"})) << "Kick took Punch's old key";
    EXPECT_EQ(nameColour(kKickRow), ControlsMenu::kNormal);
    frames(1);  // the page is the front panel again from this frame
    EXPECT_EQ(focused(), cell(kPunchRow, false)) << "back on the row";

    // Cancel (by Esc, the pad's B, and its button) changes nothing and stays on the page.
    keys("down", kGunRow - kPunchRow);
    for (const char* cancel : {"escape", "gamepad b", "button"}) {
        SCOPED_TRACE(cancel);
        key("return");
        key("space");  // the stunt's
        ASSERT_TRUE(shown(m::kConflictDialog));
        if (std::string(cancel) == "button") {
            key("right");
            ASSERT_EQ(focused(), m::kSwapCancelButton);
            key("return");
        } else {
            key(cancel);
        }
        EXPECT_TRUE(shown(m::kOptionsPage)) << "the menu behind did not go back";
        EXPECT_FALSE(shown(m::kConflictDialog));
        EXPECT_TRUE(shown(m::kControlsPage));
        EXPECT_EQ(keysOf("GunButton"), (std::vector<std::string>{"f", "gamepad y"}));
        EXPECT_EQ(keysOf("StuntButton"), (std::vector<std::string>{"gamepad a", "space"}));
        EXPECT_EQ(text(m::kControlsMessage), "Cancelled: nothing changed.");
    }
}

TEST_F(ControlsPageTest, ASwapThatLeavesAnActionWithoutAKeySaysSo) {
    // The player's file left the kick without a pad button.
    writeFile(file(), R"({"bindings": {"KickButton": ["k"]}})");
    start();
    openControls();
    EXPECT_EQ(text(cell(kKickRow, true)), "none");
    // Keys of actions that listen everywhere swap too, and the key pressed for the page
    // does not also act.
    focusRow(kFullscreenRow);
    key("return");
    key("f3");
    ASSERT_TRUE(shown(m::kConflictDialog));
    EXPECT_FALSE(eng().screen().wantsFrameTimes());
    key("return");
    EXPECT_EQ(keysOf(commands::kFullscreen), (std::vector<std::string>{"f3"}));
    EXPECT_EQ(keysOf(commands::kFrameTimes), (std::vector<std::string>{"f11"}));
    // The kick takes the punch's X and has nothing to give back.
    keys("up", kFullscreenRow - kKickRow);
    key("right");
    ASSERT_EQ(focused(), cell(kKickRow, true));
    key("return");
    key("gamepad x");
    ASSERT_TRUE(shown(m::kConflictDialog));
    key("return");
    EXPECT_EQ(keysOf("KickButton"), (std::vector<std::string>{"gamepad x", "k"}));
    EXPECT_EQ(keysOf("PunchButton"), (std::vector<std::string>{"j"}));
    EXPECT_EQ(text(m::kControlsMessage), "Punch has no pad button now: choose one.");
    EXPECT_EQ(text(cell(kPunchRow, true)), "none");
    EXPECT_EQ(label(cell(kPunchRow, true)).color, ControlsMenu::kConflict);
}

TEST_F(ControlsPageTest, ResetRestoresTheDefaultsAndEscLeavesOnlyThePage) {
    start();
    openControls();
    focusRow(kPunchRow);
    key("return");
    key("h");
    // Esc while waiting cancels the wait only.
    key("return");
    key("escape");
    EXPECT_EQ(page().waitingRow, -1);
    EXPECT_TRUE(shown(m::kControlsPage));
    EXPECT_EQ(keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));
    // Reset, by the pointer.
    auto c = ui(eng()).elementCentre(m::kControlsResetButton);
    ASSERT_TRUE(c.has_value());
    input(eng()).pressFinger(3, {c->x, float(eng().screen().height()) - c->y});
    frames(1);
    input(eng()).releaseFinger(3);
    frames(2);
    EXPECT_EQ(bindings().table(), defaultBindings());
    EXPECT_EQ(text(cell(kPunchRow, false)), "J");
    EXPECT_EQ(KeyBindings(eng(), dir.path()).table(), defaultBindings()) << "saved";
    // Esc leaves the page for the options page, not the options page for the menu.
    key("escape");
    EXPECT_FALSE(shown(m::kControlsPage));
    EXPECT_TRUE(shown(m::kOptionsPage));
    auto* menu = world().findObjectOfType<MainMenuScript>();
    EXPECT_FALSE(menu->QuitMenu);
    EXPECT_EQ(focused(), m::kVolumeDownButton);
}

TEST_F(ControlsPageTest, ADamagedFileIsNamedOnThePageAndKeptUntilAKeyChanges) {
    writeFile(file(), "{\"bindings\": ");
    start("zh");
    openControls();
    EXPECT_EQ(text(cell(kPunchRow, false)), "J") << "the defaults are in use";
    EXPECT_NE(text(m::kControlsMessage).find("bindings.json 无法使用"), std::string::npos) << text(m::kControlsMessage);
    EXPECT_EQ(text("ControlsTitle"), "操作");
    EXPECT_EQ(text("ControlsName2"), "出拳");
    EXPECT_EQ(readFile(file()), "{\"bindings\": ");
    focusRow(kPunchRow);
    key("return");
    EXPECT_EQ(text(cell(kPunchRow, false)), "按下一个键");
    key("h");
    EXPECT_EQ(readFile(file() + ".bad"), "{\"bindings\": ");
    EXPECT_EQ(KeyBindings(eng(), dir.path()).keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));
}

// Over the pause card of a ride: the new key punches once the ride goes on.
class PauseControlsTest : public EndlessSceneTest {
protected:
    void key(const std::string& k) {
        input(eng()).pressKey(k);
        frames(1);
        input(eng()).releaseKey(k);
        frames(1);
    }
    // From a ride in "endlessMode" through the pause card's Options to the Controls page,
    // left waiting for the punch row's new key.
    void rebindPunchFromThePauseCard() {
        eng().addModule(std::make_unique<KeyBindings>(eng(), ""));  // in memory, as the game's set-up makes it
        load("endlessMode");
        holdStill();
        beginRun();
        seconds(1);
        key("escape");
        ASSERT_EQ(endlessmodeGraphics::gameMode, runstate::kPause);
        for (int i = 0; i < 3; ++i) key("right");
        ASSERT_EQ(focused(), "PauseOptionsButton");
        key("return");
        for (int i = 0; i < 4; ++i) key("down");
        ASSERT_EQ(focused(), m::kControlsButton);
        key("return");
        for (int i = 0; i < kPunchRow; ++i) key("down");
        key("return");
    }
    std::string focused() {
        UiButton* b = ui(eng()).focus().focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(PauseControlsTest, PunchRebindFromThePauseCardPunchesInTheRide) {
    ASSERT_NO_FATAL_FAILURE(rebindPunchFromThePauseCard());
    key("p");
    EXPECT_EQ(input(eng()).keysFor("PunchButton"), (std::vector<std::string>{"gamepad x", "p"}));
    key("escape");  // the page
    key("escape");  // the options
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kPause) << "each Esc left one page";
    key("escape");  // Resume
    ASSERT_EQ(endlessmodeGraphics::gameMode, runstate::kIdle);
    seconds(0.5f);
    key("j");
    EXPECT_FALSE(rider().isAttacking) << "J punches no more";
    key("p");
    EXPECT_TRUE(rider().isAttacking);
    EXPECT_TRUE(named("raycastpunch")->getComponent<Collider>()->enabled());
}

// A key whose name has two words reads the same on the page that binds it and in the
// hint beside the control it presses, in the same ride.
TEST_F(PauseControlsTest, TheRideShowsARebindAsThePageWroteIt) {
    ASSERT_NO_FATAL_FAILURE(rebindPunchFromThePauseCard());
    key("right shift");
    ASSERT_EQ(input(eng()).keysFor("PunchButton"), (std::vector<std::string>{"gamepad x", "right shift"}));
    const std::string onPage =
        world().findAny(std::string(m::kKeyCellPrefix) + std::to_string(kPunchRow))->getComponent<UiText>()->text;
    EXPECT_EQ(onPage, "Right shift");
    key("escape");
    key("escape");
    key("escape");
    ASSERT_EQ(endlessmodeGraphics::gameMode, runstate::kIdle);
    frames(2);
    EXPECT_EQ(named(std::string(scenes::kPunchButton) + "Hint")->getComponent<UiText>()->text, onPage);
}

}  // namespace
}  // namespace kr::test
