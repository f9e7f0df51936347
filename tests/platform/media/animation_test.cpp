/*
 * Drives one Animation component through real engine frames of 1/60 s and compares clip times,
 * weights and poses with values worked out by hand. A clip is started by play(), crossFade() or by
 * setting its state's enabled flag; frames() or advance() then moves its time, and the pose is
 * read through currentPose(), sample() or jointPose(). The fixture's clips are keyed so that the
 * joints in a pose tell which clips took part. Later expectations in a test often depend on the
 * frames run before them, so steps can't be reordered freely.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "support/harness.h"

namespace kr {
namespace {

// Gives each test a fresh object with three clips, one per wrap mode. Two move "arm" on different
// axes, punch on y and race on x, while death moves "spine", so a blend can be told apart by joint
// and by axis.
class AnimationTest : public test::EngineTest {
protected:
    // The base set-up has to come first, as world() is used right after it. Many expected numbers
    // below come from these keys: race turns 10 degrees a second from 10, punch 90 a second from
    // 0.
    void SetUp() override {
        EngineTest::SetUp();
        rider = world().create("rider");
        anim = rider->addComponent<Animation>();
        auto punch = makeClip("punch", 1.0f, WrapMode::Once);
        punch->key("arm", 0.0f, {0, 0, 0}).key("arm", 1.0f, {0, 90, 0}, {0, 0, 1});
        anim->addClip(punch);
        auto race = makeClip("race", 2.0f, WrapMode::Loop);
        race->key("arm", 0.0f, {10, 0, 0}).key("arm", 2.0f, {30, 0, 0});
        anim->addClip(race);
        auto death = makeClip("death", 0.5f, WrapMode::ClampForever);
        death->key("spine", 0.0f, {0, 0, 0}).key("spine", 0.5f, {80, 0, 0});
        anim->addClip(death);
    }
    // Frames until the clip stops, at most `limit`.
    int framesUntilStopped(const std::string& clip, int limit) {
        // The frame runs before the check, so the smallest answer is 1, and a clip that is already
        // stopped also gives 1.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!anim->isPlaying(clip)) return n;
        }
        // Tells "still playing at the limit" apart from a stop on the very last frame, which
        // returns `limit`.
        return -1;
    }
    GameObject* rider = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, ClipTimeFollowsSpeedAndTimeScale) {
    struct Case {
        float speed, timeScale;
        int framesToEnd;  // punch is 1 s long at speed 1
    };
    // The frame count is 60 / (|speed| x timeScale): speed 2 at scale 0.5 cancels out to 60. Speed
    // -1 needs the same 60 frames as speed 1, running the other way.
    for (const Case& c : {Case{1, 1, 60}, Case{2, 1, 30}, Case{1, 0.5f, 120}, Case{2, 0.5f, 60}, Case{-1, 1, 60}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " scale " << c.timeScale);
        eng().clock().setTimeScale(c.timeScale);
        // A clip that is still playing keeps its time when played again, so each case begins from
        // a stopped one.
        anim->stop();
        (*anim)["punch"].speed = c.speed;
        ASSERT_TRUE(anim->play("punch"));
        // Read after play() because the start depends on the direction. The check is then on the
        // change alone: 10 frames give +0.1667 s at speed 1 and -0.1667 s at speed -1.
        float start = (*anim)["punch"].time;
        frames(10);
        EXPECT_NEAR((*anim)["punch"].time - start, 10.0f / 60.0f * c.speed * c.timeScale, 1e-4f);
        EXPECT_NEAR((*anim)["punch"].normalizedTime(), (*anim)["punch"].time / 1.0f, 1e-6f);
        int n = framesUntilStopped("punch", 400);
        // The 10 frames already run count too: at speed 2 the helper returns 20, for 30 in total.
        EXPECT_EQ(n + 10, c.framesToEnd);
        // Length is the clip's at speed 1, whatever the state's speed.
        EXPECT_FLOAT_EQ(anim->clipLength("punch"), 1.0f);
    }
}

TEST_F(AnimationTest, PausedGameTimeHoldsTheClip) {
    anim->play("race");
    frames(6);
    float t = (*anim)["race"].time;
    // A zero scale makes each frame advance game time by nothing. The clip must stay enabled, so
    // that it carries on when the scale comes back.
    eng().clock().setTimeScale(0);
    frames(30);
    EXPECT_FLOAT_EQ((*anim)["race"].time, t);
    EXPECT_TRUE(anim->isPlaying("race"));
}

TEST_F(AnimationTest, PlayStopsOthersAndDoesNotRewindAPlayingClip) {
    anim->play("race");
    // Three frames are 0.05 s of this one-second fade, so both clips are still enabled when play()
    // cuts it short.
    anim->crossFade("death", 1.0f);
    frames(3);
    ASSERT_TRUE(anim->isPlaying("race"));
    ASSERT_TRUE(anim->isPlaying("death"));
    ASSERT_TRUE(anim->play("race"));
    EXPECT_FALSE(anim->isPlaying("death"));
    EXPECT_FLOAT_EQ((*anim)["death"].time, 0.0f);  // stopping rewinds
    float t = (*anim)["race"].time;
    EXPECT_GT(t, 0.0f);
    // This second call finds race playing alone, where the first one interrupted a fade; neither
    // may move its time back.
    anim->play("race");
    EXPECT_FLOAT_EQ((*anim)["race"].time, t);
    // The fade had begun to take weight from race, and play() has to give it back in full.
    EXPECT_FLOAT_EQ((*anim)["race"].weight, 1.0f);
    // rewind() is the way to restart a running clip: it clears the time but leaves the clip
    // enabled.
    anim->rewind("race");
    EXPECT_FLOAT_EQ((*anim)["race"].time, 0.0f);
    EXPECT_TRUE(anim->isPlaying("race"));
}

TEST_F(AnimationTest, CrossFadeBlendsThenEndsWithOneClipPlaying) {
    anim->play("race");
    frames(6);
    ASSERT_TRUE(anim->crossFade("death", 0.5f));
    frames(15);  // a quarter of a second: half way
    EXPECT_TRUE(anim->isPlaying("race"));
    EXPECT_TRUE(anim->isPlaying("death"));
    EXPECT_NEAR((*anim)["death"].weight, 0.5f, 0.02f);
    EXPECT_NEAR((*anim)["race"].weight, 0.5f, 0.02f);
    // Both clips contribute to the renderer's pose while they blend.
    EXPECT_EQ(anim->currentPose().count("arm"), 1u);
    EXPECT_EQ(anim->currentPose().count("spine"), 1u);
    // With the 15 before, 35 frames have run and the fade needed 30, so race has been switched
    // off. Death is also past its 0.5 s length, but it clamps and stays enabled.
    frames(20);
    EXPECT_FALSE(anim->isPlaying("race"));
    EXPECT_TRUE(anim->isPlaying("death"));
    EXPECT_FLOAT_EQ((*anim)["death"].weight, 1.0f);
    int playing = 0;
    for (auto& s : anim->states()) playing += s.enabled;
    EXPECT_EQ(playing, 1);
}

TEST_F(AnimationTest, OnceStopsLoopWrapsClampHolds) {
    anim->play("punch");
    // One second at 60 frames a second; a Once clip switches itself off at its end.
    EXPECT_EQ(framesUntilStopped("punch", 100), 60);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->currentPose().empty());  // back to the rest pose

    anim->play("race");
    frames(150);  // 2.5 s of a 2 s loop
    EXPECT_TRUE(anim->isPlaying("race"));
    EXPECT_NEAR((*anim)["race"].time, 0.5f, 1e-3f);
    // The wrapped time 0.5 s is a quarter of the way from 10 to 30 degrees: 10 + 20 x 0.25 = 15.
    EXPECT_NEAR(anim->currentPose().at("arm").rotation.x, 15.0f, 0.05f);

    anim->play("death");
    frames(120);
    EXPECT_TRUE(anim->isPlaying("death"));
    // 120 frames are 2 s of a 0.5 s clip. The state's time may run past the end, while the pose
    // below stays on the last key.
    EXPECT_GT((*anim)["death"].normalizedTime(), 1.0f);
    EXPECT_NEAR(anim->currentPose().at("spine").rotation.x, 80.0f, 1e-3f);
}

TEST_F(AnimationTest, UnknownClipIsRefusedWithOneLogLine) {
    EXPECT_FALSE(anim->play("fly"));
    EXPECT_FALSE(anim->crossFade("fly", 0.3f));
    (*anim)["fly"].speed = 3;  // harmless scratch state
    // Indexing with an unknown name gives something writable but must not add a state, or the name
    // would look known from then on.
    EXPECT_EQ(anim->state("fly"), nullptr);
    EXPECT_FLOAT_EQ(anim->clipLength("fly"), 0.0f);
    EXPECT_FALSE(anim->isPlaying("fly"));
    // Several calls above use the missing name, yet it is reported once.
    EXPECT_EQ(logCount("no animation clip named \"fly\""), 1);
}

TEST_F(AnimationTest, HigherLayerWinsAndDisabledPlayerDoesNotAdvance) {
    (*anim)["race"].layer = 1;
    (*anim)["punch"].layer = 7;
    // play() stops the other clips, so punch has to be enabled by hand after it for both to run.
    anim->play("race");
    (*anim)["punch"].enabled = true;  // both full weight: the higher layer takes it all
    // Advances by exactly half a second without running frames: punch is at 45 degrees on y, and
    // race, at 15 on x, gets no share.
    anim->advance(0.5f);
    EXPECT_NEAR(anim->currentPose().at("arm").rotation.y, 45.0f, 1e-3f);
    EXPECT_NEAR(anim->currentPose().at("arm").rotation.x, 0.0f, 1e-3f);
    (*anim)["punch"].weight = 0.5f;  // leaves half to race (at 0.5 s: 15 degrees on x)
    // sample() blends anew from the present weights, so the changed weight shows without another
    // advance. Each clip gets half: 15 x 0.5 = 7.5 on x and 45 x 0.5 = 22.5 on y.
    Pose p = anim->sample();
    EXPECT_NEAR(p.at("arm").rotation.x, 7.5f, 1e-3f);
    EXPECT_NEAR(p.at("arm").rotation.y, 22.5f, 1e-3f);

    anim->setEnabled(false);
    float t = (*anim)["race"].time;
    frames(10);
    EXPECT_FLOAT_EQ((*anim)["race"].time, t);
}

// The pose is blended on its first read after an advance: it must still be the pose of
// that advance, whatever was played since, and match a blend made from scratch.
TEST_F(AnimationTest, PoseIsTheLastAdvancesAndMatchesAFreshBlend) {
    // Walks both poses in step, which the size check makes possible without running off the end of
    // `b`. Bits are compared rather than near values, so both ways of blending must do the same
    // arithmetic.
    auto same = [](const Pose& a, const Pose& b) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia->first != ib->first || !ia->second.rotation.bitEqual(ib->second.rotation) ||
                !ia->second.offset.bitEqual(ib->second.offset))
                return false;
        return true;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        int frames;
        std::vector<std::string> joints;  // the pose's joints after those frames
    };
    // The steps build on each other and must stay in this order. The 0.5 s fade lasts 30 frames:
    // after 12 both joints are there, and the next step changes nothing but lets 40 more pass, so
    // race drops out and "arm" with it.
    const std::vector<Step> steps = {
        {"race alone", [&] { anim->play("race"); }, 30, {"arm"}},
        {"cross-fading into death", [&] { anim->crossFade("death", 0.5f); }, 12, {"arm", "spine"}},
        {"death alone (arm gone)", [] {}, 40, {"spine"}},
        {"layered punch over race",
         [&] {
             (*anim)["punch"].layer = 3;
             // Has to come before punch is enabled, since it stops every other clip, death
             // included.
             anim->play("race");
             (*anim)["punch"].enabled = true;
             (*anim)["punch"].weight = 0.25f;
         },
         7,
         {"arm"}},
        {"nothing playing", [&] { anim->stop(); }, 1, {}},
    };
    // One joint read alone, before the pose is blended and after, is the blend's joint bit
    // for bit; a joint no playing clip keys is not there.
    auto jointsMatch = [&](const Pose& fresh) {
        // "leg" is keyed by no clip, so it covers the joint that is missing in every step.
        for (const char* joint : {"arm", "spine", "leg"}) {
            SCOPED_TRACE(joint);
            JointPose p;
            auto it = fresh.find(joint);
            ASSERT_EQ(anim->jointPose(joint, p), it != fresh.end());
            if (it == fresh.end()) continue;
            EXPECT_TRUE(p.rotation.bitEqual(it->second.rotation));
            EXPECT_TRUE(p.offset.bitEqual(it->second.offset));
        }
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        frames(s.frames);
        // sample() and the first joint check run before currentPose() is read in this step, so
        // single joints are tested without a blended pose; the second check repeats them with one.
        const Pose fresh = anim->sample();
        jointsMatch(fresh);
        EXPECT_TRUE(same(anim->currentPose(), fresh));
        jointsMatch(fresh);
        std::vector<std::string> joints;
        for (auto& [joint, pose] : anim->currentPose()) joints.push_back(joint);
        EXPECT_EQ(joints, s.joints);
    }

    anim->play("race");
    frames(30);  // 0.5 s: 15 degrees on x
    const Pose before = anim->currentPose();
    anim->play("death");  // not advanced yet: the renderer still sees race
    EXPECT_TRUE(same(anim->currentPose(), before));
    // A copy made now carries the same pose.
    GameObject* copy = world().instantiate(*rider);
    EXPECT_TRUE(same(copy->getComponent<Animation>()->currentPose(), before));
    // The first advance after play("death") is what replaces the old pose: "arm" goes and "spine"
    // comes.
    frames(1);
    EXPECT_EQ(anim->currentPose().count("arm"), 0u);
    EXPECT_EQ(anim->currentPose().count("spine"), 1u);
}

TEST_F(AnimationTest, TemplateCopiesShareClipsAndPlayTheirDefault) {
    // The copy must start its default clip by itself, while the template it came from stays
    // silent. Comparing clip pointers shows that the copy shares the clip data rather than
    // duplicating it.
    GameObject* tpl = world().createTemplate("rig");
    auto* a = tpl->addComponent<Animation>();
    a->addClip(anim->clip("race"));
    a->defaultClip = "race";
    GameObject* copy = world().instantiate(*tpl);
    auto* ca = copy->getComponent<Animation>();
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->clip("race"), anim->clip("race"));
    EXPECT_TRUE(ca->isPlaying("race"));
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace kr
