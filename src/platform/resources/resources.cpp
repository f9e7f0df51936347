/*
 * Hands out named textures that are painted when somebody first asks for them. texture() looks in
 * the cache, then runs the registered generator through generate(), which substitutes a
 * placeholder if no valid image results. registerTexture() just records the generator unless that
 * texture already exists, in which case it repaints the same object.
 */
#include "platform/resources/resources.h"

#include "platform/core/log.h"
#include "platform/resources/texture_painter.h"

namespace kr {

Resources::Resources() {
    registerTexture("white", [](Texture& t) { paint::solid(t, 4, 4, Color::white()); });
    registerTexture("black", [](Texture& t) { paint::solid(t, 4, 4, Color::black()); });
    registerTexture("transparent", [](Texture& t) { paint::solid(t, 4, 4, Color::clear()); });
}

void Resources::generate(Texture& t, const TextureGenerator& gen) {
    // Clears what an earlier generator drew and gives one that never resizes a valid 1 x 1 image.
    t.resize(1, 1);
    if (gen) gen(t);
    if (!gen || !t.valid()) {
        // Keep the name so skin comparisons still work; magenta makes the fault visible.
        log::error("texture \"" + t.name() + "\": generator produced no valid image; using a placeholder");
        paint::checker(t, 2, 2, 1, Color(1, 0, 1, 1), Color::black());
    }
    // setPixel() leaves the revision alone, so this bump covers pixels drawn after the last resize
    // or fill.
    t.touch();
}

const Texture* Resources::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    auto gen = generators_.find(name);
    if (gen == generators_.end()) {
        // insert() reports true only for a new name, so repeated lookups stay quiet.
        if (reportedMissing_.insert(name).second) log::warn("no texture named \"" + name + "\"");
        return nullptr;
    }
    auto t = std::make_unique<Texture>();
    t->name_ = name;
    generate(*t, gen->second);
    return (textures_[name] = std::move(t)).get();
}

void Resources::registerTexture(const std::string& name, TextureGenerator generator) {
    if (name.empty()) {
        log::error("texture registered without a name; ignored");
        return;
    }
    generators_[name] = std::move(generator);
    reportedMissing_.erase(name);
    // The parameter has been moved from, so the stored generator is the one to run.
    if (auto it = textures_.find(name); it != textures_.end()) generate(*it->second, generators_[name]);
}

std::vector<std::string> Resources::textureNames() const {
    std::vector<std::string> out;
    for (auto& [n, g] : generators_) out.push_back(n);
    return out;
}

Resources& resources(Engine& e) {
    if (Resources* r = e.findModule<Resources>()) return *r;
    return e.addModule(std::make_unique<Resources>());
}

Resources& resources() { return resources(engine()); }

}  // namespace kr
