/*
 * Fills the scene's blast and wreck slots with templates from one shared helper; the wrecks all
 * use the same car mesh and differ only in tint.
 */
#include "scenes/prefabs/gun_wrecks.h"

#include "platform/render/mesh_renderer.h"
#include "scenes/assets/endless_meshes.h"

namespace kr::scenes {
namespace {

GameObject* meshTemplate(World& w, const std::string& name, MeshPtr mesh, Color color,
                         BlendMode blend = BlendMode::Opaque) {
    GameObject* t = w.createTemplate(name);
    auto* r = t->addComponent<MeshRenderer>(std::move(mesh));
    r->material.color = color;
    r->material.blend = blend;
    // Any blend other than Opaque also turns lighting off, so the additive blast shows at full
    // colour while the wrecks, left on the default, stay lit.
    r->material.unlit = blend != BlendMode::Opaque;
    return t;
}

}  // namespace

void buildGunTemplates(World& w, EndlessRiderScene& scene, bool heavyWrecks) {
    scene.explosionEffect = meshTemplate(w, "explosionEffect", meshes::fireball(), Color::white(), BlendMode::Additive);
    scene.bluedamageCar = meshTemplate(w, "bluedamageCar", meshes::car(), {0.12f, 0.16f, 0.3f, 1});
    scene.greydamageCar = meshTemplate(w, "greydamageCar", meshes::car(), {0.25f, 0.25f, 0.26f, 1});
    scene.blackdamageCar = meshTemplate(w, "blackdamageCar", meshes::car(), {0.06f, 0.06f, 0.06f, 1});
    // Without heavyWrecks four templates are made instead of six, and the two slots below keep
    // whatever the caller had in them.
    if (!heavyWrecks) return;
    // Burnt shells of the white car and of the plain red one.
    scene.damageCar = meshTemplate(w, "damageCar", meshes::car(), {0.55f, 0.53f, 0.5f, 1});
    scene.margaladamageCar = meshTemplate(w, "margaladamageCar", meshes::car(), {0.3f, 0.08f, 0.06f, 1});
}

}  // namespace kr::scenes
