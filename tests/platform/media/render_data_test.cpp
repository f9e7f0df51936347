/*
 * Checks the data handed to the renderer without drawing anything: which camera is the main one,
 * how screen points and rays map to each other, and what gatherRenderFrame collects from the
 * scene. Posed matrices are tested apart from transforms, because an animation pose changes what
 * is drawn and leaves the object's own position alone. The fixture installs the media modules, and
 * its helpers build cameras and cube renderers through the world.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/render/media_modules.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "support/harness.h"

namespace kr {
namespace {

class RenderDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installMediaModules(eng());
    }
    Camera* camera(const std::string& name, const std::string& tag, bool enabled = true) {
        GameObject* go = world().create(name);
        go->setTag(tag);
        auto* c = go->addComponent<Camera>();
        c->setEnabled(enabled);
        return c;
    }
    MeshRenderer* box(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = world().create(name, parent);
        return go->addComponent<MeshRenderer>(meshes().mesh("cube"));
    }
};

TEST_F(RenderDataTest, MainCameraIsTheFirstEnabledOneTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* side = camera("side", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* off = camera("off", "MainCamera", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = camera("Main Camera", "MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // "off" was created before "Main Camera", so it takes over once enabled: among the candidates
    // creation order decides, not the moment of enabling.
    off->setEnabled(true);
    EXPECT_EQ(Camera::main(), off);
    // An inactive object rules its camera out even though the component itself is still enabled.
    off->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), main);

    side->depth = -1;
    main->depth = 2;
    // The list needs no tag, so "side" is in it, while "off" is missing because its object is
    // inactive.
    std::vector<Camera*> order = Camera::allCameras();
    EXPECT_EQ(order, (std::vector<Camera*>{side, main}));
}

TEST_F(RenderDataTest, CameraRaysAndScreenPointsAgree) {
    Camera* cam = camera("Main Camera", "MainCamera");
    cam->transform().setPosition({2, 3, -10});
    cam->transform().setRotation(Quat::euler(10, 20, 0));
    // These must equal the screen size the camera works with, or the centre pixel would not look
    // straight along forward.
    const float W = 1280, H = 720;
    Ray centre = cam->screenPointToRay({W / 2, H / 2});
    EXPECT_TRUE(centre.direction == cam->transform().forward());
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(distance(centre.origin, cam->transform().position()), cam->nearClip, 1e-4f);
    for (Vec2 px : {Vec2{0, 0}, Vec2{W, H}, Vec2{100, 600}, Vec2{1000, 50}}) {
        SCOPED_TRACE(testing::Message() << px.x << "," << px.y);
        // Goes out 25 units along the pixel's ray and projects that point back. The same pixel
        // must come out, with a positive z because the point lies in front of the camera.
        Vec3 p = cam->screenPointToRay(px).point(25);
        Vec3 back = cam->worldToScreenPoint(p);
        EXPECT_NEAR(back.x, px.x, 0.01f);
        EXPECT_NEAR(back.y, px.y, 0.01f);
        EXPECT_GT(back.z, 0);
    }
    // The projection puts the near plane at depth -1 and the far plane at +1.
    Mat4 vp = cam->viewProjection();
    Vec3 fw = cam->transform().forward(), at = cam->transform().position();
    EXPECT_NEAR(vp.transformPoint(at + fw * cam->nearClip).z, -1.0f, 1e-3f);
    EXPECT_NEAR(vp.transformPoint(at + fw * cam->farClip).z, 1.0f, 1e-3f);
}

TEST_F(RenderDataTest, FrameHoldsOnlyWhatIsShown) {
    // Each object that must stay out of the frame fails for one reason of its own: a disabled
    // renderer, an inactive object, a template, a renderer without a mesh, or a text with nothing
    // in it.
    box("shown");
    box("hidden")->setEnabled(false);
    box("away")->gameObject().setActive(false);
    MeshRenderer* glass = box("glass");
    // The blend mode alone moves a renderer from the opaque list to the blended one.
    glass->material.blend = BlendMode::Alpha;
    GameObject* tpl = world().createTemplate("template");
    tpl->addComponent<MeshRenderer>(meshes().mesh("cube"));
    world().create("no mesh")->addComponent<MeshRenderer>();
    GameObject* label = world().create("label");
    label->addComponent<TextMesh>()->text = "+50";
    world().create("blank")->addComponent<TextMesh>();
    world().create("sun")->addComponent<Light>();
    camera("Main Camera", "MainCamera");
    renderSettings().look().fog = true;

    RenderFrame f = gatherRenderFrame(eng());
    ASSERT_EQ(f.opaque.size(), 1u);
    EXPECT_EQ(f.opaque[0].renderer->gameObject().name(), "shown");
    ASSERT_EQ(f.blended.size(), 1u);
    EXPECT_EQ(f.blended[0].renderer, glass);
    ASSERT_EQ(f.texts.size(), 1u);
    EXPECT_EQ(f.texts[0].text->text, "+50");
    ASSERT_NE(f.sun, nullptr);
    EXPECT_EQ(f.cameras.size(), 1u);
    EXPECT_TRUE(f.look.fog);
    // The test sets no clear colour on the camera, and the frame fills in the sky of the look.
    EXPECT_EQ(f.cameras[0].clearColor, f.look.sky);

    // Each scene starts from the default look.
    eng().unloadScene();
    EXPECT_FALSE(renderSettings().look().fog);
}

TEST_F(RenderDataTest, AnimationPoseMovesJointsWhenDrawnButNotTheirTransforms) {
    GameObject* rig = world().create("rider");
    rig->transform().setPosition({0, 0, 5});
    auto* anim = rig->addComponent<Animation>();
    auto clip = makeClip("wave", 1.0f, WrapMode::ClampForever);
    // Both keys hold the same pose, so the result does not depend on how far the clip has run
    // after one frame.
    clip->key("arm", 0.0f, {0, 90, 0}, {0, 1, 0}).key("arm", 1.0f, {0, 90, 0}, {0, 1, 0});
    anim->addClip(clip);
    MeshRenderer* arm = box("arm", rig);
    arm->transform().setLocalPosition({1, 0, 0});
    MeshRenderer* hand = box("hand", &arm->gameObject());  // not keyed: follows the arm
    hand->transform().setLocalPosition({0, 0, 1});
    MeshRenderer* other = box("arm", nullptr);  // same name, outside the rig: untouched
    other->transform().setPosition({9, 0, 0});
    anim->play("wave");
    frames(1);

    Mat4 armM = posedWorldMatrix(arm->transform());
    // The key's offset is added to the joint's resting place: rig (0, 0, 5) + rest (1, 0, 0) + key
    // (0, 1, 0) = (1, 1, 5).
    EXPECT_TRUE(armM.transformPoint({}) == Vec3(1, 1, 5));
    // Turned 90 degrees about y: its local +z now points along world +x.
    EXPECT_TRUE(posedWorldMatrix(hand->transform()).transformPoint({}) == Vec3(2, 1, 5));
    EXPECT_TRUE(posedWorldMatrix(other->transform()).transformPoint({}) == Vec3(9, 0, 0));
    // The transforms keep the unposed places, so code that reads positions is not affected by the
    // animation: the hand is still at (1, 0, 5) + (0, 0, 1).
    EXPECT_TRUE(arm->transform().position() == Vec3(1, 0, 5));
    EXPECT_TRUE(hand->transform().position() == Vec3(1, 0, 6));

    RenderFrame f = gatherRenderFrame(eng());
    ASSERT_EQ(f.opaque.size(), 3u);
    // Items follow creation order here, so index 1 is the hand. Its model matrix must be the posed
    // one, not the plain world matrix.
    EXPECT_TRUE(f.opaque[1].model.transformPoint({}) == Vec3(2, 1, 5));
    EXPECT_FALSE(f.opaque[0].mirrored);
    // One negative axis turns the triangles' winding round on screen, so the frame item has to
    // carry a flag for it.
    hand->transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(gatherRenderFrame(eng()).opaque[1].mirrored);
}

}  // namespace
}  // namespace kr
