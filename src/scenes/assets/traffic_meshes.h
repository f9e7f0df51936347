#pragma once
// Low-poly traffic of the endless road, built from primitives once and shared. Cars are
// in pieces so their wheels can spin and their shells bob: a white shell (the renderer's
// colour paints it), wheel pairs on an axle, all with the car's ground at y 0, nose +z.
// The obstacles are modelled lying on their back (own +z up), as the traffic spawner
// stands them up with a 270 degree turn about x and puts their pivot 0.15 above ground.
#include "platform/render/mesh.h"

namespace kr::scenes::meshes {

MeshPtr carShell();       // body, cabin, lights; white where the paint goes
MeshPtr carAxleZ();       // two wheels 1.7 apart on an axle along own z, centred on it
MeshPtr carAxleY();       // the same along own y
MeshPtr roadBarrier();    // red and white jersey barrier, lying
MeshPtr trafficCones();   // three cones on a strip, lying
MeshPtr woodenCrate();    // breakable crate, lying
MeshPtr crateSplinter();  // one plank of a broken crate, about 0.6 x 0.12 x 0.2

}  // namespace kr::scenes::meshes
