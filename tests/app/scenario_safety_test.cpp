// The runner against hostile or clumsy input: a player's data folder it must never lose,
// files and runs beyond its bounds, numbers no game value can take, and the forms that
// name a component by its class.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/scenario/field_path.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "app/scenario_fixture.h"
#include "app/scenario_probe.h"
#include "platform/core/class_registry.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_format.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Feeds hostile or mistaken scenarios to the runner and checks the exit code and printed lines
// that come back. Tests build a scenario as JSON text, run it through runScenario or
// runScenarioPath, and search the output for the expected message. Code 2 marks a scenario refused
// on reading, before a step acts. Code 4 marks one that fails on what it meets outside its own
// text, such as a folder, a missing file or the loaded scene. The fixture gives each test a
// scratch folder and resets the class registry afterwards, because class-wide values such as
// ScenarioProbe::hits outlive a run.
class ScenarioSafetyTest : public ::testing::Test {
protected:
    // The process id and test name keep test processes running at the same time out of each
    // other's folders. Process ids are reused, so whatever an earlier process left under the same
    // name is removed first.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kr_safety_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        ClassRegistry::instance().resetAll();
        // The error_code overload reports a failed removal through ec instead of throwing, so a
        // cleanup problem does not fail the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Returns the bytes unchanged, with no newline translation. A file that cannot be opened gives
    // an empty string rather than an error, so a caller who needs to know that it is absent must
    // check for that separately.
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces any earlier content. The stream is a temporary, closed at the end of the statement,
    // so the text has been written out when the call returns.
    static void spit(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    fs::path dir_;
};

// ---- the player's data folder ----

TEST_F(ScenarioSafetyTest, ADataFolderKeepsEveryKeyTheFileDoesNotSet) {
    std::string data = path("data");
    fs::create_directories(data);
    {
        // Lives in its own block so that this store is destroyed before runScenario opens the same
        // folder.
        ProgressStore player(std::make_unique<FileStoreBackend>(data));
        player.setInt("cash", 1234);
        player.setInt("high", 99);
        player.setString("bikeMesh", "red");
        ASSERT_TRUE(player.flush());
    }
    // A CI scenario that sets cash only, run twice, as in a player's folder by mistake.
    const char* ci = R"({"store": {"cash": 500}, "steps": [{"dump": ["store"]}, {"frames": 2},
                         {"store": {"level": 3}, "flush": true}]})";
    // The dump comes before the step that sets level, so the first run cannot show that key. The
    // second run does show it, because the first one flushed level 3 to the folder. The value cash
    // is already 500 in both, since the top-level store block is applied before step 0.
    const std::string firstDump = R"({"frame": 0, "store": {"bikeMesh": "red", "cash": 500, "high": 99}})";
    const std::string secondDump = R"({"frame": 0, "store": {"bikeMesh": "red", "cash": 500, "high": 99, "level": 3}})";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ScenarioRun r = runScenario(ci, data);
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(outputLines(r.out).at(0), run == 0 ? firstDump : secondDump);
    }
    // What both files hold after two runs: every key the scenario did not name is there.
    StoreEntries want{
        {"bikeMesh", std::string("red")}, {"cash", int32_t{500}}, {"high", int32_t{99}}, {"level", int32_t{3}}};
    EXPECT_EQ(store_format::parse(slurp(data + "/progress.json")).entries, want);
    // The backup is the save before the last one that changed anything: still the player's.
    StoreEntries backup = store_format::parse(slurp(data + "/progress.json.bak")).entries;
    EXPECT_EQ(backup.at("high"), StoreValue(int32_t{99}));
    EXPECT_EQ(backup.at("bikeMesh"), StoreValue(std::string("red")));
}

TEST_F(ScenarioSafetyTest, ADataFolderThatCannotBeUsedFailsTheRunBeforeItStarts) {
    spit(path("plain"), "not a folder");
    fs::create_directories(path("locked"));
    // A directory stands where the lock file belongs, and opening it as a file fails whoever asks.
    // Taking away permissions would not do, as root bypasses permission bits.
    fs::create_directories(path("locked/progress.lock"));  // fails for root too
    struct Case {
        std::string dataDir;
        const char* cause;
    };
    // Three ways to be unusable: the path is itself a file, its parent is a file so it cannot be
    // created, or the folder exists but its lock cannot be opened.
    const std::vector<Case> cases = {
        {path("plain"), "Not a directory"},
        {path("plain/sub"), "cannot create data folder"},
        {path("locked"), "cannot open lock file"},
    };
    // Sets values at the top level and in a flushed step, so a run that started in spite of the
    // error would have something to write. The checks after the loop look for such traces.
    const char* flushing = R"({"store": {"cash": 5}, "steps": [{"store": {"high": 1}, "flush": true}]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir);
        ScenarioRun r = runScenario(flushing, c.dataDir);
        EXPECT_EQ(r.code, 4);
        // One line means the error stands alone, with no dump or done line beside it.
        ASSERT_EQ(outputLines(r.out).size(), 1u) << r.out;
        EXPECT_NE(r.out.find("scenario file: --data-dir"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.cause), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("another"), std::string::npos) << r.out;
    }
    EXPECT_EQ(slurp(path("plain")), "not a folder");
    EXPECT_FALSE(fs::exists(path("locked/progress.json")));
}

TEST_F(ScenarioSafetyTest, TheErrorLineIsPrintedOnceOnTheScenarioOutputOnly) {
    std::stringstream err;
    std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
    ScenarioRun r =
        runScenario(R"({"steps": [{"call": {"object": "ghost", "component": "ScenarioProbe", "action": "Reset"}}]})");
    // Must come before err goes out of scope, or std::cerr would be left writing to a destroyed
    // buffer.
    std::cerr.rdbuf(old);
    EXPECT_EQ(r.code, 4);
    // Compares the whole output, so a second copy of the error or any further line fails the test.
    EXPECT_EQ(r.out, R"({"error": "step 0: call: no object named \"ghost\""})"
                     "\n");
    EXPECT_EQ(err.str(), "");
}

// ---- bounds of a file and of a run ----

TEST_F(ScenarioSafetyTest, FilesThatAreNotRegularOrTooBigAreRefusedWithoutBeingRead) {
    // Asserted, because without the FIFO the case below would meet a missing file and test
    // something else.
    ASSERT_EQ(::mkfifo(path("fifo.json").c_str(), 0644), 0);
    // The link itself is harmless to look at; the refusal has to come from what it points to, a
    // device that supplies zero bytes without end.
    ASSERT_EQ(::symlink("/dev/zero", path("zero.json").c_str()), 0);
    fs::create_directories(path("folder.json"));
    {
        // Valid JSON all the way, so only the size can refuse it.
        std::ofstream big(path("big.json"), std::ios::binary);
        big << R"({"steps": [)";
        std::string step = R"({"frames": 0},)";
        // Stops once the steps alone reach the limit. Each is 14 bytes, so 599187 of them make
        // 8388618 bytes against a limit of 8388608, before the opening and closing text are
        // counted. Zero frames per step keep the frame limit out of it.
        for (size_t n = 0; n * step.size() < app::kMaxScenarioBytes; ++n) big << step;
        // The last element has no trailing comma, which keeps the array valid JSON.
        big << R"({"frames": 0}]})";
    }
    struct Case {
        std::string file;
        int code;
        const char* mentions;
    };
    // The missing file gets code 4, while the ones that exist but are unacceptable get 2.
    const std::vector<Case> cases = {
        {path("fifo.json"), 2, "is not a regular file"},
        {path("zero.json"), 2, "is not a regular file"},
        {path("folder.json"), 2, "is not a regular file"},
        {path("big.json"), 2, "a scenario file may have at most 8388608 (8 MiB)"},
        {path("missing.json"), 4, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScenarioRun r = runScenarioPath(c.file);  // a FIFO or /dev/zero would hang or balloon here
        EXPECT_EQ(r.code, c.code);
        ASSERT_EQ(outputLines(r.out).size(), 1u) << r.out.substr(0, 200);
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
}

TEST_F(ScenarioSafetyTest, ARunOfTooManyFramesIsRefusedBeforeItStarts) {
    struct Case {
        std::string steps;
        size_t step;
    };
    // Joins n copies of a step with commas, ready to go inside a JSON array.
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += (i ? ", " : "") + s;
        return out;
    };
    // The second number is the step at which the running total first passes 1000000. Three times
    // 400000 is still 800000 after step 1 and passes at step 2. An until counts its full
    // max_frames. A tap or hold costs one frame more than it is held, so 600000 plus a hold of
    // 400000 comes to 1000001, and two taps of 500000 come to 1000002.
    const std::vector<Case> cases = {
        {repeat(R"({"frames": 100000000})", 50), 0},
        {repeat(R"({"frames": 400000})", 3), 2},
        {R"({"until": {"scene": "arena"}, "max_frames": 600000}, {"hold": {"x": 1, "y": 1, "frames": 400000}})", 1},
        {repeat(R"({"tap": {"x": 1, "y": 1, "frames": 500000}})", 2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.substr(0, 80));
        ScenarioRun r = runScenario(R"({"steps": [)" + c.steps + "]}");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.out.find("step " + std::to_string(c.step) + ": the steps so far run up to "), std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("a run may have at most 1000000"), std::string::npos) << r.out;
    }
    // Right at the bound is allowed (parsed only: running it would take minutes).
    EXPECT_TRUE(app::parseScenario(R"({"steps": [{"frames": 500000}, {"frames": 500000}]})").scenario.has_value());
}

TEST_F(ScenarioSafetyTest, StoreValuesTheStoreWouldRefuseFailTheRunInsteadOfVanishing) {
    // Over the 65536 bytes allowed for one value, so it can be refused from the text alone.
    const std::string big(70000, 'x');
    // Under the limit for one value, but twenty of them come to 1200000 bytes, past the 1048576 of
    // the whole file.
    const std::string nearCap(60000, 'y');
    std::string many;  // each value fits, together they pass the file's 1 MiB
    for (int i = 0; i < 20; ++i)
        many += (i ? ", " : "") + std::string("\"k") + std::to_string(i) + "\": \"" + nearCap + "\"";
    struct Case {
        std::string text;
        int code;
        const char* mentions;
    };
    // Limits on a single key or value are found on reading and give code 2. The total is found
    // only when the store takes the values, hence code 4, with the step named when a step set
    // them. Backslashes before quotes are expected, since the message is printed inside a JSON
    // string.
    const std::vector<Case> cases = {
        {R"({"store": {"note": ")" + big + R"("}, "steps": []})", 2,
         "holds 70000 bytes of text (the store takes at most 65536)"},
        {R"({"steps": [{"store": {"note": ")" + big + R"("}}]})", 2, R"(step 0: store key \"note\" holds 70000 bytes)"},
        {R"({"store": {")" + std::string(300, 'k') + R"(": 1}, "steps": []})", 2, "a key is 300 bytes long"},
        {R"({"store": {)" + many + R"(}, "steps": []})", 4, "the store refused key"},
        {R"({"steps": [{"frames": 1}, {"store": {)" + many + R"(}}]})", 4, "step 1: store: the store refused key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        ScenarioRun r = runScenario(c.text);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out.substr(0, 300);
        // A run that lost a value must not also report that it finished.
        EXPECT_EQ(r.out.find("\"done\""), std::string::npos);
    }
}

TEST_F(ScenarioSafetyTest, NumbersBeyondTheIntRangeAreRefusedWithTheStepsError) {
    struct Case {
        const char* step;
        const char* mentions;
    };
    // Covers numbers too large for 32 bits in set, until and call arguments, written as integers,
    // decimals and exponents. The value 2147483648 is one past the largest int, and
    // 99999999999999999999 does not fit 64 bits either. For the position, 1e39 is beyond the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"set": {"ScenarioProbe.hits": 1e20}})", R"(set \"ScenarioProbe.hits\": 1e+20 is out of range)"},
        {R"({"set": {"ScenarioProbe.hits": -3e9}})", "-3000000000.0 is out of range"},
        {R"({"set": {"ScenarioProbe.hits": 99999999999999999999}})", "is out of range"},
        {R"({"set": {"object:probe/ScenarioProbe.speed": 2147483648}})", "2147483648 is out of range"},
        {R"({"until": {"value": {"ScenarioProbe.hits": 1e10}}, "max_frames": 1})", "10000000000.0 is out of range"},
        {R"({"call": {"object": "probe", "component": "ScenarioProbe", "action": "Punch", "args": [1e20]}})",
         R"(call \"args\" 1: 1e+20 is out of range)"},
        {R"({"set": {"object:rider.position": [0, 1e39, 0]}})", "out of range for a coordinate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ScenarioRun r = runScenario(std::string(R"({"steps": [{"frames": 1}, )") + c.step + "]}");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.out.find("step 1: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        // The coordinate case is judged against a different range, so its message does not quote
        // the int limits.
        if (std::string(c.mentions).find("coordinate") == std::string::npos) {
            EXPECT_NE(r.out.find("(numbers go from -2147483648 to 2147483647)"), std::string::npos) << r.out;
        }
    }
    // The largest in-range values still go through.
    ScenarioRun ok = runScenario(R"({"steps": [{"set": {"ScenarioProbe.hits": 2147483647}},
        {"call": {"object": "probe", "component": "ScenarioProbe", "action": "Punch", "args": [-2147483648.0]}},
        {"dump": ["ScenarioProbe.hits"]}]})");
    ASSERT_EQ(ok.code, 0) << ok.out;
    // Punch adds its argument to hits, so 2147483647 plus -2147483648 gives -1. Had either number
    // been clamped or dropped, the sum would differ.
    EXPECT_EQ(outputLines(ok.out).at(0), R"({"frame": 0, "ScenarioProbe.hits": -1})");
}

// ---- component:Class.field and call without "object" ----

TEST_F(ScenarioSafetyTest, ComponentPathsActOnTheOneLiveComponentOfTheirClass) {
    // The until already holds when it is first looked at, so no frame runs and the first dump
    // still says frame 0. The last dump repeats a path used before the scene change and reads 0
    // instead of 7, which shows that the component is looked up again on each use.
    ScenarioRun r = runScenario(R"({"steps": [
        {"set": {"component:ScenarioProbe.count": 7, "component:ScenarioProbe.label": "found"}},
        {"call": {"component": "ScenarioProbe", "action": "Punch", "args": [4]}},
        {"call": {"component": "ScenarioProbe", "action": "Rename", "args": ["called"]}},
        {"until": {"value": {"component:ScenarioProbe.count": 7}}, "max_frames": 1},
        {"dump": ["component:ScenarioProbe.count", "component:ScenarioProbe.label", "ScenarioProbe.hits",
                  "object:probe/ScenarioProbe.count"]},
        {"until": {"scene": "arena"}, "max_frames": 10},
        {"dump": ["component:ScenarioProbe.count"]}]})");
    ASSERT_EQ(r.code, 0) << r.out;
    auto l = outputLines(r.out);
    EXPECT_EQ(l.at(0), R"({"frame": 0, "component:ScenarioProbe.count": 7, "component:ScenarioProbe.label": "called", )"
                       R"("ScenarioProbe.hits": 4, "object:probe/ScenarioProbe.count": 7})");
    EXPECT_EQ(l.at(1), R"({"frame": 5, "component:ScenarioProbe.count": 0})");  // arena's own probe
}

TEST_F(ScenarioSafetyTest, ComponentPathsWithNoneOrSeveralFailTheStepNamingTheClass) {
    struct Case {
        const char* scene;
        const char* step;
        int code;
        const char* mentions;  // "" : must succeed
    };
    const char* none = "no live ScenarioProbe component in the loaded scene";
    const char* two =
        "2 live ScenarioProbe components in the loaded scene; name one with object:NAME/ScenarioProbe.field";
    // The class is known, so these scenarios pass reading, and the outcome depends on how many
    // probes the scene holds. With none, a dump reads null while set, until and call fail. With
    // two, even a dump fails, because choosing one would be arbitrary; naming the object settles
    // it.
    const Case cases[] = {
        {"empty", R"({"dump": ["component:ScenarioProbe.count"]})", 0, ""},  // reads null
        {"empty", R"({"set": {"component:ScenarioProbe.count": 1}})", 4, none},
        {"empty", R"({"until": {"value": {"component:ScenarioProbe.count": 1}}, "max_frames": 5})", 4, none},
        {"empty", R"({"call": {"component": "ScenarioProbe", "action": "Reset"}})", 4, none},
        {"pair", R"({"dump": ["component:ScenarioProbe.count"]})", 4, two},
        {"pair", R"({"set": {"component:ScenarioProbe.count": 1}})", 4, two},
        {"pair", R"({"until": {"value": {"component:ScenarioProbe.count": 1}}, "max_frames": 5})", 4, two},
        {"pair", R"({"call": {"component": "ScenarioProbe", "action": "Reset"}})", 4, two},
        {"pair", R"({"call": {"object": "right", "component": "ScenarioProbe", "action": "Reset"}})", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.step);
        ScenarioRun r =
            runScenario(std::string(R"({"scene": ")") + c.scene + R"(", "steps": [{"frames": 1}, )" + c.step + "]}");
        EXPECT_EQ(r.code, c.code) << r.out;
        // An empty text marks a case that must succeed, and such a run has no error to search for.
        if (*c.mentions) {
            EXPECT_NE(r.out.find("step 1: "), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        }
    }
    ScenarioRun nullRead = runScenario(R"({"scene": "empty", "steps": [{"dump": ["component:ScenarioProbe.count"]}]})");
    EXPECT_EQ(outputLines(nullRead.out).at(0), R"({"frame": 0, "component:ScenarioProbe.count": null})");
}

TEST_F(ScenarioSafetyTest, ComponentPathsThatNameNothingAreRefusedWhenTheFileIsRead) {
    struct Case {
        const char* step;
        const char* mentions;
    };
    // Class and field names can be checked against the registry without a scene, so these give
    // code 2 rather than 4. A class-wide field such as hits belongs to no single component and is
    // refused in the component form. An empty object name is an error too, not another way of
    // leaving it out.
    const Case cases[] = {
        {R"({"dump": ["component:Nope.count"]})", R"(unknown class \"Nope\")"},
        {R"({"set": {"component:ScenarioProbe.nope": 1}})", R"(class \"ScenarioProbe\" has no field \"nope\")"},
        {R"({"dump": ["component:ScenarioProbe.hits"]})", R"(is a class-wide value: write ScenarioProbe.hits)"},
        {R"({"dump": ["component:ScenarioProbe"]})", "is not component:Class.field"},
        {R"({"call": {"component": "Nope", "action": "Reset"}})", R"(unknown class \"Nope\")"},
        {R"({"call": {"object": "", "component": "ScenarioProbe", "action": "Reset"}})", "leave it out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ScenarioRun r = runScenario(std::string(R"({"steps": [)") + c.step + "]}");
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
}

// At the data boundary a misspelt or unregistered name is an error, never "false".
TEST_F(ScenarioSafetyTest, ReadingAnUnregisteredFieldByNameIsAnErrorNotFalse) {
    Engine engine(1);
    ClassRegistry::instance().find("ScenarioProbe");
    const char* names[] = {"ScenarioProbe.nothing", "NoSuchClass.start", "ScenarioProbe", "component:Ghost.start"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        app::FieldAccess a = app::readFieldNamed(engine, n);
        EXPECT_FALSE(a.ok);
        EXPECT_FALSE(a.error.empty());
        EXPECT_EQ(a.miss, app::FieldAccess::Miss::Refused);
        // Even a caller that ignores ok must not find a value that passes for a real false.
        EXPECT_FALSE(a.value == Value{false});
    }
    // A path built by hand that no registry entry backs is refused the same way.
    app::FieldPath forged;
    // Filling in the members directly skips the parsing that would reject the name, so readField
    // has to consult the registry itself.
    forged.text = "ScenarioProbe.forged";
    forged.className = "ScenarioProbe";
    forged.field = "forged";
    app::FieldAccess a = app::readField(engine, forged);
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.error.find("names no registered field"), std::string::npos) << a.error;
    // And a registered one reads.
    ScenarioProbe::hits = 3;
    app::FieldAccess good = app::readFieldNamed(engine, "ScenarioProbe.hits");
    EXPECT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.value, Value{3});
}

}  // namespace
}  // namespace kr::test
