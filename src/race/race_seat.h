#pragma once
// The race rider of the loaded scene, whichever family rides it: the light bike's
// `PlayerControl` in "scene" and "sceneNewEnv", the heavy bike's `tallguyControls` in
// "heavyBike" and "heavyBikeEnvoirment", and `newEnvPlayercontrol`, the tall rider's
// second copy, which no scene seats (it is reached by naming its family). The family is
// chosen once, by `seat()`; the race HUD, cameras, steering, scorers and rivals read and
// write the rider through it.
//
// The seat carries values, not rules: where a rule differs by scene on purpose (the speed
// figure only in "heavyBike", the heavy knock-down bonus only in "heavyBikeEnvoirment"),
// the rule keeps its own scene test.
#include <optional>

#include "platform/core/engine.h"

namespace kr::race {

enum class Family { Light, Heavy, NewEnv };

// One controller's own values (`attackCount` is class-wide in the tall families).
struct Rider {
    Component& controller;
    bool& crash;        // down after three hits, until recovery
    bool& oneWheel;     // the boost wheelie pose
    bool& isAttacking;  // a punch or kick plays
    bool& isStunting;
    bool& lapcompleted;  // the finish was reached (won or lost)
    int& attackCount;    // rival hits since the last recovery
};

// The family's class-wide race values, and the rider on the player's object when there is one.
struct Seat {
    Family family;
    bool& startGame;  // the race runs (set by the start countdown)
    bool& isdead;
    bool& isReversing;
    int& score;  // starts from the stored cash (the light and heavy races)
    int& cash;
    int& high;
    float& distance;  // metres to the finish marker
    bool& scoreOnce;  // the knock-down bonus of hit scoring is armed
    bool& hitBonus;   // the hit bonus is armed (light `soundOnce`, tall `playAnimationOnce`)
    bool& rivalOnLeft;
    bool& rivalOnRight;
    Ref<GameObject>& audioSource;  // the object whose source plays; set while sound is on
    // Class-wide in the tall families, the rider's own on the light bike (null without one).
    bool* lapCompletebool;       // the winning finish runs; freezes the controls
    bool* boostbool;             // a boost is running
    std::optional<Rider> rider;  // none without a controller of the family on the object

    bool heavy() const { return family != Family::Light; }
    // Read through the rider: a seat without one is not down, not attacking, not finished.
    bool down() const { return rider && rider->crash; }
    bool attacking() const { return rider && rider->isAttacking; }
    bool finishing() const { return lapCompletebool && *lapCompletebool; }
    bool boosting() const { return boostbool && *boostbool; }
};

// Heavy in "heavyBike" and "heavyBikeEnvoirment", light everywhere else.
Family sceneFamily();
// The scene family's class-wide values; `player` (the object carrying the controller, may
// be null) gives the rider.
Seat seat(GameObject* player = nullptr);
Seat seat(Family family, GameObject* player = nullptr);

}  // namespace kr::race
