#include "scenes/prefabs/endless_road.h"

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/prefabs/endless_layout.h"

namespace kr::scenes {
namespace {

using namespace endless;

// A piece stands at (159, -0.36, slot) turned 90 degrees, as the streamer lays it. Its
// content hangs under "RoadFrame", which undoes that pose: inside it x is world x and z
// runs along the road from half a piece before the slot to half a piece after it. The
// streamer's gates sit 500 before to 150 after the slot just laid, and it replaces the
// piece two slots back (a tunnel) or moves a road piece one or more slots back: with
// pieces centred on their slots, each of those lies wholly behind the rider.
GameObject* roadFrame(World& w, GameObject* piece) {
    GameObject* f = w.create("RoadFrame", piece);
    f->transform().setLocalPosition(Quat::euler(0, -90, 0) * Vec3{-kPieceX, -kPieceY, -kPieceLength / 2});
    f->transform().setLocalRotation(Quat::euler(0, -90, 0));
    return f;
}

void surface(World& w, GameObject* frame) {
    GameObject* s = w.create("roadSurface", frame);
    auto* box = s->addComponent<BoxCollider>();
    box->setSize({kRoadRight - kRoadLeft, 0.2f, kPieceLength});
    box->setCenter({(kRoadLeft + kRoadRight) / 2, -0.1f, kPieceLength / 2});
    // Vertex-coloured and unlit: the road is the largest surface on screen and must stay cheap.
    auto* r = s->addComponent<MeshRenderer>(meshes::roadPiece());
    r->material.unlit = true;
    r->castShadows = false;
}

// The piece's road frame.
GameObject* piece(World& w, GameObject* go, float slot) {
    go->transform().setPosition({kPieceX, kPieceY, slot});
    go->transform().setRotation(Quat::euler(0, 90, 0));
    GameObject* frame = roadFrame(w, go);
    surface(w, frame);
    return frame;
}

}  // namespace

EndlessRoad buildEndlessRoad(World& w) {
    EndlessRoad r;
    for (int i = 0; i < 3; ++i) {
        r.pieces[i] = w.create("roadPiece" + std::to_string(i + 1));
        piece(w, r.pieces[i], kRoadSlots[i]);
    }

    r.tunnel = w.createTemplate("tunnelPiece");
    GameObject* frame = piece(w, r.tunnel, 0);
    GameObject* shell = w.create("tunnelShell", frame);
    shell->addComponent<MeshRenderer>(meshes::tunnel());

    // The gate copy stands at x 2.46643, y -0.51 turned 90 degrees: its own x runs along
    // world -z and its own z along world +x. The trigger spans the road at rider height.
    r.gate = w.createTemplate("TimeFinishTimeMode");
    auto* trigger = r.gate->addComponent<BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({kGateDepth, 4.0f, kRoadRight - kRoadLeft});
    trigger->setCenter({0, 2.5f, (kRoadLeft + kRoadRight) / 2 - 2.46643f});
    // Shown only in time mode: the streamer switches this renderer per copy.
    r.gate->addComponent<MeshRenderer>(meshes::timeGate());
    return r;
}

}  // namespace kr::scenes
