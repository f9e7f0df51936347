/*
 * Blends two colours channel by channel, alpha included; t = 1.5 acts as 1.
 */
#include "platform/resources/color.h"

#include "platform/math/mathf.h"

namespace kr {

Color lerp(const Color& a, const Color& b, float t) {
    t = mathf::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace kr
