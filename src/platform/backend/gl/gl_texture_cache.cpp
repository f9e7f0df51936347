#include "platform/backend/gl/gl_texture_cache.h"

#include "platform/backend/gl/mip_chain.h"
#include "platform/backend/gl/texture_outline.h"
#include "platform/resources/resources.h"

namespace kr::backend {

GlTextureCache::~GlTextureCache() {
    for (auto& [name, e] : textures_)
        if (e.id && e.id != white_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
    if (!samples_.empty()) glDeleteTextures(static_cast<GLsizei>(samples_.size()), samples_.data());
}

void GlTextureCache::init(bool anisotropic, bool software) {
    anisotropic_ = anisotropic;
    software_ = software;
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint GlTextureCache::get(Resources* resources, const std::string& name, bool* known) {
    if (known) *known = false;
    if (name.empty() || !resources) return white_;
    auto it = textures_.find(name);
    // Unknown when asked before: white until content registers the name.
    if (it != textures_.end() && !it->second.real && !resources->hasTexture(name)) return white_;
    const Texture* t = resources->texture(name);
    if (!t || !t->valid()) {
        textures_[name] = Entry{white_, 0, false};
        return white_;
    }
    if (known) *known = true;
    if (it != textures_.end() && it->second.revision == t->revision()) return it->second.id;
    Entry& e = it != textures_.end() ? it->second : textures_[name];
    if (!e.id || e.id == white_) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    uploadContent(t->width(), t->height(), t->pixels().data());
    e.revision = t->revision();
    e.real = true;
    e.outlined = false;
    e.outline.clear();
    ++uploads_;
    return e.id;
}

GLuint GlTextureCache::get(Resources* resources, const std::string& name, bool* known,
                           const std::vector<Vec2>** outline) {
    static const std::vector<Vec2> kWhole;
    bool real = false;
    GLuint id = get(resources, name, &real);
    if (known) *known = real;
    if (!outline) return id;
    *outline = &kWhole;
    if (!real) return id;
    Entry& e = textures_[name];
    if (!e.outlined) {
        const Texture* t = resources->texture(name);
        e.outline = textureOutline(t->width(), t->height(), t->pixels());
        e.outlined = true;
    }
    *outline = &e.outline;
    return id;
}

void GlTextureCache::uploadContent(int width, int height, const uint8_t* rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    int level = 0;
    for (const MipLevel& m : mipChain(rgba, width, height))
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, m.width, m.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m.rgba.data());
    // Software rasterisers get the cheaper nearest-mip filter (half the texel reads).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    anisotropic_ || !software_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Anisotropic filtering makes a textured ground several times slower on llvmpipe,
    // so the caller turns it on only for real GPUs.
    if (anisotropic_) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4.0f);
}

const std::vector<GLuint>& GlTextureCache::samples() {
    if (!samples_.empty()) return samples_;
    // A software rasteriser builds its sampling code per kind of side (a power of two or
    // not). A 12-texel side halves to 6 and 3, so these chains have sides of both kinds
    // below the first level too, as the HUD's 192x48 and 72x96 pictures do.
    const int sizes[4][2] = {{4, 4}, {12, 12}, {4, 12}, {12, 4}};
    const std::vector<unsigned char> px(12 * 12 * 4, 255);
    samples_.resize(4);
    glGenTextures(4, samples_.data());
    for (int i = 0; i < 4; ++i) {
        glBindTexture(GL_TEXTURE_2D, samples_[static_cast<size_t>(i)]);
        uploadContent(sizes[i][0], sizes[i][1], px.data());
    }
    return samples_;
}

}  // namespace kr::backend
