#include "scenes/prefabs/garage_showcase.h"

#include "frontend/bikeselectionTrack.h"
#include "frontend/menuBike2.h"
#include "platform/render/render_settings.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/prefabs/showcase_bike.h"
#include "scenes/prefabs/showcase_road.h"
#include "scenes/wiring/showcase_moves_wiring.h"

namespace kr::scenes {
namespace {

// Pieces meet end to end: each is laid 81 m past the marker that stands 450 m into the
// piece before it.
constexpr float kPieceLength = bikeselectionTrack::kMarkerAhead + bikeselectionTrack::kPieceAhead;
// A background is placed 81 + 134 m past the "Trigger3" that stands this far into a piece,
// so backgrounds meet end to end too, and the trigger lies well clear (more than the 100 m
// ridden in the road's 5 s latch) of both markers around it.
constexpr float kBackgroundTriggerAt = 200.0f;
// The flatbed rides just above the asphalt.
constexpr float kDeckHeight = 0.12f;

}  // namespace

GarageShowcaseRig buildGarageShowcase(World& w, const GarageStandRig& stand, GameObject& camera) {
    GarageShowcaseRig out;
    const bikeselectionTrack defaults;
    // The first piece, laid by the scene, ends where the road's first own piece begins.
    const float firstPiece = defaults.endPoint + defaults.other - kPieceLength;
    GameObject* rider = w.create("garageShowcase");
    rider->transform().setPosition({defaults.position.x, defaults.position.y + kDeckHeight, firstPiece + 20});
    out.rider = rider;
    stand.stand->transform().setParent(&rider->transform(), false);
    camera.transform().setParent(&rider->transform(), false);
    if (stand.room) stand.room->setActive(false);
    // Night on the open road: the haze hides where the pieces end.
    SceneLook& look = renderSettings().look();
    look.fog = true;
    look.fogColor = look.sky;
    look.fogStart = 60;
    look.fogEnd = 420;

    ShowcaseBikeRig escort =
        buildShowcaseBike(w, rider, "garageEscort", {-4.5f, -kDeckHeight, 7}, 1.0f, Color{0.85f, 0.55f, 0.1f, 1});
    out.escort = escort.carrier;
    wire(*rider->addComponent<menuBike2>(), escort);

    GameObject* volume = showcase::triggerVolume(w, rider, 0);
    auto* road = volume->addComponent<bikeselectionTrack>();
    for (int k = 0; k < 4; ++k)
        road->Track[static_cast<size_t>(k)] =
            showcase::roadTemplate(w, "garageRoad" + std::to_string(k), kPieceLength, k, kBackgroundTriggerAt, k < 2);
    road->Track[4] = showcase::backgroundTemplate(w, kPieceLength, -bikeselectionTrack::kBackgroundXY.y);
    road->TimeFinishLine = showcase::markerTemplate(w);
    road->FirstTrack =
        kr::instantiate(*road->Track[0], {defaults.position.x, defaults.position.y, firstPiece}, Quat::identity());
    // The background the first piece's trigger takes over from.
    const Vec3 bg = bikeselectionTrack::kBackgroundXY;
    road->BackG = kr::instantiate(*road->Track[4],
                                  {bg.x, bg.y,
                                   firstPiece + kBackgroundTriggerAt + bikeselectionTrack::kPieceAhead +
                                       bikeselectionTrack::kBackgroundAhead - kPieceLength},
                                  Quat::identity());
    out.road = volume;
    return out;
}

}  // namespace kr::scenes
