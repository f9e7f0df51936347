#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace kr::test {
namespace {

using ContactsTest = PhysicsTest;

// The blow of the endless rider: the probe is armed (body and collider) while the blow
// plays, touches the rival once, and is disarmed again.
TEST_F(ContactsTest, PunchProbeGainsBodyTouchesRivalOnceAndEndsWhenDisarmed) {
    GameObject* rival = box("rival", {0, 0, 0});
    body(rival, /*kinematic=*/true);
    auto* rivalLog = rival->addComponent<EventLog>();
    GameObject* probe = box("raycastpunch", {0.7f, 0, 0}, {0.5f, 0.5f, 0.5f});
    probe->setTag("PlayerAttack");
    auto* probeCol = probe->getComponent<BoxCollider>();
    probeCol->setEnabled(false);
    auto* probeLog = probe->addComponent<EventLog>();
    steps(5);
    EXPECT_TRUE(rivalLog->events.empty());

    // Arm: a weightless body frozen on every axis, as the rider moves it by translation.
    Rigidbody* rb = body(probe);
    rb->setConstraints(kFreezeAll);
    probeCol->setEnabled(true);
    steps(10);
    EXPECT_EQ(rivalLog->events, (std::vector<std::string>{"begin:raycastpunch"}));
    EXPECT_EQ(probeLog->events, (std::vector<std::string>{"begin:rival"}));
    ASSERT_FALSE(probeLog->firstPoints.empty());
    for (const ContactPoint& p : probeLog->firstPoints) {
        EXPECT_NEAR(p.point.x, 0.475f, 0.03f);  // in the overlap of the rival (to 0.5) and the probe (from 0.45)
        EXPECT_GT(p.normal.x, 0.99f);           // from the rival towards the probe
        EXPECT_EQ(p.thisCollider, probeCol);
        EXPECT_EQ(p.otherCollider, rival->getComponent<BoxCollider>());
    }
    EXPECT_LT(rivalLog->firstPoints.front().normal.x, -0.99f);   // the rival's view is mirrored
    EXPECT_EQ(probe->transform().position(), Vec3(0.7f, 0, 0));  // frozen: the touch did not push it

    // Disarm: collider off and body removed.
    probeCol->setEnabled(false);
    world().destroy(rb);
    steps(10);
    EXPECT_EQ(rivalLog->events, (std::vector<std::string>{"begin:raycastpunch", "end:raycastpunch"}));
    EXPECT_EQ(probeLog->events, (std::vector<std::string>{"begin:rival", "end:rival"}));
}

// Which pairs report contacts: at least one side must be a dynamic body.
struct PairCase {
    const char* name;
    int a, b;  // 0 static, 1 kinematic, 2 dynamic
    bool reports;
};

class ContactPairs : public ContactsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairs, ReportOnlyWithADynamicSide) {
    const PairCase& pc = GetParam();
    GameObject* a = box("a", {0, 0, 0});
    GameObject* b = box("b", {0.95f, 0, 0});
    if (pc.a) body(a, pc.a == 1)->setConstraints(kFreezeAll);
    if (pc.b) body(b, pc.b == 1)->setConstraints(kFreezeAll);
    auto* la = a->addComponent<EventLog>();
    auto* lb = b->addComponent<EventLog>();
    steps(3);
    EXPECT_EQ(la->count("begin:b"), pc.reports ? 1 : 0) << pc.name;
    EXPECT_EQ(lb->count("begin:a"), pc.reports ? 1 : 0) << pc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactPairs,
    ::testing::Values(PairCase{"static-dynamic", 0, 2, true}, PairCase{"kinematic-dynamic", 1, 2, true},
                      PairCase{"dynamic-dynamic", 2, 2, true}, PairCase{"static-kinematic", 0, 1, false},
                      PairCase{"kinematic-kinematic", 1, 1, false}, PairCase{"static-static", 0, 0, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::erase(n, '-');
        return n;
    });

TEST_F(ContactsTest, ContactReachesTheBodyObjectAndLayersCanSeparate) {
    GameObject* bike = world().create("bike");
    body(bike)->setConstraints(kFreezeAll);
    auto* bikeLog = bike->addComponent<EventLog>();
    GameObject* tail = box("backPoint", {0, 0, -1}, {1, 1, 1}, bike);
    auto* tailLog = tail->addComponent<EventLog>();
    GameObject* wall = box("wall", {0, 0, -1.9f});
    wall->layer = 5;
    steps(2);
    EXPECT_EQ(tailLog->count("begin:wall"), 1);
    EXPECT_EQ(bikeLog->count("begin:wall"), 1);
    ASSERT_EQ(bikeLog->begins.size(), 1u);

    // With the layers apart the pair ends and does not come back.
    phys().setLayerCollision(0, 5, false);
    steps(3);
    EXPECT_EQ(tailLog->count("end:wall"), 1);
    EXPECT_EQ(tailLog->count("begin:wall"), 1);
}

// Triggers report when either side has a body (kinematic or not): the rider moved by
// translation through a static volume, and a moving trigger on a body past a static wall.
struct TriggerCase {
    const char* name;
    bool moverHasBody, moverKinematic, moverIsTrigger, volumeIsTrigger;
    bool reports;
};

class TriggerPairs : public ContactsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerPairs, MovingObjectEntersAndLeavesOnce) {
    const TriggerCase& tc = GetParam();
    GameObject* volume = box("lapComplete", {0, 0, 5}, {4, 4, 1});
    volume->getComponent<BoxCollider>()->setTrigger(tc.volumeIsTrigger);
    auto* volumeLog = volume->addComponent<EventLog>();
    GameObject* mover = box("Player", {0, 0, 0});
    mover->getComponent<BoxCollider>()->setTrigger(tc.moverIsTrigger);
    if (tc.moverHasBody) body(mover, tc.moverKinematic)->setConstraints(tc.moverKinematic ? kFreezeNone : kFreezeAll);
    auto* moverLog = mover->addComponent<EventLog>();
    for (int i = 0; i < 120; ++i) {  // 10 m at 5 m/s, per frame, through the 1 m volume
        mover->transform().translate({0, 0, 5.0f / 60.0f});
        frames(1);
    }
    int n = tc.reports ? 1 : 0;
    const std::vector<std::string> expected =
        tc.reports ? std::vector<std::string>{"enter:lapComplete", "exit:lapComplete"} : std::vector<std::string>{};
    EXPECT_EQ(moverLog->events, expected) << tc.name;
    EXPECT_EQ(volumeLog->count("enter:Player"), n) << tc.name;
    EXPECT_EQ(volumeLog->count("exit:Player"), n) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairs,
    ::testing::Values(TriggerCase{"KinematicBodyThroughStaticTrigger", true, true, false, true, true},
                      TriggerCase{"FrozenBodyThroughStaticTrigger", true, false, false, true, true},
                      TriggerCase{"TriggerOnBodyPastStaticCollider", true, true, true, false, true},
                      TriggerCase{"TriggerOnBodyThroughStaticTrigger", true, true, true, true, true},
                      TriggerCase{"FrozenTriggerOnBodyThroughStaticTrigger", true, false, true, true, true},
                      TriggerCase{"StaticColliderThroughStaticTrigger", false, false, false, true, false},
                      TriggerCase{"StaticTriggerThroughStaticTrigger", false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroying the other side mid-contact: the survivor hears the end (or exit) once, in
// the frame of the destroy, naming what left; nothing reads the freed objects (ASan).
struct DestroyCase {
    const char* name;
    bool trigger;  // the survivor is a trigger volume
    enum { Object, ColliderOnly, BodyParent } what;
};

class DestroyMidContact : public ContactsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyMidContact, SurvivorHearsTheEndOnceNamingWhatLeft) {
    const DestroyCase& dc = GetParam();
    GameObject* ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground->getComponent<BoxCollider>()->setTrigger(dc.trigger);
    auto* groundLog = ground->addComponent<EventLog>();
    GameObject* top = world().create("bike");
    GameObject* part = dc.what == DestroyCase::BodyParent ? box("tail", {0, 0.45f, 0}, {1, 1, 1}, top) : nullptr;
    if (!part) {
        top->transform().setPosition({0, 0.45f, 0});
        top->addComponent<BoxCollider>();
        part = top;
    }
    body(top)->setConstraints(kFreezeAll);
    auto* partLog = part->addComponent<EventLog>();
    steps(3);
    const std::string begin = std::string(dc.trigger ? "enter:" : "begin:") + part->name();
    const std::string end = std::string(dc.trigger ? "exit:" : "end:") + part->name();
    ASSERT_EQ(groundLog->events, (std::vector<std::string>{begin})) << dc.name;

    if (dc.what == DestroyCase::ColliderOnly)
        world().destroy(part->getComponent<BoxCollider>());
    else
        world().destroy(top);
    frames(1);
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{begin, end})) << dc.name;
    if (dc.what == DestroyCase::ColliderOnly) {  // the object stays and hears its side too
        EXPECT_EQ(partLog->count(dc.trigger ? "exit:ground" : "end:ground"), 1) << dc.name;
    }
    steps(3);
    EXPECT_EQ(groundLog->events.size(), 2u) << dc.name;
    EXPECT_EQ(phys().colliderCount(), 1) << dc.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyMidContact,
                         ::testing::Values(DestroyCase{"ContactObject", false, DestroyCase::Object},
                                           DestroyCase{"ContactCollider", false, DestroyCase::ColliderOnly},
                                           DestroyCase{"ContactBodyParent", false, DestroyCase::BodyParent},
                                           DestroyCase{"TriggerObject", true, DestroyCase::Object},
                                           DestroyCase{"TriggerCollider", true, DestroyCase::ColliderOnly},
                                           DestroyCase{"TriggerBodyParent", true, DestroyCase::BodyParent}),
                         [](const auto& info) { return std::string(info.param.name); });

// An end goes where the begin went: to the body's object as well as the collider's, also
// when the pair ends because the collider or the body left.
struct EndCase {
    const char* name;
    enum { LayersApart, ColliderDisabled, BodyRemoved } how;
};

class EndReachesBothSides : public ContactsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndReachesBothSides, BodyObjectAndColliderObjectHearTheEnd) {
    const EndCase& ec = GetParam();
    GameObject* bike = world().create("bike");
    Rigidbody* rb = body(bike);
    rb->setConstraints(kFreezeAll);
    auto* bikeLog = bike->addComponent<EventLog>();
    GameObject* tail = box("backPoint", {0, 0, -1}, {1, 1, 1}, bike);
    auto* tailLog = tail->addComponent<EventLog>();
    GameObject* wall = box("wall", {0, 0, -1.9f});
    wall->layer = 5;
    auto* wallLog = wall->addComponent<EventLog>();
    steps(2);
    EXPECT_EQ(tailLog->events, (std::vector<std::string>{"begin:wall"})) << ec.name;
    EXPECT_EQ(bikeLog->events, (std::vector<std::string>{"begin:wall"})) << ec.name;
    ASSERT_EQ(bikeLog->begins.size(), 1u);

    switch (ec.how) {
        case EndCase::LayersApart:
            phys().setLayerCollision(0, 5, false);
            break;
        case EndCase::ColliderDisabled:
            tail->getComponent<BoxCollider>()->setEnabled(false);
            break;
        case EndCase::BodyRemoved:
            world().destroy(rb);
            break;
    }
    steps(3);
    const std::vector<std::string> both{"begin:wall", "end:wall"};
    EXPECT_EQ(tailLog->events, both) << ec.name;
    EXPECT_EQ(bikeLog->events, both) << ec.name;
    EXPECT_EQ(wallLog->events, (std::vector<std::string>{"begin:backPoint", "end:backPoint"})) << ec.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndReachesBothSides,
                         ::testing::Values(EndCase{"LayersApart", EndCase::LayersApart},
                                           EndCase{"ColliderDisabled", EndCase::ColliderDisabled},
                                           EndCase{"BodyRemoved", EndCase::BodyRemoved}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
