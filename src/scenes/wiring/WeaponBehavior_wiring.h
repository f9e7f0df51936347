#pragma once
// Puts the endless gun on a rider's gun model: a mount that stays active takes the
// model's place (the rider controller shows and hides the model itself), carries the
// WeaponBehavior and its two audio sources, and gets the muzzle flash and the shell port
// on the model, the tracer and impact particles, a bullet-mark and a shell template, the
// sounds and the ray mask. One call per gun model; a scene needs nothing else.
#include "platform/core/engine.h"

class WeaponBehavior;

namespace kr::scenes {

struct GunScene {
    Ref<GameObject> camera;  // "Main Camera": the rays start there
    Ref<GameObject> rider;   // the rider's bike: the burst's target is the hurdle nearest ahead of it
};

// The model's barrel points along its own -z (meshes::pistol()); it keeps its place.
// `boostGun`: the model the rider shows during a boost instead of its usual one.
WeaponBehavior& addWeapon(World& w, GameObject& gunModel, const GunScene& scene, bool boostGun = false);

// Layers the shots test: everything but "ignore ray cast" and the rider's own layers
// (the bike, its probes and rag doll), which the camera looks past.
uint32_t gunRayMask();

}  // namespace kr::scenes
