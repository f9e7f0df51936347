/*
 * Turns a side ray that meets the player into a punch or a kick. `lookAndStrike` casts right, then
 * left, and each hit runs `strike`, which picks the blow, closes its latch, turns the rider's
 * object and schedules the rider's timed call. The latches are references into the rider, so a
 * closed one still holds on later frames and stops that blow from starting again.
 */
#include "endless/rival_look.h"

#include "endless/rider_rig.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "state/object_names.h"

namespace kr::endless {
namespace {

void playSound(GameObject* model, const std::string& sound) {
    auto* src = model ? model->getComponent<AudioSource>() : nullptr;
    AudioClipPtr clip = RiderRig::soundClip(sound);
    if (src && clip) src->playOneShot(clip);
}

// Faces the model toward the side of the blow: the punch swings out on the model's own
// -x when its x scale is negative, the kick on its own +x when it is positive.
void mirror(Transform& t, bool negateWhenPositive) {
    Vec3 s = t.localScale();
    // Flips only toward the wanted sign, so repeated blows to one side keep the facing: with
    // `negateWhenPositive`, x 2 becomes -2 and stays there. Scales between -1.5 and 1.5 are left
    // alone.
    if (negateWhenPositive ? s.x >= 1.5f : s.x <= -1.5f) t.setLocalScale({-s.x, s.y, s.z});
}

void strike(Component& rider, GameObject* model, const RivalReach& reach, RivalBlows& b, bool rightSide) {
    const bool punch = engine().random().range(0, 2) == 0;
    // Set before the latch test, so it turns true even when the chosen blow is still latched and
    // nothing plays.
    b.isAttacking = true;
    if (punch) {
        if (!b.punchOnce) return;
        b.punchOnce = false;
        mirror(rider.transform(), rightSide);
        if (b.mayPlay) {
            playSound(model, b.airSound);
            playSound(model, b.punchSound);
            playClip(model, b.punch);
        }
        rider.invoke("punchOn", 1.0f);
    } else {
        // Separate from the punch latch: a kick can start while the punch still waits.
        if (!b.attackOnce) return;
        b.attackOnce = false;
        mirror(rider.transform(), !rightSide);
        rider.invoke("attackOn", reach.kickDelay);
        if (b.mayPlay) {
            playSound(model, b.airSound);
            playSound(model, b.kickSound);
            playClip(model, b.attack);
        }
    }
}

}  // namespace

bool seesPlayer(Vec3 origin, Vec3 dir, float length) {
    PhysicsWorld* ph = findPhysics();
    RaycastHit hit;
    if (!ph || !ph->raycast(origin, dir, hit, length) || !hit.gameObject) return false;
    return hit.gameObject->tag().find(tags::kPlayer) != std::string::npos;
}

void lookAndStrike(Component& rider, GameObject* model, const RivalReach& reach, RivalBlows blows) {
    const Vec3 at = (model ? model : &rider.gameObject())->transform().position();
    // Offsets and directions are in world axes, so the rider's own rotation does not turn the
    // look.
    if (seesPlayer(at + reach.rightOffset, Vec3::right(), reach.length)) strike(rider, model, reach, blows, true);
    // Not an else: when both rays hit, both strikes run, sharing the same latches.
    if (seesPlayer(at + reach.leftOffset, -Vec3::right(), reach.length)) strike(rider, model, reach, blows, false);
}

void setUpRivalClips(GameObject* model, const std::string& punch, const std::string& attack, const std::string& stunt,
                     const std::string& race, const std::string& startBike) {
    auto* a = model ? model->getComponent<Animation>() : nullptr;
    if (!a) return;
    RiderRig(*model, model)
        .setUpClips(
            {{&punch, 1, 2.0f}, {&attack, 2, 2.0f}, {&stunt, 3, 1.0f}, {&race, 4, 1.0f}, {&startBike, 5, 1.0f}});
    a->play(startBike);
}

void playClip(GameObject* model, const std::string& clip) {
    if (model) RiderRig(*model, model).playClip(clip);
}

bool clipPlaying(const GameObject& go, const std::string& clip) {
    auto* a = go.getComponent<Animation>();
    return a && a->isPlaying(clip);
}

void showFeet(const Ref<GameObject>& left, const Ref<GameObject>& right, bool on) {
    RiderRig::show(left, on);
    RiderRig::show(right, on);
}

}  // namespace kr::endless
