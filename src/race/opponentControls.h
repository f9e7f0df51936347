#pragma once
// A rival rider of the light-bike race levels: pushes itself down the road, paces the
// player while it rides within the window (4 behind to 2 ahead), steps around riders,
// fallen riders and wrecks ahead, and punches or kicks when the player rides beside it.
// Its hit receiver (`attackedScript`, on the same object) sets `crashed`.
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/physics_types.h"

namespace kr {
class Rigidbody;
}

class opponentControls : public kr::Component {
    KR_COMPONENT(opponentControls)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction

    bool startBike = false;  // released (3 s after the race starts, or at once when `ischecked`)
    bool oppoCrashed = false;
    bool playerInRange = false;  // the player rides within the pacing window
    bool flyover = false;
    float speed = 10;                  // lean turn rate, degrees a second
    float translatespeed = 0;          // forward push a second; the round adds its bonus at start
    kr::Ref<kr::GameObject> player;    // carries PlayerControl
    kr::Ref<kr::GameObject> opponent;  // the rider-and-bike body (rigid body, animation player)
    bool crashed = false;              // knocked down (the hit receiver sets and clears it)
    std::string punch;
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    std::string idle, attack, stunt, race;
    kr::Vec3 localRotation;
    bool attackOnce = true, punchOnce = true;
    bool ischecked = false;
    bool lapComplete = false;
    bool isAttacking = false;  // a punch or kick plays
    bool turning = false;
    bool movingLeft = false, movingRight = true;
    int count = 0;
    kr::Quat qTo = kr::Quat::identity();
    kr::Quat qLeft = kr::Quat::euler(0, 174.6428f, 0);
    kr::Quat qBack = kr::Quat::euler(0, 182.1075f, 0);
    int level = 0;
    bool playerpos = false;
    // Scene tuning: the layers the rival's rays see. The race leaves the player's probes
    // out, or a rival would take an armed fist beside it for the rider and be striking
    // (and so unhittable) whenever a blow came its way.
    uint32_t sightLayers = kr::kDefaultRaycastLayers;

    void start() override;
    void fixedStep() override;
    void frameStep() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // ---- timed calls ----
    void starting();
    void attackOn();
    void punchOn();
    void complete();

    // ---- rules, pure ----
    // The round's bonus on the push: round 2 +200 ... round 5 and beyond +500.
    static float levelBonus(int round);
    // The race lane step by world x; `leftBound` -2.681872, or -2.68 where a fallen rival is passed.
    static float laneStep(float x, float leftBound = -2.681872f);
    // d = own z - player z.
    static bool inPacingWindow(float d) { return d >= -4 && d <= 2; }

    static constexpr const char* kRoadRightSide = "road right side GetComponent<Collider>()";
    static constexpr const char* kRoadLeftSide = "left roadside GetComponent<Collider>()";

private:
    kr::Rigidbody* ownBody() const;
    kr::Rigidbody* opponentBody() const;
    void playClip(const std::string& clip) const;
    float clipLength(const std::string& clip) const;
    void shiftX(float dx);
    void leanLeft();
    void leanRight();
    void avoid();
    void lookFarAhead();
    void strikeSide(float side);
    bool cast(kr::Vec3 from, kr::Vec3 way, float length, kr::RaycastHit& hit) const;
    bool riderCrashed() const;
    bool playerDown() const;  // dead, dying or crashed
};
