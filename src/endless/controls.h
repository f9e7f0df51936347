#pragma once
// The fat rival rider of the endless road.
// Rides in its column, looks sideways for the player and strikes.
#include <string>

#include "platform/core/engine.h"

class controls : public kr::Component {
    KR_COMPONENT(controls)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // forward

    bool start = false;  // copy of the controller's startGame
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    float speed = 5.0f;
    kr::Ref<kr::GameObject> player;                           // the object tagged "Player"
    kr::Ref<kr::GameObject> opponent;                         // the rider model: animation player and audio source
    bool crashed = false;                                     // knocked down
    bool unstability = false;                                 // wobbling after a hit
    std::string punch, idle, attack, stunt, race, startBike;  // clips
    kr::Vec3 localRotation;                                   // own local angles at start
    kr::Ref<kr::GameObject> target;
    bool attackOnce = false, punchOnce = false;  // a kick / punch may start
    bool skip = false;                           // copy of the controller's skipClicked
    bool boost = false;
    bool isAttacking = false;  // a blow is under way: the player's controller reads it
    int count = 0;
    kr::Ref<kr::GameObject> leftFoot, rightFoot;
    std::string attackairSound, Kickattack, Punchattack, attackgrunt;
    bool lapclear = false;
    float xposition = 0.0f;
    bool playerCrashed = false;  // copy of the controller's crash; fatguyTranslate reads it
    bool left = false, right = false;
    kr::Ref<kr::GameObject> crashedbike[2];

    // `start` is a field here, so the set-up runs on awake (after the scene is built, before any step).
    void awake() override;
    void fixedStep() override;
    void frameStep() override;
    // ---- timed calls ----
    void punchOn();
    void attackOn();
};
