#include "scenes/prefabs/race_track.h"

#include <string>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "race/opponentControls.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "state/object_names.h"
#include "world/trackInstantiation.h"

namespace kr::scenes {
namespace {

using namespace race;
using namespace race_parts;

constexpr Vec3 kPiecePos = trackInstantiation::kPiecePosition;
constexpr float kPieceLength = trackInstantiation::kPieceLength;

// A child that undoes its parent's x and y: below it x and y are as in the world, z runs
// from the parent's z. The builder's pieces and markers stand off the road's axis.
GameObject* worldFrame(World& w, GameObject* parent, Vec3 parentAt) {
    return child(w, parent, "RoadFrame", {-parentAt.x, -parentAt.y, 0});
}

void rail(World& w, GameObject* frame, const char* name, float x, float length) {
    GameObject* r = child(w, frame, name, {x, 0, length / 2});
    r->layer = kRailLayer;
    auto* box = r->addComponent<BoxCollider>();
    box->setSize({0.2f, 1.2f, length});
    box->setCenter({0, 0.6f, 0});
}

// A stretch of road standing at the pieces' x and y, from `z` on: its surface and the
// road-side rails the rivals bounce off (their names carry the contact rule).
void stretch(World& w, GameObject* go, const RaceLook& look, float z, float length, int kind) {
    go->transform().setPosition({kPiecePos.x, kPiecePos.y, z});
    GameObject* frame = worldFrame(w, go, kPiecePos);
    // Vertex-coloured and unlit: the largest surface on screen stays cheap.
    MeshRenderer* r = draw(frame, meshes::raceStretch(look, length, kind), Color::white(), BlendMode::Opaque, true);
    r->castShadows = false;
    rail(w, frame, opponentControls::kRoadLeftSide, kRailLeft, length);
    rail(w, frame, opponentControls::kRoadRightSide, kRailRight, length);
}

// A marker whose look is built in world x and y below it, for wherever the builder puts it.
GameObject* marker(World& w, const char* name, Vec3 at, MeshPtr mesh) {
    GameObject* go = w.create(name);
    go->transform().setPosition(at);
    if (mesh) draw(worldFrame(w, go, at), std::move(mesh));
    return go;
}

}  // namespace

RaceTrackRig buildRaceTrack(World& w, const RaceLook& look) {
    RaceTrackRig out;
    // The fixed stretch: from behind the grid to where the builder's first end point lies,
    // then one piece length more, plain, to the first piece it lays.
    const float first = trackInstantiation::kFirstEndPoint;
    GameObject* a = w.create("FirstTrack");
    stretch(w, a, look, kRoadStart, first - kRoadStart, 3);
    out.firstTrack = a;
    GameObject* b = w.create("SecondTrack");
    stretch(w, b, look, first, kPieceLength, 4);
    out.secondTrack = b;

    for (int k = 0; k < 3; ++k) {
        GameObject* t = w.createTemplate("roadPiece" + std::to_string(k));
        stretch(w, t, look, 0, kPieceLength, k);
        out.pieces[static_cast<size_t>(k)] = t;
    }

    // The markers stand where round 1 has them until the builder places them for the
    // stored round; a round it does not know (a fresh store) keeps these places.
    const trackInstantiation::RoundLayout round1 = *trackInstantiation::layoutFor(1);
    GameObject* finish = w.create(kr::names::kLapComplete);
    finish->layer = kFinishLayer;
    finish->transform().setPosition(round1.lapComplete);
    draw(worldFrame(w, finish, round1.lapComplete), meshes::finishArch());
    auto* line = finish->addComponent<BoxCollider>();
    line->setTrigger(true);
    line->setSize({kRoadRight - kRoadLeft, 6, 1});
    line->setCenter({(kRoadLeft + kRoadRight) / 2 - round1.lapComplete.x, 3 - round1.lapComplete.y, 0});
    out.finish = finish;

    out.finalLap = marker(w, "finalLap", round1.finalLap, meshes::roadEnd());
    out.snowEnterance = marker(w, "snowEnterance", round1.snowEnterance, meshes::snowRange());
    return out;
}

}  // namespace kr::scenes
