/*
 * Works out what a rider's hits, shots, stunts and crashes lead to, on state the callers pass in.
 * A burst step goes from gunTarget through a ray to classifyGunHit, and a recognised car goes on
 * to wreckCar, which uses the kind again to choose the wreck. Two seat flags tie steps together:
 * isFire is lowered by the burst itself and by endInFlight, while scoreOnce is raised by payStunt
 * and lowered by storeLevelClear.
 */
#include "endless/endless_rider_core.h"

#include "displays/pop_up.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"
#include "state/store_keys.h"
#include "world/TrafficManager.h"

namespace kr::endless {

// ---- rules ----

HitReaction reactionToHit(int k) {
    if (k == 2 || k == 5 || k == 8) return HitReaction::KnockDown;
    // With kHitsToDie at 12 this is k = 11, which would otherwise fall through to a wobble.
    if (k == kHitsToDie - 1) return HitReaction::None;
    return HitReaction::Wobble;
}

int countAfterPickup(int n) {
    // A count of 12 or more stays, so a pickup can't undo the deadly hit. Below that, 7 becomes 6
    // and 11 becomes 9, while 6 stays 6.
    if (n >= kHitsToDie || n <= 0) return n;
    return n - n % 3;
}

GunHit classifyGunHit(const std::string& name) {
    // Matches anywhere in the name, with capitals and spelling exact. A car whose name lacks the
    // "(Clone)" ending gives None and is not wrecked.
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    if (has("whictecar(Clone)")) return GunHit::WhiteCar;
    if (has("CarParent(Clone)")) return GunHit::BlueCar;
    if (has("greyCar(Clone)")) return GunHit::GreyCar;
    if (has("blackParent(Clone)")) return GunHit::BlackCar;
    if (has("car5parent(Clone)")) return GunHit::PlainCar;
    return GunHit::None;
}

int nearestAhead(Vec3 self, const std::vector<Vec3>& candidates) {
    int best = -1;
    float bestD = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!(candidates[i].z > self.z)) continue;
        // Squared distance gives the same order without a root. It includes x and y, so the least
        // z need not win: from the origin, (0, 0, 10) gives 100 and beats (8, 0, 7) with 113.
        float d = (candidates[i] - self).sqrMagnitude();
        if (best < 0 || d < bestD) {
            best = static_cast<int>(i);
            bestD = d;
        }
    }
    return best;
}

// ---- the gun ----

GameObject* gunTarget(const GameObject& self) {
    std::vector<GameObject*> hurdles = findAllWithTag(tags::kHurdle);
    std::vector<Vec3> at;
    at.reserve(hurdles.size());
    for (GameObject* h : hurdles) at.push_back(h->transform().position());
    int i = nearestAhead(self.transform().position(), at);
    return i < 0 ? nullptr : hurdles[static_cast<size_t>(i)];
}

const Ref<GameObject>& Wrecks::of(GunHit kind) const {
    // The function returns a reference, so the no-wreck case needs an empty handle that outlives
    // the call.
    static const Ref<GameObject> none;
    switch (kind) {
        case GunHit::WhiteCar:
            return white;
        case GunHit::BlueCar:
            return blue;
        case GunHit::GreyCar:
            return grey;
        case GunHit::BlackCar:
            return black;
        case GunHit::PlainCar:
            return plain;
        case GunHit::None:
            break;
    }
    return none;
}

namespace {

void moveCamToward(const Gun& g, const Ref<GameObject>& target, float factor) {
    if (!g.cam || !target) return;
    Transform& t = g.cam->transform();
    // Each call covers a share of the gap that is left: with factor 0.47 and a still target, 10
    // units shrink to 5.3, then to about 2.8.
    t.setPosition(mathf::lerp(t.position(), target->transform().position(), factor));
}

// A car the ray found: gone, counted, scored, its wreck and the blast left in its place.
void wreckCar(Gun& g, GameObject& car, GunHit kind, Vec3 p) {
    destroy(&car);
    g.seat.carHitCount += 1;
    g.seat.score += 50;
    // The car may be far down the road: its "+50" grows to read there.
    GameObject* pop = display::popUp(g.scorePop, "+50", p);
    if (pop) display::keepReadable(*pop);
    if (const Ref<GameObject>& wreck = g.wrecks.of(kind))
        destroy(instantiate(*wreck, p, Quat::identity()), kGunWreckLife);
    Vec3 fx = kind == GunHit::WhiteCar ? p + Vec3{0, 0.5f, 0} : p;
    if (g.explosionEffect)
        destroy(instantiate(*g.explosionEffect, fx, g.controller.transform().rotation()), kGunEffectLife);
    g.rig.playOneShot(g.expoSound);
    time::setTimeScale(0.5f);
}

}  // namespace

void gunViewStep(Gun& g, bool boosting) {
    if (boosting) {
        moveCamToward(g, g.camTarget2, 1.2f);
        RiderRig::show(g.pistol, false);
        g.controller.invoke("gun2On", 0.2f);
    } else {
        moveCamToward(g, g.camTarget, 0.47f);
        g.controller.invoke("gunOn", 0.2f);
    }
    RiderRig::show(g.bikeBody, false);
}

void gunBurstStep(Gun& g) {
    GameObject* t = gunTarget(g.controller.gameObject());
    g.target_obj = t;
    if (t) {
        Vec3 tp = t->transform().position();
        if (g.target_rotation) g.target_rotation->transform().lookAt(tp + Vec3{0, 1.2f, 0});
        PhysicsWorld* ph = findPhysics();
        if (g.bullet_point && ph) {
            Vec3 from = g.bullet_point->transform().position();
            if (distance(from, tp) < g.maxRange) {
                RaycastHit hit;
                // The ray is aimed at the hurdle's position but reports what it hits, so the
                // object classified below need not be the target.
                if (ph->raycast(from, tp - from, hit, g.maxRange) && hit.gameObject) {
                    // The hit may be a part of a car; what counts is the named car it belongs to.
                    Ref<GameObject> hitGo = hit.gameObject;
                    GunHit kind = classifyGunHit(hit.gameObject->name());
                    if (kind != GunHit::None) wreckCar(g, *hit.gameObject, kind, hit.point);
                    // The handle was taken before wreckCar, so it can show that the object is
                    // gone. While the object hit still exists, the burst goes on to the next step.
                    if (!hitGo || hitGo->isDestroyed()) g.seat.isFire = false;
                }
            }
        }
    }
    // Tested whether or not a hurdle was found, so a burst with nothing ahead can end too. With
    // gunViewStep easing by 0.47 toward a still anchor, a gap of 10 falls below 0.001 after 15
    // steps.
    if (g.cam && g.camTarget &&
        distance(g.cam->transform().position(), g.camTarget->transform().position()) < kCamArrived)
        g.seat.isFire = false;
}

void holsterStep(Gun& g) {
    RiderRig::show(g.pistol, false);
    RiderRig::show(g.pistol2, false);
}

void cameraReturnStep(Gun& g) {
    moveCamToward(g, g.backTraget, 0.47f);
    g.controller.invoke("back", 0.2f);
}

// ---- hits, pickups, the end of a run ----

namespace {

// The `isAttacking` of the rival rider `other` belongs to: the first child of its root.
std::optional<bool> rivalAttacking(GameObject& other, bool fatRival) {
    Transform* root = other.transform().root();
    Transform* first = root ? root->child(0) : nullptr;
    if (!first) return std::nullopt;
    GameObject& rider = first->gameObject();
    if (fatRival) {
        if (const auto* c = rider.getComponent<controls>()) return c->isAttacking;
    } else if (const auto* o = rider.getComponent<Opponentendless>()) {
        return o->isAttacking;
    }
    // Empty means no rider was found, which readRivalStrike must tell apart from a rider that
    // isn't striking.
    return std::nullopt;
}

}  // namespace

bool readRivalStrike(GameObject& other, bool& oppoattack, const char* who) {
    const std::string& name = other.name();
    const bool fat = name.find("Fatguy") != std::string::npos;
    // Any other object returns true with oppoattack untouched, so the flag still holds what the
    // caller had there.
    if (!fat && name.find("Tallguys") == std::string::npos) return true;
    if (auto flag = rivalAttacking(other, fat)) {
        oppoattack = *flag;
        return true;
    }
    // Without the rival's rider we cannot tell whether it struck: no hit is counted.
    log::warnOnce(std::string(who) + ".noRival",
                  std::string(who) + ": '" + name + "' belongs to no rival rider with an attack flag");
    return false;
}

bool countsAsBlow(const GameObject& other, bool oppoattack, bool attacking, bool down) {
    const bool rivalTag = other.tag() == tags::kAttack || other.tag() == tags::kOpponent;
    return rivalTag && !attacking && oppoattack && !down;
}

void takePickup(bool& isPickup, int& newCount, int& attackCount) {
    if (!isPickup) return;
    newCount = 0;
    attackCount = countAfterPickup(attackCount);
    // Lowered so that one pickup counts once. The steps above clear newCount even when
    // countAfterPickup leaves the count as it was.
    isPickup = false;
}

void payStunt(Seat& seat, const Ref<GameObject>& scorePop, Vec3 at) {
    // A call that finds the flag down pays nothing and only raises it, so the next one pays.
    // storeLevelClear lowers this same flag.
    if (seat.scoreOnce) {
        seat.score += 50;
        seat.stunts += 1;
        display::popUp(scorePop, "+50", at);
    }
    seat.scoreOnce = true;
}

void pullAnchorsTo(const Ref<GameObject>& leftTarget, const Ref<GameObject>& rightTarget, float z) {
    for (const auto& anchor : {leftTarget, rightTarget}) {
        if (!anchor) continue;
        Vec3 a = anchor->transform().position();
        anchor->transform().setPosition({a.x, a.y, z});
    }
}

void storeLevelClear(Seat& seat) {
    ProgressStore& st = store();
    if (seat.scoreOnce) {
        st.setInt(keys::kScore, seat.score);
        st.flush();
        seat.scoreOnce = false;
    }
    // Stands outside the block above, so a record is stored even when the score already was. An
    // equal score writes nothing, and seat.high itself is not changed here.
    if (seat.high < seat.score) {
        st.setInt(keys::kHigh, seat.score);
        st.flush();
    }
}

// ---- the hurdle crash ----

void throwRagdoll(const Ref<GameObject>& ragdoll, const Ref<GameObject>& rigid, const char* skinChild,
                  const std::string& texture, bool show) {
    if (ragdoll) {
        if (Transform* skin = ragdoll->transform().find(skinChild)) RiderRig::applyTexture(skin->gameObject(), texture);
        if (show) ragdoll->setActive(true);
        ragdoll->transform().setParent(nullptr, true);
    }
    if (!rigid) return;
    if (auto* rb = rigid->getComponent<Rigidbody>()) {
        rb->setVelocity({0, 0, 85});
        rb->addForce({0, 0, 85});
    }
}

void endInFlight(Component& controller, const RiderRig& rig, Seat& seat, bool& crash, const std::string& death) {
    rig.zeroBodyVelocity();
    time::setTimeScale(0.8f);
    rig.playClip(death);
    seat.isFire = false;
    TrafficManager::gameStatus = false;
    controller.invoke("gameover", 3.0f);
    seat.isdead = true;
    crash = true;
}

// ---- sound ----

void playStartUpSound(const RiderRig& rig) {
    AudioSource* src = rig.ownAudio();
    if (store().getInt(keys::kSoundOff) != 0) {
        if (src) src->pause();
        return;
    }
    // Comes before the source test, so the volume is raised even for a rider without a source of
    // its own.
    if (Audio* a = findAudio()) a->setVolume(1.0f);
    if (!src) return;
    src->playOnAwake = true;
    src->play();
}

void setEnginePitch(const Ref<GameObject>& raceSound, float pitch) {
    if (!raceSound) return;
    if (auto* src = raceSound->getComponent<AudioSource>()) src->pitch = pitch;
}

void playAtCamera(const std::string& sound, const Ref<GameObject>& cam, const GameObject& self) {
    AudioClipPtr clip = RiderRig::soundClip(sound);
    if (!clip) return;
    // Read once, so the sound stays at this point and does not follow the camera.
    Vec3 at = cam ? cam->transform().position() : self.transform().position();
    audio().playClipAtPoint(clip, at);
}

// The handles are taken by value because the routine outlives the call that starts it. The two
// names are bare pointers, so their text must last until the blink ends.
Routine blink(Ref<GameObject> self, Ref<GameObject> body, const char* rider, const char* bike) {
    for (int i = 0; i < 5; ++i) {
        if (!self) co_return;
        // Hidden at i = 0, 2 and 4, shown at 1 and 3, about 0.25 s in all. The last pass leaves
        // them hidden, so the call after the loop is needed to show them again.
        RiderRig(*self, body.get()).setRenderersVisible({rider, bike}, i % 2 == 1);
        co_await wait(0.05f);
    }
    if (self) RiderRig(*self, body.get()).setRenderersVisible({rider, bike}, true);
}

}  // namespace kr::endless
