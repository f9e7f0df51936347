// Apart from render_fixture.cpp: the 3D text and GUI headers both declare a TextAnchor,
// so the render model and the UI cannot share a translation unit.
#include "platform/render/render_frame.h"
#include "render/render_fixture.h"

namespace kr::test {

int drawableMeshCount(Engine& engine) {
    RenderFrame rf = gatherRenderFrame(engine);
    return rf.cameras.empty() ? 0 : static_cast<int>(rf.opaque.size() + rf.blended.size());
}

}  // namespace kr::test
