// The world's hook passes and type lookups keep lists between frames (per hook, per
// type) while the structure stands still. These tests pin down that the lists change
// nothing a walk over the objects would do: order, the moment flags are read, what
// activation and destruction do between structure changes, and that no freed component
// is ever reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "probe_component.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// A stem and a number, appended (GCC 12 at -O3 warns falsely about operator+ on a literal).
std::string numbered(const char* stem, int i) {
    std::string s = stem;
    s += std::to_string(i);
    return s;
}

// Logs its frame step and runs an optional action there.
class Stepper : public Component {
    KR_COMPONENT(Stepper)
public:
    std::string label;
    std::function<void()> action;
    void frameStep() override {
        hookLog().push_back(label);
        if (action) action();
    }
};
KR_REGISTER_CLASS(Stepper) {}

// Only a late step: never visited by the frame-step pass.
class LateOnly : public Component {
    KR_COMPONENT(LateOnly)
public:
    void lateFrameStep() override { hookLog().push_back("late"); }
};
KR_REGISTER_CLASS(LateOnly) {}

class NoHooks : public Component {
    KR_COMPONENT(NoHooks)
};
KR_REGISTER_CLASS(NoHooks) {}

// Inherits its parent's frame step and adds a GUI pass.
class DerivedStepper : public Stepper {
    KR_COMPONENT(DerivedStepper)
public:
    void onGui() override {}
};
KR_REGISTER_CLASS(DerivedStepper) {}

// Looks every probe up as it is destroyed (a destroy hook that fills the type list).
class LooksUpOnDestroy : public Component {
    KR_COMPONENT(LooksUpOnDestroy)
public:
    static inline std::vector<size_t> seen;  // probes found by each destroy hook
    void onDestroy() override { seen.push_back(engine().world().findObjectsOfType<Probe>(true).size()); }
};
KR_REGISTER_CLASS(LooksUpOnDestroy) {}

class WorldPassesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hookLog().clear();
    }
    Stepper* stepper(GameObject* go, const std::string& label) {
        auto* s = go->addComponent<Stepper>();
        s->label = label;
        return s;
    }
    std::vector<std::string> frameLog() {
        hookLog().clear();
        frames(1);
        std::vector<std::string> out = hookLog();
        std::erase(out, "late");
        return out;
    }
};

TEST_F(WorldPassesTest, ClassesDeclareTheHooksTheyOverride) {
    auto on = [](const Component& c, Hook h) { return (c.declaredHooks() & static_cast<uint8_t>(h)) != 0; };
    GameObject* go = world().create("a");
    Component* s = go->addComponent<Stepper>();
    Component* late = go->addComponent<LateOnly>();
    Component* none = go->addComponent<NoHooks>();
    Component* derived = go->addComponent<DerivedStepper>();
    Component* probe = go->addComponent<Probe>();
    EXPECT_EQ(none->declaredHooks(), 0);
    EXPECT_TRUE(on(*s, Hook::FrameStep));
    EXPECT_FALSE(on(*s, Hook::FixedStep) || on(*s, Hook::LateFrameStep) || on(*s, Hook::Gui));
    EXPECT_EQ(late->declaredHooks(), static_cast<uint8_t>(Hook::LateFrameStep));
    EXPECT_TRUE(on(*derived, Hook::FrameStep)) << "an override inherited from a base class counts";
    EXPECT_TRUE(on(*derived, Hook::Gui));
    EXPECT_TRUE(on(*probe, Hook::FixedStep) && on(*probe, Hook::FrameStep));
}

TEST_F(WorldPassesTest, PassKeepsCreationOrderAndReadsFlagsWhenEachComponentIsReached) {
    GameObject* a = world().create("a");
    GameObject* b = world().create("b");
    GameObject* c = world().create("c");
    a->addComponent<LateOnly>();
    Stepper* a1 = stepper(a, "a1");
    a->addComponent<NoHooks>();
    stepper(a, "a2");
    Stepper* b1 = stepper(b, "b1");
    Stepper* c1 = stepper(c, "c1");
    GameObject* d = world().create("d", c);
    stepper(d, "d1");
    frames(1);                                  // everything starts
    a1->action = [a] { a->setActive(false); };  // its object goes dark mid-pass

    // The object's activity was read before its first component ran: a2 still steps.
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "a2", "b1", "c1", "d1"}));
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"b1", "c1", "d1"}));

    // Switched off by an earlier component of the same pass: skipped in that pass.
    b1->action = [c1] { c1->setEnabled(false); };
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"b1", "d1"}));
    // A parent switched off mid-pass takes its child out of the same pass.
    b1->action = [c] { c->setActive(false); };
    c1->setEnabled(true);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"b1"}));

    // Back on, with no object or component made in between: found again.
    b1->action = nullptr;
    a->setActive(true);
    c->setActive(true);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "a2", "b1", "c1", "d1"}));
}

// Switching a component keeps the passes' lists (they hold components on or off) but
// still moves the structure version, which the UI's caches of what is shown compare.
TEST_F(WorldPassesTest, SwitchingAComponentMovesTheVersionAndThePassFollowsIt) {
    GameObject* a = world().create("a");
    Stepper* a1 = stepper(a, "a1");
    Stepper* a2 = stepper(a, "a2");
    frames(1);
    struct Case {
        Stepper* which;
        bool on;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{a1, false, {"a2"}}, Case{a2, false, {}}, Case{a1, true, {"a1"}}, Case{a2, true, {"a1", "a2"}}}) {
        const uint64_t before = world().structureVersion();
        c.which->setEnabled(c.on);
        EXPECT_NE(world().structureVersion(), before) << c.which->label << " " << c.on;
        EXPECT_EQ(frameLog(), c.log) << c.which->label << " " << c.on;
    }
    const uint64_t before = world().structureVersion();
    a1->setEnabled(true);  // already on: nothing changes
    EXPECT_EQ(world().structureVersion(), before);
}

TEST_F(WorldPassesTest, ObjectsMadeDuringAPassWaitAndDestroyedOnesLeaveTheList) {
    GameObject* a = world().create("a");
    GameObject* b = world().create("b");
    Stepper* a1 = stepper(a, "a1");
    stepper(b, "b1");
    frames(1);
    int made = 0;
    a1->action = [this, &made] {
        if (made++ == 0) stepper(world().create("late"), "late1");  // after b: not in this pass, not started
    };
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "b1", "late1"}));
    world().destroy(b);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "b1", "late1"})) << "destroyed at the end of the frame";
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"a1", "late1"}));
    world().destroy(a1);
    frames(1);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"late1"}));
}

TEST_F(WorldPassesTest, TypeLookupFollowsActivityAndDestructionBetweenStructureChanges) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(world().create(numbered("o", i)));
        objs.back()->addComponent<Probe>()->label = numbered("p", i);
    }
    auto labels = [this](bool inactiveToo) {
        std::string s;
        for (Probe* p : world().findObjectsOfType<Probe>(inactiveToo)) s += p->label;
        return s;
    };
    EXPECT_EQ(labels(false), "p0p1p2p3");
    objs[1]->setActive(false);  // no structure change: the kept list is read again
    EXPECT_EQ(labels(false), "p0p2p3");
    EXPECT_EQ(labels(true), "p0p1p2p3");
    world().destroy(objs[2]);  // requested: not found from now on, freed at the frame's end
    EXPECT_EQ(labels(true), "p0p1p3");
    frames(1);
    EXPECT_EQ(labels(true), "p0p1p3");
    world().destroy(objs[3]->getComponent<Probe>());
    objs[0]->addComponent<Probe>()->label = "q0";  // a second probe on the first object
    frames(1);
    objs[1]->setActive(true);
    EXPECT_EQ(labels(false), "p0q0p1");
    EXPECT_EQ(world().findObjectOfType<Probe>()->label, "p0");
}

TEST_F(WorldPassesTest, TypeAndHookListsFollowTheirOwnComponentsWhileOthersComeAndGo) {
    // A type's list is kept while only other types come and go, a hook's while only
    // components without that hook do; each step below changes what a walk finds for
    // Stepper (derived classes count) or only other components, and the lookup and the
    // frame-step pass must read as the walk in creation order every time (ASan checks
    // the reads).
    GameObject* a = world().create("a");
    GameObject* b = world().create("b");
    stepper(a, "A");
    auto labels = [this] {
        std::string s;
        for (Stepper* st : world().findObjectsOfType<Stepper>(true)) s += st->label;
        return s;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    GameObject* other = nullptr;
    const std::vector<Step> steps = {
        {"other types come", [&] { (other = world().create("other"))->addComponent<NoHooks>(); }, "A"},
        {"a derived one on the older object", [&] { b->addComponent<DerivedStepper>()->label = "D"; }, "AD"},
        {"another on the first object, listed before b's", [&] { stepper(a, "B"); }, "ABD"},
        {"other types go", [&] { world().destroy(other); }, "ABD"},
        {"the derived one goes", [&] { world().destroy(b->getComponent<DerivedStepper>()); }, "AB"},
        {"its object goes with a late-only part",
         [&] {
             a->addComponent<LateOnly>();
             world().destroy(a);
         },
         ""},
    };
    EXPECT_EQ(labels(), "A");  // the list is built here, before the first change
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.change();
        frames(1);
        EXPECT_EQ(labels(), st.expected);
        // The frame-step pass keeps its list on the same terms: it visits the same ones.
        std::string stepped;
        for (const std::string& l : frameLog()) stepped += l;
        EXPECT_EQ(stepped, st.expected);
    }
}

TEST_F(WorldPassesTest, LookupsFromDestroyHooksNeverKeepFreedComponents) {
    // Each destroy hook fills the type list while the dying objects are still listed;
    // the lookups after the frees must not hand those components out (ASan checks the
    // reads).
    LooksUpOnDestroy::seen.clear();
    for (int i = 0; i < 3; ++i) {
        GameObject* go = world().create(numbered("w", i));
        go->addComponent<Probe>();
        go->addComponent<LooksUpOnDestroy>();
        world().destroy(go);
    }
    GameObject* keep = world().create("keep");
    keep->addComponent<Probe>()->label = "kept";
    frames(1);
    // The dying ones are not found even before they go: only the kept probe.
    EXPECT_EQ(LooksUpOnDestroy::seen, (std::vector<size_t>{1, 1, 1}));
    std::vector<Probe*> left = world().findObjectsOfType<Probe>(true);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->label, "kept");
    keep->setActive(false);
    world().destroy(keep->getComponent<Probe>());
    frames(1);
    EXPECT_TRUE(world().findObjectsOfType<Probe>(true).empty());
}

}  // namespace
}  // namespace kr::test
