#pragma once
// Per-scene look (module `RenderSettings`, kr::renderSettings()): fog, ambient light, sky.
// Back to the defaults whenever a scene unloads, so each builder sets what its scene needs.
#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr {

struct SceneLook {
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStart = 50.0f;  // linear fog, world units from the camera
    float fogEnd = 300.0f;
    Color ambient{0.35f, 0.37f, 0.42f, 1.0f};
    Color sky{0.45f, 0.65f, 0.9f, 1.0f};  // clear colour of cameras in ClearMode::Sky
};

class RenderSettings : public EngineModule {
public:
    SceneLook& look() { return look_; }
    const SceneLook& look() const { return look_; }
    void set(const SceneLook& l) { look_ = l; }
    void sceneUnloading() override { look_ = SceneLook{}; }

private:
    SceneLook look_;
};

// The engine's RenderSettings; installed on first use if missing.
RenderSettings& renderSettings();
RenderSettings& renderSettings(Engine& e);

}  // namespace kr
