// The binding rules (which keys clash, how keys read, commands in the input model) and
// the bindings file of a run: written atomically, read back, a damaged file kept.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/store/store_test_support.h"
#include "platform/ui/ui.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// For an action and a key, clashes() names the other actions that already use the key and can
// listen at the same moment. Sharing a key is allowed when the two are not live together: "j"
// punches while riding, so MenuBack may take it, but Fullscreen listens everywhere and clashes
// with it.
TEST(BindingRules, AKeyClashesOnlyWithActionsThatListenAtTheSameMoment) {
    const BindingTable& d = defaultBindings();
    struct Case {
        const char* action;
        const char* key;
        std::vector<std::string> clash;
    };
    for (const Case& c : {
             Case{"PunchButton", "k", {"KickButton"}},      // two ride actions
             Case{"PunchButton", "escape", {"Pause"}},      // ride: Esc pauses
             Case{"PunchButton", "return", {}},             // Return confirms menus and skips; neither rides
             Case{"MenuConfirm", "escape", {"MenuBack"}},   // two menu actions
             Case{"MenuBack", "j", {}},                     // J punches only while riding
             Case{"SkipButton", "x", {"SkipCloseButton"}},  // both on the knock-down offer
             Case{"Fullscreen", "j", {"PunchButton"}},      // F11's action listens everywhere
             Case{"GunButton", "f11", {"Fullscreen"}},
             Case{"MenuConfirm", "gamepad start", {}},             // Start pauses and skips, not in menus
             Case{"FrameTimes", "escape", {"MenuBack", "Pause"}},  // both, sorted
             Case{"StuntButton", "space", {}},                     // its own key
         }) {
        EXPECT_EQ(clashes(d, c.action, c.key), c.clash) << c.action << " " << c.key;
    }
    // The defaults never clash with themselves.
    for (const auto& [action, keys] : d)
        for (const std::string& k : keys) EXPECT_TRUE(clashes(d, action, k).empty()) << action << " " << k;
    // Every action the Controls page lists has defaults, and the other way round.
    EXPECT_EQ(bindingActions().size(), d.size());
    // Together with the equal sizes above, finding each listed name in the table shows that both
    // hold the same actions, provided the list names none twice.
    for (const BindingAction& a : bindingActions()) EXPECT_TRUE(d.count(a.name)) << a.name;
}

TEST(BindingRules, KeysReadAsPrintedOnTheKeyboardAndThePad) {
    struct Case {
        const char* key;
        const char* label;
        bool pad;
    };
    for (const Case& c :
         {Case{"j", "J", false}, Case{"left", "Left", false}, Case{"space", "Space", false},
          Case{"escape", "Esc", false}, Case{"f11", "F11", false}, Case{"left shift", "Left shift", false},
          Case{"7", "7", false}, Case{"gamepad a", "A", true}, Case{"gamepad lb", "LB", true},
          Case{"gamepad start", "Start", true}, Case{"gamepad dpad left", "D-pad left", true},
          Case{"page down", "Page down", false}, Case{"right ctrl", "Right ctrl", false},
          Case{"gamepad stick right", "Stick right", true}, Case{"gamepad back", "Back", true}}) {
        // The "gamepad" prefix marks a pad key and is left out of the label, so "gamepad a" and
        // the keyboard's "a" would both read "A"; isPadKey is what tells them apart.
        EXPECT_EQ(keyLabel(c.key), c.label) << c.key;
        EXPECT_EQ(isPadKey(c.key), c.pad) << c.key;
    }
}

TEST(BindingRules, TheWrittenFileReadsBackAsTheSameTable) {
    BindingTable t = defaultBindings();
    // A pad button and a keyboard key in one list, whose order has to survive the file as well,
    // since the tables are compared whole.
    t["PunchButton"] = {"gamepad rb", "h"};
    // An action without any key must come back as an empty list, not with its default keys filled
    // in.
    t["GunButton"] = {};
    BindingsLoad back = parseBindings(bindingsJson(t), "bindings.json");
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(back.table, t);
}

// Works on the input model directly, with no KeyBindings object and no file, so the test itself
// applies a changed table.
class CommandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
    }
    Input& in() { return input(eng()); }
};

TEST_F(CommandTest, CommandsFollowTheirKeysAndATakenKeyIsSeenByNoOneElse) {
    // A bare input model already has the default commands, and no control bound.
    EXPECT_EQ(in().keysFor(commands::kMenuBack), (std::vector<std::string>{"escape", "gamepad b"}));
    EXPECT_TRUE(in().keysFor("PunchButton").empty());
    in().pressKey("gamepad b");
    frames(1);
    EXPECT_TRUE(in().commandDown(commands::kMenuBack));
    EXPECT_FALSE(in().commandDown(commands::kPause));
    // Works at once, within the current frame: the next two checks already find the press gone,
    // while the key still counts as held.
    in().takeKey("gamepad b");
    EXPECT_FALSE(in().commandDown(commands::kMenuBack));
    EXPECT_FALSE(in().getKeyDown("gamepad b"));
    EXPECT_TRUE(in().getKey("gamepad b")) << "taken from this frame's presses, still held";
    in().releaseKey("gamepad b");

    BindingTable t = defaultBindings();
    // Replaces all keys of Pause. By default "escape" belongs to both Pause and MenuBack, so
    // further down the same key press must still reach MenuBack and no longer Pause.
    t[commands::kPause] = {"p"};
    t["PunchButton"] = {"h"};
    in().registerControl("PunchButton", {0, 0, 10, 10});
    in().pressKey("j");  // held across the change: let go when J stops being Punch's
    frames(1);
    applyBindings(t, in());
    EXPECT_FALSE(in().controlHeld("PunchButton"));
    in().releaseKey("j");
    in().pressKey("escape");
    frames(1);
    EXPECT_FALSE(in().commandDown(commands::kPause)) << "Esc no longer pauses";
    EXPECT_TRUE(in().commandDown(commands::kMenuBack));
    in().releaseKey("escape");
    in().pressKey("p");
    in().pressKey("h");
    frames(1);
    EXPECT_TRUE(in().commandDown(commands::kPause));
    EXPECT_TRUE(in().controlHeld("PunchButton"));
}

class BindingsFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
    }
    std::string file() const { return dir.file("bindings.json"); }
    // gtest builds a new fixture for each test, so each one starts with its own directory and no
    // bindings file.
    TempDir dir;
};

TEST_F(BindingsFileTest, AChangeIsAppliedSavedAndReadBackByTheNextRun) {
    {
        // Lives in its own block, so that it is gone before the next object is built. That one can
        // then know the changes from the file alone, as a new run would.
        KeyBindings b(eng(), dir.path());
        EXPECT_TRUE(b.loadProblems().empty());
        EXPECT_FALSE(fileExists(file())) << "nothing written before a change";
        // The flag picks the device: false replaces the keyboard keys and leaves the pad's alone,
        // true does the reverse. The name is stored in lower case, so "H" comes back as "h".
        ASSERT_TRUE(b.setKeys("PunchButton", false, {"H"}));
        EXPECT_EQ(b.keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "h"})) << "the pad button stays";
        EXPECT_EQ(input(eng()).keysFor("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));
        ASSERT_TRUE(b.setKeys(commands::kPause, true, {"gamepad rb", "j"}));  // the keyboard key is not a pad button
        EXPECT_EQ(b.keysOf(commands::kPause), (std::vector<std::string>{"escape", "gamepad rb"}));
        // An unknown action is refused with false.
        EXPECT_FALSE(b.setKeys("Horn", false, {"h"}));
        EXPECT_EQ(dir.names(), std::vector<std::string>{"bindings.json"}) << "no temp file left behind";
    }
    KeyBindings next(eng(), dir.path());
    EXPECT_TRUE(next.loadProblems().empty());
    EXPECT_EQ(next.keysOf("PunchButton"), (std::vector<std::string>{"gamepad x", "h"}));
    EXPECT_EQ(next.keysOf(commands::kPause), (std::vector<std::string>{"escape", "gamepad rb"}));
    next.resetToDefaults();
    // A third object reads the file again; had the reset changed just the table in memory, the "h"
    // saved above would come back here.
    EXPECT_EQ(KeyBindings(eng(), dir.path()).table(), defaultBindings());
}

TEST_F(BindingsFileTest, ADamagedFileKeepsTheDefaultsAndIsKeptAsideOnlyWhenAKeyChanges) {
    // Two kinds of damage: text that breaks off and is not valid JSON, and valid JSON that names
    // an unknown key. Both must be treated alike.
    for (const char* text :
         {"{\"bindings\": {\"PunchButton\": [\"h\"", R"({"bindings": {"PunchButton": ["nokey"]}})"}) {
        SCOPED_TRACE(text);
        // The first round leaves a ".bad-2" file behind, so the second has to start from an empty
        // directory.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        writeFile(file(), text);
        // Occupies the first name for a file set aside, so the damaged one has to go to ".bad-2"
        // and must not overwrite this.
        writeFile(file() + ".bad", "an older damaged file");
        {
            // Loads the damaged file and goes out of scope without a change, so neither loading
            // nor destruction may touch what is on disk.
            KeyBindings b(eng(), dir.path());
            EXPECT_FALSE(b.loadProblems().empty());
            EXPECT_TRUE(b.keepingDamagedFile());
            EXPECT_FALSE(input(eng()).keysFor("KickButton").empty()) << "the defaults work";
        }
        EXPECT_EQ(readFile(file()), text) << "a run that changed nothing leaves the file alone";
        KeyBindings b(eng(), dir.path());
        // The first change is what triggers a save: the damaged text is set aside under a free
        // name, a good file takes its place, and keepingDamagedFile() turns false.
        b.setKeys("GunButton", false, {"g"});
        EXPECT_FALSE(b.keepingDamagedFile());
        EXPECT_EQ(readFile(file() + ".bad"), "an older damaged file");
        EXPECT_EQ(readFile(file() + ".bad-2"), text) << "what the player wrote is kept";
        EXPECT_EQ(KeyBindings(eng(), dir.path()).keysOf("GunButton"), (std::vector<std::string>{"g", "gamepad y"}));
    }
}

TEST_F(BindingsFileTest, AFileThatCannotBeWrittenLeavesTheChangeForThisRunAndSaysWhy) {
    // The directory "gone" does not exist and is not created on demand, which makes the save fail.
    KeyBindings b(eng(), dir.path() + "/gone");
    b.setKeys("GunButton", false, {"g"});
    EXPECT_NE(b.lastSaveError().find("cannot save the key bindings"), std::string::npos) << b.lastSaveError();
    // The failed save does not undo the change: the input model uses "g" until the run ends.
    EXPECT_EQ(input(eng()).keysFor("GunButton"), (std::vector<std::string>{"g", "gamepad y"}));
    EXPECT_EQ(logCount("cannot save the key bindings"), 1);
}

TEST_F(BindingsFileTest, TheWindowCommandsAskTheScreenAfterTheFrame) {
    // Added to the engine as a module, unlike the local objects above, so that it takes part in
    // the frame and can pass the commands on to the screen. The engine owns it from here on; the
    // reference is for the test's use.
    KeyBindings& b = eng().addModule(std::make_unique<KeyBindings>(eng(), ""));
    b.setKeys(commands::kFullscreen, false, {"f10"});
    input(eng()).pressKey("f10");
    input(eng()).pressKey("f3");
    frames(1);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
    EXPECT_TRUE(eng().screen().wantsFrameTimes());
    input(eng()).releaseKey("f10");
    // Pressing the old key must leave the screen's wish as "f10" set it, so the check below
    // expects the same value as before.
    input(eng()).pressKey("f11");  // no longer the fullscreen key
    frames(1);
    EXPECT_TRUE(eng().screen().wantsFullscreen());
}

}  // namespace
}  // namespace kr::test
