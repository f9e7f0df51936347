#pragma once
// The paint schemes of the garage's skin tables, generated as textures under the names
// the tables use (frontend/skin_catalogue.h): each bike scheme is a base colour with its
// own stripe pattern, each rider scheme a suit colour with a contrasting band or trim, so
// no two look alike on the showcase or on the road. Names already registered are left alone.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

void registerSkinTextures(Resources& resources);

}  // namespace kr::scenes::textures
