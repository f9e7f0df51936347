// Position numbers floating over the race bikes: the count of bikes ahead written as 3D
// text, the number turned to face the camera whichever way the bike model is mirrored,
// and frozen once the player's lap is won.
#include <gtest/gtest.h>

#include "displays/positioningText.h"
#include "displays/positionss.h"
#include "platform/render/text_mesh.h"
#include "race/tallguyControls.h"
#include "support/harness.h"

namespace kr::test {
namespace {

class PositionNumberTest : public EngineTest {
protected:
    GameObject* bikeAt(const std::string& name, float z) {
        GameObject* b = world().create(name);
        b->transform().setPosition({0, 0, z});
        return b;
    }
    // bike1..bike4 and the player's bike at the given z; the number rides over `own`.
    template <class T>
    T* number(GameObject* own, std::array<float, 5> z) {
        GameObject* n = world().create("positionNo");
        text = n->addComponent<TextMesh>();
        auto* p = own->addComponent<T>();
        p->positionNo = n;
        p->itself = own;
        p->bike1 = bikeAt("b1", z[0]);
        p->bike2 = bikeAt("b2", z[1]);
        p->bike3 = bikeAt("b3", z[2]);
        p->bike4 = bikeAt("b4", z[3]);
        p->playerBike = bikeAt("player", z[4]);
        return p;
    }
    Vec3 turnOf(const positioningText* p) const { return p->positionNo->transform().localEulerAngles(); }
    Vec3 turnOf(const positionss* p) const { return p->positionNo->transform().localEulerAngles(); }
    TextMesh* text = nullptr;
};

bool near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

TEST_F(PositionNumberTest, HeavyRaceNumberCountsBikesAheadAndFacesTheCamera) {
    GameObject* own = bikeAt("rival", 10);
    auto* p = number<positioningText>(own, {5, 12, 10, 30, 11});  // 12, 30 and 11 ahead; 10 level
    frames(1);
    EXPECT_EQ(p->position, 4);
    EXPECT_EQ(text->text, "4");
    const Vec3 normal = Quat::euler(270, 180, 0).eulerAngles(), mirrored = Quat::euler(90, 360, 0).eulerAngles();
    EXPECT_TRUE(near(turnOf(p), normal));
    struct C {
        float scaleX;
        Vec3 want;
    };
    // Between the two marks the last turn is kept.
    const C cases[] = {{-1.53f, mirrored}, {0.5f, mirrored}, {1.53f, normal}, {-1.0f, normal}, {-2, mirrored}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.scaleX);
        own->transform().setLocalScale({c.scaleX, 1, 1});
        frames(1);
        EXPECT_TRUE(near(turnOf(p), c.want));
    }
    p->playerBike->transform().setPosition({0, 0, 0});
    tallguyControls::lapCompletebool = true;  // the winning finish freezes it
    frames(1);
    EXPECT_EQ(text->text, "4");
    tallguyControls::lapCompletebool = false;
    frames(1);
    EXPECT_EQ(text->text, "3");
}

TEST_F(PositionNumberTest, LightRaceNumberHasItsOwnTurnsAndShowsWithoutRivals) {
    GameObject* own = bikeAt("rival", 0);
    auto* p = number<positionss>(own, {-1, -2, -3, -4, -5});
    frames(1);
    EXPECT_EQ(text->text, "1");
    EXPECT_TRUE(near(turnOf(p), Quat::euler(0, 180, 360).eulerAngles()));
    own->transform().setLocalScale({-1.6f, 1, 1});
    frames(1);
    EXPECT_TRUE(near(turnOf(p), Quat::euler(0, 0, 0).eulerAngles()));
    own->transform().setLocalScale({1.6f, 1, 1});
    frames(1);
    EXPECT_TRUE(near(turnOf(p), Quat::euler(0, 180, 0).eulerAngles()));
    // Rival bikes gone from the scene are skipped, not fatal.
    destroy(p->bike1.get());
    p->bike2->transform().setPosition({0, 0, 1});
    frames(2);
    EXPECT_EQ(text->text, "2");
}

}  // namespace
}  // namespace kr::test
