/*
 * Draws through the attached renderer when one is set and drawing is on; a skipped frame clears
 * drew_ but leaves the previous statistics in place.
 */
#include "platform/backend/sdl/render_module.h"

#include <memory>

namespace kr::backend {

void DesktopRenderModule::render() {
    drew_ = false;
    if (!renderer_ || !drawNext_) return;
    stats_ = renderer_->draw(engine_, width_, height_, overlay_);
    drew_ = true;
}

DesktopRenderModule& DesktopRenderModule::of(Engine& engine) {
    if (auto* m = engine.findModule<DesktopRenderModule>()) return *m;
    return engine.addModule(std::make_unique<DesktopRenderModule>(engine));
}

}  // namespace kr::backend
