#include "scenes/prefabs/traffic.h"

#include <string>
#include "scenes/prefabs/prefab_parts.h"

#include "displays/hideit.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/assets/sound_levels.h"
#include "scenes/assets/traffic_meshes.h"
#include "scenes/assets/traffic_sounds.h"
#include "state/object_names.h"
#include "world/DestroyIntoPieces.h"
#include "world/TrafficManager.h"
#include "world/destroy.h"
#include "world/move.h"
#include "world/run.h"
#include "world/runing.h"
#include "world/soundPlay.h"

namespace kr::scenes {
namespace {

using parts::child;
using parts::draw;

// The spawn height; models hang below the pivot so their wheels touch the road.
constexpr float kPivotUp = 0.8824334f;
constexpr const char* kShell = "carShell";
constexpr const char* kRideClip = "carRide";

struct CarLook {
    const char* name;
    Color paint;
    bool axlesAboutY;  // runing spins its wheels about own y, run about own z
};
// Five paints a player tells apart at a glance; the gun's wrecks match blue, grey, black.
const CarLook kCars[5] = {
    {"whictecar", {0.93f, 0.93f, 0.9f, 1}, false},   {"CarParent", {0.12f, 0.3f, 0.8f, 1}, false},
    {"greyCar", {0.5f, 0.5f, 0.52f, 1}, true},       {"blackParent", {0.07f, 0.07f, 0.08f, 1}, true},
    {"car5parent", {0.95f, 0.72f, 0.05f, 1}, false},
};

// A gentle shell bob on its springs, looped: the car looks driven even standing still.
ClipPtr rideClip() {
    static const ClipPtr clip = [] {
        auto c = makeClip(kRideClip, 0.8f, WrapMode::Loop);
        c->key(kShell, 0, {0, 0, 0}, {0, 0, 0});
        c->key(kShell, 0.4f, {0.6f, 0, 0}, {0, 0.025f, 0});
        c->key(kShell, 0.8f, {0, 0, 0}, {0, 0, 0});
        return ClipPtr(c);
    }();
    return clip;
}

AudioClipPtr clipNamed(const char* name) {
    Audio* a = findAudio();
    return a ? a->clip(name) : nullptr;
}

// Removed once passed, paying the passing bonus; the passing sound on its own source.
void passable(GameObject* t) {
    auto* src = t->addComponent<AudioSource>();
    src->playOnAwake = false;
    src->spatial = true;  // heard from the car going by
    src->minDistance = sounds::kHeardFullWithin;
    t->addComponent<hideit>()->carSound = sounds::kCarPass;
}

GameObject* car(World& w, const CarLook& look) {
    GameObject* t = w.createTemplate(look.name);
    t->setTag(kr::tags::kHurdle);
    // A saloon 1.8 wide and 4.2 long, 1.45 high, from the road up.
    auto* box = t->addComponent<BoxCollider>();
    box->setSize({1.8f, 1.45f, 4.2f});
    box->setCenter({0, 0.725f - kPivotUp, 0});
    draw(child(w, t, kShell, {0, -kPivotUp, 0}), meshes::carShell(), look.paint);
    // Axles 1.3 fore and aft, wheel centres 0.33 up; turned so the spin axis is the car's x.
    GameObject* front = child(w, t, "wheelFront", {0, 0.33f - kPivotUp, 1.3f});
    GameObject* rear = child(w, t, "wheelRear", {0, 0.33f - kPivotUp, -1.3f});
    for (GameObject* axle : {front, rear}) {
        axle->transform().setLocalRotation(look.axlesAboutY ? Quat::euler(0, 0, 90) : Quat::euler(0, 90, 0));
        draw(axle, look.axlesAboutY ? meshes::carAxleY() : meshes::carAxleZ());
    }
    // Just ahead of the bumper, outside its own box, where the look-ahead ray starts.
    GameObject* nose = child(w, t, "nose", {0, 0.6f - kPivotUp, 2.25f});
    t->addComponent<move>()->cube = nose;

    auto* anim = t->addComponent<Animation>();
    anim->playAutomatically = false;
    anim->addClip(rideClip());
    if (look.axlesAboutY) {
        auto* r = t->addComponent<runing>();
        r->race1 = kRideClip;
        r->wheelFL = front;
        r->wheelRL = rear;
    } else {
        auto* r = t->addComponent<run>();
        r->race1 = kRideClip;
        r->wheelFL = front;
        r->wheelRL = rear;
    }
    passable(t);
    return t;
}

GameObject* obstacle(World& w, const char* name, MeshPtr mesh, Vec3 uprightSize, float uprightCentreY) {
    GameObject* t = w.createTemplate(name);
    t->setTag(kr::tags::kHurdle);
    draw(t, std::move(mesh));
    // Lying on its back: upright (x, y, z) is own (x, -z, y).
    auto* box = t->addComponent<BoxCollider>();
    box->setSize({uprightSize.x, uprightSize.z, uprightSize.y});
    box->setCenter({0, 0, uprightCentreY});
    passable(t);
    return t;
}

// Eight planks around the crate's centre, light enough for the blast to throw them.
GameObject* crateDebris(World& w) {
    GameObject* t = w.createTemplate("crateDebris");
    t->layer = kDebrisLayer;
    const Quat lie = Quat::euler(90, 0, 0);  // the crate lies on its back too
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        Vec3 upright = Quat::euler(0, a, 0) * Vec3{0.45f, 0.25f + 0.12f * static_cast<float>(i % 3), 0};
        GameObject* plank = child(w, t, "plank", lie * upright);
        plank->layer = kDebrisLayer;
        plank->transform().setLocalRotation(Quat::euler(0, a, 0));
        draw(plank, meshes::crateSplinter());
        auto* rb = plank->addComponent<Rigidbody>();
        rb->setMass(0.05f);
        rb->setDrag(0.4f);
        plank->addComponent<BoxCollider>()->setSize({0.6f, 0.12f, 0.2f});
    }
    auto* src = t->addComponent<AudioSource>();
    src->clip = clipNamed(sounds::kCrateBreak);
    src->playOnAwake = false;
    src->spatial = true;  // heard from the crate
    src->minDistance = sounds::kHeardFullWithin;
    t->addComponent<soundPlay>();
    t->addComponent<::destroy>();
    return t;
}

}  // namespace

std::vector<Ref<GameObject>> TrafficRig::templates() const {
    std::vector<Ref<GameObject>> all = cars;
    all.insert(all.end(), obstacles.begin(), obstacles.end());
    return all;
}

TrafficRig buildTraffic(World& w, bool withObstacles) {
    if (Audio* a = findAudio()) sounds::registerTrafficSounds(*a);
    if (PhysicsWorld* ph = findPhysics()) ph->setLayerCollision(kBreakableLayer, kDebrisLayer, false);
    TrafficRig out;
    out.manager = w.create("TrafficManager");
    out.manager->addComponent<TrafficManager>();
    for (const CarLook& look : kCars) out.cars.push_back(car(w, look));
    out.debris = crateDebris(w);
    if (withObstacles) {
        out.obstacles.push_back(obstacle(w, "barrier", meshes::roadBarrier(), {2.3f, 1.0f, 0.8f}, 0.35f));
        out.obstacles.push_back(obstacle(w, "cones", meshes::trafficCones(), {1.9f, 0.8f, 0.45f}, 0.25f));
        GameObject* crate = obstacle(w, "block", meshes::woodenCrate(), {1.4f, 1.4f, 1.4f}, 0.55f);
        crate->layer = kBreakableLayer;
        crate->addComponent<DestroyIntoPieces>()->debrisPrefab = out.debris;
        out.obstacles.push_back(crate);
    }
    return out;
}

}  // namespace kr::scenes
