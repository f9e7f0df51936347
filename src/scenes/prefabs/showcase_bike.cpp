/*
 * Hangs a bike, its rider, wheels and two shadows from one carrier, so the carrier's turn and
 * scale apply to them all, and returns the parts callers wire to their own components.
 */
#include "scenes/prefabs/showcase_bike.h"

#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/race_parts.h"
#include "state/object_names.h"

namespace kr::scenes {

using namespace race_parts;

ShowcaseBikeRig buildShowcaseBike(World& w, GameObject* parent, const std::string& name, Vec3 at, float scale,
                                  Color paint) {
    ShowcaseBikeRig out;
    GameObject* carrier = child(w, parent, name, at);
    carrier->transform().setLocalEulerAngles({0, 180, 0});  // the models' front is their own -z
    // Child offsets below are in unscaled units: at scale 1.5 a wheel centre 0.33 up sits 0.495
    // above the carrier's origin.
    carrier->transform().setLocalScale({scale, scale, scale});
    out.carrier = carrier;
    draw(child(w, carrier, kr::names::kBikeBody, {0, 0.45f, 0}), meshes::bike(), paint);
    out.rider = riderModel(w, carrier, {0, 0.6f, -0.1f}, Color{0.95f, 0.95f, 0.95f, 1});
    // After the carrier's half turn, local z -0.78 lies on the parent's +z side, so this is the
    // leading wheel.
    out.wheelFront = wheel(w, carrier, "wheelFL", {0, 0.33f, -0.78f});
    out.wheelRear = wheel(w, carrier, "wheelRL", {0, 0.33f, 0.72f});
    GameObject* shadow = child(w, carrier, "mainshadow", {0, 0.02f, 0});
    draw(shadow, meshes::shadowDisc(), Color::white(), BlendMode::Alpha, true);
    out.mainShadow = shadow;
    GameObject* tyre = child(w, carrier, "tyreShadow", {0, 0.02f, 0.7f});
    tyre->transform().setLocalScale({0.6f, 1, 0.3f});
    draw(tyre, meshes::shadowDisc(), Color::white(), BlendMode::Alpha, true);
    tyre->setActive(false);
    out.tyreShadow = tyre;

    auto* anim = carrier->addComponent<Animation>();
    clips::addLightRiderClips(*anim);
    anim->playAutomatically = true;
    anim->defaultClip = clips::kRace;
    auto* src = carrier->addComponent<AudioSource>();
    // No clip is set here, so the source waits for a caller's one-shot.
    src->playOnAwake = false;
    return out;
}

}  // namespace kr::scenes
