#pragma once
// Built-in resources by name. Textures are generated on first use from a generator
// registered under the name (the content code registers the game's names; "white",
// "black" and "transparent" are always there). An unknown name gives null and one log
// line per name.
//
// Ownership: textures live as long as the Resources module (the engine). A pointer
// from texture() stays valid for that long, also across re-registration of its name.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/resources/texture.h"

namespace kr {

// Fills the texture (its name is already set): resize, then draw.
using TextureGenerator = std::function<void(Texture&)>;

class Resources : public EngineModule {
public:
    Resources();

    // Null for names nobody registered (logged once per name).
    const Texture* texture(const std::string& name);
    bool hasTexture(const std::string& name) const { return generators_.count(name) != 0; }
    // A later registration under the same name replaces the earlier one; a texture
    // already made under it is regenerated in place.
    void registerTexture(const std::string& name, TextureGenerator generator);
    std::vector<std::string> textureNames() const;
    // Textures generated so far (the renderer uploads these).
    size_t generatedCount() const { return textures_.size(); }

private:
    void generate(Texture& t, const TextureGenerator& gen);
    std::map<std::string, TextureGenerator> generators_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::set<std::string> reportedMissing_;
};

// The engine's Resources; installed on first use if the engine has none yet.
Resources& resources();
Resources& resources(Engine& e);

}  // namespace kr
