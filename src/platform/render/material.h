#pragma once
// How a renderer's surface looks. Each MeshRenderer has its own material, so changing
// one rider's texture changes that rider only.
#include <string>

#include "platform/math/vec.h"
#include "platform/resources/color.h"

namespace kr {

enum class BlendMode {
    Opaque,
    Alpha,     // colour alpha blends (fades, health marks)
    Additive,  // glows: muzzle flash, flames
};

struct Material {
    Color color = Color::white();  // multiplies the texture and the vertex colours
    // A Resources texture name; "" or a name Resources does not know draws untextured.
    std::string texture;
    bool unlit = false;  // ignores the light (road, sky, HUD-like quads)
    BlendMode blend = BlendMode::Opaque;
    Vec2 tiling{1, 1};  // uv scale
};

}  // namespace kr
