#pragma once
// Pays points for the player's blows that land on rivals: a hit bonus when the blow
// touches a rival, a knock-down bonus when that rival is found down 0.75 s later. One
// class for the light-bike races ("scene", "sceneNewEnv": `PlayerControl`, 100 and 200)
// and the light endless runs ("endlessMode", "knockout": `endlessmodeControl`, 50 with a
// "+50" pop-up, and 200). It sits on each object of the player's rider that touches
// rivals (the punch and kick probes), since those objects hear the contacts.
#include <string>

#include "platform/core/engine.h"

class scoreOnAttack : public kr::Component {
    KR_COMPONENT(scoreOnAttack)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool opponentCrashedonce = false;  // a knock-down bonus may be paid

    kr::Ref<kr::GameObject> player;     // the rider: controller, animation, audio source
    std::string kick, punch;            // clips: which blow is playing
    std::string kicksound, punchsound;  // sounds
    bool oppoCrashed = false;           // the rival last hit was found down
    kr::Ref<kr::GameObject> oppo;       // the rival last hit
    int cash = 0;                       // the stored cash at start
    kr::Ref<kr::GameObject> scorePop;   // text template of the "+50"

    static constexpr int kRaceHit = 100, kEndlessHit = 50, kKnockDownBonus = 200;
    static constexpr float kLookDelay = 0.75f;
    // Where the "+50" rises, from the rider.
    static constexpr kr::Vec3 kPopOffset{-1, 3, 8};

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    void frameStep() override;
    // ---- timed calls ----
    void crashed();
    void crashed1();

    // Whether a contact touches a rival: its collider's tag holds "attack" or
    // "OpponentBody", or its object is tagged "Opponent" or named with "opponent"; the
    // tail probe "eventPoint" never counts.
    static bool touchesRival(const kr::GameObject& other);

private:
    void blowSound();
};
