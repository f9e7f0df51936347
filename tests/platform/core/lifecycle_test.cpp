/*
 * Follows objects and components through creation, activation, stepping, lookup, copying and
 * destruction. Probe components write their hooks to the shared hookLog(), and the tests advance
 * the engine with frames() and compare that log or the probes' counters. Some effects are
 * immediate, such as waking on activation, while others wait for the frame to run, such as
 * destruction and scene changes; the checks placed before and after frames() pin down which is
 * which.
 */
#include <gtest/gtest.h>

#include "probe_component.h"
#include "support/harness.h"

namespace kr::test {
namespace {

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a static that outlives a test, so entries of the previous one have to go.
        hookLog().clear();
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstSteps) {
    GameObject* go = world().create("a");
    auto* p = go->addComponent<Probe>();
    p->label = "a";
    // The entries carry the default label "p" because both hooks ran inside addComponent, before
    // the label was assigned.
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"p.awake", "p.enable"}));  // awake at once outside a build
    hookLog().clear();
    frames(1);
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"a.start", "a.frame"}));  // 1/60 s: no physics step yet
    // Two frames make 2/60 = 0.033 s, enough for the first 0.02 s step. Probe logs just its first
    // frame step, so "a.fixed" is the last entry.
    frames(1);
    EXPECT_EQ(hookLog().back(), "a.fixed");
    // The same time::deltaTime() gives the step length inside fixedStep and the frame length
    // inside frameStep.
    EXPECT_FLOAT_EQ(p->lastFixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p->lastFrameDelta, 1.0f / 60);
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilFieldsAreSet) {
    // Until endBuild the new component stays asleep, which leaves time to fill in fields that
    // awake reads.
    world().beginBuild();
    GameObject* go = world().create("a");
    auto* p = go->addComponent<Probe>();
    EXPECT_TRUE(hookLog().empty());
    p->label = "set";
    world().endBuild();
    EXPECT_EQ(hookLog().front(), "set.awake");
}

// Adds a Probe from inside a frame step, once: the handle is null until the first spawn and stops
// later ones.
class Spawner : public Component {
    KR_COMPONENT(Spawner)
public:
    Ref<Probe> spawned;
    void frameStep() override {
        if (!spawned) {
            spawned = world_().create("late")->addComponent<Probe>();
            spawned->label = "late";
        }
    }
    static World& world_() { return engine().world(); }
};
KR_REGISTER_CLASS(Spawner) {}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNext) {
    world().create("s")->addComponent<Spawner>();
    frames(1);
    auto* late = world().find("late")->getComponent<Probe>();
    // The object exists after the frame that made it, but start and the first frame step both wait
    // for the next one.
    EXPECT_FALSE(late->started());
    EXPECT_EQ(late->frames, 0);
    frames(1);
    EXPECT_TRUE(late->started());
    EXPECT_EQ(late->frames, 1);
}

TEST_F(LifecycleTest, DisabledAndInactiveAreNotSteppedButAwakeWhenActivated) {
    GameObject* a = world().create("a");
    auto* pa = a->addComponent<Probe>();
    GameObject* b = world().create("b");
    // Deactivated before the component is added, so that awake is held back; a's probe, by
    // contrast, wakes first and is then disabled.
    b->setActive(false);
    auto* pb = b->addComponent<Probe>();
    pb->label = "b";
    pa->setEnabled(false);
    frames(3);
    EXPECT_EQ(pa->frames, 0);
    EXPECT_EQ(pb->frames, 0);
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "b.awake"), 0);  // inactive: not awake yet
    b->setActive(true);
    // Activation wakes the component within the call, without waiting for a frame.
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "b.awake"), 1);
    frames(1);
    EXPECT_EQ(pb->frames, 1);
    b->setActive(false);
    EXPECT_EQ(hookLog().back(), "b.disable");
}

TEST_F(LifecycleTest, FindingByNameTagAndType) {
    GameObject* a = world().create("Player");
    a->setTag("Player");
    GameObject* b = world().create("rival");
    b->setTag("Opponent");
    GameObject* c = world().create("rival2", b);
    c->setTag("Opponent");
    c->addComponent<Probe>();
    GameObject* hidden = world().create("ghost");
    hidden->setActive(false);
    hidden->addComponent<Probe>();
    EXPECT_EQ(world().find("Player"), a);
    EXPECT_EQ(world().find("ghost"), nullptr);          // active objects only
    EXPECT_NE(hidden->getComponent<Probe>(), nullptr);  // components of inactive objects still found
    // Both b and its child carry the tag; the single lookup gives b, the one created first.
    EXPECT_EQ(world().findWithTag("Opponent"), b);
    EXPECT_EQ(world().findAllWithTag("Opponent").size(), 2u);
    // b has no Probe of its own, so the search goes down to its child.
    EXPECT_EQ(b->getComponentInChildren<Probe>(), c->getComponent<Probe>());
    // The upward search begins with the object itself.
    EXPECT_EQ(c->getComponentInParent<Probe>(), c->getComponent<Probe>());
    EXPECT_EQ(world().findObjectsOfType<Probe>().size(), 1u);
    // Passing true adds the probe on the inactive "ghost" to the one on c.
    EXPECT_EQ(world().findObjectsOfType<Probe>(true).size(), 2u);
    // Lookup by class name stays on the object itself: the Probe on b's child does not count.
    EXPECT_EQ(b->getComponentByClassName("Probe"), nullptr);
    EXPECT_NE(c->getComponentByClassName("Probe"), nullptr);
}

TEST_F(LifecycleTest, HandlesReadNullAfterDeferredDestroyAndSceneChange) {
    GameObject* a = world().create("a");
    GameObject* child = world().create("child", a);
    auto* p = child->addComponent<Probe>();
    Ref<GameObject> ra(a), rc(child);
    Ref<Probe> rp(p);
    world().destroy(a);
    EXPECT_TRUE(ra);  // deferred: still there for the rest of the frame
    // Destroying the parent takes the child and its component along, so all three handles read
    // null.
    frames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    EXPECT_EQ(rp.get(), nullptr);
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "p.destroy"), 1);

    eng().scenes().setBuildList(
        {{"one", [](Engine& e) { e.world().create("x"); }, {}}, {"two", [](Engine& e) { e.world().create("y"); }, {}}});
    // loadNow builds the scene within the call, while load below waits for the frame to run.
    eng().scenes().loadNow(0);
    Ref<GameObject> rx(world().find("x"));
    // Checked first, so that a null handle later means the object went away and not that it was
    // never found.
    ASSERT_TRUE(rx);
    eng().scenes().load("two");
    frames(1);
    EXPECT_FALSE(rx);
    EXPECT_NE(world().find("y"), nullptr);
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsGameTime) {
    Ref<GameObject> r(world().create("pop"));
    world().destroy(r.get(), 0.5f);
    eng().clock().setTimeScale(0);
    // Two seconds of real time, four times the delay, must not use up any of it.
    frames(120);
    EXPECT_TRUE(r);  // game time frozen
    eng().clock().setTimeScale(1);
    // The delay is 0.5 s, or 30 frames. After 29 frames (0.483 s) the object remains; two more
    // reach 0.517 s, which leaves a frame of slack for rounding.
    frames(29);
    EXPECT_TRUE(r);
    frames(2);
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DereferencingANullHandleAborts) {
    Ref<GameObject> r;
    // The abort happens in a child process, so the test program itself goes on.
    EXPECT_DEATH((void)r->name(), "null or stale handle");
}

TEST_F(LifecycleTest, TemplateCopiesAreNamedRemappedAndFollowTemplateChanges) {
    GameObject* shared = world().create("scene object");
    GameObject* tpl = world().createTemplate("scorePop");
    GameObject* part = world().create("text", tpl);
    // The template's probe points at its child "text", whose own probe points at an object
    // outside. A copy must swap the first kind of reference for its own parts and leave the second
    // alone, or copies would act on the template.
    auto* tp = tpl->addComponent<Probe>();
    tp->label = "+50";
    tp->buddy = part;  // inside the template: remapped
    tp->buddyProbe = part->addComponent<Probe>();
    tp->buddyProbe->buddy = shared;  // outside: kept
    frames(2);
    EXPECT_EQ(tp->frames, 0);  // templates get no hooks
    EXPECT_EQ(world().find("scorePop"), nullptr);

    GameObject* a = world().instantiate(*tpl, {1, 2, 3}, Quat::identity());
    tp->label = "+200";  // later copies see the change
    GameObject* b = world().instantiate(*tpl, {0, 0, 0}, Quat::identity());
    EXPECT_EQ(a->name(), "scorePop(Clone)");
    EXPECT_EQ(a->transform().find("text")->gameObject().name(), "text");  // only the root is renamed
    auto* pa = a->getComponent<Probe>();
    // The first copy took the label as it was when made; changing the template afterwards does not
    // reach it.
    EXPECT_EQ(pa->label, "+50");
    EXPECT_EQ(b->getComponent<Probe>()->label, "+200");
    EXPECT_EQ(pa->buddy.get(), &a->transform().find("text")->gameObject());
    EXPECT_EQ(pa->buddyProbe.get(), a->transform().find("text")->gameObject().getComponent<Probe>());
    EXPECT_EQ(pa->buddyProbe->buddy.get(), shared);
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 3}));
    // A copy wakes already named and placed: wake hooks that seed from their name or
    // read their position must see the copy's.
    EXPECT_EQ(pa->awakeName, "scorePop(Clone)");
    EXPECT_EQ(pa->awakePosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(world().find("scorePop(Clone)"), a);
    frames(1);
    EXPECT_EQ(pa->frames, 1);
}

TEST_F(LifecycleTest, ClassWideValuesResetToDefaultsAndFieldsReadByName) {
    // Both values differ from the initialisers in Probe (7 and "Idle"), so the reset is visible.
    Probe::sharedCount = 99;
    Probe::sharedMode = "GameOver";
    ClassRegistry::instance().resetAll();
    EXPECT_EQ(Probe::sharedCount, 7);
    EXPECT_EQ(Probe::sharedMode, "Idle");
    const ClassInfo* info = ClassRegistry::instance().find("Probe");
    ASSERT_NE(info, nullptr);
    const FieldInfo* f = info->findField("sharedCount");
    ASSERT_NE(f, nullptr);
    // Class-wide fields belong to no object, hence the null. The integer takes 3.0 but refuses 3.5
    // and text, and set() reports the refusal by returning false.
    EXPECT_TRUE(f->set(nullptr, Value(3.0f)));  // whole numbers convert
    EXPECT_EQ(Probe::sharedCount, 3);
    EXPECT_FALSE(f->set(nullptr, Value(3.5f)));
    EXPECT_FALSE(f->set(nullptr, Value(std::string("x"))));
    GameObject* go = world().create("holder");
    auto* p = go->addComponent<Probe>();
    world().create("target");
    // A reference field is written and read as an object name. The name has to match an object in
    // the world, so "nobody" is refused.
    EXPECT_TRUE(info->findField("buddy")->set(p, Value(std::string("target"))));
    EXPECT_EQ(std::get<std::string>(info->findField("buddy")->get(p)), "target");
    EXPECT_FALSE(info->findField("buddy")->set(p, Value(std::string("nobody"))));
}

}  // namespace
}  // namespace kr::test
