#pragma once
// Adds the media modules the game relies on (Resources, Audio, MeshLibrary,
// RenderSettings) to an engine that lacks them. Call it at set-up, before the first
// frame: modules added while the engine runs its module hooks would be unsafe.
#include "platform/core/engine.h"

namespace kr {

void installMediaModules(Engine& e);

}  // namespace kr
