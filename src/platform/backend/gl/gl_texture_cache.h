#pragma once
// GL textures for Resources textures, uploaded once per name (again only when the
// texture's pixels were regenerated). Empty and unknown names give a white 1x1 texture,
// so an untextured surface and a missing one draw alike (Resources logs the name).
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace kr {
class Resources;
}

namespace kr::backend {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Must be called with the GL context current, before the first get.
    void init(bool anisotropic, bool software);
    // `known` (optional) is set to whether the name gave a real texture.
    GLuint get(Resources* resources, const std::string& name, bool* known = nullptr);
    // The same, with the picture's showing part (see texture_outline.h; empty for the whole
    // rectangle), worked out once per upload and only for the pictures the GUI asks about.
    GLuint get(Resources* resources, const std::string& name, bool* known, const std::vector<Vec2>** outline);
    GLuint white() const { return white_; }
    // Small textures sampled exactly as content textures are (format, mipmaps, filters,
    // wrapping), for drawing shaders in before the first content texture exists. Sides
    // of a power of two or not, in all four pairings and down their mipmap chains:
    // software rasterisers build their texture sampling code separately for each.
    const std::vector<GLuint>& samples();
    int uploads() const { return uploads_; }
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GLuint id = 0;
        uint32_t revision = 0;
        bool real = false;
        bool outlined = false;
        std::vector<Vec2> outline;
    };
    // The picture, its mipmaps (mip_chain.h) and the sampling every content texture
    // gets, into the bound texture.
    void uploadContent(int width, int height, const uint8_t* rgba);

    std::map<std::string, Entry> textures_;
    GLuint white_ = 0;
    std::vector<GLuint> samples_;
    bool anisotropic_ = false;
    bool software_ = false;
    int uploads_ = 0;
};

}  // namespace kr::backend
