/*
 * Helpers through which a rider controller works its components, each looked up afresh in the call
 * and skipped when absent. Two objects are involved: clips are played and set up on the body's
 * animation player, while sound, blinking and skins use the controller's own object. The probe
 * helpers work as a pair, since disarming removes the rigid body that arming added.
 */
#include "endless/rider_rig.h"

#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace kr {

// ---- clips ----

Animation* RiderRig::animation() const { return body_ ? body_->getComponent<Animation>() : nullptr; }

void RiderRig::playClip(const std::string& clip) const {
    if (Animation* a = animation()) a->play(clip);
}

void RiderRig::crossFade(const std::string& clip, float seconds) const {
    if (Animation* a = animation()) a->crossFade(clip, seconds);
}

// Asks a different object from playClip: if the controller and the body are not the same object, a
// clip started through playClip is not seen here.
bool RiderRig::clipPlaying(const std::string& clip) const {
    auto* a = self_.getComponent<Animation>();
    return a && a->isPlaying(clip);
}

float RiderRig::clipLength(const std::string& clip) const {
    Animation* a = animation();
    return a ? a->clipLength(clip) : 0.0f;
}

void RiderRig::setClipOnce(const std::string& clip) const {
    if (Animation* a = animation())
        if (AnimationState* st = a->state(clip)) st->wrapMode = WrapMode::Once;
}

void RiderRig::setUpClips(std::initializer_list<ClipSetup> table) const {
    Animation* a = animation();
    if (!a) return;
    for (const ClipSetup& e : table) {
        // A clip without a state skips just its own row; the rows after it are still applied.
        if (AnimationState* st = a->state(*e.clip)) {
            st->layer = e.layer;
            st->speed = e.speed;
        }
    }
}

// ---- sound ----

AudioSource* RiderRig::ownAudio() const { return self_.getComponent<AudioSource>(); }

AudioClipPtr RiderRig::soundClip(const std::string& name) {
    // An empty name means no sound is set, so it returns before the lookup and is not logged as
    // unknown.
    if (name.empty()) return nullptr;
    Audio* a = findAudio();
    return a ? a->clip(name) : nullptr;  // the audio model logs an unknown name once
}

void RiderRig::playOneShot(const std::string& sound) const {
    AudioSource* src = ownAudio();
    AudioClipPtr clip = soundClip(sound);
    if (src && clip) src->playOneShot(clip);
}

void RiderRig::pauseOwnAudio() const {
    if (AudioSource* src = ownAudio()) src->pause();
}

// ---- objects ----

void RiderRig::show(const Ref<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void RiderRig::armProbe(const Ref<GameObject>& probe) {
    if (!probe) return;
    auto* rb = probe->getComponent<Rigidbody>();
    // A probe that already has a body keeps it with its settings, so arming twice does not add a
    // second one.
    if (!rb) {
        rb = probe->addComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setConstraints(kFreezeAll);
    }
    if (auto* col = probe->getComponent<Collider>()) col->setEnabled(true);
}

void RiderRig::disarmProbe(const Ref<GameObject>& probe) {
    if (!probe) return;
    if (auto* col = probe->getComponent<Collider>()) col->setEnabled(false);
    // Destroying the body makes the next armProbe build a new one, so no pointer to it may be kept
    // between blows. A probe already disarmed passes through unchanged.
    if (auto* rb = probe->getComponent<Rigidbody>()) engine().world().destroy(rb);
}

void RiderRig::setRenderersVisible(std::initializer_list<const char*> parts, bool visible) const {
    for (const char* part : parts) {
        Transform* t = self_.transform().find(part);
        if (!t) continue;
        // Switches the renderers and not their objects, so colliders and other components on the
        // parts stay active during a blink.
        for (MeshRenderer* r : t->gameObject().getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(visible);
    }
}

void RiderRig::applySkin(const char* child, const std::string& texture) const {
    Transform* t = self_.transform().find(child);
    if (!t) return;
    applyTexture(t->gameObject(), texture);
    // A garage paint scheme carries its own colours: the stock paint under it would tint them.
    auto* r = t->gameObject().getComponent<MeshRenderer>();
    // Reads the texture after applyTexture has run: an unknown name has been cleared to empty by
    // then, and the bare material keeps its own colour.
    if (r && !r->material.texture.empty()) r->material.color = Color::white();
}

void RiderRig::applyTexture(GameObject& go, const std::string& texture) {
    auto* r = go.getComponent<MeshRenderer>();
    if (!r) return;
    // An empty or unknown name is turned into an empty texture, which takes off the skin applied
    // before.
    bool known = !texture.empty() && resources().texture(texture) != nullptr;
    r->setTexture(known ? texture : "");
}

// ---- the body's rigid body ----

void RiderRig::freezeBody(bool zeroVelocity) const {
    auto* rb = body_ ? body_->getComponent<Rigidbody>() : nullptr;
    if (!rb) return;
    rb->setConstraints(kFreezeAll);
    // With false only the constraints change, and this helper leaves the velocities as they are.
    if (zeroVelocity) zeroBodyVelocity();
}

void RiderRig::zeroBodyVelocity() const {
    if (auto* rb = body_ ? body_->getComponent<Rigidbody>() : nullptr) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
}

}  // namespace kr
