#pragma once
// The flyover ramp of the heavy-bike race road: a slope from the road at z 0 up to a deck,
// x across centred on 0, `width` wide (race_ramps.h has its lengths).
#include "platform/render/mesh.h"

namespace kr::scenes::meshes {

MeshPtr flyoverRamp(float width);

}  // namespace kr::scenes::meshes
