// Typed component lookup by class type id: exact classes, abstract and concrete bases,
// interfaces beside Component, and the same answers as a dynamic_cast every time.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace kr::test {

// An abstract base without a class table of its own (like Collider).
class LookupShape : public Component {
public:
    virtual int corners() const = 0;
};
class LookupBox : public LookupShape {
    KR_COMPONENT(LookupBox)
public:
    int corners() const override { return 8; }
};
class LookupRoundBox : public LookupBox {  // derived from a concrete class
    KR_COMPONENT(LookupRoundBox)
};
// An interface beside Component (like the UI's pointer handlers).
class LookupTouchable {
public:
    virtual ~LookupTouchable() = default;
    int touches = 0;
};
class LookupDisc : public LookupShape, public LookupTouchable {
    KR_COMPONENT(LookupDisc)
public:
    int corners() const override { return 0; }
};
class LookupTag : public Component {
    KR_COMPONENT(LookupTag)
};
KR_REGISTER_CLASS(LookupBox) {}
KR_REGISTER_CLASS(LookupRoundBox) {}
KR_REGISTER_CLASS(LookupDisc) {}
KR_REGISTER_CLASS(LookupTag) {}

namespace {

template <class T>
std::vector<T*> byDynamicCast(const GameObject& go) {
    std::vector<T*> out;
    for (auto& c : go.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void expectSameAsDynamicCast(const GameObject& go) {
    std::vector<T*> want = byDynamicCast<T>(go);
    EXPECT_EQ(go.getComponents<T>(), want) << go.name() << " / " << typeid(T).name();
    EXPECT_EQ(go.getComponent<T>(), want.empty() ? nullptr : want.front()) << go.name() << " / " << typeid(T).name();
}

using ComponentLookup = EngineTest;

TEST_F(ComponentLookup, ExactAndBaseClassLookupsFindWhatADynamicCastFinds) {
    GameObject* mixed = world().create("mixed");
    auto* tag = mixed->addComponent<LookupTag>();
    auto* round = mixed->addComponent<LookupRoundBox>();
    auto* disc = mixed->addComponent<LookupDisc>();
    auto* box = mixed->addComponent<LookupBox>();
    GameObject* plain = world().create("plain");
    plain->addComponent<LookupTag>();
    GameObject* discs = world().create("discs");
    auto* disc2 = discs->addComponent<LookupDisc>();

    // Twice: the first pass decides each (type, class) pair, the second reads the table.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(mixed->getComponent<LookupShape>(), round) << "the first component that is a shape";
        EXPECT_EQ(mixed->getComponent<LookupBox>(), round) << "a round box is a box";
        EXPECT_EQ(mixed->getComponent<LookupRoundBox>(), round);
        EXPECT_EQ(mixed->getComponent<LookupDisc>(), disc);
        EXPECT_EQ(mixed->getComponent<LookupTag>(), tag);
        EXPECT_EQ(mixed->getComponent<LookupTouchable>(), static_cast<LookupTouchable*>(disc))
            << "an interface lookup lands on the interface part of the object";
        EXPECT_EQ(mixed->getComponents<LookupBox>(), (std::vector<LookupBox*>{round, box}));
        EXPECT_EQ(plain->getComponent<LookupShape>(), nullptr);
        EXPECT_EQ(plain->getComponent<LookupTouchable>(), nullptr);
        EXPECT_EQ(discs->getComponent<LookupBox>(), nullptr);
        EXPECT_EQ(discs->getComponent<LookupShape>(), disc2);
        for (GameObject* go : {mixed, plain, discs}) {
            expectSameAsDynamicCast<Component>(*go);
            expectSameAsDynamicCast<LookupShape>(*go);
            expectSameAsDynamicCast<LookupBox>(*go);
            expectSameAsDynamicCast<LookupRoundBox>(*go);
            expectSameAsDynamicCast<LookupDisc>(*go);
            expectSameAsDynamicCast<LookupTouchable>(*go);
            expectSameAsDynamicCast<LookupTag>(*go);
        }
    }
    EXPECT_EQ(mixed->getComponent<LookupShape>()->corners(), 8);

    // A component being destroyed is no longer found; the next one of the type is.
    world().destroy(round);
    frames(1);
    EXPECT_EQ(mixed->getComponent<LookupBox>(), box);
    EXPECT_EQ(mixed->getComponent<LookupShape>(), disc);
    EXPECT_EQ(mixed->getComponent<LookupRoundBox>(), nullptr);
    // Copies (template spawning) look up the same way.
    GameObject* copy = world().instantiate(*mixed);
    EXPECT_EQ(copy->getComponents<LookupShape>().size(), 2u);
    EXPECT_NE(copy->getComponent<LookupDisc>(), disc);
    EXPECT_EQ(copy->getComponentInParent<LookupTag>(), copy->getComponent<LookupTag>());
}

}  // namespace
}  // namespace kr::test
