// Which pairs exist, and the contact diff that turns Bullet's manifolds into begin/end
// and enter/exit events.
#include <algorithm>

#include "platform/backend/bullet/bullet_convert.h"
#include "platform/backend/bullet/physics_scene.h"
#include "platform/core/game_object.h"

namespace kr {

using namespace physics_detail;

namespace {
// Manifold points farther apart than this are Bullet's look-ahead, not a touch.
constexpr btScalar kTouchDistance = 0.005f;
// Enough to describe a face contact; more only costs.
constexpr size_t kMaxPointsPerPair = 8;
}  // namespace

PhysicsScene::Side PhysicsScene::sideOf(const btCollisionObject* o) const {
    Side s;
    if (!o) return s;
    if (o->getUserIndex() == static_cast<int>(RecKind::Body)) {
        s.body = static_cast<BodyRec*>(o->getUserPointer());
        s.layer = o->getUserIndex2();
    } else if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) {
        s.col = static_cast<ColliderRec*>(o->getUserPointer());
        s.body = s.col->owner;
        s.trigger = s.col->trigger;
        s.layer = s.col->layer;
    }
    return s;
}

ColliderRec* PhysicsScene::childOf(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == static_cast<int>(RecKind::Collider)) return static_cast<ColliderRec*>(o->getUserPointer());
    if (o->getUserIndex() != static_cast<int>(RecKind::Body)) return nullptr;
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(b->solids.size())) return b->solids.size() == 1 ? b->solids[0] : nullptr;
    return b->solids[static_cast<size_t>(index)];
}

bool PhysicsScene::pairAllowed(const btCollisionObject* oa, const btCollisionObject* ob) const {
    Side a = sideOf(oa), b = sideOf(ob);
    if (!a.body && !a.col) return false;
    if (!b.body && !b.col) return false;
    if (a.body && a.body == b.body) return false;  // parts of one body
    if (!a.body && !b.body) return false;          // static against static
    if (!a.col && !a.body->hasSolids()) return false;  // a body with no solid shape
    if (!b.col && !b.body->hasSolids()) return false;
    if (!(layerMasks_[static_cast<size_t>(a.layer & 31)] & (1u << (b.layer & 31)))) return false;
    if (!a.trigger && !b.trigger && !(a.body && dynamic(*a.body)) && !(b.body && dynamic(*b.body))) return false;
    return true;
}

void PhysicsScene::endPairsOf(uint64_t serial) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == serial || it->first.b == serial) {
            PhysicsEvent e;
            e.begin = false;
            e.trigger = it->second.trigger;
            e.a = it->second.a;
            e.b = it->second.b;
            pendingEnds_.push_back(std::move(e));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsScene::collectPairs(std::vector<PhysicsEvent>& events) {
    struct Now {
        ColliderRec* a = nullptr;
        ColliderRec* b = nullptr;
        std::vector<ContactPoint> points;
    };
    std::map<PairKey, Now> now;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int pts = m->getNumContacts();
        if (pts == 0) continue;
        for (int k = 0; k < pts; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            ColliderRec* c0 = childOf(m->getBody0(), p.m_index0);
            ColliderRec* c1 = childOf(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet filters bodies as a whole; a body's parts keep their own layers.
            if (!(layerMasks_[static_cast<size_t>(c0->layer & 31)] & (1u << (c1->layer & 31)))) continue;
            // Seen from side a: the normal points from b towards a. Bullet's normal on B
            // points towards A.
            btVector3 normal = p.m_normalWorldOnB;
            ColliderRec* a = c0;
            ColliderRec* b = c1;
            if (c1->serial < c0->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            Now& e = now[{a->serial, b->serial}];
            e.a = a;
            e.b = b;
            if (e.points.size() < kMaxPointsPerPair) {
                ContactPoint cp;
                cp.point = toKr((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                cp.normal = toKr(normal);
                cp.separation = p.getDistance();
                e.points.push_back(cp);
            }
        }
    }

    auto velocityOf = [](ColliderRec* c) {
        return c->owner && c->owner->body ? toKr(c->owner->body->getLinearVelocity()) : Vec3{};
    };
    std::vector<PhysicsEvent> begins;
    std::vector<PhysicsEvent> ends = std::move(pendingEnds_);
    pendingEnds_.clear();
    auto endOf = [](const PairState& s) {
        PhysicsEvent e;
        e.trigger = s.trigger;
        e.a = s.a;
        e.b = s.b;
        return e;
    };
    auto beginOf = [&](Now& x, bool trigger) {
        PhysicsEvent e;
        e.begin = true;
        e.trigger = trigger;
        e.a = x.a->col;
        e.b = x.b->col;
        if (!trigger) e.points = std::move(x.points);
        e.relativeVelocity = velocityOf(x.b) - velocityOf(x.a);
        return e;
    };
    // Merge the two ordered maps: what is only old ends, what is only new begins.
    auto old = pairs_.begin();
    auto cur = now.begin();
    while (old != pairs_.end() || cur != now.end()) {
        if (cur == now.end() || (old != pairs_.end() && old->first < cur->first)) {
            ends.push_back(endOf(old->second));
            old = pairs_.erase(old);
            continue;
        }
        bool trigger = cur->second.a->trigger || cur->second.b->trigger;
        if (old == pairs_.end() || cur->first < old->first) {
            pairs_.emplace_hint(old, cur->first, PairState{cur->second.a->col, cur->second.b->col, trigger});
            begins.push_back(beginOf(cur->second, trigger));
            ++cur;
            continue;
        }
        if (old->second.trigger != trigger) {  // the trigger flag flipped while touching
            ends.push_back(endOf(old->second));
            old->second.trigger = trigger;
            begins.push_back(beginOf(cur->second, trigger));
        }
        ++old;
        ++cur;
    }
    for (auto& e : ends) events.push_back(std::move(e));
    for (auto& e : begins) events.push_back(std::move(e));
}

}  // namespace kr
