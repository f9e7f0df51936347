// The desktop's input plumbing that needs no window: tilt easing, frame pacing, key
// names, window-to-touch coordinates and the key-binding file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/focus_hold.h"
#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/sdl_event_feed.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/tilt.h"
#include "platform/core/log.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "render/render_fixture.h"

namespace kr::backend {
namespace {

// Drives the desktop input classes directly and reads back what the game would see. TiltEaser,
// FramePacer and the name and coordinate conversions are called on their own. The SdlEvents tests
// push events through the feed functions into SdlInput, and a frame has to run before the Input
// model shows them. The Bindings tests turn JSON text or a file in a temporary folder into a key
// table, which applyBindings then hands to Input. The last test joins the parts by steering the
// real endless scene with the default keys.
TEST(Tilt, KeysEaseTowardsAFullTiltAndBackLikeAHand) {
    TiltEaser t;
    t.setKeys(1);
    Vec3 a = t.step(TiltEaser::kTimeConstant);
    EXPECT_NEAR(a.x, TiltEaser::kKeyTilt * (1 - std::exp(-1.0f)), 1e-4f) << "one time constant: about two thirds";
    EXPECT_NEAR(a.magnitude(), 1.0f, 1e-5f) << "gravity stays one g";
    float prev = a.x;
    for (int i = 0; i < 60; ++i) {
        float x = t.step(1.0f / 60).x;
        // Equal is allowed because the tilt stops growing once it has reached its target.
        EXPECT_GE(x, prev);
        prev = x;
    }
    // EXPECT_FLOAT_EQ allows only four units in the last place, so about a second of steps has to
    // bring the tilt practically onto its target, not merely near it.
    EXPECT_FLOAT_EQ(prev, TiltEaser::kKeyTilt);
    t.setKeys(-1);
    // From one full tilt to the other is twice the distance, and it gets two seconds of steps
    // instead of one.
    for (int i = 0; i < 120; ++i) t.step(1.0f / 60);
    EXPECT_FLOAT_EQ(t.x(), -TiltEaser::kKeyTilt);
    t.setKeys(0);
    for (int i = 0; i < 120; ++i) t.step(1.0f / 60);
    EXPECT_FLOAT_EQ(t.x(), 0.0f);
}

TEST(Tilt, StickHasADeadZoneStillReachesFullTiltAndKeysWin) {
    TiltEaser t;
    // Small pushes count as none, and the rest of the travel is stretched to reach full tilt. The
    // last case fits a dead zone of 0.15: (0.575 - 0.15) / (1 - 0.15) = 0.5. An input of 2.0 is
    // held to full tilt.
    struct Case {
        float stick, target;
    } cases[] = {{0.1f, 0},
                 {-0.14f, 0},
                 {1.0f, TiltEaser::kKeyTilt},
                 {-1.0f, -TiltEaser::kKeyTilt},
                 {2.0f, TiltEaser::kKeyTilt},
                 {0.575f, 0.5f * TiltEaser::kKeyTilt}};
    for (auto& c : cases) {
        t.setStick(c.stick);
        // Reads the target, not the eased value, so no step is needed between cases.
        EXPECT_NEAR(t.target(), c.target, 1e-5f) << "stick " << c.stick;
    }
    // The stick is still pushed fully right when the left key goes down, so the result shows the
    // key overriding it rather than the two adding up to zero.
    t.setStick(1.0f);
    t.setKeys(-1);
    EXPECT_FLOAT_EQ(t.target(), -TiltEaser::kKeyTilt);
}

// Time left over from one call has to carry into the next. After 8 and 9 ms the total of 17 ms
// pays for one 16.67 ms step and leaves 0.33 ms. That remainder is what lets the following 16.6 ms
// frame, too short by itself, still run one step.
TEST(Pacer, RunsTheFramesRealTimeOwesAndDropsALongStall) {
    FramePacer p;
    EXPECT_EQ(p.advance(0.008), 0);
    EXPECT_EQ(p.advance(0.009), 1);  // 17 ms together
    // A 60 Hz display's slightly uneven frames each run exactly one.
    for (double dt : {0.0166, 0.0168, 0.0165, 0.0169, 0.0166}) EXPECT_EQ(p.advance(dt), 1) << dt;
    EXPECT_EQ(p.advance(0.034), 2);
    // Two seconds would owe 120 steps. Only the cap is run, and the next call shows that the
    // others are not kept as a debt.
    EXPECT_EQ(p.advance(2.0), FramePacer::kMaxCatchUp);
    EXPECT_EQ(p.advance(0.0), 0) << "the stall's rest is forgotten";
    EXPECT_EQ(p.advance(-1.0), 0) << "a clock going backwards owes nothing";
    p.reset();
    // After a reset the next frame is still some time away, so resuming does not begin with a
    // frame already owed.
    EXPECT_GT(p.untilNext(), 0.0);
}

// Names are mostly just lower-cased, but PageUp also gains a space. A keypad digit gives an empty
// name instead of passing for the digit in the top row, and an empty or null name is accepted and
// gives an empty one.
TEST(KeyNames, SdlNamesBecomeTheGamesNames) {
    struct Case {
        const char* sdl;
        const char* ours;
    } cases[] = {{"A", "a"},           {"Escape", "escape"}, {"Left", "left"}, {"Left Shift", "left shift"},
                 {"Return", "return"}, {"Space", "space"},   {"F11", "f11"},   {"PageUp", "page up"},
                 {"7", "7"},           {"Keypad 7", ""},     {"", ""},         {nullptr, ""}};
    for (auto& c : cases) EXPECT_EQ(SdlInput::keyName(c.sdl), c.ours) << (c.sdl ? c.sdl : "null");
}

TEST(TouchCoordinates, WindowPointsMapOntoTheScreenWithYUp) {
    Engine e(1);
    e.screen().setSize(1280, 720);
    installUi(e);
    SdlInput in(e, input(e));
    in.setWindowSize(640, 360);  // a high-density window: 2 pixels a point
    // The window is half the screen's size each way, so points double and y is turned over: (320,
    // 90) becomes x 640 and y 720 - 180 = 540. The point (-5, 400) lies outside the window and is
    // held to its lower left corner, which is (0, 0).
    struct Case {
        float wx, wy, tx, ty;
    } cases[] = {{0, 0, 0, 720}, {640, 360, 1280, 0}, {320, 90, 640, 540}, {-5, 400, 0, 0}};
    for (auto& c : cases) {
        Vec2 t = in.toTouch(c.wx, c.wy);
        EXPECT_FLOAT_EQ(t.x, c.tx) << c.wx << "," << c.wy;
        EXPECT_FLOAT_EQ(t.y, c.ty) << c.wx << "," << c.wy;
    }
}

// SDL events through SdlInput into the Input model, read back after a frame.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        e.screen().setSize(1280, 720);
        installUi(e);
        sdl = std::make_unique<SdlInput>(e, input(e));
        // Window and screen have the same size here, so x passes through unchanged and y becomes
        // 720 - y.
        sdl->setWindowSize(1280, 720);
    }
    void TearDown() override {
        sdl.reset();
        log::setQuiet(false);
    }
    Input& in() { return input(e); }
    Engine e{1};
    std::unique_ptr<SdlInput> sdl;
};

// Follows one press through its phases. Window y 20 is counted from the top, so the touch lies at
// 720 - 20 = 700.
TEST_F(SdlEvents, LeftMouseButtonIsAFingerWithYUp) {
    EXPECT_TRUE(feed::mouseButton(*sdl, true, 1, 100, 20));
    e.runFrame();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in().touch(0).fingerId, SdlInput::kMouseFinger);
    EXPECT_FLOAT_EQ(in().touch(0).position.x, 100);
    EXPECT_FLOAT_EQ(in().touch(0).position.y, 700);
    feed::mouseMotion(*sdl, 150, 20);
    e.runFrame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    feed::mouseButton(*sdl, false, 1, 150, 20);
    e.runFrame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    // The ended touch is still listed in the frame that reports it and is gone one frame later, so
    // a game polling once a frame gets to see the end.
    e.runFrame();
    EXPECT_EQ(in().touchCount(), 0);
}

// The feed functions return whether the event was used, so a false here means the event was turned
// down before it reached the touch list.
TEST_F(SdlEvents, OtherButtonsHoverAndTouchEmulationAreNotFingers) {
    EXPECT_FALSE(feed::mouseButton(*sdl, true, 3, 10, 10));  // right button
    EXPECT_FALSE(feed::mouseMotion(*sdl, 20, 20));           // no button held
    // SDL can send mouse events made up from touches alongside the finger events themselves;
    // taking both would turn one touch into two fingers.
    EXPECT_FALSE(feed::mouseButton(*sdl, true, 1, 10, 10, feed::MouseSource::TouchEmulation));
    e.runFrame();
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(SdlEvents, TouchScreenFingersAreSeparateFingers) {
    // The first number is the kind of event (0 down, 1 motion, 2 up) and the second is SDL's
    // finger id. Positions are fractions of the window with y downwards: 0.25 of 1280 is 320, 0.5
    // of the height gives 360, and a y of 0 is the top, 720.
    feed::finger(*sdl, 0, 7, 0.25f, 0.5f);
    feed::finger(*sdl, 0, 9, 0.75f, 0.0f);
    e.runFrame();
    ASSERT_EQ(in().touchCount(), 2);
    EXPECT_NE(in().touch(0).fingerId, in().touch(1).fingerId);
    EXPECT_FLOAT_EQ(in().touch(0).position.x, 320);
    EXPECT_FLOAT_EQ(in().touch(0).position.y, 360);
    EXPECT_FLOAT_EQ(in().touch(1).position.y, 720);
    // Only finger 7 lifts. The other must stay down, which shows that events are matched by id and
    // not by order.
    feed::finger(*sdl, 2, 7, 0.25f, 0.5f);
    e.runFrame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    EXPECT_NE(in().touch(1).phase, TouchPhase::Ended);
    EXPECT_FALSE(feed::finger(*sdl, 1, 42, 0.5f, 0.5f)) << "motion of a finger never seen down";
}

TEST_F(SdlEvents, KeysByNameEscapeAndGamepadBackAreTheBackKeyRepeatsIgnored) {
    feed::key(*sdl, "Escape", true);
    e.runFrame();
    EXPECT_TRUE(in().backKeyDown());
    feed::key(*sdl, "Escape", true, /*repeat*/ true);
    e.runFrame();
    EXPECT_FALSE(in().backKeyDown()) << "a held key's repeats are not new presses";
    EXPECT_TRUE(in().getKey("escape"));
    // Escape is let go before the gamepad button is pressed, so the next back press can only come
    // from the gamepad.
    feed::key(*sdl, "Escape", false);
    feed::gamepadButton(*sdl, "back", true);
    e.runFrame();
    EXPECT_TRUE(in().backKeyDown());
    EXPECT_TRUE(in().getKey("gamepad back"));
    // Gamepad buttons share the key table under a "gamepad " prefix, so the pad's a button and the
    // letter a remain different keys.
    feed::gamepadButton(*sdl, "a", true);
    feed::key(*sdl, "J", true);
    e.runFrame();
    EXPECT_TRUE(in().getKeyDown("gamepad a"));
    EXPECT_TRUE(in().getKeyDown("j"));
}

TEST_F(SdlEvents, ArrowsAndStickTiltTriggersAreKeysFocusLossReleasesEverything) {
    feed::key(*sdl, "Right", true);
    for (int i = 0; i < 60; ++i) {
        // The eased tilt moves only in sdl->frame, and runFrame then lets the Input model show it.
        // The stick loop further down skips runFrame because it reads tiltX from SdlInput
        // directly.
        sdl->frame(1.0f / 60);
        e.runFrame();
    }
    EXPECT_NEAR(in().acceleration().x, TiltEaser::kKeyTilt, 1e-3f);
    EXPECT_TRUE(in().getKey("right"));
    feed::key(*sdl, "Right", false);
    // The lowest value a signed 16-bit axis can have; it must give exactly a full left tilt and no
    // more.
    feed::gamepadAxis(*sdl, "leftx", -32768);
    for (int i = 0; i < 60; ++i) sdl->frame(1.0f / 60);
    EXPECT_NEAR(sdl->tiltX(), -TiltEaser::kKeyTilt, 1e-3f);
    feed::gamepadAxis(*sdl, "righttrigger", 30000);
    // Holds a mouse finger down as well, so that releaseAll has a key, a tilt and a touch to let
    // go of.
    feed::mouseButton(*sdl, true, 1, 5, 5);
    e.runFrame();
    EXPECT_TRUE(in().getKey("gamepad rt"));
    ASSERT_EQ(in().touchCount(), 1);

    sdl->releaseAll();
    e.runFrame();
    EXPECT_FALSE(in().getKey("gamepad rt"));
    // No sdl->frame has run since the release, so the tilt is dropped at once instead of easing
    // back.
    EXPECT_FLOAT_EQ(in().acceleration().x, 0.0f);
    // The touch may already be gone or may be in its last frame; both count as released.
    EXPECT_TRUE(in().touchCount() == 0 || in().touch(0).ending());
    EXPECT_FALSE(feed::mouseMotion(*sdl, 50, 50)) << "the released mouse finger does not move on";
}

// Pressing and letting go happen at different distances. The steps place the press point between
// 15000 and 25000 and the release point between 3000 and 12000, so a stick trembling around one
// value does not press the key again and again. Negative lefty is up.
TEST_F(SdlEvents, TheStickPushedFarIsADirectionKeyOncePerPush) {
    struct Step {
        const char* axis;
        int value;
        const char* held;  // the stick key held afterwards, "" for none
    };
    const Step steps[] = {{"leftx", 15000, ""},  // not far enough
                          {"leftx", 25000, "gamepad stick right"},
                          {"leftx", 12000, "gamepad stick right"},  // still out: no chatter
                          {"leftx", 3000, ""},
                          {"leftx", -30000, "gamepad stick left"},
                          {"leftx", 32767, "gamepad stick right"},  // straight across
                          {"lefty", -30000, "gamepad stick up"},
                          {"lefty", 30000, "gamepad stick down"}};
    const char* all[] = {"gamepad stick left", "gamepad stick right", "gamepad stick up", "gamepad stick down"};
    for (const Step& st : steps) {
        // The steps run on one SdlInput without a reset, so each begins from the state the last
        // one left. That is why 12000 still holds the key on the way back, though 15000 did not
        // press it on the way out.
        feed::gamepadAxis(*sdl, st.axis, st.value);
        e.runFrame();
        for (const char* k : all) {
            bool isX =
                std::string(k).find("left") != std::string::npos || std::string(k).find("right") != std::string::npos;
            if (isX != (std::string(st.axis) == "leftx")) continue;  // the other axis keeps its own state
            // Checks the keys that should be up as well as the one held. When the stick flies
            // straight across, left has to be released in the same step that presses right.
            EXPECT_EQ(in().getKey(k), std::string(st.held) == k) << st.axis << " " << st.value << ": " << k;
        }
    }
}

TEST_F(SdlEvents, LosingFocusLetsGoOfEverythingAndPausesTheSoundUntilFocusReturns) {
    Audio& sound = audio(e);
    FocusHold hold(*sdl, &sound, nullptr, true);
    feed::key(*sdl, "K", true);
    feed::mouseButton(*sdl, true, 1, 10, 10);
    e.runFrame();
    ASSERT_TRUE(in().getKey("k"));
    hold.lost();
    EXPECT_TRUE(hold.held());
    EXPECT_TRUE(sound.paused());
    // One gained() ends the hold after two losses, so losses are not counted up.
    hold.lost();   // a second loss changes nothing
    e.runFrame();  // what the game sees on the first frame back
    EXPECT_FALSE(in().getKey("k"));
    ASSERT_EQ(in().touchCount(), 1);
    // The touch ends as Cancelled, not as the Ended of a finger lifted on purpose, so the game can
    // tell the two apart.
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(hold.gained());
    EXPECT_FALSE(hold.held());
    EXPECT_FALSE(sound.paused());
    EXPECT_FALSE(hold.gained()) << "focus gained without a loss ends no hold";

    // With the last argument false, losing focus neither starts a hold nor pauses the sound.
    FocusHold scripted(*sdl, &sound, nullptr, false);
    scripted.lost();
    EXPECT_FALSE(scripted.held());
    EXPECT_FALSE(sound.paused());
}

class Bindings : public ::testing::Test {
protected:
    void SetUp() override { log::setQuiet(true); }
    void TearDown() override {
        log::setQuiet(false);
        // dir stays empty in a test that made no folder, and then there is nothing to remove.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::string tempDir() {
        // The process id keeps test programs running at the same time apart. Within one process
        // the path is the same on every call, so a folder has to be removed before it can be used
        // afresh.
        dir = std::filesystem::temp_directory_path() / ("kr_bindings_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    std::filesystem::path dir;
};

TEST_F(Bindings, FileReplacesTheListsItNamesAndBadContentFallsBackToDefaults) {
    const BindingTable& d = defaultBindings();
    // fromFile says whether the file's bindings object was used at all. It stays true when single
    // entries in it are turned down, and is false when the text as a whole cannot be used. The
    // count in problems is separate: in the bad key case, "nokey" and the number 5 are reported
    // one by one while "h" is kept.
    struct Case {
        const char* name;
        std::string json;
        size_t problems;
        bool fromFile;
        std::string control;
        std::vector<std::string> keys;  // the control's keys; absent from the table when "-"
    } cases[] = {
        {"no file", "", 0, false, "StuntButton", d.at("StuntButton")},
        {"not JSON", "{bindings:", 1, false, "StuntButton", d.at("StuntButton")},
        {"wrong shape", "[1,2]", 1, false, "StuntButton", d.at("StuntButton")},
        {"bindings not an object", R"({"bindings": 3})", 1, false, "StuntButton", d.at("StuntButton")},
        {"override",
         R"({"bindings": {"StuntButton": ["B", "gamepad rb"]}})",
         0,
         true,
         "StuntButton",
         {"b", "gamepad rb"}},
        {"others keep defaults", R"({"bindings": {"StuntButton": ["b"]}})", 0, true, "KickButton", d.at("KickButton")},
        {"empty list unbinds", R"({"bindings": {"GunButton": []}})", 0, true, "GunButton", {}},
        {"bad key skipped", R"({"bindings": {"PunchButton": ["nokey", 5, "h"]}})", 2, true, "PunchButton", {"h"}},
        {"not a list keeps defaults", R"({"bindings": {"PunchButton": "f"}})", 1, true, "PunchButton",
         d.at("PunchButton")},
        // Mistakes a player makes without noticing: each said once, defaults kept.
        {"unknown control", R"({"bindings": {"horn": ["h"]}})", 1, true, "horn", {"-"}},
        {"unknown control twice", R"({"bindings": {"horn": ["h"], "horn": ["i"]}})", 1, true, "horn", {"-"}},
        {"control named twice", R"({"bindings": {"GunButton": ["h"], "GunButton": ["g"]}})", 1, true, "GunButton",
         d.at("GunButton")},
        {"bindings twice", R"({"bindings": {"GunButton": ["h"]}, "bindings": {"GunButton": ["g"]}})", 1, false,
         "GunButton", d.at("GunButton")},
        {"key of a default control", R"({"bindings": {"PunchButton": ["f"]}})", 1, true, "PunchButton",
         d.at("PunchButton")},
        {"the default control keeps it", R"({"bindings": {"PunchButton": ["f"]}})", 1, true, "GunButton",
         d.at("GunButton")},
        {"one key for two file controls",
         R"({"bindings": {"KickButton": ["h"], "PunchButton": ["h"]}})",
         1,
         true,
         "KickButton",
         {"h"}},
        {"the later one gives way", R"({"bindings": {"KickButton": ["h"], "PunchButton": ["h"]}})", 1, true,
         "PunchButton", d.at("PunchButton")},
        // GunButton takes Stunt's space and gives way; its default F then clashes with
        // the F the file gave PunchButton, which gives way in turn.
        {"giving way clashes again", R"({"bindings": {"GunButton": ["space"], "PunchButton": ["f"]}})", 2, true,
         "PunchButton", d.at("PunchButton")},
        {"same key twice in one list", R"({"bindings": {"GunButton": ["h", "H"]}})", 0, true, "GunButton", {"h"}},
    };
    for (auto& c : cases) {
        BindingsLoad b = parseBindings(c.json, "bindings.json");
        EXPECT_EQ(b.problems.size(), c.problems) << c.name;
        EXPECT_EQ(b.fromFile, c.fromFile) << c.name;
        // A lone "-" marks a control that must not enter the table, so there are no keys to
        // compare.
        if (c.keys == std::vector<std::string>{"-"}) {
            EXPECT_FALSE(b.table.count(c.control)) << c.name;
            continue;
        }
        // at() throws for a missing control, so its presence is asserted first.
        ASSERT_TRUE(b.table.count(c.control)) << c.name;
        EXPECT_EQ(b.table.at(c.control), c.keys) << c.name;
        // Whatever the file says, no key ends up doing two things at once.
        for (auto& [action, keys] : b.table)
            for (auto& k : keys)
                EXPECT_TRUE(clashes(b.table, action, k).empty()) << c.name << ": " << action << " " << k;
    }
    // GunButton holds "f" by default, so giving it to PunchButton clashes. The message has to name
    // the key, both controls and the one that falls back, since this is what tells the player what
    // to change.
    BindingsLoad clash = parseBindings(R"({"bindings": {"PunchButton": ["f"]}})", "bindings.json");
    ASSERT_EQ(clash.problems.size(), 1u);
    EXPECT_EQ(clash.problems[0],
              R"(key "f" is bound to both GunButton and PunchButton; PunchButton keeps its default keys)");
}

// What lies in the data folder under the bindings' name may be anything: nothing there
// may hang the game (a FIFO) or fill its memory (/dev/zero, a huge file).
TEST_F(Bindings, AFileThatIsNotASmallRegularFileIsRefusedWithoutReadingIt) {
    // make puts the odd entry at the given path, and why is a piece of the message expected for
    // it.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is not a regular file"},
        {"symlink to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "is not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "is not a regular file"},
        {"oversized",
         [](const std::string& p) {
             // This is valid JSON with a usable binding, so only its size can get it refused. The
             // padding alone is as long as the limit, and the text around it takes the file past
             // that.
             std::ofstream(p) << R"({"bindings": {"GunButton": ["h"]}, "pad": ")" << std::string(kMaxBindingsBytes, 'x')
                              << "\"}";
         },
         "bytes (at most 65536)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string d = tempDir();
        std::string file = (std::filesystem::path(d) / "bindings.json").string();
        c.make(file);
        BindingsLoad b = loadBindings(d);
        EXPECT_FALSE(b.fromFile);
        // Exactly one problem and the full default table: the player is told the reason once and
        // still has working keys.
        ASSERT_EQ(b.problems.size(), 1u);
        EXPECT_NE(b.problems[0].find(c.why), std::string::npos) << b.problems[0];
        EXPECT_EQ(b.table, defaultBindings());
        // tempDir gives the same path every round, and mkfifo and symlink fail if the name is
        // taken, so the folder is cleared before the next case. Removing the link does not touch
        // what it points to.
        std::filesystem::remove_all(dir);
    }
}

TEST_F(Bindings, ReadFromTheDataFolderAndAppliedToInput) {
    std::string d = tempDir();
    { std::ofstream(std::filesystem::path(d) / "bindings.json") << R"({"bindings": {"StuntButton": ["b"]}})"; }
    BindingsLoad b = loadBindings(d);
    EXPECT_TRUE(b.fromFile);
    EXPECT_EQ(b.table.at("StuntButton"), std::vector<std::string>{"b"});

    Engine e(1);
    installUi(e);
    Input& in = input(e);
    // A key holds a control by its name, so the control has to be registered before controlHeld
    // can report on it.
    in.registerControl("StuntButton", {10, 10, 50, 50});
    applyBindings(b.table, in);
    in.pressKey("b");
    e.runFrame();
    EXPECT_TRUE(in.controlHeld("StuntButton"));
    // b is let go first; were it still down, the control would be held whatever space does.
    in.releaseKey("b");
    in.pressKey("space");  // the default key was replaced by the file
    e.runFrame();
    EXPECT_FALSE(in.controlHeld("StuntButton"));

    { std::ofstream(std::filesystem::path(d) / "bindings.json") << "   \n"; }
    BindingsLoad empty = loadBindings(d);
    EXPECT_FALSE(empty.fromFile);
    // A file of nothing but blanks is reported as a problem, unlike the empty text that
    // parseBindings accepts as no file at all. Both give the default table.
    EXPECT_EQ(empty.problems.size(), 1u);
    EXPECT_EQ(empty.table, defaultBindings());
}

TEST(DefaultBindings, ArrowKeyHoldsTheEndlessSteeringButtonOnceThePanelShows) {
    log::setQuiet(true);
    auto e = test::makeRenderGame(5, 1280, 720);
    e->scenes().loadNow(e->scenes().indexOf("endlessMode"));
    Input& in = input(*e);
    // The table is applied before the steering buttons exist, so this also shows that a binding
    // takes hold when its control registers later.
    applyBindings(defaultBindings(), in);
    SdlInput sdl(*e, in);
    sdl.setWindowSize(1280, 720);
    // The countdown first; the hold buttons register when their panel shows.
    int frames = 0;
    // Waits for the button itself instead of a fixed time, and gives up after 600 frames so that a
    // missing panel fails the test rather than hanging it.
    while (!in.controlRect("MoveRightButton") && frames < 600) {
        e->runFrame();
        ++frames;
    }
    ASSERT_TRUE(in.controlRect("MoveRightButton")) << "the hold-button panel never showed";
    feed::key(sdl, "Right", true);
    e->runFrame();
    EXPECT_TRUE(in.controlHeld("MoveRightButton"));
    // The opposite button is checked too, since a key that held both would pass the line above.
    EXPECT_FALSE(in.controlHeld("MoveLeftButton"));
    feed::key(sdl, "Right", false);
    e->runFrame();
    EXPECT_FALSE(in.controlHeld("MoveRightButton"));
    e.reset();
    log::setQuiet(false);
}

}  // namespace
}  // namespace kr::backend
