#pragma once
// The animation player on a rig's root object: clips by name, each with its own state.
//
// Time: the player advances in its own lateFrameStep, by the frame's game time (0 while
// paused, scaled by the time scale) times each state's speed. So every frame step,
// timed call and routine of a frame sees the states as they were at the frame's start;
// late steps of other objects may see either side of the advance, so gameplay reads
// animation state in frame steps. A disabled player, or one on an inactive object,
// does not advance.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/component.h"

namespace kr {

class AnimationState {
public:
    std::string name;
    ClipPtr clip;
    int layer = 0;       // higher layers take their weight first when poses blend
    float speed = 1.0f;  // negative plays backwards
    float time = 0.0f;   // seconds into the clip; wrapped into 0..length for Loop
    float weight = 1.0f;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Once;

    float length() const;
    // time / length (0 for an empty clip). Loop keeps it in 0..1, ClampForever lets it
    // grow past 1.
    float normalizedTime() const;
    void setNormalizedTime(float t);

private:
    friend class Animation;
    float fadeTarget = -1.0f;  // < 0: no fade running
    float fadeRate = 0.0f;     // weight per second
};

class Animation : public Component {
    KR_COMPONENT(Animation)
public:
    Animation() = default;
    Animation(const Animation& o);

    bool playAutomatically = true;
    std::string defaultClip;  // played on enable when playAutomatically and nothing plays

    // A clip under its own name, or under another. Re-adding a name replaces the clip
    // and keeps that state's layer and speed.
    void addClip(ClipPtr clip);
    void addClip(ClipPtr clip, const std::string& name);
    bool hasClip(const std::string& name) const { return findState(name) != nullptr; }
    ClipPtr clip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Null for an unknown name.
    AnimationState* state(const std::string& name);
    const AnimationState* state(const std::string& name) const { return findState(name); }
    // An unknown name logs once and yields a scratch state that nothing plays, so a
    // typo in content cannot crash the game.
    AnimationState& operator[](const std::string& name);

    // Stops every other clip; a clip already playing continues without rewinding.
    // False (and one log line per name) for an unknown clip.
    bool play(const std::string& name);
    // Fades the clip in and every other playing clip out over fadeLength seconds of game
    // time, then stops the others: it ends with this clip alone playing. A clip already
    // playing continues from its time; one not playing starts at its beginning.
    bool crossFade(const std::string& name, float fadeLength = 0.3f);
    void rewind(const std::string& name);
    void rewind();
    // Stopping rewinds.
    void stop(const std::string& name);
    void stop();
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Length at speed 1 (what gameplay schedules "after the clip" with); 0 and a log line
    // for an unknown clip.
    float clipLength(const std::string& name) const;

    // Moves every playing state on by dt seconds of game time (the frame does this).
    void advance(float dt);

    // ---- for the renderer ----
    // The blended pose of the playing states (rest pose, i.e. empty, when none plays).
    Pose sample() const;
    // Sampled at the last advance. Joint names are the names of objects below the
    // player's object (nearest player up the chain owns a joint); the renderer adds a
    // joint's pose to its local transform when drawing (platform/render/render_frame.h)
    // and never writes the transforms.
    // Most players' poses are never read in a headless run, so the advance only notes
    // what the pose is blended from and the blend waits for the first read.
    const Pose& currentPose() const;
    // One joint of currentPose(), bit for bit, without blending the others when the pose
    // waits for a blend; false when no playing clip keys the joint.
    bool jointPose(const std::string& joint, JointPose& out) const;
    const std::vector<AnimationState>& states() const { return states_; }

    void onEnable() override;
    void lateFrameStep() override;

private:
    // One playing state as a pose is blended from it (the clip time already held at the
    // end for ClampForever), in blending order: higher layers first, then added order.
    struct BlendInput {
        ClipPtr clip;
        float time = 0;
        float weight = 0;
        int layer = 0;
        bool sameAs(const BlendInput& o) const;
    };
    struct JointSum {
        const std::string* joint = nullptr;
        JointPose pose;
        float weight = 0;
    };
    void gatherInputs(std::vector<BlendInput>& out) const;
    // Calls fn(input, w) for each input with the weight it blends in at, in blending order.
    template <class F>
    static void forEachWeighted(const std::vector<BlendInput>& in, F&& fn);
    static void addTo(JointSum& a, const JointPose& p, float w);
    static void blend(const std::vector<BlendInput>& in, std::vector<JointSum>& sums, Pose& out);

    AnimationState* findState(const std::string& name);
    const AnimationState* findState(const std::string& name) const;
    AnimationState* require(const std::string& name) const;  // logs once when missing
    void startState(AnimationState& s);
    static void stopState(AnimationState& s);

    std::vector<AnimationState> states_;  // in the order clips were added
    AnimationState scratch_;
    std::vector<BlendInput> inputs_;      // of the last advance
    std::vector<BlendInput> nextInputs_;  // scratch of advance, kept for its memory
    mutable std::vector<JointSum> sums_;  // scratch of the blend
    mutable Pose pose_;
    mutable bool poseStale_ = false;  // pose_ not yet blended from inputs_
    mutable std::set<std::string> reported_;
};

}  // namespace kr
