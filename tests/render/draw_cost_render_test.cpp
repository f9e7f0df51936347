// What the renderer leaves out to spare a software rasteriser, drawn offscreen and
// checked against the picture it would give with everything drawn: the stretches of a
// long mesh out of view, copies lost in a fog the colour of the sky, and far copies drawn
// with their simpler stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "render/render_fixture.h"
#include "scenes/assets/traffic_meshes.h"

namespace kr::test {
namespace {

using Rgba = backend::OffscreenSession::Rgba;

class DrawCost : public SmallSceneRenderTest {
protected:
    MeshRenderer* draw(const std::string& name, MeshPtr mesh, Vec3 at, Color color = Color::white(),
                       BlendMode blend = BlendMode::Opaque) {
        GameObject* go = world().create(name);
        go->transform().setPosition(at);
        auto* r = go->addComponent<MeshRenderer>(std::move(mesh));
        r->material.color = color;
        r->material.unlit = true;
        r->material.blend = blend;
        return r;
    }
    std::vector<Rgba> picture() const {
        std::vector<Rgba> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(session_->pixel(x, y));
        return out;
    }
    static int differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
        return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }
    Rgba at(const Camera& c, Vec3 world) const {
        Vec3 s = c.worldToScreenPoint(world);
        return session_->pixel(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
    }
};

// Ground 600 m long along z in 5 m squares of two colours, with a white post on every
// other square, built from z0 to z1 (all of it, or one square for the piecewise version).
MeshPtr road(float z0, float z1) {
    MeshBuilder b("road");
    for (float z = z0; z < z1; z += 5) {
        Color c = static_cast<int>(z / 5) % 2 ? Color{0.2f, 0.2f, 0.25f, 1} : Color{0.3f, 0.6f, 0.3f, 1};
        b.quad({-6, 0, z}, {-6, 0, z + 5}, {6, 0, z + 5}, {6, 0, z}, c);
        if (static_cast<int>(z / 5) % 2) b.add(primitives::cube(), {4, 0.5f, z + 2.5f}, {}, {0.3f, 1, 0.3f});
    }
    return b.build();
}

// Seen along the mesh and back towards its start: a copy seen from its far end draws its
// stretch in the other order, nearest first, and must show the same.
TEST_F(DrawCost, ALongMeshSendsOnlyTheStretchInViewAndLooksAsIfAllOfItWereDrawn) {
    KR_REQUIRE_GL();
    for (float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw == 0 ? "looking along the mesh" : "looking back along it");
        world().clear();
        Camera* cam = camera({0, 3, 300}, Quat::euler(12, yaw, 0), {0.5f, 0.6f, 0.9f, 1});
        cam->farClip = 120;
        MeshPtr whole = road(0, 600);
        MeshRenderer* wholeRoad = draw("road", whole, {});
        backend::RenderReport one = render();
        ASSERT_TRUE(session_);
        std::vector<Rgba> drawnWhole = picture();
        EXPECT_GT(one.nonBackground, 0.3f);
        // Behind the camera and past the far clip stay out: a quarter of the road or less.
        EXPECT_LT(one.trianglesSent, static_cast<int>(whole->triangleCount()) / 4);
        EXPECT_GT(one.trianglesSent, 0);

        wholeRoad->setEnabled(false);
        for (float z = 0; z < 600; z += 5) draw("piece", road(z, z + 5), {});
        backend::RenderReport pieces = render();
        ASSERT_TRUE(session_);
        EXPECT_EQ(differing(drawnWhole, picture()), 0) << "the road drawn piece by piece looks the same";
        EXPECT_LE(one.trianglesSent, pieces.trianglesSent + 64) << "no more than what the pieces in view send";
    }
}

TEST_F(DrawCost, CopiesPastTheFogAreLeftOutOnlyWhereTheSkyIsTheFogColourAndNoGlowLiesBehind) {
    KR_REQUIRE_GL();
    const Color fog{0.72f, 0.8f, 0.9f, 1}, otherSky{0.1f, 0.1f, 0.3f, 1};
    struct Case {
        const char* what;
        Color sky;
        bool glowBehind;
        int meshesDrawn;
    };
    for (Case k : {Case{"sky of the fog colour", fog, false, 0}, Case{"another sky", otherSky, false, 1},
                   Case{"a glow past the fog", fog, true, 2}}) {
        SCOPED_TRACE(k.what);
        world().clear();
        SceneLook look;
        look.fog = true;
        look.fogColor = fog;
        look.fogStart = 10;
        look.fogEnd = 50;
        renderSettings(*engine_).set(look);
        Camera* cam = camera({0, 0, 0}, Quat::identity(), k.sky);
        MeshBuilder wall("wall");
        wall.add(primitives::cube(), {}, {}, {20, 20, 1}, Color::red());
        MeshPtr box = wall.build();
        draw("far wall", box, {0, 0, 60});  // nearest face 59.5 m away: wholly fogged
        if (k.glowBehind) draw("glow", box, {0, 0, 70}, Color::white(), BlendMode::Additive);
        backend::RenderReport r = render();
        ASSERT_TRUE(session_);
        EXPECT_EQ(r.meshesDrawn, k.meshesDrawn);
        // Whatever was drawn, the wall's middle shows the fog colour: leaving it out lost nothing.
        Rgba mid = at(*cam, {0, 0, 59.5f});
        EXPECT_NEAR(mid.r, 184, 2);
        EXPECT_NEAR(mid.g, 204, 2);
        EXPECT_NEAR(mid.b, 230, 2);
        if (k.sky.b < 0.5f)
            EXPECT_GT(r.nonBackground, 0.05f) << "against another sky the fogged wall shows";
        else
            EXPECT_EQ(r.nonBackground, 0.0f) << "the glow stays hidden behind the wall";
    }
}

// Surfaces wholly nearer than where the fog starts are drawn without it; one that reaches
// into the fog, whole or in stretches, still fades into it beyond that point.
TEST_F(DrawCost, OnlyWhatLiesWhollyNearerThanTheFogIsDrawnWithoutIt) {
    KR_REQUIRE_GL();
    const Color fog{0.7f, 0.8f, 0.9f, 1}, paint{0.8f, 0.2f, 0.1f, 1};
    const float start = 10, end = 50;
    // A floor 6 m wide from z0 to z1 in 2 m squares: longer than 20 m, it goes in stretches.
    auto floor = [](float z0, float z1) {
        MeshBuilder b("floor");
        for (float z = z0; z < z1; z += 2) b.quad({-3, 0, z}, {-3, 0, z + 2}, {3, 0, z + 2}, {3, 0, z}, Color::white());
        return b.build();
    };
    struct Case {
        const char* what;
        float z0, z1;
        std::vector<float> probes;  // z on the floor's middle line
    };
    for (const Case& k :
         {Case{"one piece nearer than the fog", 2, 9, {6}}, Case{"one piece into the fog", 2, 18, {6, 16}},
          Case{"a long floor in stretches", 2, 60, {6, 16, 30}}}) {
        SCOPED_TRACE(k.what);
        world().clear();
        SceneLook look;
        look.fog = true;
        look.fogColor = fog;
        look.fogStart = start;
        look.fogEnd = end;
        renderSettings(*engine_).set(look);
        Camera* cam = camera({0, 3, 0}, Quat::euler(12, 0, 0), Color::black());
        draw("floor", floor(k.z0, k.z1), {}, paint);
        render();
        ASSERT_TRUE(session_);
        const Vec3 forward = cam->transform().forward(), eye = cam->transform().position();
        for (float z : k.probes) {
            SCOPED_TRACE(z);
            const float depth = dot(Vec3{0, 0, z} - eye, forward);
            const float f = std::clamp((end - depth) / (end - start), 0.0f, 1.0f);
            // A pixel of the far floor spans some 20 cm of it, a step or two of the fog's fade.
            Rgba px = at(*cam, {0, 0, z});
            EXPECT_NEAR(px.r, 255 * (fog.r + (paint.r - fog.r) * f), 6);
            EXPECT_NEAR(px.g, 255 * (fog.g + (paint.g - fog.g) * f), 6);
            EXPECT_NEAR(px.b, 255 * (fog.b + (paint.b - fog.b) * f), 6);
        }
    }
}

// A round mesh of one colour a triangle (a road piece's tree tops) goes flat-shaded with
// shared corners when drawn unlit, where its normals do not show; a lit copy of it in the
// same frame keeps its smooth shading.
TEST_F(DrawCost, AnUnlitRoundMeshShowsItsOwnColourAndALitCopyStaysShaded) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, 0}, Quat::identity(), Color::black());
    world().create("sun")->addComponent<Light>();  // shining along +z, as the camera looks
    MeshBuilder b("ball");
    b.add(primitives::sphere(16, 10), {}, {}, Vec3::one(), Color{0.2f, 0.6f, 0.3f, 1});
    MeshPtr ball = b.build();
    const Color paint{0.9f, 0.8f, 0.5f, 1};
    draw("unlit", ball, {0.8f, 0, 4}, paint);
    draw("lit", ball, {-0.8f, 0, 4}, paint)->material.unlit = false;
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.meshesDrawn, 2);
    // The front of each ball, and a point near its rim (0.4 of its 0.5 off the middle).
    auto front = [&](float x) { return at(*cam, {x, 0, 3.5f}); };
    auto rim = [&](float x) { return at(*cam, {x + 0.4f, 0, 4 - 0.3f}); };
    for (Rgba px : {front(0.8f), rim(0.8f)}) {
        EXPECT_NEAR(px.r, 255 * 0.2f * 0.9f, 1);
        EXPECT_NEAR(px.g, 255 * 0.6f * 0.8f, 1);
        EXPECT_NEAR(px.b, 255 * 0.3f * 0.5f, 1);
    }
    EXPECT_GT(front(-0.8f).g, rim(-0.8f).g + 20) << "the lit ball is brighter where it faces the sun";
}

TEST_F(DrawCost, EachCopyTakesTheStandInForItsOwnDistance) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, 0}, Quat::identity(), Color::black());
    MeshBuilder far("far");
    far.add(primitives::cube(), {}, {}, Vec3::one(), Color::blue());
    MeshBuilder near("near");
    near.add(primitives::sphere(24, 16), {}, {}, Vec3::one(), Color::red());
    // At 240 lines and 60 degrees a pixel spans 0.0048 m per metre away: 0.05 m at 10.4 m.
    MeshPtr mesh = near.lod(far.build(), 0.05f).build();
    draw("close", mesh, {-1, 0, 5});
    draw("distant", mesh, {3, 0, 30});
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.meshesDrawn, 2);
    Rgba close = at(*cam, {-1, 0, 4.6f}), distant = at(*cam, {3, 0, 29.6f});
    EXPECT_GT(close.r, 200);
    EXPECT_LT(close.b, 50);
    EXPECT_GT(distant.b, 200);
    EXPECT_LT(distant.r, 50);
    const int sphere = static_cast<int>(mesh->triangleCount()),
              cube = static_cast<int>(mesh->lods[0].mesh->triangleCount());
    EXPECT_EQ(r.trianglesSent, sphere + cube);
}

// The traffic car under the sun, seen from a chase camera's height, in three lanes from
// where its first stand-in takes over to where its coarsest one has for a while: each
// copy takes the stand-in for its distance, and the picture is the one the full car gives
// but for a few pixels of each far car (its sub-pixel lights and sills).
TEST_F(DrawCost, TheTrafficCarsStandInsLookLikeTheFullCarAtTheirDistance) {
    KR_REQUIRE_GL();
    MeshPtr car = scenes::meshes::carShell();
    ASSERT_EQ(car->lods.size(), 2u);
    auto full = std::make_shared<Mesh>(*car);
    full->lods.clear();
    // At 240 lines and 60 degrees a pixel spans 0.0048 m per metre away.
    const float pixelPerDepth = 0.004811f;
    const std::vector<float> ahead = {12, 24, 36, 52, 64, 80, 100};
    const Color paints[] = {{0.93f, 0.93f, 0.9f, 1}, {0.12f, 0.3f, 0.8f, 1}, {0.95f, 0.72f, 0.05f, 1}};
    auto scene = [&](MeshPtr mesh) {
        world().clear();
        camera({0, 3, -6}, Quat::euler(4, 0, 0), {0.55f, 0.7f, 0.9f, 1});
        world().create("sun")->addComponent<Light>();
        world().find("sun")->transform().setRotation(Quat::euler(50, -30, 0));
        for (float z : ahead)
            for (int lane = 0; lane < 3; ++lane) {
                MeshRenderer* r = draw("car", mesh, {3.5f * static_cast<float>(lane - 1), 0, z}, paints[lane]);
                r->material.unlit = false;
            }
        backend::RenderReport rep = render();
        return std::make_pair(rep, picture());
    };
    auto [nearRep, nearPic] = scene(full);
    ASSERT_TRUE(session_);
    auto [lodRep, lodPic] = scene(car);
    ASSERT_TRUE(session_);
    // The triangles sent tell which mesh each copy took: its distance picks it.
    int expected = 0, farCars = 0;
    for (float z : ahead) {
        float pixel = (z + 6 - 2.1f) * pixelPerDepth;  // from the car's nearest end, roughly
        const Mesh* use = car.get();
        for (const MeshLod& l : car->lods)
            if (pixel >= l.fromPixelSize * 1.05f)
                use = l.mesh.get();
            else if (pixel > l.fromPixelSize * 0.95f)
                use = nullptr;  // too close to the edge to call
        ASSERT_NE(use, nullptr) << "move the car at " << z << " m off a threshold";
        expected += 3 * static_cast<int>(use->triangleCount());
        if (use != car.get()) farCars += 3;
    }
    EXPECT_EQ(lodRep.trianglesSent, expected);
    EXPECT_EQ(nearRep.trianglesSent, static_cast<int>(ahead.size()) * 3 * static_cast<int>(car->triangleCount()));
    EXPECT_LT(lodRep.trianglesSent, nearRep.trianglesSent / 2);
    int carPixels = 0;
    const Rgba sky = nearPic[0];
    for (const Rgba& p : nearPic) carPixels += p.r != sky.r || p.g != sky.g || p.b != sky.b;
    ASSERT_GT(carPixels, 500);
    EXPECT_LE(differing(nearPic, lodPic), farCars * 2) << "at most two pixels a far car";
}

}  // namespace
}  // namespace kr::test
