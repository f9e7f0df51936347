#pragma once
// The tall rival rider of the endless road: rides in its column, looks sideways for the
// player and strikes. Its hit receiver is `endlessAttack` on the same rider.
#include <string>

#include "platform/core/engine.h"

class Opponentendless : public kr::Component {
    KR_COMPONENT(Opponentendless)
public:
    bool playerCrashed = false;                               // copy of the player controller's crash
    bool start = false;                                       // copy of the controller's startGame
    kr::Ref<kr::GameObject> player;                           // the player's bike
    kr::Ref<kr::GameObject> opponent;                         // the rider model: animation player and audio source
    bool crashed = false;                                     // knocked down; set by endlessAttack
    bool lapclear = false;                                    // copy of the controller's lapcompleted
    std::string punch, idle, attack, stunt, race, startBike;  // clips
    bool attackOnce = false, punchOnce = false;               // a kick / punch may start
    bool isAttacking = false;                                 // a blow is under way: the player's controller reads it
    bool unstability = false;                                 // wobbling after a hit; set by endlessAttack
    kr::Ref<kr::GameObject> leftFoot, rightFoot;              // shown while riding
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    bool left = false, right = false;
    std::string attackairSound, kickSound, attackgrunt;
    float xposition = 0.0f;  // x at start

    // The exact starting lanes that mark a rider of the right or the left column.
    static constexpr float kRightLane = 7.462253f;
    static constexpr float kLeftLane = -1.648953f;

    // `start` is a field here, so the set-up runs on awake (after the scene is built, before any step).
    void awake() override;
    void fixedStep() override;
    void frameStep() override;
    // ---- timed calls ----
    void punchOn();
    void attackOn();
};
