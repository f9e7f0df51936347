/*
 * Pins the text forms that scenario output and state hashes depend on: the JSON writer's number
 * and string format, the FNV-1a digest with its hex form, and the canonical state text. The last
 * test reads that text from a small world first, then changes one part at a time and expects a new
 * hash after each change.
 */
#include <gtest/gtest.h>

#include "app/scenario/json_text.h"
#include "app/scenario/state_hash.h"
#include "app/scenario_probe.h"
#include "platform/core/game_object.h"
#include "platform/store/progress_store.h"
#include "support/harness.h"

namespace kr::app {
namespace {

TEST(ScenarioJsonText, FixedFloatsAndStableLayout) {
    struct Case {
        double v;
        const char* text;
    };
    // Rounding to four places can leave a negative zero, which must print without its sign:
    // -0.00001 gives "0.0000".
    const Case cases[] = {{1.0, "1.0000"},    {-0.00001, "0.0000"},  {-0.0, "0.0000"},
                          {2.5e-5, "0.0000"}, {-1.23456, "-1.2346"}, {123456.5, "123456.5000"}};
    for (auto& c : cases) EXPECT_EQ(formatFixed(c.v, 4), c.text) << c.v;
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 4), "null");

    // Members come out in insertion order, integers stay bare (12, -3) and floating values get
    // four decimals.
    OrderedJson j;
    j["frame"] = 12;
    j["scene"] = "b\"s\n";
    j["pos"] = OrderedJson::array({1.0, 0.5f, -3});
    j["a"] = OrderedJson::object();
    j["flag"] = false;
    EXPECT_EQ(toJsonText(j),
              R"({"frame": 12, "scene": "b\"s\n", "pos": [1.0000, 0.5000, -3], "a": {}, "flag": false})");
    EXPECT_EQ(toJsonText(OrderedJson(std::string("\xff"
                                                 "ok"))),
              "\"\xEF\xBF\xBDok\"");
}

TEST(ScenarioHash, FnvMatchesKnownVectors) {
    EXPECT_EQ(hashHex(fnv1a64("")), "cbf29ce484222325");
    EXPECT_EQ(hashHex(fnv1a64("a")), "af63dc4c8601ec8c");
    EXPECT_EQ(hashHex(fnv1a64("foobar")), "85944171f73967e8");
}

class ScenarioStateHash : public test::EngineTest {};

// Expected lines show store keys sorted (bike before cash, though cash is set first), strings with
// their length (s:3:red), and each object's position followed by its rotation, where identity ends
// in 1.
TEST_F(ScenarioStateHash, CoversStoreClassValuesAndPoses) {
    auto& st = eng().addModule(std::make_unique<ProgressStore>());
    GameObject* a = world().create("rider");
    world().create("car")->transform().setPosition({1, 2, 3});
    st.setInt("cash", 10);
    st.setString("bike", "red");

    std::string text = canonicalState(eng());
    EXPECT_NE(text.find("s bike=s:3:red\ns cash=i:10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("c ScenarioProbe.hits=0\nc ScenarioProbe.mode=Idle\n"), std::string::npos) << text;
    EXPECT_NE(text.find("o rider 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000\n"
                        "o car 1.000000 2.000000 3.000000"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("ScenarioProbe.count"), std::string::npos) << "per-object fields are not class-wide values";

    // Each part changes the hash.
    std::string h0 = stateHash(eng());
    // Hashing twice with no change between must agree, or the inequalities below would prove
    // nothing.
    EXPECT_EQ(stateHash(eng()), h0);
    st.setInt("cash", 11);
    std::string h1 = stateHash(eng());
    EXPECT_NE(h1, h0);
    test::ScenarioProbe::hits = 1;
    std::string h2 = stateHash(eng());
    EXPECT_NE(h2, h1);
    a->transform().setRotation(Quat::euler(0, 90, 0));
    EXPECT_NE(stateHash(eng()), h2);
}

}  // namespace
}  // namespace kr::app
