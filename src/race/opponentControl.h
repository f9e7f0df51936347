#pragma once
// A rival rider of the heavy-bike race levels ("heavyBike", "heavyBikeEnvoirment"). It
// paces the tall rider, steps across lanes around fallen riders, kicks when the rider
// rides beside it, and rides the ramps. Its forward push is `opponentTranslate` on a
// parent; its hit receiver is `attacked` on the same object.
//
// The tall-rider levels lie across world y: the lane step works on the local y of this
// object, and the ramp height shows in local z.
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

class opponentControl : public kr::Component {
    KR_COMPONENT(opponentControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction

    float speed = 5.0f;                                 // lean turn rate, degrees per second
    kr::Ref<kr::GameObject> raycastkick, raycastpunch;  // kept for the scene; unused
    kr::Ref<kr::GameObject> thisParent, playerParent;   // kept for the scene; unused
    bool oppoCrashed = false;                           // unused
    bool playerInRange = false;                         // the rider rides inside the pacing window
    bool flyover = false;                               // airborne after a ramp
    bool flyoverstarted = false;                        // inside a ramp section
    kr::Ref<kr::GameObject> player;                     // the tall rider: tallguyControls, collision, rigid body
    kr::Ref<kr::GameObject> eventPoint;                 // origin of the forward probes
    kr::Ref<kr::GameObject> opponent;                   // rider-and-bike body: animation player, rigid body
    bool crashed = false;                               // knocked down (written by attacked)
    std::string punch, idle, attack, stunt, race;       // clips
    kr::Vec3 localRotation;                             // own local angles at start; stored only
    bool attackOnce = false, punchOnce = false;         // a kick / punch may start
    bool lapComplete = false;                           // finished
    bool isAttacking = false;                           // a kick is under way: the rider's hits do not count
    bool movingLeft = false, movingRight = false;       // which lean the rider turns towards
    kr::Ref<kr::GameObject> wheelFL, wheelRL;           // wheel meshes
    kr::Ref<kr::GameObject> rearWheel1, frontWheel1;    // objects carrying the wheel colliders
    kr::Quat qLeft, qBack;                              // lean targets, set at start
    int level = 0;                                      // the knockout round read at start

    void start() override;
    void fixedStep() override;
    void frameStep() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // Timed calls.
    void attackOn();
    void punchOn();
    void complete();
    void flyoverOn();

    // ---- rules, pure ----
    // Change of local y that moves the rival one lane across the tall-rider road.
    static float laneStep(float localY);
    // Drag of the rival's body on entering a ramp at forward velocity vz; a speed of
    // exactly 120 falls in no band and keeps `current`.
    static float rampDrag(float vz, float current);
    // d = own z - rider z.
    static bool inPacingWindow(float d) { return d >= -2.0f && d <= 2.0f; }

    // Distances of the probes.
    static constexpr float kNearProbe = 0.5f, kFarProbe = 10.0f, kKickReach = 5.0f;

private:
    void pace();
    void nearProbe();
    void farProbe();
    void kickAt(kr::Vec3 origin, kr::Vec3 side, bool right);
    void stepLane();
    void stopBody(kr::Rigidbody* body);
    kr::Rigidbody* ownBody() const;
    kr::Rigidbody* opponentBody() const;

    // The rider was within this rival's reach at its last pacing step.
    bool riderInReach_ = false;
};
