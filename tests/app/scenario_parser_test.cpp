/*
 * Checks that scenario text is either read into typed steps or refused with an error that says
 * where and why. A table of faulty files feeds one parameterized test, which compares the error's
 * step index and part of its message with the row. The other tests parse good text and look at the
 * resulting scenario: its defaults, the step types and values, and the spelling of key names.
 * Scene names are left to a second pass, checkScenes, which runs on a parsed scenario and asks a
 * predicate given by the caller.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/scenario/scenario_parser.h"
#include "app/scenario_probe.h"

namespace kr::app {
namespace {

// One faulty file and the error it must give. The text is a whole scenario file, and steps are
// counted from 0: with {"frames": 1} first and {"jump": 3} second, the fault is at step 1.
struct BadCase {
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    size_t step;           // ScenarioError::kNoStep for the file's own fields
    const char* mentions;  // part of the message
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// A fault inside a repeat is filed under the outer step, and the message adds the inner index, as
// in "its step 1". Some limits depend on two numbers together: 600000 times is under a million,
// but at 2 frames a pass it makes 1200000, and a max_frames of 999990 is refused with a pass of
// 1000 frames. The touch at x 1300 relies on the default 1280x720 screen. Rows that name
// ScenarioProbe need its fields and actions to be known while parsing, since the names are
// resolved there and not when the step runs.
const BadCase kBad[] = {
    {"not_json", "{\"steps\": [", ScenarioError::kNoStep, "not valid JSON"},
    {"not_object", "[1, 2]", ScenarioError::kNoStep, "must be a JSON object"},
    {"unknown_top_field", R"({"sead": 3})", ScenarioError::kNoStep, "\"sead\""},
    {"seed_negative", R"({"seed": -1})", ScenarioError::kNoStep, "seed"},
    {"screen_wrong_shape", R"({"screen": [1280]})", ScenarioError::kNoStep, "screen"},
    {"language_unknown", R"({"language": "fr"})", ScenarioError::kNoStep, "language"},
    {"store_float", R"({"store": {"cash": 1.5}})", ScenarioError::kNoStep, "\"cash\""},
    {"steps_not_array", R"({"steps": {}})", ScenarioError::kNoStep, "steps"},
    {"step_not_object", R"({"steps": [{"frames": 1}, 3]})", 1, "must be an object"},
    {"unknown_verb", R"({"steps": [{"frames": 1}, {"jump": 3}]})", 1, "unknown verb \"jump\""},
    {"two_verbs", R"({"steps": [{"frames": 1, "tilt": [0, 0, 0]}]})", 0, "exactly one verb"},
    {"frames_string", R"({"steps": [{"frames": "10"}]})", 0, "frames must be an integer"},
    {"frames_negative", R"({"steps": [{"frames": -2}]})", 0, "frames must be an integer"},
    {"touch_missing_phase", R"({"steps": [{"touch": {"x": 1, "y": 2}}]})", 0, "missing \"phase\""},
    {"touch_bad_phase", R"({"steps": [{"touch": {"phase": "lifted", "x": 1, "y": 2}}]})", 0, "\"lifted\""},
    {"touch_id_too_high", R"({"steps": [{"touch": {"id": 1000, "phase": "began", "x": 1, "y": 2}}]})", 0,
     "touch \"id\" must be an integer in 0..999"},
    {"touch_off_screen", R"({"steps": [{"touch": {"phase": "began", "x": 1300, "y": 2}}]})", 0, "off the 1280x720"},
    {"tap_two_targets", R"({"steps": [{"tap": {"ui": "a", "gui": "b"}}]})", 0, "exactly one of"},
    {"tap_zero_frames", R"({"steps": [{"tap": {"x": 1, "y": 1, "frames": 0}}]})", 0, "tap \"frames\""},
    {"hold_missing_frames", R"({"steps": [{"hold": {"x": 1, "y": 1}}]})", 0, "missing \"frames\""},
    {"tilt_two", R"({"steps": [{"tilt": [0, 1]}]})", 0, "tilt must be"},
    {"key_unknown", R"({"steps": [{"key": "F13"}]})", 0, "\"F13\""},
    // A hold is a whole number of frames, at least one, at most a whole run.
    {"key_hold_zero", R"({"steps": [{"key": "j", "hold": 0}]})", 0,
     "key \"hold\" (frames the key is held) must be an integer in 1..1000000"},
    {"key_hold_negative", R"({"steps": [{"key": "j", "hold": -3}]})", 0, "key \"hold\""},
    {"key_hold_fraction", R"({"steps": [{"key": "j", "hold": 2.5}]})", 0, "key \"hold\""},
    {"key_hold_text", R"({"steps": [{"key": "j", "hold": "12"}]})", 0, "key \"hold\""},
    {"key_hold_bool", R"({"steps": [{"key": "j", "hold": true}]})", 0, "key \"hold\""},
    {"key_hold_too_long", R"({"steps": [{"key": "j", "hold": 1000001}]})", 0, "1..1000000"},
    {"key_hold_huge", R"({"steps": [{"key": "j", "hold": 18446744073709551615}]})", 0, "1..1000000"},
    {"key_unknown_field", R"({"steps": [{"key": "j", "frames": 3}]})", 0, "key step: unknown field \"frames\""},
    {"key_hold_bad_key", R"({"steps": [{"key": "hyper", "hold": 3}]})", 0, "\"hyper\""},
    {"call_unknown_class", R"({"steps": [{"call": {"object": "a", "component": "Nope", "action": "X"}}]})", 0,
     "unknown class \"Nope\""},
    {"call_unknown_action", R"({"steps": [{"call": {"object": "a", "component": "ScenarioProbe", "action": "Kick"}}]})",
     0, "\"Kick\""},
    {"call_wrong_arity", R"({"steps": [{"call": {"object": "a", "component": "ScenarioProbe", "action": "Punch"}}]})",
     0, "takes 1 argument"},
    {"set_unknown_field", R"({"steps": [{"set": {"ScenarioProbe.nothing": 1}}]})", 0, "no field \"nothing\""},
    {"set_instance_as_class", R"({"steps": [{"set": {"ScenarioProbe.count": 1}}]})", 0, "per-object field"},
    {"set_null_value", R"({"steps": [{"set": {"ScenarioProbe.hits": null}}]})", 0, "value must be"},
    {"store_step_bad_flush", R"({"steps": [{"store": {"a": 1}, "flush": 1}]})", 0, "flush"},
    {"until_missing_max", R"({"steps": [{"until": {"scene": "a"}}]})", 0, "missing \"max_frames\""},
    {"until_unknown_condition", R"({"steps": [{"until": {"sky": "blue"}, "max_frames": 3}]})", 0, "\"sky\""},
    {"until_bad_regex", R"({"steps": [{"until": {"label": "(("}, "max_frames": 3}]})", 0, "regular expression"},
    {"dump_unknown_item", R"({"steps": [{"dump": ["scene", "weather"]}]})", 0, "\"weather\""},
    {"dump_object_without_field", R"({"steps": [{"dump": ["object:Player"]}]})", 0, "object:NAME.position"},
    {"screenshot_not_string", R"({"steps": [{"screenshot": 3}]})", 0, "screenshot must be a string"},
    {"repeat_empty", R"({"steps": [{"frames": 1}, {"repeat": [], "until": {"scene": "a"}, "max_frames": 3}]})", 1,
     "non-empty array"},
    {"repeat_without_frames", R"({"steps": [{"repeat": [{"key": "q"}], "until": {"scene": "a"}, "max_frames": 3}]})", 0,
     "run no frame"},
    {"repeat_nested",
     R"({"steps": [{"repeat": [{"frames": 1}, {"repeat": [{"frames": 1}], "until": {"scene": "a"}, "max_frames": 2}],
                    "until": {"scene": "a"}, "max_frames": 3}]})",
     0, "its step 1 repeats too"},
    {"repeat_bad_inner_step", R"({"steps": [{"repeat": [{"frames": 1}, {"tap": {"ui": 3}}], "until": {"scene": "a"},
                                             "max_frames": 3}]})",
     0, "repeat: its step 1: tap \"ui\" must be a string"},
    {"repeat_missing_until", R"({"steps": [{"repeat": [{"frames": 1}], "max_frames": 3}]})", 0, "missing \"until\""},
    {"repeat_missing_max", R"({"steps": [{"repeat": [{"frames": 1}], "until": {"scene": "a"}}]})", 0,
     "missing \"max_frames\""},
    {"repeat_unknown_field",
     R"({"steps": [{"repeat": [{"frames": 1}], "until": {"scene": "a"}, "max_frames": 3, "x": 1}]})", 0,
     "unknown field \"x\""},
    {"repeat_times_and_until",
     R"({"steps": [{"repeat": [{"frames": 1}], "times": 2, "until": {"scene": "a"}, "max_frames": 3}]})", 0,
     "not both"},
    {"repeat_times_zero", R"({"steps": [{"repeat": [{"frames": 1}], "times": 0}]})", 0, "repeat \"times\""},
    {"repeat_times_too_long", R"({"steps": [{"repeat": [{"frames": 2}], "times": 600000}]})", 0, "at most"},
    {"repeat_too_long", R"({"steps": [{"repeat": [{"frames": 1000}], "until": {"scene": "a"}, "max_frames": 999990}]})",
     0, "at most"},
};

class ScenarioParserBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScenarioParserBad, NamesTheStepAndTheFault) {
    const BadCase& c = GetParam();
    ParsedScenario r = parseScenario(c.text);
    // A file is refused as a whole: there is no scenario holding the steps before the fault. The
    // error is looked at only once that is settled.
    ASSERT_FALSE(r.scenario) << c.text;
    EXPECT_EQ(r.error.step, c.step) << r.error.message();
    EXPECT_NE(r.error.message().find(c.mentions), std::string::npos) << r.error.message();
    if (c.step != ScenarioError::kNoStep) {
        // rfind with position 0 can match only at the start, so this tests for a prefix: a fault
        // at step 1 must open with "step 1: ". Faults of the file's own fields are skipped,
        // because kNoStep is a marker and not an index to print.
        EXPECT_EQ(r.error.message().rfind("step " + std::to_string(c.step) + ": ", 0), 0u) << r.error.message();
    }
}

// The row's name replaces gtest's numeric suffix, so a failure reads as
// NamesTheStepAndTheFault/not_json and leads straight to its row.
INSTANTIATE_TEST_SUITE_P(Table, ScenarioParserBad, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty object is a complete scenario, since no field is required. Changing a default here can
// also move rows of the table, such as the off-screen touch.
TEST(ScenarioParser, DefaultsOfAnEmptyFile) {
    ParsedScenario r = parseScenario("{}");
    ASSERT_TRUE(r.scenario) << r.error.message();
    EXPECT_EQ(r.scenario->seed, 1u);
    EXPECT_EQ(r.scenario->width, 1280);
    EXPECT_EQ(r.scenario->height, 720);
    EXPECT_EQ(r.scenario->language, "en");
    EXPECT_TRUE(r.scenario->scene.empty());
    EXPECT_TRUE(r.scenario->steps.empty());
}

// Fifteen steps cover twelve verbs, with tap and key repeated for their variants. std::get throws
// when the variant holds another type, so each access also proves which step type the verb was
// turned into.
TEST(ScenarioParser, ReadsEveryVerb) {
    const char* text = R"({
      "seed": 7, "screen": [800, 600], "language": "zh", "store": {"cash": 5, "bike": "red"},
      "scene": "mainMenu3",
      "steps": [
        {"frames": 3},
        {"touch": {"id": 1, "phase": "moved", "x": 10.5, "y": 20}},
        {"tap": {"x": 5, "y": 6}},
        {"tap": {"ui": "PlayButton", "frames": 4}},
        {"tap": {"gui": "pause"}},
        {"hold": {"x": 1, "y": 2, "frames": 30}},
        {"tilt": [0.5, 0, -0.25]},
        {"key": "Q"},
        {"key": "gamepad a", "hold": 12},
        {"call": {"object": "probe", "component": "ScenarioProbe", "action": "Punch", "args": [3]}},
        {"set": {"ScenarioProbe.hits": 2, "object:probe/ScenarioProbe.aim": [1, 2, 3]}},
        {"store": {"cash": 9}, "flush": true},
        {"until": {"label": "^Score"}, "max_frames": 10},
        {"dump": ["scene", "time", "object:probe.position", "ScenarioProbe.mode"]},
        {"screenshot": "a.png"}
      ]})";
    ParsedScenario r = parseScenario(text);
    ASSERT_TRUE(r.scenario) << r.error.message();
    const Scenario& s = *r.scenario;
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.language, "zh");
    // Store values keep their kind: 5 is held as an integer and "red" as text, while the table has
    // 1.5 refused.
    EXPECT_EQ(std::get<int32_t>(s.store.at("cash")), 5);
    EXPECT_EQ(std::get<std::string>(s.store.at("bike")), "red");
    ASSERT_EQ(s.steps.size(), 15u);
    EXPECT_EQ(std::get<FramesStep>(s.steps[0].body).count, 3);
    auto& touch = std::get<TouchStep>(s.steps[1].body);
    EXPECT_EQ(touch.id, 1);
    EXPECT_EQ(touch.phase, ScenarioPhase::Moved);
    EXPECT_FLOAT_EQ(touch.x, 10.5f);
    // This tap names no frame count, so 2 is the default, where a key without a hold gets 1.
    EXPECT_EQ(std::get<TapStep>(s.steps[2].body).frames, 2);
    EXPECT_EQ(std::get<TapStep>(s.steps[3].body).target, TapStep::Target::Ui);
    EXPECT_EQ(std::get<TapStep>(s.steps[3].body).frames, 4);
    EXPECT_EQ(std::get<TapStep>(s.steps[4].body).name, "pause");
    EXPECT_EQ(std::get<HoldStep>(s.steps[5].body).frames, 30);
    EXPECT_FLOAT_EQ(std::get<TiltStep>(s.steps[6].body).tilt.z, -0.25f);
    // Written "Q" in the file: key names are folded to lower case.
    EXPECT_EQ(std::get<KeyStep>(s.steps[7].body).key, "q");
    EXPECT_EQ(std::get<KeyStep>(s.steps[7].body).hold, 1) << "a key without a hold is down for one frame";
    EXPECT_EQ(std::get<KeyStep>(s.steps[8].body).key, "gamepad a");
    EXPECT_EQ(std::get<KeyStep>(s.steps[8].body).hold, 12);
    auto& call = std::get<CallStep>(s.steps[9].body);
    ASSERT_EQ(call.args.size(), 1u);
    EXPECT_EQ(std::get<int>(call.args[0]), 3);
    auto& set = std::get<SetStep>(s.steps[10].body);
    ASSERT_EQ(set.writes.size(), 2u);
    // Index 1 is the object path both in file order and in sorted order, since a capital S comes
    // before a small o in ASCII. The check therefore does not settle which of the two orders the
    // writes follow.
    EXPECT_EQ(set.writes[1].first.kind, FieldPath::Kind::ObjectField);
    EXPECT_EQ(set.writes[1].first.object, "probe");
    EXPECT_TRUE(std::get<Vec3>(set.writes[1].second) == Vec3(1, 2, 3));
    EXPECT_TRUE(std::get<StoreStep>(s.steps[11].body).flush);
    auto& until = std::get<UntilStep>(s.steps[12].body);
    EXPECT_EQ(until.cond.kind, Condition::Kind::Label);
    EXPECT_EQ(until.maxFrames, 10);
    auto& dump = std::get<DumpStep>(s.steps[13].body);
    ASSERT_EQ(dump.items.size(), 4u);
    // The path "object:probe.position" has no component after a slash, so it is read as the
    // object's own position and not as a component's field.
    EXPECT_EQ(dump.items[2].path.kind, FieldPath::Kind::ObjectPosition);
    EXPECT_EQ(dump.items[2].path.object, "probe");
    EXPECT_EQ(std::get<ScreenshotStep>(s.steps[14].body).file, "a.png");
    // The index is the step's place in the list, counted from 0 like the step number of an error.
    for (size_t i = 0; i < s.steps.size(); ++i) EXPECT_EQ(s.steps[i].index, i);
}

// A player may bind a game action to any key the input model knows (the boost is on left
// shift by default), so a recording must be able to press it.
TEST(ScenarioParser, AnyKnownKeyIsAKeyInItsCanonicalName) {
    // Case is folded in longer names too, and the space in "left shift" stays. F3 is a known key,
    // whereas the table has F13 refused.
    ParsedScenario r = parseScenario(R"({"steps": [{"key": "Left Shift", "hold": 5}, {"key": "F3"}, {"key": "tab"}]})");
    ASSERT_TRUE(r.scenario) << r.error.message();
    EXPECT_EQ(std::get<KeyStep>(r.scenario->steps[0].body).key, "left shift");
    EXPECT_EQ(std::get<KeyStep>(r.scenario->steps[0].body).hold, 5);
    EXPECT_EQ(std::get<KeyStep>(r.scenario->steps[1].body).key, "f3");
    EXPECT_EQ(std::get<KeyStep>(r.scenario->steps[2].body).key, "tab");
}

// parseScenario accepts a scene name it cannot know, such as "moon"; the names are compared with
// the known ones only by checkScenes. An empty result from it means that no unknown name was
// found.
TEST(ScenarioParser, SceneNamesAreCheckedAgainstTheBuildList) {
    auto known = [](const std::string& n) { return n == "mainMenu3"; };
    auto good =
        parseScenario(R"({"scene": "mainMenu3", "steps": [{"until": {"scene": "mainMenu3"}, "max_frames": 1}]})");
    ASSERT_TRUE(good.scenario);
    EXPECT_FALSE(checkScenes(*good.scenario, known));

    auto badStart = parseScenario(R"({"scene": "moon"})");
    auto err = checkScenes(*badStart.scenario, known);
    ASSERT_TRUE(err);
    // The start scene belongs to no step, so the message opens with the file instead of a step
    // number.
    EXPECT_EQ(err->message(), "scenario file: unknown scene \"moon\"");

    auto badUntil = parseScenario(R"({"steps": [{"frames": 1}, {"until": {"scene": "moon"}, "max_frames": 1}]})");
    err = checkScenes(*badUntil.scenario, known);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->step, 1u);

    // A repeat's own condition and the waits inside it are scene names too.
    for (const char* text : {R"({"steps": [{"repeat": [{"frames": 1}], "until": {"scene": "moon"}, "max_frames": 1}]})",
                             R"({"steps": [{"repeat": [{"frames": 1}, {"until": {"scene": "moon"}, "max_frames": 1}],
                                            "until": {"scene": "mainMenu3"}, "max_frames": 1}]})"}) {
        auto badRepeat = parseScenario(text);
        ASSERT_TRUE(badRepeat.scenario) << badRepeat.error.message();
        // In the first text the repeat's own condition names the unknown scene. In the second that
        // condition is fine and the bad name sits in a wait inside the pass, so a check of the
        // outer steps alone would let it through.
        err = checkScenes(*badRepeat.scenario, known);
        ASSERT_TRUE(err) << text;
        EXPECT_NE(err->message().find("unknown scene \"moon\""), std::string::npos) << err->message();
    }
}

}  // namespace
}  // namespace kr::app
