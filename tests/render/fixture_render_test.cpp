// A small hand-built scene drawn offscreen, checked pixel by pixel: the left-handed
// world lands on screen where the camera's own maths says, GUI rectangles (top-left
// origin) land where they say, textures and text reach the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/backend/sdl/render_module.h"
#include "platform/gui/frame_times_box.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "render/render_fixture.h"

// Draws what the test tells it to on every GUI pass.
class RenderGuiProbe : public kr::Component {
    KR_COMPONENT(RenderGuiProbe)
public:
    std::function<void(kr::Gui&)> draw;
    void onGui() override {
        if (draw) draw(kr::gui());
    }
};
KR_REGISTER_CLASS(RenderGuiProbe) {}

namespace kr::test {
namespace {

class FixtureRender : public SmallSceneRenderTest {
protected:
    Camera* camera(Vec3 at, Color sky) { return SmallSceneRenderTest::camera(at, Quat{0, 0, 0, 1}, sky); }
    void cube(const std::string& name, Vec3 at, Color color, bool unlit = true) {
        GameObject* go = world().create(name);
        go->transform().setPosition(at);
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh("cube");
        r->material.color = color;
        r->material.unlit = unlit;
    }
    void gui(std::function<void(Gui&)> draw) {
        world().create("probe")->addComponent<RenderGuiProbe>()->draw = std::move(draw);
    }
    // Where the camera's maths puts a world point, as an image pixel (y from the top).
    std::pair<int, int> imagePoint(const Camera& c, Vec3 world) {
        Vec3 s = c.worldToScreenPoint(world);
        return {static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)};
    }
    backend::OffscreenSession::Rgba at(std::pair<int, int> p) { return session_->pixel(p.first, p.second); }
};

TEST_F(FixtureRender, WorldAxesLandWhereTheCameraMathsPutsThem) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, -10}, {0, 0, 0, 1});
    // Left (-x) red, right (+x) blue, up (+y) green, all in front (+z) of the camera.
    cube("left", {-3, 0, 0}, Color::red());
    cube("right", {3, 0, 0}, Color::blue());
    cube("up", {0, 2.5f, 0}, Color::green());
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.meshesDrawn, 3);

    auto left = imagePoint(*cam, {-3, 0, 0}), right = imagePoint(*cam, {3, 0, 0}), up = imagePoint(*cam, {0, 2.5f, 0});
    EXPECT_LT(left.first, kW / 2);
    EXPECT_GT(right.first, kW / 2);
    EXPECT_LT(up.second, kH / 2);  // above the middle of the image
    auto l = at(left), rt = at(right), u = at(up);
    EXPECT_GT(l.r, 200);
    EXPECT_LT(l.b, 50);
    EXPECT_GT(rt.b, 200);
    EXPECT_LT(rt.r, 50);
    EXPECT_GT(u.g, 200);
    EXPECT_LT(u.r, 50);
    auto corner = session_->pixel(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "the clear colour is black";
}

TEST_F(FixtureRender, ObjectsBehindTheCameraAndPastTheFarClipAreNotDrawn) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, 0}, {0, 0, 0, 1});
    cam->farClip = 50;
    cube("behind", {0, 0, -5}, Color::red());
    cube("far", {0, 0, 80}, Color::red());
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.nonBackground, 0.0f);
}

TEST_F(FixtureRender, SunLightsOnlyFacesTurnedTowardsIt) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, -6}, {0, 0, 0, 1});
    GameObject* sun = world().create("sun");
    sun->addComponent<Light>();  // shines along its forward axis: +z, onto the face we see
    cube("lit", {0, 0, 0}, Color::white(), false);
    render();
    ASSERT_TRUE(session_);
    auto facing = at(imagePoint(*cam, {0, 0, -0.5f}));
    // Turned round, the sun lights the far side; the near face keeps the ambient only.
    sun->transform().setRotation(Quat::euler(0, 180, 0));
    render();
    ASSERT_TRUE(session_);
    auto away = at(imagePoint(*cam, {0, 0, -0.5f}));
    EXPECT_GT(facing.r, 230);
    EXPECT_GT(away.r, 40) << "ambient light still shows the face";
    EXPECT_GT(facing.r, away.r + 80);
}

TEST_F(FixtureRender, MirroredObjectsKeepTheirOutsideFacesAndBlendedOnesShowWhatIsBehind) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, -6}, {0, 0, 0, 1});
    world().create("sun")->addComponent<Light>();
    GameObject* mirrored = world().create("mirrored");
    mirrored->transform().setPosition({-1.5f, 0, 0});
    mirrored->transform().setLocalScale({-1, 1, 1});  // a rider mirrored to ride on the other side
    auto* mr = mirrored->addComponent<MeshRenderer>();
    mr->setMesh("cube");
    // Blue behind, a half-transparent red pane in front of it.
    cube("blue", {1.5f, 0, 1}, Color::blue());
    GameObject* pane = world().create("pane");
    pane->transform().setPosition({1.5f, 0, -1});
    pane->transform().setLocalScale({3, 3, 0.2f});
    auto* pr = pane->addComponent<MeshRenderer>();
    pr->setMesh("cube");
    pr->material.color = {1, 0, 0, 0.5f};
    pr->material.unlit = true;
    pr->material.blend = BlendMode::Alpha;
    render();
    ASSERT_TRUE(session_);
    auto m = at(imagePoint(*cam, {-1.5f, 0, -0.5f}));
    EXPECT_GT(m.r, 230) << "the mirrored cube's face towards the sun and the camera is drawn and lit";
    auto mix = at(imagePoint(*cam, {1.5f, 0, 1}));  // the blue cube's middle, seen through the pane
    EXPECT_NEAR(mix.r, 128, 6);
    EXPECT_NEAR(mix.b, 128, 6);
}

TEST_F(FixtureRender, CopiesStayInPlaceWhileTheirSlotsInTheInstanceBufferMoveEveryFrame) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, -10}, {0, 0, 0, 1});
    // The spheres are nearer, so their batch goes first; one of them comes and goes, so the
    // cubes' copies start one slot further or nearer every frame. After a few frames the
    // driver takes the cubes' vertex array for one that changes often and lays it out
    // another way: the copies must still read their own places and colours.
    auto sphere = [&](const std::string& name, Vec3 at) {
        GameObject* go = world().create(name);
        go->transform().setPosition(at);
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh("sphere");
        r->material.color = Color::green();
        r->material.unlit = true;
        return go;
    };
    sphere("steady", {-3, 2, -2});
    GameObject* blinking = sphere("blinking", {-3, -2, -2});
    cube("red", {2.5f, 1.5f, 0}, Color::red());
    cube("blue", {2.5f, -1.5f, 0}, Color::blue());
    session_ = backend::OffscreenSession::open(*engine_, kW, kH, nullptr);
    ASSERT_TRUE(session_);
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const bool shown = frame % 2 == 0;
        blinking->setActive(shown);
        session_->frame(true);
        backend::RenderReport r = session_->report();
        EXPECT_EQ(r.meshesDrawn, shown ? 4 : 3);
        auto red = at(imagePoint(*cam, {2.5f, 1.5f, -0.5f})), blue = at(imagePoint(*cam, {2.5f, -1.5f, -0.5f}));
        auto blink = at(imagePoint(*cam, {-3, -2, -2.5f}));
        EXPECT_GT(red.r, 200);
        EXPECT_LT(red.b, 50);
        EXPECT_GT(blue.b, 200);
        EXPECT_LT(blue.r, 50);
        if (shown)
            EXPECT_GT(blink.g, 200);
        else
            EXPECT_LT(blink.g, 10);
    }
}

TEST_F(FixtureRender, GuiBoxesTexturesAndTextReachTheirRectangles) {
    KR_REQUIRE_GL();
    camera({0, 0, -10}, {0.2f, 0.4f, 0.8f, 1});
    gui([](Gui& g) {
        g.setColor({1, 0, 1, 1});
        g.drawTexture({10, 10, 40, 30}, "white");  // magenta patch near the top-left corner
        g.setColor(Color::white());
        GuiStyle big;
        big.fontSize = 40;
        big.normal.textColor = Color::white();
        g.label({100, 150, 200, 60}, "Knuckle", big);
    });
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.guiEntries, 2);
    auto patch = session_->pixel(30, 25);
    EXPECT_GT(patch.r, 240);
    EXPECT_LT(patch.g, 15);
    EXPECT_GT(patch.b, 240);
    // Just outside the patch: sky.
    auto sky = session_->pixel(30, 45);
    EXPECT_LT(sky.r, 80);
    // The label's rectangle holds white glyph pixels; the same area higher up has none.
    auto whiteIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto p = session_->pixel(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
            }
        return n;
    };
    EXPECT_GT(whiteIn(100, 150, 300, 210), 150);
    EXPECT_EQ(whiteIn(100, 60, 300, 120), 0);
}

TEST_F(FixtureRender, UnknownTexturesDrawNothingUntilRegisteredThenUploadAgainWhenRepainted) {
    KR_REQUIRE_GL();
    camera({0, 0, -10}, {0, 0, 0, 1});
    gui([](Gui& g) { g.drawTexture({20, 20, 40, 40}, "lateTexture"); });
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.guiEntries, 0) << "an unknown texture draws nothing";
    auto paint = [](Color c) {
        return [c](Texture& t) {
            t.resize(4, 4);
            t.fill(c);
        };
    };
    resources(*engine_).registerTexture("lateTexture", paint(Color::green()));
    session_->frame(true);
    session_->report();
    EXPECT_GT(session_->pixel(40, 40).g, 240);
    resources(*engine_).registerTexture("lateTexture", paint(Color::red()));  // regenerated in place
    session_->frame(true);
    session_->report();
    EXPECT_GT(session_->pixel(40, 40).r, 240);
    EXPECT_LT(session_->pixel(40, 40).g, 15);
}

TEST_F(FixtureRender, RetainedUiImagesWithoutTextureArePlainRectanglesOfTheirColourUnderTheGui) {
    KR_REQUIRE_GL();
    camera({0, 0, -10}, {0, 0, 0, 1});
    // A UI panel at (40, 40) 100 x 60 (top-left origin), with a text, and a GUI box over its right part.
    GameObject* panel = world().create("panel");
    auto* rect = panel->addComponent<UiRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {40, 40};
    rect->sizeDelta = {100, 60};
    panel->addComponent<UiImage>()->color = {0, 0.5f, 1, 1};
    GameObject* label = world().create("label", panel);
    auto* lr = label->addComponent<UiRect>();
    lr->anchorMin = {0, 0};
    lr->anchorMax = {1, 1};
    lr->sizeDelta = {0, 0};
    auto* text = label->addComponent<UiText>();
    text->text = "UI";
    text->fontSize = 30;
    text->color = Color::white();
    gui([](Gui& g) {
        g.setColor({1, 0, 0, 1});
        g.drawTexture({120, 40, 40, 60}, "white");
    });
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    ASSERT_EQ(engine_->module<Ui>().drawList().size(), 2u);
    EXPECT_EQ(r.uiEntries, 2);
    EXPECT_EQ(r.guiEntries, 1);
    auto plain = session_->pixel(45, 45);
    EXPECT_LT(plain.r, 10);
    EXPECT_NEAR(plain.g, 128, 3);
    EXPECT_GT(plain.b, 250);
    EXPECT_GT(session_->pixel(130, 70).r, 250) << "the GUI draws over the retained UI";
    int white = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 40; x < 120; ++x)
            if (session_->pixel(x, y).r > 200 && session_->pixel(x, y).g > 200) ++white;
    EXPECT_GT(white, 40) << "the UI text is drawn over its panel";
}

TEST_F(FixtureRender, ClippedAndEmptyEntriesDoNotCountAsDrawn) {
    KR_REQUIRE_GL();
    camera({0, 0, -10}, {0, 0, 0, 1});
    gui([](Gui& g) {
        g.beginGroup({0, 0, 50, 50});
        g.drawTexture({60, 60, 20, 20}, "white");  // wholly outside its group
        g.beginGroup({100, 100, 30, 30});          // a group outside its parent: empty clip
        g.drawTexture({0, 0, 30, 30}, "white");
        g.endGroup();
        g.endGroup();
        g.label({0, 100, 100, 20}, "");  // nothing to show
        g.drawTexture({200, 100, 20, 20}, "white");
    });
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_GE(engine_->module<Gui>().drawList().size(), 2u) << "the clipped entries are listed";
    EXPECT_EQ(r.guiEntries, 1);
    EXPECT_GT(session_->pixel(210, 110).r, 240);
    EXPECT_LT(session_->pixel(70, 70).r, 10);
    EXPECT_LT(session_->pixel(115, 115).r, 10);
}

TEST_F(FixtureRender, ChineseTextDrawsGlyphsFromTheChineseFont) {
    KR_REQUIRE_GL();
    if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"))
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    camera({0, 0, -10}, {0, 0, 0, 1});
    gui([](Gui& g) {
        GuiStyle s;
        s.fontSize = 48;
        g.label({20, 20, 280, 80}, "骑车", s);
    });
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(r.guiEntries, 1);
    // A missing glyph would be a hollow box: its middle stays dark. Real glyphs of these
    // two characters are dense; count lit pixels over the text's area.
    int lit = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 140; ++x)
            if (session_->pixel(x, y).r > 128) ++lit;
    EXPECT_GT(lit, 600);
    for (auto& line : log_) EXPECT_EQ(line.find("WenQuanYi Micro Hei not found"), std::string::npos) << line;
}

TEST_F(FixtureRender, TextInTheWorldFacesTheCameraReadingLeftToRight) {
    KR_REQUIRE_GL();
    Camera* cam = camera({0, 0, -10}, {0, 0, 0, 1});
    GameObject* go = world().create("popup");
    auto* t = go->addComponent<TextMesh>();
    t->text = "1  ";   // the "1" ends up left of the centre: the block is centred on the object
    t->fontSize = 30;  // 3 units a line
    t->color = Color::yellow();
    backend::RenderReport r = render();
    ASSERT_TRUE(session_);
    EXPECT_GT(r.drawCalls, 0);
    auto centre = imagePoint(*cam, {0, 0, 0});
    int leftLit = 0, rightLit = 0;
    for (int y = centre.second - 30; y < centre.second + 30; ++y)
        for (int x = 0; x < kW; ++x) {
            auto p = session_->pixel(x, y);
            if (p.r > 128 && p.g > 128) (x < centre.first ? leftLit : rightLit)++;
        }
    EXPECT_GT(leftLit, 40);
    EXPECT_EQ(rightLit, 0) << "mirrored text would put the 1 on the right";
}

TEST_F(FixtureRender, ParticlesAreDrawnAsBillboards) {
    KR_REQUIRE_GL();
    camera({0, 0, -6}, {0, 0, 0, 1});
    GameObject* go = world().create("sparks");
    auto* ps = go->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->params.speed = 0;
    ps->params.sizeStart = ps->params.sizeEnd = 1.0f;
    ps->params.colorStart = ps->params.colorEnd = Color::white();
    ps->params.lifetime = 100;
    backend::RenderReport before = render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(before.nonBackground, 0.0f);
    ps->emit(5);
    render();
    ASSERT_TRUE(session_);
    auto mid = session_->pixel(kW / 2, kH / 2);
    EXPECT_GT(mid.r, 150) << "the soft dot is brightest in its middle";
}

// Along the middle of the bottom edge, where the HUD's figures and the page titles are not.
TEST_F(FixtureRender, FrameTimeOverlayDrawsAlongTheBottomEdge) {
    KR_REQUIRE_GL();
    camera({0, 0, -10}, {0.2f, 0.4f, 0.8f, 1});
    auto litIn = [&](const Rect& r) {
        int n = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y)
            for (int x = int(r.x); x < int(r.xMax()); ++x)
                if (session_->pixel(x, y).g > 200) ++n;
        return n;
    };
    const Rect box = frameTimesBox(kW, kH);
    render();
    ASSERT_TRUE(session_);
    EXPECT_EQ(litIn(box), 0);
    backend::DesktopRenderModule::of(*engine_).overlay().show = true;
    render();
    ASSERT_TRUE(session_);
    EXPECT_GT(litIn(box), 30);
    EXPECT_EQ(litIn(Rect(0, 0, float(kW), box.y)), 0) << "nothing of it above its line";
}

}  // namespace
}  // namespace kr::test
