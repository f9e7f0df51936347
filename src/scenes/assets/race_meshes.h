#pragma once
// Low-poly models of the light-bike race levels, built from primitives once per look and
// shared. The two race levels share the road's shape and differ in their look: a desert
// at sunset ("scene") and a city at dusk ("sceneNewEnv").
#include <string>

#include "platform/math/vec.h"
#include "platform/render/mesh.h"
#include "platform/resources/color.h"

namespace kr::scenes::race {

struct RaceLook {
    std::string name;  // names the shared road mesh
    Color asphalt, shoulder, verge, paint, rail;
    Color sky, fog, ambient, sun;
    float fogStart, fogEnd, sunIntensity;
    Vec3 sunAngles;  // Euler degrees of the light
    bool city;       // buildings and lamps; otherwise rocks and cacti
    Color rivalPaint[5];
};

const RaceLook& desertLook();
const RaceLook& cityLook();

}  // namespace kr::scenes::race

namespace kr::scenes::meshes {

// A stretch of race road, x across as in the world, z along from 0 to `length`: asphalt,
// lane marks, shoulders, verges, rails and the scenery of the look, in 20 m tiles for the
// fog. `kind` 0..2 are the track builder's three pieces (each with its own landmark and
// scenery); other kinds are plain stretches with scenery of their own.
MeshPtr raceStretch(const race::RaceLook& look, float length, int kind);
MeshPtr roadEnd();      // striped barriers across the road at z 0
MeshPtr snowRange();    // snowy verges from z 0 and a snow-capped range 160 to 220 on
MeshPtr finishArch();   // posts and a chequered banner across the road at z 0
MeshPtr wreck();        // a burnt-out car on its side with two cones, across about 1.4
MeshPtr wheelSpokes();  // a spoke cross in the own x/y plane: it spins about own z
MeshPtr smokePuff();

}  // namespace kr::scenes::meshes
