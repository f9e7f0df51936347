/*
 * Keeps a Bullet world in step with the scene's rigidbodies and colliders and advances it. Adding
 * or changing a component only sets marks on its record, while removing one also takes its Bullet
 * objects out at once. sync acts on the marks: it finds each collider's body, rebuilds what is
 * marked and copies moved transforms into Bullet, so it has to run before a step for changes to
 * count. step then writes the poses of dynamic bodies back to their transforms and collects
 * contact events. Bullet objects point back at their records through the user pointer, so a record
 * must outlive its objects.
 */
#include "platform/backend/bullet/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/time/clock.h"

namespace kr {

using namespace physics_detail;

namespace {

// Only consulted when Bullet's broadphase finds a new overlap, so the rules of
// PhysicsScene::pairAllowed decide which pairs exist at all.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& s) : scene_(s) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return scene_.pairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsScene& scene_;
};

// Identifies a transform chain's state: any change of a local value (or a reparent, which
// touches the moved transform) on the way from `t` up to (not including) `stop` changes it.
uint64_t chainHash(const Transform* t, const Transform* stop) {
    uint64_t h = 1469598103934665603ull;
    for (; t && t != stop; t = t->parent()) {
        // The address goes in beside the version, so that a chain through another parent with
        // equal versions does not read as unchanged.
        h = (h ^ reinterpret_cast<uintptr_t>(t)) * 1099511628211ull;
        h = (h ^ t->version()) * 1099511628211ull;
    }
    return h;
}

// Bullet damps by (1 - d)^dt; this d gives the engine rule v *= 1 / (1 + drag * dt) at the
// fixed step.
btScalar bulletDamping(float drag) {
    if (drag <= 0) return 0;
    const double dt = Clock::kFixedStep;
    // At a step of 0.02, for example, drag 1 keeps 1 / 1.02 = 0.9804 of the velocity per step.
    // Raised to the power 50 that is 0.3715, so d is 0.6285, and Bullet's 0.3715^0.02 gives 0.9804
    // again.
    double keep = 1.0 / (1.0 + static_cast<double>(drag) * dt);
    return static_cast<btScalar>(1.0 - std::pow(keep, 1.0 / dt));
}

// The scale is worked into the dimensions here, so a shape fits only the scale it was built for
// and syncPoses asks for a new one when that changes. kMin keeps flat or empty sizes from making a
// degenerate shape.
std::unique_ptr<btCollisionShape> makeShape(const Collider& c, Vec3 s) {
    constexpr float kMin = 1e-4f;
    switch (c.shape()) {
        case ColliderShape::Box: {
            Vec3 half = scale(static_cast<const BoxCollider&>(c).size(), s) * 0.5f;
            half = {std::max(std::fabs(half.x), kMin), std::max(std::fabs(half.y), kMin),
                    std::max(std::fabs(half.z), kMin)};
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // Bullet keeps its margin inside the box; thin boxes need a thinner one.
            float smallest = std::min({half.x, half.y, half.z});
            // A smallest half extent of 0.05 gives a margin of 0.01; from 0.2 upwards the margin
            // stays at 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.2f));
            return box;
        }
        case ColliderShape::Sphere: {
            // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at
            // scale (1, 2, 1) becomes 1.
            float r = static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, kMin));
        }
        case ColliderShape::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            float r = 0, h = 0;
            cap.scaledDimensions(s, r, h);
            r = std::max(r, kMin);
            // Bullet's capsule height is only the straight part between the cap centres: a height
            // of 2 with radius 0.5 leaves 1. With nothing left between the caps, a sphere is the
            // same shape.
            float straight = h - 2 * r;
            if (straight <= 0) return std::make_unique<btSphereShape>(r);
            switch (cap.direction()) {
                case CapsuleCollider::X:
                    return std::make_unique<btCapsuleShapeX>(r, straight);
                case CapsuleCollider::Z:
                    return std::make_unique<btCapsuleShapeZ>(r, straight);
                default:
                    return std::make_unique<btCapsuleShape>(r, straight);
            }
        }
    }
    return std::make_unique<btSphereShape>(kMin);
}

// The collider's frame (object pose moved to its centre) in world space.
btTransform colliderWorld(const Collider& c) {
    const Transform& t = c.transform();
    // The centre passes through the object's scale, but the frame itself holds only position and
    // rotation, as the shape already has the scale in it.
    return toBt(t.transformPoint(c.center()), t.rotation());
}

btTransform objectWorld(const Transform& t) { return toBt(t.position(), t.rotation()); }

}  // namespace

PhysicsScene::PhysicsScene(const std::array<uint32_t, kLayerCount>& layerMasks, Vec3 gravity)
    : layerMasks_(layerMasks), gravity_(gravity) {
    createWorld();
}

PhysicsScene::~PhysicsScene() {
    destroyBulletObjects();
    // The components may outlive the scene, so their pointers to the records are cleared before
    // the records go.
    for (auto& b : bodies_) b->raw->rec_ = nullptr;
    for (auto& c : colliders_) c->raw->rec_ = nullptr;
    world_.reset();
}

void PhysicsScene::createWorld() {
    worldTouched();
    // The collision configuration (its pools and algorithm makers, some megabytes) holds
    // nothing of a world once the world's objects are gone: a scene load keeps it.
    if (!config_) config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    // Set before any object is added: Bullet does not ask again about a pair it has already
    // admitted.
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

void PhysicsScene::destroyBulletObjects() {
    // Bodies go before the colliders' shapes, because a body or its compound points at those
    // shapes. The world must still exist, since both loops remove objects from it.
    for (auto& b : bodies_) detachBody(*b);
    for (auto& c : colliders_) {
        removeColliderObject(*c);
        c->shape.reset();
        c->reshape = true;
    }
}

void PhysicsScene::resetWorld() {
    // Detaching keeps what the bodies were doing, so objects kept across the load carry on.
    destroyBulletObjects();
    // The world goes first, as it points at the solver, broadphase and dispatcher.
    world_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    createWorld();
    for (auto& b : bodies_) b->rebuild = true;
    // Pairs are dropped without end events. Colliders kept across the reset that still touch are
    // reported as new begins after the next step.
    pairs_.clear();
    pendingEnds_.clear();
    structureDirty_ = true;
}

void PhysicsScene::setGravity(Vec3 g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Each body holds its own gravity vector, which applyParams sets at the next sync.
    for (auto& b : bodies_) b->params = true;
}

void PhysicsScene::layersChanged() {
    // Existing pairs were admitted under the old matrix: rebuild so every pair is judged anew.
    for (auto& b : bodies_) b->rebuild = true;
    // The mark makes resolveOwners remove static and trigger objects too, so they are added again
    // and their pairs judged anew.
    for (auto& c : colliders_) c->reshape = true;
    structureDirty_ = true;
}

// ---- registration ----

void PhysicsScene::add(Rigidbody& rb) {
    if (rb.rec_) return;
    auto rec = std::make_unique<BodyRec>();
    rec->rb = Ref<Rigidbody>(&rb);
    rec->raw = &rb;
    rec->serial = nextSerial_++;
    rb.rec_ = rec.get();
    // The vector holds pointers to records, so it can grow without moving a record that
    // components, colliders and Bullet objects point at.
    bodies_.push_back(std::move(rec));
    structureDirty_ = true;
}

void PhysicsScene::remove(Rigidbody& rb) {
    BodyRec* rec = rb.rec_;
    if (!rec) return;
    detachBody(*rec);
    // No collider may keep a pointer to the record erased below. The next sync finds each of them
    // another body further up, or builds it as a static object.
    for (auto& c : colliders_)
        if (c->owner == rec) {
            removeColliderObject(*c);
            c->owner = nullptr;
            c->child = -1;
        }
    rb.rec_ = nullptr;
    std::erase_if(bodies_, [rec](const std::unique_ptr<BodyRec>& p) { return p.get() == rec; });
    structureDirty_ = true;
}

void PhysicsScene::add(Collider& c) {
    if (c.rec_) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->col = Ref<Collider>(&c);
    rec->raw = &c;
    // Serials rise with registration and are not reused, so they give pairs and equal cast
    // distances a fixed order.
    rec->serial = nextSerial_++;
    c.rec_ = rec.get();
    colliders_.push_back(std::move(rec));
    structureDirty_ = true;
}

void PhysicsScene::remove(Collider& c) {
    ColliderRec* rec = c.rec_;
    if (!rec) return;
    endPairsOf(rec->serial);
    removeColliderObject(*rec);
    // The owner's compound points at this shape: take the body out before the shape goes.
    if (rec->owner) {
        detachBody(*rec->owner);
        rec->owner->rebuild = true;
    }
    c.rec_ = nullptr;
    std::erase_if(colliders_, [rec](const std::unique_ptr<ColliderRec>& p) { return p.get() == rec; });
    structureDirty_ = true;
}

void PhysicsScene::changed(Rigidbody& rb) {
    if (!rb.rec_) return;
    BodyRec& b = *rb.rec_;
    b.params = true;
    // Mass, kinematic state and a set centre of mass are built into the Bullet body, so a change
    // in them needs a new one. Drag, gravity and constraints can be set on the existing body by
    // applyParams.
    if (!b.body || b.builtKinematic != rb.kinematic_ || b.builtMass != rb.mass_ || b.builtComSet != rb.comSet_ ||
        (rb.comSet_ && !b.builtCom.bitEqual(rb.com_))) {
        b.rebuild = true;
        structureDirty_ = true;
    }
}

void PhysicsScene::changed(Collider& c) {
    if (!c.rec_) return;
    c.rec_->reshape = true;
    structureDirty_ = true;
}

// A body that is detached and waits for the next sync does not count as dynamic.
bool PhysicsScene::dynamic(const BodyRec& b) const { return b.body && !b.body->isKinematicObject(); }

std::vector<Rigidbody*> PhysicsScene::dynamicBodies() const {
    std::vector<Rigidbody*> out;
    for (auto& b : bodies_)
        if (dynamic(*b)) out.push_back(b->raw);
    return out;
}

int PhysicsScene::bodyCount() const { return static_cast<int>(bodies_.size()); }
int PhysicsScene::colliderCount() const { return static_cast<int>(colliders_.size()); }

// ---- building Bullet objects ----

void PhysicsScene::detachBody(BodyRec& b) {
    worldTouched();
    if (b.body) {
        // Saves the simulated velocities in the component, from where buildBody gives them to the
        // next body, so a rebuild does not stop a moving object.
        if (!b.body->isKinematicObject()) {
            b.raw->velocity_ = toKr(b.body->getLinearVelocity());
            b.raw->angularVelocity_ = toKr(b.body->getAngularVelocity());
        }
        world_->removeRigidBody(b.body.get());
        b.body.reset();
    }
    b.shape.reset();
    // Without a child index, syncPoses leaves the compound alone until the body is built again.
    for (ColliderRec* c : b.solids) c->child = -1;
    b.solids.clear();
    b.triggers.clear();
    b.rebuild = true;
}

void PhysicsScene::removeColliderObject(ColliderRec& c) {
    worldTouched();
    if (c.obj) {
        world_->removeCollisionObject(c.obj.get());
        c.obj.reset();
    }
}

void PhysicsScene::resolveOwners() {
    for (auto& cp : colliders_) {
        ColliderRec& c = *cp;
        BodyRec* want = nullptr;
        // The nearest registered body wins, starting at the collider's own object: a collider on a
        // wheel under a car belongs to the car unless the wheel has a registered body itself.
        for (Transform* t = &c.raw->transform(); t && !want; t = t->parent())
            for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
                if (rb->rec_) {
                    want = rb->rec_;
                    break;
                }
        int layer = c.raw->gameObject().layer;
        bool trig = c.raw->isTrigger();
        if (want == c.owner && !c.reshape && layer == c.layer && trig == c.trigger) continue;
        // Both the old and the new owner have to be rebuilt, as one loses a part and the other
        // gains it.
        if (c.owner) c.owner->rebuild = true;
        if (want) want->rebuild = true;
        removeColliderObject(c);
        c.owner = want;
        c.layer = layer;
        c.trigger = trig;
        c.reshape = true;
    }
    for (auto& b : bodies_) {
        int layer = b->raw->gameObject().layer;
        if (b->body && layer != b->body->getUserIndex2()) b->rebuild = true;
    }
}

void PhysicsScene::buildCollider(ColliderRec& c) {
    if (c.reshape || !c.shape) {
        c.scale = absScale(c.raw->transform().lossyScale());
        c.shape = makeShape(*c.raw, c.scale);
        c.reshape = false;
    }
    if (c.owner && !c.trigger) return;  // a child of the owner's compound
    if (c.obj) return;
    c.obj = std::make_unique<btCollisionObject>();
    c.obj->setCollisionShape(c.shape.get());
    c.obj->setUserIndex(static_cast<int>(RecKind::Collider));
    c.obj->setUserPointer(&c);
    c.obj->setActivationState(DISABLE_DEACTIVATION);
    int flags = c.obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still makes manifolds for such an object but does not push anything apart, so
    // collectPairs can see the touch.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.obj->setCollisionFlags(flags);
    if (c.owner) {
        c.obj->setWorldTransform(btTransform::getIdentity());  // placed with the body
    } else {
        c.obj->setWorldTransform(colliderWorld(*c.raw));
        c.poseHash = chainHash(&c.raw->transform(), nullptr);
    }
    world_->addCollisionObject(c.obj.get());
}

void PhysicsScene::buildBody(BodyRec& b) {
    Rigidbody& rb = *b.raw;
    Transform& bt = rb.transform();
    b.solids.clear();
    b.triggers.clear();
    btTransform bodyWorld = objectWorld(bt);
    btTransform inv = bodyWorld.inverse();
    for (auto& cp : colliders_) {
        ColliderRec& c = *cp;
        if (c.owner != &b) continue;
        // On the body's own object the two rotations are the same, so only the scaled centre
        // remains: centre (0, 1, 0) at scale 2 gives (0, 2, 0).
        if (&c.raw->transform() == &bt)
            c.local = btTransform(btQuaternion::getIdentity(), toBt(scale(bt.lossyScale(), c.raw->center())));
        else
            c.local = inv * colliderWorld(*c.raw);
        // The hash stops short of the body, so it changes when the collider moves relative to the
        // body, not when the body moves.
        c.poseHash = chainHash(&c.raw->transform(), &bt);
        (c.trigger ? b.triggers : b.solids).push_back(&c);
    }
    if (rb.comSet_) {
        b.com = toBt(rb.com_);
    } else {
        // The default centre of mass is the mean of the solids' centres weighted by volume: volume
        // 1 at x = 0 and volume 3 at x = 4 give x = 3. Without any volume it is the object's
        // origin.
        btVector3 sum(0, 0, 0);
        btScalar total = 0;
        for (ColliderRec* c : b.solids) {
            btScalar v = c->raw->volume(c->scale);
            sum += c->local.getOrigin() * v;
            total += v;
        }
        b.com = total > 0 ? sum / total : btVector3(0, 0, 0);
    }
    // Bullet's body origin is the centre of mass, so the parts are shifted back by it.
    btTransform fromCom(btQuaternion::getIdentity(), -b.com);
    btCollisionShape* shape = nullptr;
    if (b.solids.empty()) {
        b.shape = std::make_unique<btSphereShape>(0.05f);  // never collides (pairAllowed)
        shape = b.shape.get();
    } else if (b.solids.size() == 1 && &b.solids[0]->raw->transform() == &bt && !rb.comSet_) {
        // A lone collider on the body's own object is centred on the centre of mass, so
        // Bullet can take its shape as it is and skip the compound's work for every pair.
        b.solids[0]->child = 0;
        shape = b.solids[0]->shape.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
        // Children must go in by the order of b.solids, since childOf and partOf use a hit's child
        // index to look up that list.
        for (size_t i = 0; i < b.solids.size(); ++i) {
            compound->addChildShape(fromCom * b.solids[i]->local, b.solids[i]->shape.get());
            b.solids[i]->child = static_cast<int>(i);
        }
        b.shape = std::move(compound);
        shape = b.shape.get();
    }
    bool kinematic = rb.kinematic_;
    btScalar mass = kinematic ? 0 : rb.mass_;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // The sphere's own inertia would be 0.4 * 0.05^2 = 0.001 times the mass, so a slight
        // torque would spin the body wildly; this is a hundred times more.
        if (b.solids.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
    ci.m_startWorldTransform = bodyWorld * btTransform(btQuaternion::getIdentity(), b.com);
    b.body = std::make_unique<btRigidBody>(ci);
    // Adding the body to the world can already call pairAllowed, which reads the user data, b.body
    // and the kinematic flag, so all of them are set first.
    b.body->setUserIndex(static_cast<int>(RecKind::Body));
    b.body->setUserIndex2(rb.gameObject().layer);
    b.body->setUserPointer(&b);
    b.body->setActivationState(DISABLE_DEACTIVATION);
    if (kinematic) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    world_->addRigidBody(b.body.get());
    // Comes after addRigidBody, which gives the body the world's gravity, and before the
    // velocities, which need the factors set here to clear frozen axes.
    applyParams(b);
    if (!kinematic) {
        b.body->setLinearVelocity(toBt(rb.velocity_) * b.body->getLinearFactor());
        b.body->setAngularVelocity(toBt(rb.angularVelocity_) * b.body->getAngularFactor());
    }
    b.poseHash = chainHash(&bt, nullptr);
    b.builtMass = rb.mass_;
    b.builtKinematic = kinematic;
    b.builtComSet = rb.comSet_;
    b.builtCom = rb.com_;
    b.rebuild = false;
    placeBodyTriggers(b);
}

void PhysicsScene::applyParams(BodyRec& b) {
    b.params = false;
    if (!b.body) return;
    Rigidbody& rb = *b.raw;
    b.body->setDamping(bulletDamping(rb.drag_), bulletDamping(rb.angularDrag_));
    int flags = b.body->getFlags();
    if (rb.gravity_) {
        b.body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(toBt(gravity_));
    } else {
        // The flag stops a later setGravity on the world from reaching this body, but the gravity
        // it already holds stays until it is zeroed.
        b.body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(btVector3(0, 0, 0));
    }
    uint32_t k = rb.constraints_;
    auto keep = [k](uint32_t flag) { return (k & flag) ? btScalar(0) : btScalar(1); };
    b.body->setLinearFactor({keep(kFreezePositionX), keep(kFreezePositionY), keep(kFreezePositionZ)});
    b.body->setAngularFactor({keep(kFreezeRotationX), keep(kFreezeRotationY), keep(kFreezeRotationZ)});
    if (!b.body->isKinematicObject()) {
        // The factors only scale forces and impulses, so velocity already present along a newly
        // frozen axis would carry on without this.
        b.body->setLinearVelocity(b.body->getLinearVelocity() * b.body->getLinearFactor());
        b.body->setAngularVelocity(b.body->getAngularVelocity() * b.body->getAngularFactor());
    }
}

void PhysicsScene::placeBodyTriggers(BodyRec& b) {
    if (b.triggers.empty() || !b.body) return;
    // The body's transform sits at the centre of mass; shifting by -com gives the object's frame,
    // in which c->local is measured.
    btTransform objWorld = b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com);
    for (ColliderRec* c : b.triggers) {
        if (!c->obj) continue;
        c->obj->setWorldTransform(objWorld * c->local);
        world_->updateSingleAabb(c->obj.get());
    }
}

// ---- keeping step with the scene graph ----

void PhysicsScene::sync() {
    worldTouched();
    // The first pass can find a changed scale only in syncPoses, after the shapes are built, so a
    // second one rebuilds them.
    for (int pass = 0; pass < 2; ++pass) {
        if (structureDirty_) {
            resolveOwners();
            // The order matters: marked bodies let go of their shapes, then buildCollider replaces
            // shapes and scales, then buildBody reads both.
            for (auto& b : bodies_)
                if (b->rebuild) detachBody(*b);
            for (auto& c : colliders_)
                if (c->reshape || !c->shape || ((!c->owner || c->trigger) && !c->obj)) buildCollider(*c);
            for (auto& b : bodies_)
                if (b->rebuild) buildBody(*b);
            structureDirty_ = false;
        }
        syncPoses();
        if (!structureDirty_) break;  // a scale change asks for new shapes
    }
    for (auto& b : bodies_)
        if (b->params) applyParams(*b);
}

void PhysicsScene::syncPoses() {
    auto checkScale = [this](ColliderRec& c) {
        if (absScale(c.raw->transform().lossyScale()) == c.scale) return;
        c.reshape = true;
        if (c.owner) c.owner->rebuild = true;
        structureDirty_ = true;
    };
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        if (!b.body) continue;
        Transform& t = b.raw->transform();
        uint64_t h = chainHash(&t, nullptr);
        if (h == b.poseHash) continue;
        b.poseHash = h;
        btTransform target = objectWorld(t) * btTransform(btQuaternion::getIdentity(), b.com);
        if (b.body->isKinematicObject()) {
            // Bullet derives the kinematic velocity from the move at the next step.
            b.body->setWorldTransform(target);
        } else {
            // A dynamic body is teleported and keeps its velocity. Unlike setWorldTransform, this
            // call also updates the world inertia for the new rotation.
            b.body->setCenterOfMassTransform(target);
            b.body->setInterpolationWorldTransform(target);
        }
        world_->updateSingleAabb(b.body.get());
        // A collider's own hash stops at the body, so a scale change on the body or above it is
        // caught here.
        for (ColliderRec* c : b.solids) checkScale(*c);
        for (ColliderRec* c : b.triggers) checkScale(*c);
    }
    for (auto& cp : colliders_) {
        ColliderRec& c = *cp;
        if (!c.shape) continue;
        if (c.owner) {
            if (!c.owner->body) continue;
            Transform& bt = c.owner->raw->transform();
            Transform& ct = c.raw->transform();
            if (&ct == &bt) continue;
            uint64_t h = chainHash(&ct, &bt);
            if (h == c.poseHash) continue;
            c.poseHash = h;
            c.local = objectWorld(bt).inverse() * colliderWorld(*c.raw);
            // A body that uses its lone collider's shape directly has no shape of its own, so
            // there is no child to move.
            if (!c.trigger && c.child >= 0 && c.owner->shape) {
                auto* compound = static_cast<btCompoundShape*>(c.owner->shape.get());
                compound->updateChildTransform(c.child,
                                               btTransform(btQuaternion::getIdentity(), -c.owner->com) * c.local);
                world_->updateSingleAabb(c.owner->body.get());
            }
            checkScale(c);
        } else if (c.obj) {
            uint64_t h = chainHash(&c.raw->transform(), nullptr);
            if (h == c.poseHash) continue;
            c.poseHash = h;
            c.obj->setWorldTransform(colliderWorld(*c.raw));
            world_->updateSingleAabb(c.obj.get());
            checkScale(c);
        }
    }
    // Done for every body, moved or not by its hash: step refreshes the hash after writing a pose
    // back, so the motion of a step does not show in it.
    for (auto& b : bodies_) placeBodyTriggers(*b);
}

void PhysicsScene::step(float dt, std::vector<PhysicsEvent>& events) {
    worldTouched();
    world_->stepSimulation(dt, 0, dt);  // no sub-steps: exactly one step of dt
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        if (!dynamic(b)) continue;
        const btTransform& w = b.body->getWorldTransform();
        Quat rot = toKr(w.getRotation());
        // Takes the turned centre of mass off again: with com (0, 1, 0), no rotation and the
        // Bullet body at height 5, the object is at height 4.
        Vec3 pos = toKr(w.getOrigin() - w.getBasis() * b.com);
        Transform& t = b.raw->transform();
        if (!t.position().bitEqual(pos)) t.setPosition(pos);
        if (!t.rotation().bitEqual(rot)) t.setRotation(rot);
    }
    // Hashes after every write-back: a body's own write must not read as a teleport.
    for (auto& b : bodies_)
        if (dynamic(*b)) b->poseHash = chainHash(&b->raw->transform(), nullptr);
    collectPairs(events);
}

}  // namespace kr
