#include "scenes/wiring/WeaponBehavior_wiring.h"

#include "endless/WeaponBehavior.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "scenes/assets/gun_assets.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/prefab_parts.h"

namespace kr::scenes {
namespace {

using parts::child;
using parts::draw;

// Effects live at the scene's root: particles stay in the world where they were
// emitted, and the weapon moves each emitter to the hit before it emits.
GameObject* effect(World& w, const std::string& name, ParticleParams params) {
    GameObject* go = w.create(name);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->params = params;
    ps->playOnAwake = false;
    return go;
}

ParticleParams tracer() {
    ParticleParams p;
    p.rate = 0;
    p.lifetime = 0.12f;
    p.lifetimeJitter = 0;
    p.speed = 160;          // a streak from the muzzle to 20 m ahead in a handful of frames
    p.speedJitter = 0.25f;  // the dots of one shot string out into a streak
    p.spread = 0;
    p.sizeStart = 0.22f;
    p.sizeEnd = 0.12f;
    p.colorStart = {1, 0.95f, 0.6f, 1};
    p.colorEnd = {1, 0.7f, 0.3f, 0.6f};
    p.maxParticles = 40;
    p.blend = BlendMode::Additive;
    return p;
}

ParticleParams scaled(ParticleKind kind, float speed, float size, float life) {
    ParticleParams p = ParticleParams::preset(kind);
    p.rate = 0;
    p.speed *= speed;
    p.sizeStart *= size;
    p.sizeEnd *= size;
    p.lifetime *= life;
    return p;
}

GameObject* markTemplate(World& w) {
    GameObject* t = w.createTemplate("bulletMark");
    draw(t, gun::bulletMark());
    return t;
}

GameObject* shellTemplate(World& w) {
    GameObject* t = w.createTemplate("shell");
    t->layer = kPlayerAttackLayer;  // never knocks the bike it flew from
    draw(t, gun::shellCase());
    auto* rb = t->addComponent<Rigidbody>();
    rb->setMass(0.01f);
    rb->setDrag(0.5f);
    t->addComponent<BoxCollider>()->setSize({0.024f, 0.012f, 0.012f});
    return t;
}

}  // namespace

uint32_t gunRayMask() {
    return kAllLayers & ~(1u << kIgnoreRaycastLayer) & ~(1u << kPlayerLayer) & ~(1u << kPlayerAttackLayer);
}

WeaponBehavior& addWeapon(World& w, GameObject& gunModel, const GunScene& scene, bool boostGun) {
    if (Audio* a = findAudio()) gun::registerGunSounds(*a);
    const std::string& name = gunModel.name();
    Transform& model = gunModel.transform();
    GameObject* mount = w.create(name + "Mount", model.parent() ? &model.parent()->gameObject() : nullptr);
    mount->transform().setLocalPosition(model.localPosition());
    model.setParent(&mount->transform(), false);
    model.setLocalPosition({});
    model.setLocalRotation(Quat::euler(0, 180, 0));  // barrel along the mount's +z, where it aims

    auto* gun = mount->addComponent<WeaponBehavior>();
    gun->playerObj = scene.rider;
    gun->cameraObj = scene.camera;
    gun->weaponObj = mount;
    gun->weaponMesh = &gunModel;
    gun->boostGun = boostGun;
    for (int i = 0; i < 2; ++i) mount->addComponent<AudioSource>()->playOnAwake = false;  // fire, other
    gun->bulletMask = gunRayMask();
    gun->bulletsLeft = gun->bulletsPerClip;  // drawn loaded

    // On the mount, at the muzzle: the first shot of a burst comes before the rider has
    // the model in hand.
    GameObject* flash = child(w, mount, name + "Flash", {0, 0, 0.26f}, false);
    draw(flash, gun::muzzleFlash(), Color{1, 1, 1, 0.5f}, BlendMode::Additive, true);
    gun->muzzleFlash = flash;
    // The port on the slide's right, shells thrown to the gun's right and up.
    GameObject* port = child(w, &gunModel, name + "ShellPort", {0.03f, 0.03f, -0.05f});
    port->transform().setLocalRotation(Quat::euler(0, 180, 0));
    gun->shellEjectPosition = port;
    gun->shellPrefab = shellTemplate(w);
    gun->BulletMarkObj = {markTemplate(w)};

    gun->tracerParticles = effect(w, name + "Tracer", tracer());
    gun->hitSpark = effect(w, name + "HitSpark", scaled(ParticleKind::Sparks, 1.0f, 1.2f, 0.6f));
    gun->sparkParticles = effect(w, name + "Sparks", scaled(ParticleKind::Sparks, 0.7f, 0.8f, 1.0f));
    gun->slowSmokeParticles = effect(w, name + "SlowSmoke", scaled(ParticleKind::Smoke, 0.4f, 0.5f, 0.6f));
    gun->fastSmokeParticles = effect(w, name + "FastSmoke", scaled(ParticleKind::Smoke, 1.5f, 0.3f, 0.3f));
    gun->muzzleSmokeParticles = effect(w, name + "MuzzleSmoke", scaled(ParticleKind::Smoke, 0.5f, 0.25f, 0.3f));
    gun->debrisParticles = effect(w, name + "Debris", scaled(ParticleKind::Debris, 0.8f, 0.5f, 0.7f));

    gun->fireSnd = gun::kShot;
    gun->reloadSnd = gun::kReload;
    gun->reloadLastSnd = gun::kReloadLast;
    gun->noammoSnd = gun::kEmpty;
    gun->readySnd = gun::kReady;
    gun->hitSounds = {gun::kHits[0], gun::kHits[1], gun::kHits[2]};
    return *gun;
}

}  // namespace kr::scenes
