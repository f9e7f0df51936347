/*
 * Runs a rider's weapon from trigger to impact, as a gun or, with a nonzero meleeSwingDelay, as a
 * melee weapon. Each frame step follows the gun view, turns the weapon to its target and calls
 * fire while a trigger is held. fire passes mayFire, then starts FireOneShot, which casts from the
 * camera and hands its hits to processHit for damage, marks and effects. The Reload routine moves
 * rounds from ammo to bulletsLeft; a view change or the reload button starts it, and a permitted
 * shot stops it. The rider's boost state decides which gun is in hand.
 */
#include "endless/WeaponBehavior.h"

#include <algorithm>
#include <cmath>

#include "endless/endless_seat.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/rider_rig.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(WeaponBehavior) {
    KR_FIELDS(guiSkin, haveWeapon, weaponNumber, playerObj, weaponObj, weaponMesh, cameraObj, ammoGuiObj, canShoot,
              shooting, projectileCount, semiAuto, semiState, unarmed, meleeSwingDelay, shootStartTime, range, fireRate,
              shotSpread, shotSpreadAmt, force, damage, bulletsPerClip, bulletsToReload, bulletsNeeded, bulletsLeft,
              bulletsReloaded, ammo, maxAmmo, reloadTime, reloadStartTime, reloadEndTime, readyTime, startTime,
              muzzleFlash, muzzleFlashReduction, kickUp, kickSide, kickUpAmt, kickSideAmt, shellPrefab,
              shellEjectDirection, shellEjectPosition, shellEjectDelay, shellForce, tracerParticles, fireSnd, reloadSnd,
              noammoSnd, fireButton, reloadButton);
    KR_CALLS(boolFalse, ResetButton);
    KR_ACTIONS(boolFalse, ResetButton);
}

namespace {

using Rig = kr::RiderRig;

// ---- the rider this gun belongs to ----
// The scene's rider family (the light or the heavy controller) through its seat: every
// read of the riders' flags is here.
kr::endless::Seat riderSeat(const kr::Ref<kr::GameObject>& player) { return kr::endless::seat(player.get()); }

// The burst's target by the riders' own rule: the nearest hurdle ahead of the rider.
kr::GameObject* riderTarget(const kr::GameObject& rider) {
    std::vector<kr::GameObject*> hurdles = kr::findAllWithTag(kr::tags::kHurdle);
    // Kept in the same order as `hurdles`, so the index that nearestAhead returns picks the
    // matching object.
    std::vector<kr::Vec3> at;
    at.reserve(hurdles.size());
    for (kr::GameObject* h : hurdles) at.push_back(h->transform().position());
    int i = endlessmodeControl::nearestAhead(rider.transform().position(), at);
    return i < 0 ? nullptr : hurdles[static_cast<size_t>(i)];
}

// Picks a source by its place among the object's audio sources, so their order on the object
// matters. Null when there are too few, which callers must check.
kr::AudioSource* sourceOf(const kr::Ref<kr::GameObject>& go, size_t index) {
    if (!go) return nullptr;
    std::vector<kr::AudioSource*> all = go->getComponents<kr::AudioSource>();
    return index < all.size() ? all[index] : nullptr;
}

kr::Animation* animationOf(const kr::Ref<kr::GameObject>& go) {
    return go ? go->getComponent<kr::Animation>() : nullptr;
}

void setClipSpeed(kr::Animation& a, const std::string& clip, float speed) {
    if (kr::AnimationState* st = a.state(clip)) st->speed = speed;
}

// The weapon object's sources: the first fires, the second plays the rest.
constexpr size_t kFireSource = 0;
constexpr size_t kOtherSource = 1;

kr::GameObject* mainCamera() { return kr::find(kr::names::kMainCamera); }

}  // namespace

// ---- rules ----

bool WeaponBehavior::takesMark(int layer, const std::string& tag) {
    // Refuses only the bullet mark: processHit still deals damage and shows impact effects on such
    // objects.
    return layer != kNoMarkLayer && tag != kr::tags::kNoHitMark && tag != kr::tags::kPickUp;
}

// Alpha lost per second. A flash starting at 0.45 lasts about 0.07 s at 6.5, 0.13 s at 3.5 and
// 0.23 s at 2.
float WeaponBehavior::flashReduction(int count, bool semi) {
    if (count >= 2) return 2.0f;
    return semi ? 3.5f : 6.5f;
}

// Moves rounds from reserve to clip without changing their sum. With 3 left of 10 and 4 in
// reserve, a step of 10 takes 4 and gives 7 and 0, while a step of 1 gives 4 and 3. A full clip,
// an empty reserve or a step of 0 loads nothing, which ends the loop in Reload.
WeaponBehavior::Load WeaponBehavior::reloadStep(int left, int perClip, int perStep, int reserve) {
    int needed = std::max(0, perClip - left);
    int take = perStep >= perClip ? needed : std::min(needed, perStep);
    take = std::min(take, std::max(0, reserve));
    return {left + take, reserve - take, take};
}

bool WeaponBehavior::wantsViewReload(int left, int perClip, int reserve, bool isReloading) {
    return left < perClip && reserve > 0 && !isReloading;
}

// ---- start ----

void WeaponBehavior::start() {
    const kr::Screen& s = kr::engine().screen();
    float W = static_cast<float>(s.width()), H = static_cast<float>(s.height());
    // In GUI coordinates, with y from the top: on a 1000 x 500 screen it spans x 0 to 100 and y
    // 250 to 325.
    fireRect = {0, 0.5f * H, 0.1f * W, 0.15f * H};
    reloadRect = {0.25f * W, 0.1f * H, 0.1f * W, 0.15f * H};
    if (unarmed) return;
    // A delay of zero marks a gun here and in the firing code; any other value marks a melee
    // weapon.
    if (meleeSwingDelay == 0) {
        if (muzzleFlash) {
            // The material's own colour is kept as the base; later only its alpha changes.
            if (auto* r = muzzleFlash->getComponent<kr::MeshRenderer>()) muzzleFlashColor = r->material.color;
            muzzleFlash->setActive(false);
        }
        bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
    } else {
        // A swing spends no rounds, so a filled clip keeps the empty check in mayFire from
        // stopping it.
        bulletsLeft = bulletsPerClip;
    }
    // Before time zero, so a shot interval of up to a second does not hold back the first shot.
    shootStartTime = -1;
    shotSpreadAmt = shotSpread;
    muzzleFlashReduction = flashReduction(projectileCount, semiAuto);
    if (kr::Animation* a = animationOf(weaponMesh)) {
        setClipSpeed(*a, "Fire", fireAnimSpeed);
        setClipSpeed(*a, "Reload", reloadAnimSpeed);
        setClipSpeed(*a, "Ready", readyAnimSpeed);
        if (!wholeClipReload()) setClipSpeed(*a, "Neutral", 1.5f);
    }
    ammo = std::clamp(ammo, 0, maxAmmo);
    // Never above the clip size, so reloadStep sees a whole-clip step only when the two are equal.
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
}

// ---- frame step ----

void WeaponBehavior::frameStep() {
    if (kr::time::timeScale() == 0) return;
    // Comes before the inHand check, so the gun not in hand reloads too, and before the trigger is
    // read, since the burst is timed from viewBegan_.
    followGunView();
    // Has to precede fire: the spread and the tracer offset are taken from the weapon's rotation
    // set here.
    aim();
    if (!inHand()) {
        fadeMuzzleFlash();
        return;  // the burst is the other gun's, and so are the rider's flags
    }
    if (triggerHeld()) {
        // fire sets semiState on a semi-automatic gun, so holding this trigger gives one shot
        // until it is let go.
        if (!(semiAuto && semiState)) fire();
    } else {
        semiState = false;
        riderSeat(playerObj).isFire = false;
    }
    if (unarmed) return;
    fadeMuzzleFlash();
    // The screen zone is a second trigger. When both are held there is no double shot, because
    // mayFire finds the one just fired still within fireRate.
    if (!fireButton) {
        if (!triggerHeld()) semiState = false;
    } else if (!(semiAuto && semiState)) {
        fire();
    }
    if (now() - shootStartTime < fireRate) shooting = false;
}

// A gun view begins: the burst is held from now on; begins or ends with a clip that is
// not full and reserve left: reload (nothing else would, and an empty clip would leave
// the gun dead for the rest of the run). Reloading as the view ends means the next view
// opens with a full clip; the check as it begins catches a reload cut short.
void WeaponBehavior::followGunView() {
    bool on = riderSeat(playerObj).camOn;
    // Acts only on a change of view; without this the burst start would move forward each frame
    // and the burst would never end.
    if (on == viewOn_) return;
    viewOn_ = on;
    if (on) viewBegan_ = now();
    if (wantsViewReload(bulletsLeft, bulletsPerClip, ammo, reloading())) startRoutine("Reload", Reload());
}

// The light rider draws its second gun during a boost.
bool WeaponBehavior::inHand() const {
    kr::endless::Seat s = riderSeat(playerObj);
    // A seat without a rider pointer counts as not boosting, so only a gun with boostGun false is
    // in hand there.
    return (s.rider && s.rider->boostbool) == boostGun;
}

bool WeaponBehavior::triggerHeld() const {
    if (!inHand()) return false;
    kr::endless::Seat s = riderSeat(playerObj);
    // isFire holds the trigger with no time limit, while a gun view holds it only for kBurstTime
    // from its start. A viewBegan_ below zero counts as no view begun.
    return s.isFire || (s.camOn && viewBegan_ >= 0 && now() - viewBegan_ < kBurstTime);
}

// The shots go where the player looks in the gun view: from the camera to the burst's
// target (cars and obstacles are pivoted inside their boxes), else along the view, onto
// the road ahead.
void WeaponBehavior::aim() {
    kr::GameObject* cam = mainCamera();
    if (!cam) return;
    // Without a hurdle ahead, or without a player, the camera's forward direction is used.
    kr::GameObject* target = playerObj ? riderTarget(*playerObj) : nullptr;
    kr::Vec3 dir = cam->transform().forward();
    if (target) {
        kr::Vec3 d = target->transform().position() - cam->transform().position();
        // Guards against a target at the camera's own position, which has no direction to
        // normalize.
        if (d.sqrMagnitude() > 1e-6f) dir = d.normalized();
    }
    transform().setRotation(kr::Quat::lookRotation(dir));
}

// ---- firing ----

bool WeaponBehavior::mayFire() const {
    if (bulletsLeft <= 0) return false;
    if (semiAuto && semiState) return false;
    // The closing step of a shell-by-shell reload cannot be interrupted, even with rounds in the
    // clip.
    if (!wholeClipReload() && lastReload) return false;
    if (now() - shootStartTime < fireRate) return false;
    if (reloading()) {
        // A shot may cut a shell-by-shell reload once more than reloadTime has passed since
        // reloadEndTime and at least two rounds are in. A whole-clip reload has to finish.
        bool shellMayCut = !wholeClipReload() && now() > reloadEndTime + reloadTime && bulletsLeft >= 2;
        if (!shellMayCut) return false;
    }
    if (!canShoot) return false;
    float recovery = PistolSprintAnim ? 0.3f : 0.6f;
    if (!(now() > recoveryTime + recovery)) return false;
    // A weapon just brought out waits readyTime before its first shot.
    return now() > startTime + readyTime;
}

void WeaponBehavior::fire() {
    recoveryTimeAmt = PistolSprintAnim ? 0.3f : 0.6f;
    if (!mayFire()) return;
    // Otherwise a reload that the shot was allowed to cut would wake later and go on adding
    // rounds.
    stopRoutine("Reload");
    if (kr::AudioSource* other = sourceOf(weaponObj, kOtherSource)) other->clip = nullptr;
    if (!wholeClipReload()) bulletsReloaded = 0;
    startRoutine("FireOneShot", FireOneShot());
    if (meleeSwingDelay == 0) {
        showMuzzleFlash();
        startRoutine("SpawnShell", SpawnShell());
    }
    // Set back by a twentieth of a frame, so when fireRate is a whole number of frames a rounding
    // error does not delay the next shot by one more.
    shootStartTime = now() - kr::time::deltaTime() / 20;
    shooting = true;
    if (semiAuto) semiState = true;
}

kr::Routine WeaponBehavior::FireOneShot() {
    if (!canShoot) co_return;
    float ts = kr::time::timeScale();
    // The pitch follows the time scale: at half speed it lies between 0.48 and 0.5.
    playOn(kFireSource, fireSnd, 0.9f, random_.range(0.96f * ts, ts));
    if (meleeSwingDelay != 0) {
        if (kr::Animation* a = animationOf(weaponMesh)) {
            const char* clip = swingSide ? "MeleeSwingRight" : "MeleeSwingLeft";
            setClipSpeed(*a, clip, fireAnimSpeed);
            a->play(clip);
        }
        swingSide = false;
        // The blow lands after the swing delay, so the cast below uses the camera and aim of that
        // later moment.
        co_await kr::wait(meleeSwingDelay);
    } else {
        if (kr::Animation* a = animationOf(weaponMesh)) {
            // Without the rewind, a shot fired while the clip still plays would not start it from
            // the beginning.
            a->rewind("Fire");
            a->crossFade("Fire", 0.35f);
        }
        kickBack();
        // Spent before the camera and physics checks, and once per shot however many projectiles
        // follow.
        bulletsLeft -= 1;
    }
    kr::PhysicsWorld* ph = kr::findPhysics();
    kr::GameObject* cam = mainCamera();
    if (!ph || !cam) co_return;
    for (int n = 0; n < projectileCount; ++n) {
        kr::Vec3 dir = sprayDirection();
        // Cast from the camera, not the muzzle, so hits fall where the view points.
        kr::Vec3 from = cam->transform().position();
        kr::RaycastHit hit;
        // A melee blow sweeps a ball of radius 0.1 in place of a thin ray, so a near miss still
        // connects.
        bool got = meleeSwingDelay == 0 ? ph->raycast(from, dir, hit, range, bulletMask)
                                        : ph->sphereCast(from, 0.1f, dir, hit, range, bulletMask);
        if (got) processHit(hit, dir);
    }
}

kr::Vec3 WeaponBehavior::sprayDirection() {
    float spread = semiAuto && fireModeSelectable ? shotSpread * 0.5f : shotSpread;  // never zoomed
    shotSpreadAmt = spread;                                                          // never crouched
    // Each sideways part lies within plus or minus the spread, against 1 forward: a spread of 0.05
    // turns a shot by up to about 3 degrees on each axis. The weapon's rotation from aim then
    // carries it into the world.
    kr::Vec3 local{shotSpreadAmt * (1 - 2 * random_.value()), shotSpreadAmt * (1 - 2 * random_.value()), 1};
    return transform().transformDirection(local).normalized();
}

void WeaponBehavior::processHit(const kr::RaycastHit& hit, kr::Vec3 dir) {
    // Pushing at the point of impact makes an off-centre hit spin the body as well as move it.
    if (hit.rigidbody) hit.rigidbody->addForceAtPosition(dir * static_cast<float>(force), hit.point);
    // Sent upwards, so a hit on a child part can reach a damage receiver on its parent.
    if (hit.gameObject) hit.gameObject->sendMessageUpwards(kApplyDamage, damage);
    if (!hitSounds.empty()) {
        // The range has to leave out its upper end for the index to stay inside the list.
        const std::string& s = hitSounds[static_cast<size_t>(random_.range(0, static_cast<int>(hitSounds.size())))];
        if (kr::Audio* a = kr::findAudio()) a->playClipAtPoint(Rig::soundClip(s), hit.point, 0.75f);
    }
    if (meleeSwingDelay == 0 && tracerParticles) {
        // The tracer starts at the muzzle, or at the weapon when it has no flash object, and is
        // moved forward before it emits.
        kr::Vec3 from = muzzleFlash ? muzzleFlash->transform().position() : transform().position();
        tracerParticles->transform().setPosition(from + transform().forward() * kTracerAhead);
        // Particles leave along their object's up axis.
        tracerParticles->transform().setRotation(kr::Quat::fromToRotation(kr::Vec3::up(), dir));
        if (auto* ps = tracerParticles->getComponent<kr::ParticleSystem>()) ps->emit(kTracerDots);
    }
    if (hit.gameObject && takesMark(hit.gameObject->layer, hit.gameObject->tag())) placeBulletMark(hit);
    impactEffects(hit);
}

// The mark hangs under a holder that follows the hit object without its scale, so a
// mark on a stretched box stays round; the holder goes with the mark.
void WeaponBehavior::placeBulletMark(const kr::RaycastHit& hit) {
    if (BulletMarkObj.empty()) return;
    const kr::Ref<kr::GameObject>& tpl =
        BulletMarkObj[static_cast<size_t>(random_.range(0, static_cast<int>(BulletMarkObj.size())))];
    // An empty slot in the list simply means that this hit leaves no mark.
    if (!tpl) return;
    kr::Transform& hitT = hit.gameObject->transform();
    // Lifted slightly off the surface, so mark and surface do not flicker through each other.
    kr::Vec3 at = hit.point + hit.normal * 0.025f;
    kr::GameObject* mark = kr::instantiate(*tpl, at, kr::Quat::fromToRotation(kr::Vec3::up(), hit.normal));
    kr::GameObject* holder = kr::engine().world().create("BulletMarkHolder");
    holder->transform().setPositionAndRotation(at, hitT.rotation());
    holder->transform().setParent(&hitT, true);  // keeps a world scale of 1: the inverse of the hit's
    // Read before the mark is hung under the holder, so its own size is the base for the variation
    // below.
    kr::Vec3 own = mark->transform().localScale();
    mark->transform().setParent(&holder->transform(), true);
    // One value for both x and z changes the size but keeps the shape: a mark of scale 1 ends
    // between 0.75 and 1.25. Melee marks keep their size.
    float s = meleeSwingDelay == 0 ? random_.range(-0.25f, 0.25f) : 0.0f;
    mark->transform().setLocalScale(own + kr::Vec3{s, 0, s});
    float turn = static_cast<float>(random_.range(-50, 50));
    // Turning about the surface normal varies the look while the mark stays flat on the surface.
    mark->transform().setRotation(kr::Quat::angleAxis(turn, hit.normal) * mark->transform().rotation());
    kr::destroy(holder, kMarkLife);
}

void WeaponBehavior::impactEffects(const kr::RaycastHit& hit) {
    emitAt(hitSpark, hit.point + hit.normal * 0.075f, hit.normal, 6);
    emitAt(sparkParticles, hit.point, hit.normal, 10);
    // Smoke belongs to gunshots; a melee blow gives only sparks and debris.
    if (meleeSwingDelay == 0) {
        emitAt(slowSmokeParticles, hit.point, hit.normal, 3);
        emitAt(fastSmokeParticles, hit.point, hit.normal, 4);
    }
    emitAt(debrisParticles, hit.point, hit.normal, 5);
}

// Moves one shared emitter to the given place instead of creating an object per hit, and points
// its up axis along the normal. An effect that is not set is skipped, so weapons may leave some
// out.
void WeaponBehavior::emitAt(const kr::Ref<kr::GameObject>& fx, kr::Vec3 at, kr::Vec3 normal, int count) {
    if (!fx) return;
    auto* ps = fx->getComponent<kr::ParticleSystem>();
    if (!ps) return;
    fx->transform().setPositionAndRotation(at, kr::Quat::fromToRotation(kr::Vec3::up(), normal));
    ps->emit(count);
}

// ---- flash and kick ----

void WeaponBehavior::showMuzzleFlash() {
    if (!muzzleFlash) return;
    kr::Transform& t = muzzleFlash->transform();
    // A random roll about the barrel axis keeps shots in a row from showing the same flash.
    t.setLocalRotation(kr::Quat::angleAxis(random_.range(0.0f, 360.0f), kr::Vec3::forward()));
    muzzleFlash->setActive(true);
    muzzleFlashColor.a = random_.range(0.4f, 0.5f);
    if (auto* r = muzzleFlash->getComponent<kr::MeshRenderer>()) r->material.color = muzzleFlashColor;
    emitAt(muzzleSmokeParticles, t.position(), transform().forward(), 2);
}

// Lowers the flash's alpha step by step and switches the object off on the first call that finds
// it at zero or below. frameStep also calls this for the gun not in hand, so its flash does not
// stay lit when the guns change.
void WeaponBehavior::fadeMuzzleFlash() {
    if (!muzzleFlash || !muzzleFlash->activeSelf()) return;
    if (muzzleFlashColor.a > 0) {
        muzzleFlashColor.a -= muzzleFlashReduction * kr::time::deltaTime();
        if (auto* r = muzzleFlash->getComponent<kr::MeshRenderer>()) r->material.color = muzzleFlashColor;
    } else {
        muzzleFlash->setActive(false);
    }
}

// Unzoomed and upright: 1.75 times the kick. The gun hangs at the rider's side, not
// under the camera, so the camera's own angle stands for the weapon's.
void WeaponBehavior::kickBack() {
    kickUpAmt = kickUp * 1.75f;
    kickSideAmt = kickSide * 1.75f;
    kr::GameObject* cam = mainCamera();
    if (!cam) return;
    kr::Vec3 e = cam->transform().localEulerAngles();
    // Only a target angle: with kickUp 1 it is 3.5 degrees up, of which lateFrameStep applies a
    // tenth, about 0.35. The sideways part is random within the same kind of range.
    kickRotation = kr::Quat::euler(e.x - 2 * kickUpAmt, e.y - random_.range(-2 * kickSideAmt, 2 * kickSideAmt), e.z);
    kickPending_ = true;
}

// The chase camera sets the gun view's angle in its late step, so the kick is laid on
// after it for the frame of the shot.
void WeaponBehavior::lateFrameStep() {
    if (!kickPending_) return;
    // Cleared even if no camera is found, so an old kick cannot jolt a later frame.
    kickPending_ = false;
    if (kr::GameObject* cam = mainCamera()) {
        kr::Transform& t = cam->transform();
        t.setLocalRotation(kr::Quat::slerp(t.localRotation(), kickRotation, 0.1f));
    }
}

// ---- shells ----

kr::Routine WeaponBehavior::SpawnShell() {
    if (shellEjectDelay > 0) co_await kr::wait(shellEjectDelay);
    if (!shellPrefab || !shellEjectPosition) co_return;
    kr::Transform& port = shellEjectPosition->transform();
    kr::GameObject* shell = kr::instantiate(*shellPrefab, port.position(), port.rotation());
    shell->transform().setLocalScale(shellScale);
    // Random throw for each shell: 0.7 to 1.1 of shellSide, 0.6 to 1.1 of shellUp and 0.4 to 0.6
    // of shellForward, in the port's own axes.
    shellEjectDirection = {shellSide * (0.7f + 0.4f * random_.value()), shellUp * (0.6f + 0.5f * random_.value()),
                           shellForward * (0.4f + 0.2f * random_.value())};
    float ts = kr::time::timeScale();
    // The force is divided by the time scale, so at half speed the shell gets twice the push; a
    // scale of 0 is replaced by 1 to avoid dividing by zero.
    if (auto* rb = shell->getComponent<kr::Rigidbody>())
        rb->addForce(port.transformDirection(shellEjectDirection) * (shellForce / (ts > 0 ? ts : 1)),
                     kr::ForceMode::Impulse);
    // The kit's shell component would clear it away; the weapon does.
    kr::destroy(shell, static_cast<float>(shellDuration));
}

// ---- reload ----

kr::Routine WeaponBehavior::Reload() {
    // A reload asked for in the first two seconds of a level is dropped, not put off; something
    // has to ask again.
    if (kr::time::timeSinceLevelLoad() < 2.0 || ammo <= 0) co_return;
    bool whole = wholeClipReload();
    if (whole) {
        playOn(kOtherSource, reloadSnd, 1, kr::time::timeScale());
        if (kr::Animation* a = animationOf(weaponMesh)) a->crossFade("Reload", 0.35f);
    }
    reloadStartTime = now();
    // Rounds move only after this wait, so a reload stopped during it has loaded nothing and cost
    // nothing.
    co_await kr::wait(reloadTime);
    for (;;) {
        bulletsNeeded = bulletsPerClip - bulletsLeft;
        Load l = reloadStep(bulletsLeft, bulletsPerClip, bulletsToReload, ammo);
        bulletsLeft = l.bulletsLeft;
        ammo = l.ammo;
        // A whole-clip reload ends after one step. The test for nothing loaded stops the loop when
        // the reserve runs out or the step size is 0.
        if (whole || l.loaded == 0 || bulletsLeft >= bulletsPerClip) break;
        bulletsReloaded += l.loaded;
        reloadEndTime = now();
        float ts = kr::time::timeScale();
        // True when the next step will fill the clip or use up the reserve. With a clip of 6 and a
        // step of 1, it turns true at 5 rounds, and the closing sound and timing are used.
        bool last = bulletsPerClip - bulletsLeft <= bulletsToReload || ammo <= bulletsToReload;
        // While this is set, mayFire refuses shots from a shell-by-shell weapon, so fire cannot
        // stop the routine before the flag is cleared below.
        lastReload = last;
        if (last) reloadLastStartTime = now();
        playOn(kOtherSource, last ? reloadLastSnd : reloadSnd, 1, last ? ts : random_.range(0.95f * ts, ts));
        if (kr::Animation* a = animationOf(weaponMesh)) {
            setClipSpeed(*a, "Reload", last ? 1.0f : shellRldAnimSpeed);
            a->crossFade("Reload", 0.35f);
        }
        co_await kr::wait(last ? reloadLastTime : reloadTime);
    }
    // Left set, it would keep a shell-by-shell weapon from ever firing again.
    lastReload = false;
    reloadEndTime = now();
}

// ---- physics step: reload and empty-gun rules ----

void WeaponBehavior::fixedStep() {
    if (kr::time::timeScale() == 0 || unarmed) return;
    bool trigger = triggerHeld() || fireButton;
    // A held trigger puts off topping up a part-full clip, but an empty clip reloads regardless.
    if (reloadButton && !reloading() && ammo > 0 && bulletsLeft < bulletsPerClip && (bulletsLeft == 0 || !trigger))
        startRoutine("Reload", Reload());
    bool empty = bulletsLeft <= 0 && ammo <= 0;
    // One empty click per pull: the flag stays set until both triggers are released.
    if (empty && trigger && !noAmmoPlayed_) {
        playOn(kOtherSource, noammoSnd, 1, kr::time::timeScale());
        noAmmoPlayed_ = true;
    }
    if (!trigger) noAmmoPlayed_ = false;
}

// ---- GUI pass: the fire zone and the ammunition ----

void WeaponBehavior::onGui() {
    kr::Gui& g = kr::gui();
    if (guiSkin) g.setSkin(guiSkin);
    // A pause or result card stands over the ride: the gun neither draws nor takes presses.
    if (!modelShown() || !endlessmodeGraphics::idle()) {
        // Touches are not tracked while the gun is hidden or a card is up, so a finger lifted then
        // would go unseen and leave the trigger held.
        fireButton = false;
        return;
    }
    // A frame can bring several GUI events; using the layout event alone avoids handling the same
    // touches for each.
    if (g.event() == kr::GuiEvent::Layout) trackFireZone();
    if (riderSeat(playerObj).camOn) drawAmmo();
}

void WeaponBehavior::trackFireZone() {
    kr::Input* in = &kr::input();
    float H = static_cast<float>(kr::engine().screen().height());
    for (const kr::Touch& t : in->touches()) {
        // Touch positions count y from the bottom and the zone from the top: with a height of 500,
        // a touch at 200 becomes 300.
        if (!fireRect.contains({t.position.x, H - t.position.y})) continue;
        if (t.phase == kr::TouchPhase::Began) fireButton = true;
        if (t.phase == kr::TouchPhase::Ended) fireButton = false;
    }
}

void WeaponBehavior::drawAmmo() {
    const kr::Screen& s = kr::engine().screen();
    float W = static_cast<float>(s.width()), H = static_cast<float>(s.height());
    kr::GuiStyle style("ammo");
    style.fontSize = static_cast<int>(std::lround(0.03f * W));
    style.bold = true;
    style.alignment = kr::TextAnchor::MiddleCenter;
    style.normal.textColor = bulletsLeft > 0 ? kr::Color{1, 0.92f, 0.6f, 1} : kr::Color{1, 0.3f, 0.25f, 1};
    // The left figure is the clip, the right one the reserve, not the clip size.
    std::string text = reloading() ? "RELOAD" : std::to_string(bulletsLeft) + " / " + std::to_string(ammo);
    // Bottom centre, between the steering arrows and the attack buttons, clear of the
    // road ahead where the targets are.
    kr::gui().label({0.35f * W, 0.86f * H, 0.3f * W, 0.1f * H}, text, style);
}

// ---- actions ----

void WeaponBehavior::boolFalse() {
    endlessmodeControl::isFire = false;
    // With this cleared, the next frame step of a gun ridden by that controller sees the view end,
    // which may start a reload.
    endlessmodeControl::camOn = false;
}

void WeaponBehavior::ResetButton() { fireButton = false; }

// ---- helpers ----

void WeaponBehavior::playOn(size_t source, const std::string& sound, float volume, float pitch) {
    kr::AudioSource* src = sourceOf(weaponObj, source);
    kr::AudioClipPtr clip = Rig::soundClip(sound);
    // A missing source or clip drops the sound quietly, so weapons need not have both sources.
    if (!src || !clip) return;
    src->volume = volume;
    src->pitch = pitch;
    src->playOneShot(clip);
}

// Also false when a parent of the mesh is switched off, which hides the ammunition and releases
// the fire zone.
bool WeaponBehavior::modelShown() const { return weaponMesh && weaponMesh->activeInHierarchy(); }

// Shot, reload and burst intervals compare stamps from this one clock, so they must not be mixed
// with real time.
float WeaponBehavior::now() const { return static_cast<float>(kr::time::now()); }
