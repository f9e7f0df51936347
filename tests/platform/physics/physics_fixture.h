#pragma once
// Shared set-up of the physics tests: an engine with a physics world, object builders
// and a component that records the events it receives.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/harness.h"

namespace kr::test {

// Records contact and trigger events as "<kind>:<other object name>".
class EventLog : public Component {
    KR_COMPONENT(EventLog)
public:
    std::vector<std::string> events;
    std::vector<Collision> begins;  // contact begins, pointers valid only in the callback
    std::vector<ContactPoint> firstPoints;
    void onContactBegin(const Collision& c) override {
        events.push_back("begin:" + (c.gameObject ? c.gameObject->name() : std::string("?")));
        if (firstPoints.empty()) firstPoints = c.contacts;
        begins.push_back(c);
    }
    void onContactEnd(const Collision& c) override {
        events.push_back("end:" + (c.gameObject ? c.gameObject->name() : std::string("?")));
    }
    void onTriggerEnter(Collider& c) override { events.push_back("enter:" + c.gameObject().name()); }
    void onTriggerExit(Collider& c) override { events.push_back("exit:" + c.gameObject().name()); }
    int count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        phys_ = &eng().addModule(std::make_unique<PhysicsWorld>());
    }
    PhysicsWorld& phys() { return *phys_; }

    GameObject* box(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1}, GameObject* parent = nullptr) {
        GameObject* go = world().create(name, parent);
        if (parent)
            go->transform().setLocalPosition(pos);
        else
            go->transform().setPosition(pos);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }
    Rigidbody* body(GameObject* go, bool kinematic = false, bool gravity = false) {
        auto* rb = go->addComponent<Rigidbody>();
        rb->setKinematic(kinematic);
        rb->setUseGravity(gravity);
        return rb;
    }
    // Physics steps, not frames: runs frames until `n` more steps have passed.
    void steps(int n) {
        int done = 0;
        while (done < n) {
            frames(1);
            done += eng().lastPhysicsSteps();
        }
    }

    PhysicsWorld* phys_ = nullptr;
};

}  // namespace kr::test
