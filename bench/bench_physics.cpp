// Cost of one physics step through our physics world, against the same scene written
// straight against Bullet in this binary. The wrapper's extra work (keeping bodies in
// step with transforms, writing poses back, the contact diff, cast filtering) should stay
// within a fifth of what Bullet itself costs.
//
// The scene: a ground, rows of dynamic boxes and capsules, kinematic sweepers moved by
// their transform every step (a tenth of them carry a trigger box, like the attack
// probes), and a fan of downward rays after the step. Both versions keep every body
// awake, as the wrapper does, and collect touching pairs and diff them against the last
// step, as a game delivering contact events must.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/clock.h"

namespace {

// Both versions step by this one length, so their timings cover the same amount of simulated time.
constexpr float kStep = kr::Clock::kFixedStep;
constexpr int kWarmUpSteps = 100;  // bodies land and pile before timing starts
// Grid pitch between neighbouring pieces. It exceeds the 0.8 box side, so pieces start apart,
// while a sweeper's 1.5 swing still carries it into the next cell.
constexpr float kSpacing = 1.6f;
constexpr float kBoxSide = 0.8f;
constexpr float kCapsuleRadius = 0.3f;
// Full height with both round caps; the direct version takes the caps off again for Bullet.
constexpr float kCapsuleHeight = 1.2f;
constexpr float kSweepAmplitude = 1.5f;

// Box and Capsule are dynamic. Sweeper and Probe share one kinematic box, but a Probe only detects
// overlaps and pushes nothing.
enum class Kind { Box, Capsule, Sweeper, Probe };

// The same layout for both versions.
struct Piece {
    Kind kind;
    float x, y, z;
};

// Fills a near-square grid row by row, centred roughly on the origin. For 60 bodies there are
// ceil(7.75) = 8 columns, so x runs from -6.4 to 4.8. The result depends on the count alone, which
// keeps the two versions comparable.
std::vector<Piece> layout(int bodies) {
    std::vector<Piece> out;
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bodies))));
    for (int i = 0; i < bodies; ++i) {
        // The test for 10 must come before the test for 5, or no probe would ever be made. Out of
        // ten pieces, index 0 is a probe, 5 a sweeper, the other odd ones capsules and the other
        // even ones boxes.
        Kind k = i % 10 == 0 ? Kind::Probe : (i % 5 == 0 ? Kind::Sweeper : (i % 2 ? Kind::Capsule : Kind::Box));
        float x = (i % columns) * kSpacing - columns * kSpacing * 0.5f;
        float z = (i / columns) * kSpacing - columns * kSpacing * 0.5f;
        // Kinematic boxes are 1.0 high, so a centre at 0.5 stands them on the ground's top at y =
        // 0. Dynamic pieces start at 1.0, 1.9 or 2.8 and drop.
        float y = k == Kind::Sweeper || k == Kind::Probe ? 0.5f : 1.0f + (i % 3) * 0.9f;
        out.push_back({k, x, y, z});
    }
    return out;
}

// Where a sweeper stands at a step: a slow sideways swing through its neighbours.
float sweepOffset(int step, int i) { return kSweepAmplitude * std::sin(step * 0.05f + i * 0.7f); }

// Spreads the rays along one sine wave across the grid: x goes from -half to +half while z swings
// through a full period. With 60 bodies half is 6.4, so ray 0 starts at x = -6.4, z = 0.
btVector3 rayOrigin(int r, int rays, int bodies) {
    float half = std::ceil(std::sqrt(static_cast<float>(bodies))) * kSpacing * 0.5f;
    // A single ray goes to the middle, which also avoids dividing by zero.
    float t = rays > 1 ? static_cast<float>(r) / static_cast<float>(rays - 1) : 0.5f;
    return {-half + 2 * half * t, 10.0f, half * std::sin(t * 6.2831853f)};
}

// ---- through the wrapper ----

struct WrapperScene {
    kr::Engine engine{7};
    // Borrowed; the engine owns the module.
    kr::PhysicsWorld* phys = nullptr;
    std::vector<kr::GameObject*> sweepers;  // sweepers and probes
    // Resting x of the sweeper at the same index; the two vectors must grow together.
    std::vector<float> sweeperX;
    int bodies = 0, rays = 0, step = 0;
    int hits = 0;

    // Builds the ground and the pieces, then warms up. The step counter runs on from the warm-up,
    // so the first timed step is number 100 and the sweepers don't jump.
    WrapperScene(int n, int r) : bodies(n), rays(r) {
        phys = &engine.addModule(std::make_unique<kr::PhysicsWorld>());
        kr::World& w = engine.world();
        kr::GameObject* ground = w.create("ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<kr::BoxCollider>()->setSize({200, 1, 200});
        auto pieces = layout(n);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            kr::GameObject* go = w.create("piece");
            go->transform().setPosition({p.x, p.y, p.z});
            auto* rb = go->addComponent<kr::Rigidbody>();
            switch (p.kind) {
                case Kind::Box:
                    go->addComponent<kr::BoxCollider>()->setSize({kBoxSide, kBoxSide, kBoxSide});
                    break;
                case Kind::Capsule: {
                    auto* c = go->addComponent<kr::CapsuleCollider>();
                    c->setRadius(kCapsuleRadius);
                    c->setHeight(kCapsuleHeight);
                    break;
                }
                case Kind::Sweeper:
                case Kind::Probe: {
                    auto* c = go->addComponent<kr::BoxCollider>();
                    c->setSize({0.4f, 1.0f, 1.2f});
                    c->setTrigger(p.kind == Kind::Probe);
                    rb->setKinematic(true);
                    sweepers.push_back(go);
                    sweeperX.push_back(p.x);
                    break;
                }
            }
        }
        for (int s = 0; s < kWarmUpSteps; ++s) runStep();
    }

    // One step in the order a game would use: move the sweepers, simulate, then cast rays against
    // the new poses. DirectScene::runStep must keep the same order and amounts for the comparison
    // to hold.
    void runStep() {
        for (size_t i = 0; i < sweepers.size(); ++i) {
            kr::Transform& t = sweepers[i]->transform();
            kr::Vec3 pos = t.position();
            // The target is worked out from the resting x rather than added to the last position,
            // so rounding errors don't build up over a long run.
            float wantX = sweeperX[i] + sweepOffset(step, static_cast<int>(i));
            t.translate({wantX - pos.x, 0, 0}, kr::Space::World);
        }
        phys->physicsStep(kStep);
        kr::RaycastHit hit;
        for (int r = 0; r < rays; ++r) {
            btVector3 o = rayOrigin(r, rays, bodies);
            // A length of 20 from y = 10 reaches down to -10, well past the ground's top.
            hits += phys->raycast({o.x(), o.y(), o.z()}, kr::Vec3::down(), hit, 20.0f);
        }
        ++step;
    }
};

// Building the scene, warm-up included, happens before the loop and stays out of the timing.
void BM_WrapperStep(benchmark::State& state) {
    kr::log::setLevel(kr::LogLevel::Warning);
    WrapperScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) scene.runStep();
    benchmark::DoNotOptimize(scene.hits);
    state.counters["bodies"] = static_cast<double>(scene.phys->bodyCount());
}

// ---- straight against Bullet ----

struct DirectScene {
    // Members are built in this order and destroyed in reverse, so what the world points to must
    // be declared before it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet does not own shapes. Declared before the objects, they outlive the bodies that use
    // them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;  // ground first, then bodies
    // This list and the next point into objects, which owns the bodies.
    std::vector<btRigidBody*> dynamics;
    std::vector<btRigidBody*> sweepers;
    std::vector<float> sweeperX;
    std::vector<btTransform> poses;  // what a game reads back after the step
    std::vector<std::pair<const void*, const void*>> pairs, lastPairs, changes;
    int bodies = 0, rays = 0, step = 0;
    int hits = 0;

    DirectScene(int n, int r) : bodies(n), rays(r) {
        world.setGravity({0, -9.81f, 0});
        auto ground = std::make_unique<btCollisionObject>();
        // Bullet takes half extents, so this is the wrapper's 200 x 1 x 200 ground.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100)));
        ground->setCollisionShape(shapes.back().get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        world.addCollisionObject(ground.get());
        objects.push_back(std::move(ground));
        auto pieces = layout(n);
        for (const Piece& p : pieces) {
            bool kinematic = p.kind == Kind::Sweeper || p.kind == Kind::Probe;
            // Bullet's capsule height covers only the straight part between the caps: 1.2 - 2 *
            // 0.3 = 0.6.
            if (p.kind == Kind::Capsule)
                shapes.push_back(std::make_unique<btCapsuleShape>(kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius));
            else if (kinematic)
                shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.2f, 0.5f, 0.6f)));
            else
                shapes.push_back(std::make_unique<btBoxShape>(btVector3(kBoxSide, kBoxSide, kBoxSide) * 0.5f));
            btCollisionShape* shape = shapes.back().get();
            // Zero mass marks a body that forces cannot move; its inertia stays zero too.
            btScalar mass = kinematic ? 0 : 1;
            btVector3 inertia(0, 0, 0);
            if (!kinematic) shape->calculateLocalInertia(mass, inertia);
            // There is no motion state, so poses are set and read directly on the body.
            btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
            ci.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z});
            auto body = std::make_unique<btRigidBody>(ci);
            body->setActivationState(DISABLE_DEACTIVATION);
            if (kinematic) {
                int flags = body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
                // Contacts are still found for a probe, but the solver applies no push: the
                // counterpart of the wrapper's trigger.
                if (p.kind == Kind::Probe) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
                body->setCollisionFlags(flags);
                sweepers.push_back(body.get());
                sweeperX.push_back(p.x);
            } else {
                body->setDamping(0, 0.05f);
                dynamics.push_back(body.get());
            }
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
        }
        // Must come before the warm-up, since runStep writes poses by index.
        poses.resize(dynamics.size());
        for (int s = 0; s < kWarmUpSteps; ++s) runStep();
    }

    // The objects are destroyed before the world because they are declared after it, so they have
    // to leave it first; otherwise the world's own clean-up would reach freed bodies.
    ~DirectScene() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    void runStep() {
        for (size_t i = 0; i < sweepers.size(); ++i) {
            btTransform t = sweepers[i]->getWorldTransform();
            t.getOrigin().setX(sweeperX[i] + sweepOffset(step, static_cast<int>(i)));
            sweepers[i]->setWorldTransform(t);
        }
        // With zero substeps allowed, Bullet advances by exactly the given time in one step,
        // without accumulating or interpolating.
        world.stepSimulation(kStep, 0, kStep);
        for (size_t i = 0; i < dynamics.size(); ++i) poses[i] = dynamics[i]->getWorldTransform();
        collectPairs();
        for (int r = 0; r < rays; ++r) {
            btVector3 from = rayOrigin(r, rays, bodies);
            btVector3 to = from + btVector3(0, -20, 0);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            world.rayTest(from, to, cb);
            hits += cb.hasHit();
        }
        ++step;
    }

    // Touching pairs, de-duplicated and diffed against the last step.
    void collectPairs() {
        // Clearing keeps the capacity, so steady steps need few or no allocations.
        pairs.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // A manifold can exist with no points, or with points still slightly apart. One point
            // within 5 mm is enough to count the pair, and the rest are skipped.
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() <= 0.005f) {
                    const void* a = m->getBody0();
                    const void* b = m->getBody1();
                    // Ordering by address makes (a, b) and (b, a) the same pair, which the
                    // de-duplication relies on.
                    if (b < a) std::swap(a, b);
                    pairs.emplace_back(a, b);
                    break;
                }
        }
        // Both unique and the set difference below need sorted input; lastPairs is sorted already,
        // being an earlier result of this same code.
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        changes.clear();
        // Keeps pairs found in just one of the two steps, so contacts that began or ended. If the
        // last step had A-G and B-G and this one has B-G and C-G, the changes are A-G and C-G.
        std::set_symmetric_difference(pairs.begin(), pairs.end(), lastPairs.begin(), lastPairs.end(),
                                      std::back_inserter(changes));
        // This step's pairs become the reference for the next; the old buffer is cleared and
        // reused then.
        std::swap(pairs, lastPairs);
    }
};

void BM_DirectBulletStep(benchmark::State& state) {
    DirectScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) scene.runStep();
    benchmark::DoNotOptimize(scene.hits);
    // Keeps the contact diff observable, so the compiler cannot drop that work.
    benchmark::DoNotOptimize(scene.changes.data());
    // Leaves out the ground, which is the first object.
    state.counters["bodies"] = static_cast<double>(scene.objects.size() - 1);
}

}  // namespace

// {bodies, rays per step}; without rays the step alone is compared.
BENCHMARK(BM_WrapperStep)
    ->Args({60, 40})
    ->Args({200, 40})
    ->Args({60, 0})
    ->Args({200, 0})
    ->Unit(benchmark::kMicrosecond);
// The arguments must match the wrapper's, so that rows can be compared pair by pair. Within one
// version, the 200/40 row minus the 200/0 row gives roughly the cost of 40 rays.
BENCHMARK(BM_DirectBulletStep)
    ->Args({60, 40})
    ->Args({200, 40})
    ->Args({60, 0})
    ->Args({200, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
