#pragma once
// The gun of the endless riders: fired while the rider's gun burst is on, it throws rays
// from the main camera, pushes and damages what they hit ("ApplyDamage" sent upwards
// from the hit collider), and draws the muzzle flash, tracers, bullet marks, impact
// particles and ejected shells, with their sounds. The burst's target, wreck and score
// are the rider controller's; this adds the shots.
//
// The component sits on a mount that stays active while the controller shows and hides
// the gun model (`weaponMesh`) itself: the controller hides the model on every frame of
// the gun view but the first ones, so a component on the model would miss the burst and
// lose its reload each time the model blinks. The weapon's own fire zone therefore acts
// only while its model is shown.
//
// Built for a first-person weapon kit whose companions (walker, ironsights, weapon
// switcher, shell component) are not in these scenes: `switching`, `reloading` of the
// ironsights, `zoomed`, `crouched`, sprinting and the kit's keys read as false, so the
// sprint pose, zoom offsets, fire-mode key and the draw on a weapon switch ("Ready")
// have nothing to act on. A reload under way is the "Reload" routine running, and the
// ammunition display is the weapon's own, drawn in the gun view while its model shows and
// no pause or result card is up.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/gui/rect.h"
#include "platform/resources/color.h"
#include "platform/time/routine.h"

namespace kr {
class GuiSkin;
class MeshRenderer;
class ParticleSystem;
class AudioSource;
struct RaycastHit;
}  // namespace kr

class WeaponBehavior : public kr::Component {
    KR_COMPONENT(WeaponBehavior)
public:
    // ---- kit slots (the firing path does not use them) ----
    bool haveWeapon = false;
    int weaponNumber = 0;
    kr::Ref<kr::GameObject> playerObj;   // the rider: given to each ejected shell
    kr::Ref<kr::GameObject> weaponObj;   // first audio source: fire sound; second: the "other" sounds
    kr::Ref<kr::GameObject> weaponMesh;  // the gun model with "Fire", "Reload", "Ready", "Neutral"
    kr::Ref<kr::GameObject> cameraObj;
    kr::Ref<kr::GameObject> ammoGuiObj;  // none: the weapon draws its own display
    float weaponUnzoomXPosition = -0.02f, weaponUnzoomYPosition = 0.0127f;
    float weaponUnzoomXPositionSprint = 0.075f, weaponUnzoomYPositionSprint = 0.0075f;
    float weaponZoomXPosition = -0.07f, weaponZoomYPosition = 0.032f;
    float zoomFOV = 55;
    float swayAmountUnzoomed = 1, swayAmountZoomed = 1;
    bool PistolSprintAnim = false;
    float sprintBobAmountX = 1, sprintBobAmountY = 1;

    // ---- firing ----
    bool canShoot = true;
    bool shooting = false;
    bool sprintAnimState = false, sprintState = false;
    float recoveryTime = 0;
    float horizontal = 0, vertical = 0;
    int projectileCount = 1;
    bool fireModeSelectable = false, fireModeState = false, semiAuto = false, semiState = false;
    bool unarmed = false;
    float meleeSwingDelay = 0;  // 0: a gun
    bool swingSide = false;
    float shootStartTime = 0;
    float range = 100;
    float fireRate = 0.097f;
    float fireAnimSpeed = 1;
    float shotSpread = 0, shotSpreadAmt = 0;
    int force = 200;
    int damage = 10;
    uint32_t bulletMask = 0;

    // ---- clip and reserve ----
    int bulletsPerClip = 50;
    int bulletsToReload = 50;  // equal to the clip: whole-clip reloads
    int bulletsNeeded = 0, bulletsLeft = 0, bulletsReloaded = 0;
    int ammo = 150;
    int maxAmmo = 999;
    float reloadTime = 1.75f;
    float reloadStartTime = 0, reloadEndTime = 0;
    bool sprintReloadState = false;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1;
    float readyTime = 0.6f;
    float recoveryTimeAmt = 0;
    float startTime = 0;
    float reloadLastTime = 1.2f;
    float reloadLastStartTime = 0;
    bool lastReload = false, noAmmoState = false;

    // ---- flash, kick, shells ----
    kr::Ref<kr::GameObject> muzzleFlash;  // an additive quad; its material colour's alpha fades
    float muzzleFlashReduction = 6.5f;
    kr::Color muzzleFlashColor{1, 1, 1, 0};
    kr::Quat kickRotation;
    float kickUp = 7, kickSide = 2;
    float kickUpAmt = 0, kickSideAmt = 0;
    kr::Ref<kr::GameObject> shellPrefab;  // template with a rigid body
    kr::Vec3 shellEjectDirection;
    kr::Ref<kr::GameObject> shellEjectPosition;
    kr::Vec3 shellScale{1, 1, 1};
    float shellEjectDelay = 0;
    float shellForce = 0.2f;
    float shellUp = 0.75f, shellSide = 1, shellForward = 0.1f;
    float shellRotateUp = 0.25f, shellRotateSide = 0.25f;
    int shellDuration = 5;  // seconds a shell lies on the road

    // ---- effects and sounds (each optional) ----
    kr::Ref<kr::GameObject> sparkParticles, hitSpark, tracerParticles, slowSmokeParticles, muzzleSmokeParticles,
        fastSmokeParticles, debrisParticles;
    std::vector<kr::Ref<kr::GameObject>> BulletMarkObj;  // templates
    std::string fireSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd;
    std::vector<std::string> hitSounds;

    static inline const kr::GuiSkin* guiSkin = nullptr;
    bool fireButton = false;
    kr::Rect fireRect;  // set at start: (0, 0.5 H, 0.1 W, 0.15 H)
    // Ours: the gun the rider draws during a boost ("pistol2" of the light rider); the
    // other gun fires the bursts outside a boost.
    bool boostGun = false;
    bool reloadButton = false;
    kr::Rect reloadRect;  // (0.25 W, 0.1 H, 0.1 W, 0.15 H); nothing reads it

    // ---- hooks ----
    void start() override;
    void frameStep() override;
    void lateFrameStep() override;
    void fixedStep() override;
    void onGui() override;

    // ---- public actions ----
    void boolFalse();    // ends the light rider's gun burst and view
    void ResetButton();  // fireButton := false

    kr::Routine FireOneShot();
    kr::Routine SpawnShell();
    kr::Routine Reload();

    // ---- rules, pure ----
    static bool takesMark(int layer, const std::string& tag);
    static float flashReduction(int projectileCount, bool semiAuto);
    struct Load {
        int bulletsLeft, ammo, loaded;
    };
    // What one reload step loads: the whole clip's need when `perStep` fills a clip,
    // else at most `perStep`, never more than the reserve.
    static Load reloadStep(int bulletsLeft, int bulletsPerClip, int perStep, int ammo);
    // The gun view just began or ended: a clip that is not full is reloaded from the reserve.
    static bool wantsViewReload(int bulletsLeft, int bulletsPerClip, int ammo, bool reloading);

    // A burst's trigger: the rider's burst flag is only up until the eased camera arrives
    // or the target is destroyed, which is the first frame when a car is in range, so
    // the trigger is also held for this long after a gun view begins.
    static constexpr float kBurstTime = 0.5f;
    static constexpr const char* kApplyDamage = "ApplyDamage";  // sent upwards from what a shot hits
    static constexpr float kMarkLife = 30.0f;
    static constexpr int kNoMarkLayer = 9;
    static constexpr float kTracerAhead = 0.5f;
    static constexpr int kTracerDots = 4;

    bool wholeClipReload() const { return bulletsToReload >= bulletsPerClip; }
    bool reloading() const { return isRoutineRunning("Reload"); }

private:
    // ---- the rider this gun belongs to (its seat: see riderSeat in the .cpp) ----
    void aim();
    bool triggerHeld() const;
    bool inHand() const;  // this is the gun the rider draws now (boostGun or not)
    void followGunView();

    void fire();
    bool mayFire() const;
    void showMuzzleFlash();
    void fadeMuzzleFlash();
    void kickBack();
    kr::Vec3 sprayDirection();
    void processHit(const kr::RaycastHit& hit, kr::Vec3 dir);
    void placeBulletMark(const kr::RaycastHit& hit);
    void impactEffects(const kr::RaycastHit& hit);
    void emitAt(const kr::Ref<kr::GameObject>& fx, kr::Vec3 at, kr::Vec3 normal, int count);
    void trackFireZone();
    void drawAmmo();
    void playOn(size_t source, const std::string& sound, float volume, float pitch);
    bool modelShown() const;
    float now() const;

    // The gun's own dice: shots must not move the run's shared random, which lays the traffic.
    kr::Random random_{0x9e3779b97f4a7c15ull};
    bool viewOn_ = false;       // the rider's gun view, as last seen
    float viewBegan_ = -1;      // game time the last gun view began
    bool kickPending_ = false;  // the chase camera sets its view late in the frame
    bool noAmmoPlayed_ = false;
};
