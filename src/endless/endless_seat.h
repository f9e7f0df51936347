#pragma once
// The endless rider of the loaded scene, whichever family rides it: the light bike's
// `endlessmodeControl` in "endlessMode" and "knockout", the heavy bike's
// `endlessTallguyControl` in "heavybikeGame" and "heavybikeGameNew". The family is
// chosen once, by `seat()`; the HUD, missions, statistics, pickups, movers, traffic,
// cameras and steering read and write the rider through it and never test the scene
// name for it again.
//
// The seat carries values, not rules: where a rule differs by scene on purpose (the
// objective counters of "knockout" and "heavybikeGameNew", the heavy rivals of
// "heavybikeGameNew"), the rule keeps its own scene test.
#include <optional>

#include "platform/core/engine.h"

namespace kr::endless {

enum class Family { Light, Heavy };

// One controller's own values (per instance in both families, but for `attackCount`,
// which the heavy family keeps class-wide).
struct Rider {
    Component& controller;
    bool& crash;         // knocked down, until the fall time is over
    bool& lapcompleted;  // the run's finish was reached
    bool& skipClicked;   // the fall time was just skipped
    bool& isAttacking;   // a punch or kick is under way
    bool& isStunting;
    bool& boostbool;  // a boost is asked for or under way
    bool& isBoost;
    bool& isPickup;    // a health pickup was just taken
    int& newCount;     // hits since the last knock-down, skip or pickup
    int& attackCount;  // hits taken in this life, 0..12
};

// The family's class-wide run values, and the rider on the player's object when there is one.
struct Seat {
    Family family;
    bool& startGame;  // the countdown is over
    bool& isdead;
    bool& isFire;         // the gun burst is on
    bool& camOn;          // the gun view has the camera
    bool& moveBackwords;  // the camera is coming back from the gun view
    int& score;
    int& newScore;  // the part of `score` already banked as cash
    int& cash;
    int& high;
    int& counter;  // knock-downs suffered in this run
    float& distance;
    float& triggerDistance;
    int& Playerattackcount;  // blows landed on rivals (objective runs)
    int& crashCount;         // rivals knocked down
    int& carHitCount;        // cars wrecked by the gun
    int& stunts;             // stunts completed (light `stuntCount`, heavy `stuntcounter`)
    bool& scoreOnce;         // the knock-down bonus may still be paid
    bool& blowLatch;         // one blow sound and score per blow (light `soundOnce`, heavy `hitOnce`)
    bool& rivalOnLeft;
    bool& rivalOnRight;
    std::optional<Rider> rider;  // none without a controller of the family on the object

    bool heavy() const { return family == Family::Heavy; }
    // Read through the rider: a seat without one has not started, is not down, has not
    // finished and is not riding.
    bool started() const { return rider && startGame; }
    bool down() const { return rider && rider->crash; }
    bool finished() const { return rider && rider->lapcompleted; }
    bool attacking() const { return rider && rider->isAttacking; }
    bool riding() const { return started() && !isdead && !down(); }
};

// Heavy in "heavybikeGame" and "heavybikeGameNew", light everywhere else.
Family sceneFamily();
// The scene family's class-wide values; `player` (the object carrying the controller, may
// be null) gives the rider.
Seat seat(GameObject* player = nullptr);
Seat seat(Family family, GameObject* player = nullptr);
// The controller component of `family` on `go` (null when it has none).
Component* controllerOn(Family family, GameObject* go);

}  // namespace kr::endless
