#pragma once
// Readable failure messages for the GUI value types.
#include <ostream>

#include "platform/gui/rect.h"
#include "platform/resources/color.h"

namespace kr {
inline void PrintTo(const Rect& r, std::ostream* os) { *os << toString(r); }
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace kr
