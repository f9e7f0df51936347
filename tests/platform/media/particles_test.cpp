/*
 * Runs particle systems frame by frame and checks that they are repeatable, that copies start
 * afresh, and that lifetime, rate and cap hold. The system() helper builds an emitter with its
 * seed and play flag in place before it wakes. Repeatability is judged on exact position bits,
 * because the same seed and name must give the same numbers, not merely close ones. Frames advance
 * a sixtieth of a second, which the expected counts rely on.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "support/harness.h"

namespace kr {
namespace {

class ParticlesTest : public test::EngineTest {
protected:
    ParticleSystem* system(const std::string& name, ParticleKind kind, uint64_t seed, bool play = true) {
        // Seed and playOnAwake are set after addComponent, so waking has to wait for endBuild.
        // Otherwise the emitter would start with its default values.
        world().beginBuild();
        GameObject* go = world().create(name);
        auto* p = go->addComponent<ParticleSystem>(kind);
        p->seed = seed;
        p->playOnAwake = play;
        world().endBuild();
        return p;
    }
    static bool samePositions(const ParticleSystem& a, const ParticleSystem& b) {
        // The loop indexes both lists by a's count, so the counts must agree first.
        if (a.particleCount() != b.particleCount()) return false;
        for (int i = 0; i < a.particleCount(); ++i)
            if (!a.particles()[i].position.bitEqual(b.particles()[i].position)) return false;
        return true;
    }
};

TEST_F(ParticlesTest, SameSeedSameParticles) {
    ParticleSystem* a = system("smoke", ParticleKind::Smoke, 5);
    frames(40);
    // Kept as a copy, since the system it came from is destroyed before the comparison.
    auto first = a->particles();
    int count = a->particleCount();
    world().destroy(&a->gameObject());
    frames(1);
    ParticleSystem* b = system("smoke", ParticleKind::Smoke, 5);
    frames(40);
    EXPECT_GT(count, 0);
    ASSERT_EQ(first.size(), b->particles().size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].position.bitEqual(b->particles()[i].position));
    // These two share a name and differ in seed alone, so nothing else can account for the
    // different positions.
    ParticleSystem* c = system("dust", ParticleKind::Smoke, 6);
    ParticleSystem* d = system("dust", ParticleKind::Smoke, 5);
    frames(40);
    EXPECT_EQ(c->particleCount(), d->particleCount());
    EXPECT_FALSE(samePositions(*c, *d));  // another seed, another cloud
    // Same seed, other name: the name is mixed in so twin emitters differ.
    ParticleSystem* e = system("smoke2", ParticleKind::Smoke, 5);
    ParticleSystem* f = system("smoke", ParticleKind::Smoke, 5);
    frames(20);
    EXPECT_FALSE(samePositions(*e, *f));
}

TEST_F(ParticlesTest, CopiesStartEmptyAndSeedFromTheirOwnName) {
    ParticleSystem* live = system("exhaust", ParticleKind::Flames, 9);
    frames(10);
    ASSERT_GT(live->particleCount(), 0);
    GameObject* copy = world().instantiate(live->gameObject());
    auto* c = copy->getComponent<ParticleSystem>();
    EXPECT_EQ(c->particleCount(), 0);
    EXPECT_TRUE(c->isEmitting());
    EXPECT_EQ(c->params.blend, BlendMode::Additive);
    // The copy is named with a "(Clone)" suffix. An emitter built under that full name with the
    // same seed must match it bit for bit, which shows that the copy draws its numbers from its
    // own name and not from the original's.
    ParticleSystem* twin = system("exhaust(Clone)", ParticleKind::Flames, 9);
    frames(10);
    EXPECT_TRUE(samePositions(*c, *twin));
}

TEST_F(ParticlesTest, ParticlesDieAfterTheirLifetime) {
    for (ParticleKind kind : {ParticleKind::Smoke, ParticleKind::Sparks, ParticleKind::Flames, ParticleKind::Debris}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Not playing on wake, so the ten particles from emit() are the whole population.
        ParticleSystem* p = system("fx", kind, 1, false);
        p->emit(10);
        EXPECT_EQ(p->particleCount(), 10);
        // A system counts as playing while particles are alive, even when it emits nothing by
        // itself.
        EXPECT_TRUE(p->isPlaying());
        EXPECT_FALSE(p->isEmitting());
        const ParticleParams& pr = p->params;
        float longest = pr.lifetime * (1 + pr.lifetimeJitter);
        float shortest = pr.lifetime * (1 - pr.lifetimeJitter);
        // With a lifetime of 1 s and a jitter of 0.25 the shortest life is 0.75 s or 45 frames,
        // checked at frame 44. The longest is 75 frames, checked at 77. The spare frames absorb
        // rounding at the frame edges.
        int shortFrames = static_cast<int>(shortest * 60) - 1;
        frames(shortFrames);
        EXPECT_EQ(p->particleCount(), 10);  // nobody dies young
        for (const Particle& q : p->particles()) {
            EXPECT_GE(p->sizeAt(q), std::min(pr.sizeStart, pr.sizeEnd) - 1e-5f);
            EXPECT_LE(p->sizeAt(q), std::max(pr.sizeStart, pr.sizeEnd) + 1e-5f);
        }
        frames(static_cast<int>(longest * 60) + 2 - shortFrames);
        EXPECT_EQ(p->particleCount(), 0);
        EXPECT_FALSE(p->isPlaying());
        world().destroy(&p->gameObject());
        frames(1);
    }
}

TEST_F(ParticlesTest, RateCapPauseAndDisable) {
    ParticleSystem* p = system("sparks", ParticleKind::Sparks, 3);
    p->params.rate = 30;
    // Long enough that no particle dies during the test, so the counts depend on rate and cap
    // alone.
    p->params.lifetime = 10;
    p->params.maxParticles = 25;
    frames(30);  // half a second at 30 a second
    EXPECT_EQ(p->particleCount(), 15);
    // Frames still run at time scale 0, but neither emission nor movement may advance.
    eng().clock().setTimeScale(0);
    Vec3 at = p->particles()[0].position;
    frames(30);
    EXPECT_EQ(p->particleCount(), 15);
    EXPECT_TRUE(p->particles()[0].position.bitEqual(at));
    eng().clock().setTimeScale(1);
    frames(60);
    // Another second would bring 15 + 30 = 45 without the cap. The explicit emit() below must
    // respect it as well.
    EXPECT_EQ(p->particleCount(), 25);  // capped
    p->stop();
    p->emit(5);
    EXPECT_EQ(p->particleCount(), 25);
    p->gameObject().setActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    p->gameObject().setActive(true);  // plays again on wake
    // Disabling emptied the system, so six frames or 0.1 s at 30 a second give 3 new particles.
    frames(6);
    EXPECT_EQ(p->particleCount(), 3);
}

}  // namespace
}  // namespace kr
