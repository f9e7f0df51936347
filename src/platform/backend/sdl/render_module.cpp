/*
 * Draws a frame only when a renderer is attached and drawing is wanted, keeping that draw's
 * statistics and scene name; a skipped frame leaves both from the previous drawing.
 */
#include "platform/backend/sdl/render_module.h"

#include <memory>

#include "platform/scene/scene_manager.h"

namespace kr::backend {

void DesktopRenderModule::render() {
    drew_ = false;
    if (!renderer_ || !drawNext_) return;
    stats_ = renderer_->draw(engine_, width_, height_, overlay_);
    drew_ = true;
    drawnScene_ = engine_.scenes().activeName();
}

DesktopRenderModule& DesktopRenderModule::of(Engine& engine) {
    if (auto* m = engine.findModule<DesktopRenderModule>()) return *m;
    return engine.addModule(std::make_unique<DesktopRenderModule>(engine));
}

}  // namespace kr::backend
