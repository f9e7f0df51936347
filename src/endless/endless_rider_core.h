#pragma once
// What the two endless riders do alike: the light bike's `endlessmodeControl` and the
// heavy bike's `endlessTallguyControl` count the rivals' hits the same way, fire the same
// gun burst, take a health pickup, blink after a skip and store the run's score at a
// level clear the same way. Each controller keeps its own values (class-wide ones through
// its family's `Seat`) and its own differences; the shared steps work on views of them.
#include <optional>
#include <string>
#include <vector>

#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "platform/core/engine.h"
#include "platform/time/routine.h"

namespace kr::endless {

// ---- rules, pure ----

enum class HitReaction { Wobble, KnockDown, None };
// k: hits taken before this one. The third, sixth and ninth knock down; the twelfth kills
// on its own (no reaction of its own); the others wobble.
HitReaction reactionToHit(int k);
inline constexpr int kHitsToDie = 12;
// A health pickup takes the count back to the last knock-down step (0, 3, 6, 9).
int countAfterPickup(int attackCount);

enum class GunHit { None, WhiteCar, BlueCar, GreyCar, BlackCar, PlainCar };
GunHit classifyGunHit(const std::string& name);
// Index of the nearest position ahead (greater z) of `self`; -1 when none. The first of
// equal distances wins.
int nearestAhead(Vec3 self, const std::vector<Vec3>& candidates);

// ---- the gun ----

// The nearest object tagged "hurdle" ahead of `self`; null when none.
GameObject* gunTarget(const GameObject& self);

// The wreck each kind of car leaves (none: no wreck).
struct Wrecks {
    Ref<GameObject> white, blue, grey, black, plain;
    const Ref<GameObject>& of(GunHit kind) const;
};

// One rider's gun: its scene parts and the values a burst changes.
struct Gun {
    Component& controller;  // the muzzle's owner: its position aims, its rotation turns the blast
    RiderRig rig;
    Seat& seat;                  // isFire, camOn, moveBackwords, score, carHitCount
    const Ref<GameObject>& cam;  // the view camera's object, taken over by the gun view
    const Ref<GameObject>& camTarget;
    const Ref<GameObject>& camTarget2;
    const Ref<GameObject>& backTraget;
    const Ref<GameObject>& pistol;
    const Ref<GameObject>& pistol2;
    const Ref<GameObject>& bikeBody;
    const Ref<GameObject>& bullet_point;
    const Ref<GameObject>& target_rotation;
    const Ref<GameObject>& scorePop;
    const Ref<GameObject>& explosionEffect;
    const Wrecks& wrecks;
    const std::string& expoSound;
    float maxRange;
    Ref<GameObject>& target_obj;
};

// The gun view while `camOn`: the camera snaps (boosting) or eases to its gun anchor and
// the pistol shows 0.2 s later (`gunOn` / `gun2On`); the bike's body hides.
void gunViewStep(Gun& gun, bool boosting);
// One frame step of the burst while `isFire`: the nearest hurdle ahead within range is
// shot, a car among them wrecked, counted and scored.
void gunBurstStep(Gun& gun);
// Pistols away while the gun is not firing.
void holsterStep(Gun& gun);
// The camera's way back from the gun view (`back` ends it).
void cameraReturnStep(Gun& gun);

inline constexpr float kGunEffectLife = 3.0f;
inline constexpr float kGunWreckLife = 12.0f;
// The eased gun camera has arrived: the burst stops. Vector equality (1e-5) is finer
// than a float resolves at the road's z of thousands, where the easing stalls an ulp or
// so short of the target, so the burst would never stop there.
inline constexpr float kCamArrived = 1e-3f;

// ---- hits, pickups, the end of a run ----

// The rival's `isAttacking` when `other` belongs to a rival rider ("Fatguy" / "Tallguys"
// in its name): `oppoattack` takes it. False when the touched object names a rival whose
// rider cannot be found (no hit may count then; logged once under `who`).
bool readRivalStrike(GameObject& other, bool& oppoattack, const char* who);
// A contact counts as a rival's blow: tag "attack" or "Opponent", the rival struck, and
// the player is neither striking nor down.
bool countsAsBlow(const GameObject& other, bool oppoattack, bool attacking, bool down);

// The health pickup, while riding: back to the last knock-down step, `newCount` cleared.
void takePickup(bool& isPickup, int& newCount, int& attackCount);

// A stunt's end: 50 points, a stunt counted and "+50" at `at`, once per arming of
// `scoreOnce`, which it arms again.
void payStunt(Seat& seat, const Ref<GameObject>& scorePop, Vec3 at);

// The rival anchor points come level with the rider (their x and y kept).
void pullAnchorsTo(const Ref<GameObject>& leftTarget, const Ref<GameObject>& rightTarget, float z);

// The level clear's store: "score" once per run (while `scoreOnce`), "high" when beaten.
void storeLevelClear(Seat& seat);

// ---- the hurdle crash ----

// The rag doll takes the rider's skin on its child `skinChild`, shows unless `show` is
// false, stays where it is in the world when the bike rides on, and is thrown forward.
void throwRagdoll(const Ref<GameObject>& ragdoll, const Ref<GameObject>& rigid, const char* skinChild,
                  const std::string& texture, bool show);
// The crash's end: the body stopped, time slowed, the death clip, the traffic stopped,
// "GameOver" 3 s later (the controller's `gameover`); dead and down.
void endInFlight(Component& controller, const RiderRig& rig, Seat& seat, bool& crash, const std::string& death);

// ---- sound ----

// The start-up sound on the rider's own source, unless the stored sound switch is off.
void playStartUpSound(const RiderRig& rig);
// The engine loop's pitch (`raceSound`'s source).
void setEnginePitch(const Ref<GameObject>& raceSound, float pitch);
// A one-off sound at the camera (at the rider without one).
void playAtCamera(const std::string& sound, const Ref<GameObject>& cam, const GameObject& self);

// The blink after a skip: the renderers of the two named children of `self` off and on
// five times, 0.05 s apart, ending visible. Holds handles only: a rider gone ends it.
Routine blink(Ref<GameObject> self, Ref<GameObject> body, const char* rider, const char* bike);

}  // namespace kr::endless
