#pragma once
// What a scene holds before its own builder is written: nothing but its camera, so the
// scene loads, the flow between scenes can be tried, and camera lookups find something.
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildPlaceholderScene(Engine& engine);

}  // namespace kr::scenes
