#pragma once
// The chores every rider controller does on its own rig: clips on the rider's body,
// one-shots on its own audio source, objects shown and hidden, attack probes armed and
// disarmed, renderers blinked, skins painted. The endless riders, the race riders and
// their variants each make one through a `rig()` accessor:
//
//     kr::RiderRig rig() const { return {gameObject(), player.get()}; }
//     ...
//     rig().playClip(race);
//
// A rig is a view for the statement that made it: it holds the controller's own object
// and the body for that call only, never across frames. Every helper tolerates a
// missing body, animation player, audio source or clip (the scene may lack them).
#include <initializer_list>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"

namespace kr {

class Animation;
class AudioSource;

class RiderRig {
public:
    // `self`: the controller's object (its own animation player answers clipPlaying, its
    // audio source plays one-shots). `body`: the rider's body whose animation player the
    // clips play on; may be null.
    RiderRig(GameObject& self, GameObject* body) : self_(self), body_(body) {}

    // ---- clips ----
    Animation* animation() const;                  // the body's player
    void playClip(const std::string& clip) const;  // stops the others
    void crossFade(const std::string& clip, float seconds) const;
    bool clipPlaying(const std::string& clip) const;  // asks the controller's own player
    float clipLength(const std::string& clip) const;  // 0 when unknown
    void setClipOnce(const std::string& clip) const;
    struct ClipSetup {
        const std::string* clip;
        int layer;
        float speed;
    };
    void setUpClips(std::initializer_list<ClipSetup> table) const;

    // ---- sound ----
    AudioSource* ownAudio() const;
    void playOneShot(const std::string& sound) const;
    void pauseOwnAudio() const;
    static AudioClipPtr soundClip(const std::string& name);  // null for an empty or unknown name

    // ---- objects ----
    static void show(const Ref<GameObject>& go, bool on);
    // A probe gets a weightless, frozen dynamic body while armed, so that it reports
    // contacts with the rivals' kinematic bodies, and loses it when disarmed.
    static void armProbe(const Ref<GameObject>& probe);
    static void disarmProbe(const Ref<GameObject>& probe);
    // The renderers under the named children of the controller's object (the blink).
    void setRenderersVisible(std::initializer_list<const char*> parts, bool visible) const;
    // A texture no built-in answers to leaves the material bare, not with the old skin.
    void applySkin(const char* child, const std::string& texture) const;
    static void applyTexture(GameObject& go, const std::string& texture);

    // ---- the body's rigid body ----
    void freezeBody(bool zeroVelocity) const;  // every axis frozen
    void zeroBodyVelocity() const;

private:
    GameObject& self_;
    GameObject* body_;
};

}  // namespace kr
