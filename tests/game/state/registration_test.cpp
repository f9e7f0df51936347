// Classes join the registry from their own file: a class that no other code names must
// still be found by name, and its class-wide values must still be restored by the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "endless/endlessmodeControl.h"
#include "platform/core/class_registry.h"
#include "world/camFollow.h"
#include "world/tracks.h"

namespace {

// A class-wide value declared in a header: `static [inline] Type name = ...;` (or `{...}`,
// or nothing) after the class's KR_COMPONENT line. Constants and functions are not values.
struct Declared {
    std::string owner;  // the class of the nearest KR_COMPONENT above; "" when none
    std::string name;
    int line = 0;
};

std::vector<Declared> classWideValues(const std::string& header) {
    static const std::regex component(R"(KR_COMPONENT\((\w+)\))");
    static const std::regex value(
        R"(^\s*static\s+(inline\s+)?(?!constexpr\b)(?!const\b)([\w:<>,\s*&]+?)\s*\b(\w+)\s*(=|\{|;))");
    std::vector<Declared> out;
    std::istringstream in(header);
    std::string line, owner;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, component))
            owner = m[1];
        else if (std::regex_search(line, m, value))
            out.push_back({owner, m[m.size() - 2], n});
    }
    return out;
}

TEST(ClassRegistration, TheHeaderScanFindsClassWideValuesButNotConstantsOrFunctions) {
    const std::string header = R"(
        class Rider : public kr::Component {
            KR_COMPONENT(Rider)
        public:
            static inline int cash = 0;
            static inline kr::Vec3 dir{0, 0, 1};
            static inline std::vector<std::pair<int, float>> laps;
            static int visits;
            static constexpr float kSpeed = 2.0f;
            static const int kLimit = 3;
            static float speedFor(float t);
            static inline int twice(int v) { return v * 2; }
            int own = 0;
        };)";
    std::vector<std::string> names;
    for (const Declared& d : classWideValues(header)) names.push_back(d.owner + "::" + d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Rider::cash", "Rider::dir", "Rider::laps", "Rider::visits"}));
}

// Every class-wide value of the gameplay is registered for the reset between runs (a
// KR_FIELDS name in its class's block): one left out keeps the last run's value.
TEST(ClassRegistration, EveryClassWideValueOfTheGameplayIsRegisteredForTheReset) {
    namespace fs = std::filesystem;
    std::vector<std::string> faults;
    int seen = 0;
    for (const char* folder : {"state", "race", "displays", "endless", "frontend", "world"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KR_SOURCE_DIR) / "src" / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            for (const Declared& d : classWideValues(text.str())) {
                ++seen;
                const std::string where =
                    entry.path().filename().string() + ":" + std::to_string(d.line) + " " + d.name;
                const kr::ClassInfo* info = d.owner.empty() ? nullptr : kr::ClassRegistry::instance().find(d.owner);
                if (!info) {
                    faults.push_back(where + ": outside a registered component class");
                    continue;
                }
                if (std::find(info->classWide.begin(), info->classWide.end(), d.name) == info->classWide.end())
                    faults.push_back(where + ": not in " + d.owner + "'s KR_FIELDS, so no reset restores it");
            }
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " fault(s):" << all;
    EXPECT_GT(seen, 100) << "the headers' class-wide values were found";
}

// Classes that no game code refers to by type: only their own file registers them.
const char* const kUnreferenced[] = {"tracks",       "animateHeavy", "menuBike2",      "trackInstantiation",
                                     "tallguyboost", "SkipPanel",    "Opponentendless"};

TEST(ClassRegistration, ClassesNoCodeNamesAreRegistered) {
    for (const char* name : kUnreferenced) EXPECT_NE(kr::ClassRegistry::instance().find(name), nullptr) << name;
}

TEST(ClassRegistration, ResetRestoresValuesOfEveryRegisteredOwner) {
    camFollow::afterboost = true;
    tracks::audioSource = kr::Ref<kr::GameObject>{};
    endlessmodeControl::score = 1234;
    endlessmodeControl::dir = {1, 2, 3};
    kr::ClassRegistry::instance().resetAll();
    EXPECT_FALSE(camFollow::afterboost);
    EXPECT_EQ(endlessmodeControl::score, 0);
    EXPECT_EQ(endlessmodeControl::dir, (kr::Vec3{0, 0, 1}));
}

// The name lists register each member under its own name: class-wide and instance fields
// both read through the registered name.
TEST(ClassRegistration, NameListsRegisterMembersUnderTheirOwnNames) {
    const kr::ClassInfo* info = kr::ClassRegistry::instance().find("endlessmodeControl");
    ASSERT_NE(info, nullptr);
    const kr::FieldInfo* score = info->findField("score");
    const kr::FieldInfo* crash = info->findField("crash");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(crash, nullptr);
    EXPECT_TRUE(score->isStatic);
    EXPECT_FALSE(crash->isStatic);
    endlessmodeControl::score = 77;
    EXPECT_EQ(std::get<int>(score->get(nullptr)), 77);
    endlessmodeControl::score = 0;
    EXPECT_TRUE(info->hasCall("punchOn"));
    EXPECT_NE(info->findAction("MotouAtk"), nullptr);
    EXPECT_EQ(info->findField("noSuchField"), nullptr);
}

// Numbers from files and click bindings convert to int only when whole and in range.
TEST(ClassRegistration, IntFieldsTakeWholeInRangeNumbersOnly) {
    struct Case {
        kr::Value in;
        bool ok;
        int out;
    } cases[] = {{7, true, 7},
                 {7.0f, true, 7},
                 {-2147483648.0f, true, -2147483647 - 1},
                 {2147483648.0f, false, 0},
                 {1e20f, false, 0},
                 {-1e20f, false, 0},
                 {7.5f, false, 0},
                 {std::string("7"), false, 0},
                 {true, false, 0}};
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(kr::FieldTraits<int>::set(v, c.in), c.ok) << kr::valueToString(c.in);
        EXPECT_EQ(v, c.out) << kr::valueToString(c.in);
    }
}

}  // namespace
