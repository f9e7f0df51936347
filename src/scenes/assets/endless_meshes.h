#pragma once
// Low-poly models of the endless scenes, built from primitives once and shared. Each
// model's origin is the pivot its object turns or is posed about (shoulders for arms,
// hips for legs, the gate's centre line, a road piece's start).
#include "platform/render/mesh.h"

namespace kr::scenes::meshes {

// The rider: a big-bellied body with a helmeted head (vertex white where the skin
// texture shows), arms reaching forward (own -z) from the shoulder, a leg hanging from the hip.
MeshPtr riderBody();
MeshPtr riderArm();
MeshPtr riderLeg();
// The cruiser, front wheel at own -z (the rig is turned to face the road).
MeshPtr bike();
MeshPtr pistol();
MeshPtr flame();       // a nitro cone pointing backwards (own +z)
MeshPtr shadowDisc();  // flat, just above the ground
// A road piece 1240 long from z 0 in road coordinates: asphalt between x -0.6 and 6.4,
// lane marks, shoulders, verges and roadside posts and trees.
MeshPtr roadPiece();
MeshPtr tunnel();    // walls and roof over one piece
MeshPtr timeGate();  // posts and a chequered banner; its own z runs across the road
MeshPtr car();       // a plain saloon for wreck templates, nose at +z
MeshPtr fireball();
MeshPtr healthMark();  // a flat card facing down the road (toward the chase camera); the health texture shows on it
MeshPtr wheel();       // a tyre on an axle along its own z (it turns about z)

}  // namespace kr::scenes::meshes
