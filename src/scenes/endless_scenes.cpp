#include "scenes/endless_scenes.h"

#include "displays/MissionSet.h"
#include "displays/handleArrow.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "platform/physics/physics_world.h"
#include "scenes/prefabs/endless_layout.h"
#include "scenes/prefabs/endless_road.h"
#include "scenes/prefabs/player_bike.h"
#include "world/GamePanel.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

using namespace endless;

GameObject* sceneTemplate(World& w, const std::string& name) { return w.createTemplate(name); }

// Rival anchor points beside the rider, one lane out each side (the rivals' movers
// carry them forward; a knock-down pulls them back level with the rider).
void anchors(World& w, endlessmodeControl& ctl) {
    GameObject* left = w.create("leftTarget");
    left->transform().setPosition({kRiderStartX - 1.5f, 0, kRiderStartZ});
    GameObject* right = w.create("rightTarget");
    right->transform().setPosition({kRiderStartX + 1.5f, 0, kRiderStartZ});
    ctl.leftTarget = left;
    ctl.rightTarget = right;
}

void build(Engine& e, bool objective) {
    World& w = e.world();
    if (PhysicsWorld* ph = findPhysics()) ph->setLayerCollision(kPlayerLayer, kPlayerAttackLayer, false);

    GameObject* camera = w.create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().setPosition({kRiderStartX, 3.0f, kRiderStartZ - 8.0f});

    PlayerBike bike = buildPlayerBike(w, camera);
    endlessmodeControl& ctl = *bike.control;
    anchors(w, ctl);
    ctl.scorePop = sceneTemplate(w, "scorePop");
    ctl.explosionEffect = sceneTemplate(w, "explosionEffect");
    ctl.bluedamageCar = sceneTemplate(w, "bluedamageCar");
    ctl.greydamageCar = sceneTemplate(w, "greydamageCar");
    ctl.blackdamageCar = sceneTemplate(w, "blackdamageCar");
    GameObject* skip = w.create("skipPanel");
    skip->setActive(false);
    ctl.skipPanel = skip;

    EndlessRoad road = buildEndlessRoad(w);
    auto* track = bike.bike->getComponent<trackEndless>();
    track->TimeFinishLine = road.gate;
    for (int i = 0; i < 3; ++i) track->Track[static_cast<size_t>(i)] = road.pieces[static_cast<size_t>(i)];
    track->Track[4] = road.tunnel;
    track->player = bike.root;
    track->scorePop = ctl.scorePop;
    track->lapclear = "lapclear";
    track->timeupSound = "timeupSound";

    // The hold-button panel shows when the countdown ends.
    GameObject* panel = w.create("GamePanel");
    auto* gp = panel->addComponent<GamePanel>();
    gp->turn = bike.bike->getComponent<turn>();
    panel->setActive(false);

    GameObject* countdown = w.create("arrow");
    auto* arrow = countdown->addComponent<handleArrow>();
    arrow->threetex = "countdown3";
    arrow->twoTex = "countdown2";
    arrow->oneTex = "countdown1";
    arrow->goTex = "countdownGo";
    arrow->goTexCh = "countdownGoCh";
    arrow->startSound = "startSound";
    arrow->gamePanel = gp;

    GameObject* graphics = w.create("graphics");
    graphics->addComponent<endlessmodeGraphics>();
    if (objective) graphics->addComponent<MissionSet>();
}

}  // namespace

void buildEndlessMode(Engine& e) { build(e, false); }
void buildKnockout(Engine& e) { build(e, true); }

}  // namespace kr::scenes
