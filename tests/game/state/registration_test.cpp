// Classes join the registry from their own file: a class that no other code names must
// still be found by name, and its class-wide values must still be restored by the reset.
#include <gtest/gtest.h>

#include "endless/endlessmodeControl.h"
#include "platform/core/class_registry.h"
#include "world/camFollow.h"
#include "world/tracks.h"

namespace {

// Classes that no game code refers to by type: only their own file registers them.
const char* const kUnreferenced[] = {"tracks", "animateHeavy", "menuBike2", "trackInstantiation", "tallguyboost",
                                     "SkipPanel", "Opponentendless"};

TEST(ClassRegistration, ClassesNoCodeNamesAreRegistered) {
    for (const char* name : kUnreferenced)
        EXPECT_NE(kr::ClassRegistry::instance().find(name), nullptr) << name;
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
    } cases[] = {{7, true, 7},          {7.0f, true, 7},        {-2147483648.0f, true, -2147483647 - 1},
                 {2147483648.0f, false, 0}, {1e20f, false, 0},   {-1e20f, false, 0},
                 {7.5f, false, 0},      {std::string("7"), false, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(kr::FieldTraits<int>::set(v, c.in), c.ok) << kr::valueToString(c.in);
        EXPECT_EQ(v, c.out) << kr::valueToString(c.in);
    }
}

}  // namespace
