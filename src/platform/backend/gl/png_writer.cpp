// The one translation unit that holds stb_image_write's code.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FILE_LOCK
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/backend/gl/gl_renderer.h"

namespace kr::backend {

bool GlRenderer::writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
                          std::string* error) {
    // The signs are tested before the cast, which would turn a negative width into a huge size. A
    // 2x3 image needs 24 bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    // The stride of width * 4 means rows must be packed without padding; a zero return is stb's
    // only failure signal.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace kr::backend
