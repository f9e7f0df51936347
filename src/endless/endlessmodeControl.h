#pragma once
// The player's rider on the light bike of "endlessMode" (endless and time runs) and
// "knockout" (objective runs). It owns the run's shared score state, turns the attack
// controls into punches, kicks, stunts and the gun burst, takes the rivals' hits
// (wobble, knock-down, death on the twelfth), handles the hurdle crash and hands
// "GameOver" / "LevelComplete" to the endless HUD. It neither drives the bike forward
// (the root's mover does) nor steers it (`turn`, on the same object).
//
// Sits on the bike object "Fatguy-on-harley_animated-FBX 1"; `player` is that same
// object: it carries the rider's animation player, the rigid body and the colliders, so
// contacts and triggers of the bike arrive here.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/time/routine.h"

#include "endless/endless_rider_core.h"
#include "endless/rider_rig.h"

class endlessmodeControl : public kr::Component {
    KR_COMPONENT(endlessmodeControl)
public:
    // ---- class-wide run values (reset when a controller starts) ----
    static inline int cash = 0;
    static inline float distance = 0;
    static inline float triggerDistance = 0;
    static inline bool scoreOnce = false;
    static inline bool soundOnce = false;
    static inline std::string attackedOpponent;  // kept for the scene; nothing reads it
    static inline int stuntCount = 0;
    static inline int carHitCount = 0;
    static inline kr::Ref<kr::Component> audioSource;  // kept for the scene; nothing reads it
    static inline int Playerattackcount = 0;
    static inline int crashCount = 0;
    static inline bool rivalOnLeft = false;
    static inline bool rivalOnRight = false;
    static inline kr::Vec3 dir{0, 0, 1};
    static inline float playerPosition = 0;
    static inline int high = 0;
    static inline int score = 0;
    static inline int newScore = 0;  // the part of `score` the HUD has already banked as cash
    static inline bool startGame = false;
    static inline bool isdead = false;
    static inline bool isFire = false;
    static inline bool camOn = false;
    static inline int counter = 0;
    static inline bool moveBackwords = false;

    // ---- per-run state ----
    bool skipClicked = false;
    int attackCount = 0;  // hits taken in this life, 0..12
    int newCount = 0;     // hits since the last knock-down, skip or pickup
    bool boostbool = false;
    bool isPickup = false;
    bool stuntbool = false;
    bool crash = false;
    bool isBoost = false;
    bool isAttacking = false;
    bool isStunting = false;
    bool lapcompleted = false;
    bool oneTime = false;
    bool isragdollOn = false;
    bool audioplayOnce = false;
    bool unstability = false;
    bool oppoattack = false;
    int levels = 0;
    std::string biker;
    float maxRange = 50;
    kr::Ref<kr::GameObject> target_obj;

    // ---- set in the scene ----
    kr::Ref<kr::GameObject> player;  // the rider's body: animation player, rigid body, turn
    kr::Ref<kr::GameObject> Biker;   // rider mesh, hidden at a hurdle crash
    kr::Ref<kr::GameObject> bikeBody;
    kr::Ref<kr::GameObject> raycastpunch, raycastkick;  // attack probes tagged "PlayerAttack"
    kr::Ref<kr::GameObject> pistol, pistol2;
    kr::Ref<kr::GameObject> cam;      // the view camera's object
    kr::Ref<kr::GameObject> maincam;  // carries the chase camera (MotorCamera)
    kr::Ref<kr::GameObject> camTarget, camTarget2, backTraget;
    kr::Ref<kr::GameObject> bullet_point, target_rotation;
    kr::Ref<kr::GameObject> leftTarget, rightTarget;
    kr::Ref<kr::GameObject> bikerShadow;
    kr::Ref<kr::GameObject> raceSound;  // its looping audio is the engine sound
    kr::Ref<kr::GameObject> leftNitro, rightNitro;
    kr::Ref<kr::GameObject> ragdoll, rg_doll_rigid;
    kr::Ref<kr::GameObject> scorePop;  // floating-text template
    kr::Ref<kr::GameObject> explosionEffect, bluedamageCar, greydamageCar, blackdamageCar;
    kr::Ref<kr::GameObject> skipPanel;
    // Clip names of the rider's animation player.
    std::string idle, race, oneWheeling, death, survive, punch, boostanim, attack, unstable, stunt1;
    // Sound clip names.
    std::string surviveSound, hitgrunt, deathSound, hurdleSound, punchSound, kickSound, kickAttack, punchAttack,
        expoSound, stuntSound;

    // ---- hooks ----
    void start() override;
    void fixedStep() override;
    void frameStep() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // ---- public actions ----
    void MotouAtk(int atkType);  // 1 gun, 2 kick, 3 punch, 4 stunt
    void SikpDown();             // skip the fall time by a rewarded video
    kr::GameObject* GetTarget() const;
    void mylapClear();
    void skipp();
    void shadow();

    // ---- timed calls ----
    void soundOn();
    void driveSound();
    void punchOn();
    void attackOn();
    void stuntOn();
    void unstablebike();
    void crashOn();
    void shadowOn();
    void shadowOff();
    void gameover();
    void levelclear();
    void boolFalse();
    void back();
    void gunOn();
    void gun2On();

    kr::Routine flashPlayer();
    // The rewarded video's answer (public so that the advert fake and tests can deliver it).
    void skipVideoFinished(bool watched);

    // ---- rules, pure (shared with the heavy rider: endless/endless_rider_core.h) ----
    using HitReaction = kr::endless::HitReaction;
    // k: hits taken before this one.
    static HitReaction reactionToHit(int k) { return kr::endless::reactionToHit(k); }
    // A health pickup takes the count back to the last knock-down step (0, 3, 6, 9).
    static int countAfterPickup(int n) { return kr::endless::countAfterPickup(n); }
    // The sideways nudge of a knock-down, world x in and out.
    static float nudgeAfterKnockDown(float x);
    using GunHit = kr::endless::GunHit;
    static GunHit classifyGunHit(const std::string& name) { return kr::endless::classifyGunHit(name); }
    // Index of the nearest position ahead (greater z) of `self`; -1 when none. The first
    // of equal distances wins.
    static int nearestAhead(kr::Vec3 self, const std::vector<kr::Vec3>& candidates) {
        return kr::endless::nearestAhead(self, candidates);
    }

    static constexpr float kStartBikeHold = 0.8f;  // soundOn delay
    static constexpr float kKnockDownTime = 17.5f;
    static constexpr float kKickTime = 0.9165f;
    static constexpr float kPunchTime = 1.0f;
    static constexpr float kGunViewTime = 1.5f;
    static constexpr float kDistanceOrigin = 1018.0f;  // endless distance reads 0 at z = -1018
    static constexpr float kGroundHeight = 0.0294692f;

private:
    // Clips, one-shots, probes, skins and the body, for this statement only.
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    void setRaceSoundPitch(float pitch);
    void setTurnEnabled(bool on);

    // The gun's parts and the family's values, for this statement only.
    kr::endless::Gun gun(kr::endless::Seat& seat, const kr::endless::Wrecks& wrecks);
    kr::endless::Wrecks wrecks() const;
    void takeHit();
    void knockDown();
    void die();
    void hurdleCrash();
    void startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, const std::string& end, float delay);
    void endBlow(const kr::Ref<kr::GameObject>& probe);

    // ---- animation and sound ----
    void prepareAnimation();
    void playSoundAtCamera(const std::string& sound);

    // ---- the other components of the scene ----
    void setCameraReverse(bool on);
    void followRagdoll();
    void rearmKnockDownBonus();
    void setTrafficRunning(bool on);
    void setRivalsPlayerCrashed();
    void setRivalsSkip();
    std::string hudState() const;
    void setHudState(const std::string& state);
    void adLost();
    void adWin();
    void adAlert(const std::string& chinese, const std::string& english);
    void requestSkipVideo();
    void showSkipPanel(bool on);
};
