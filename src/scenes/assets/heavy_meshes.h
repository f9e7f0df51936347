#pragma once
// Low-poly models of the heavy bike and its tall rider, built from primitives once and
// shared (the endless rig and the garage stand draw the same ones). Every model is made
// in its own upright frame: x to the rider's right, y up, z ahead; the rig turns each
// part into the bike's frame (heavy_bike.h).
#include "platform/render/mesh.h"

namespace kr::scenes::meshes {

// A long, low touring bike: fat tyres, a full fairing with a screen, panniers and twin
// pipes, vertex white on the fairing and tank so the garage's paint textures show true.
MeshPtr heavyBike();
// The tall rider: a lean torso in a riding jacket with a full-face helmet; arms reaching
// ahead (+z) from the shoulder; a long leg hanging from the hip.
MeshPtr tallRiderBody();
MeshPtr tallRiderArm();
MeshPtr tallRiderLeg();
// The boot that shows on the footrest while the rider rides (hidden while a kick swings the leg).
MeshPtr tallRiderFoot();

}  // namespace kr::scenes::meshes
