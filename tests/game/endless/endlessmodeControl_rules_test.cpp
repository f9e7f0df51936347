// Pure rules of the endless rider: hit reactions, pickups, the knock-down nudge, gun
// targets and what the gun may destroy.
#include <gtest/gtest.h>

#include "endless/endlessmodeControl.h"

namespace {
using E = endlessmodeControl;
using R = E::HitReaction;

TEST(EndlessRiderRules, ThirdSixthNinthHitKnockDownTwelfthHasNoReaction) {
    // Indexed by the hits already taken, not by the hit's own number: index 2 is the third hit and
    // gives KnockDown, index 11 is the twelfth and gives None.
    const R expected[12] = {R::Wobble, R::Wobble, R::KnockDown, R::Wobble, R::Wobble, R::KnockDown,
                            R::Wobble, R::Wobble, R::KnockDown, R::Wobble, R::Wobble, R::None};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(E::reactionToHit(k), expected[k]) << "hits before: " << k;
}

TEST(EndlessRiderRules, PickupFallsBackToTheLastKnockDownStep) {
    // Counts up to 12 drop to the multiple of three at or below them, so 5 becomes 3 and a count
    // already on a step stays; 13 is past the last step and comes back unchanged.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 3},  {4, 3},  {5, 3},   {6, 6},
                                         {7, 6}, {8, 6}, {9, 9}, {10, 9}, {11, 9}, {12, 12}, {13, 13}};
    for (auto [in, out] : cases) EXPECT_EQ(E::countAfterPickup(in), out) << "attackCount " << in;
}

TEST(EndlessRiderRules, KnockDownNudgesOffTheRoadEdges) {
    // Both limits are inclusive and the shift is 0.5 towards the road: 5.3 moves to 4.8 and 0.6 to
    // 1.1, while 5.29 and 0.61 stay put.
    const std::pair<float, float> cases[] = {{5.3f, 4.8f}, {6.0f, 5.5f}, {5.29f, 5.29f}, {2.9f, 2.9f},
                                             {0.6f, 1.1f}, {0.2f, 0.7f}, {0.61f, 0.61f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(E::nudgeAfterKnockDown(in), out) << "x " << in;
}

TEST(EndlessRiderRules, GunHitsByName) {
    using G = E::GunHit;
    // The "(Clone)" suffix is part of the match, so the bare "whictecar" gives None.
    const std::pair<const char*, G> cases[] = {{"whictecar(Clone)", G::WhiteCar},  {"CarParent(Clone)", G::BlueCar},
                                               {"greyCar(Clone)", G::GreyCar},     {"blackParent(Clone)", G::BlackCar},
                                               {"car5parent(Clone)", G::PlainCar}, {"whictecar", G::None},
                                               {"opponentFatguy", G::None},        {"", G::None}};
    for (auto [name, kind] : cases) EXPECT_EQ(E::classifyGunHit(name), kind) << name;
}

TEST(EndlessRiderRules, TargetIsTheNearestAheadFirstOfEqualsWins) {
    kr::Vec3 self{2, 0, 10};
    EXPECT_EQ(E::nearestAhead(self, {}), -1);
    EXPECT_EQ(E::nearestAhead(self, {{2, 0, 9}, {2, 0, 10}}), -1) << "behind or level never counts";
    EXPECT_EQ(E::nearestAhead(self, {{2, 0, 40}, {2, 0, 9.9f}, {2, 0, 20}}), 2);
    // Both lie 2 to the side and 4 ahead, an exact tie, so the lower index is returned.
    EXPECT_EQ(E::nearestAhead(self, {{0, 0, 14}, {4, 0, 14}}), 0);
    // The first is 4 away straight ahead; the second is 3 aside and 1 ahead, about 3.16, so it
    // wins.
    EXPECT_EQ(E::nearestAhead(self, {{2, 0, 14}, {5, 0, 11}}), 1) << "3D distance, not z alone";
}

}  // namespace
