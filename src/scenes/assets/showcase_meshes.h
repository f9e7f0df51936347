#pragma once
// The showcase roads behind the menus: road pieces laid end to end (each from its own
// z 0 forward, centred on its x), the marker line the trigger volume passes, and the
// garage road's roadside background.
#include "platform/render/mesh.h"

namespace kr::scenes::meshes {

// 14 m of asphalt with edge lines and a dashed centre, verges, and street lamps every
// 50 m; `variant` 0..2 changes the verge colour and the lamps' side, so the random picks
// of the menu road read as different stretches.
MeshPtr showcaseRoad(float length, int variant);
MeshPtr showcaseMarker();  // a chequered strip across the road, just above it
// Blocks of houses and hills along both sides, from own z 0 forward; ground at own y
// `groundY` (the background is placed above the road).
MeshPtr showcaseBackground(float length, float groundY);

}  // namespace kr::scenes::meshes
