/*
 * Turns a rectangle into text such as (10, 20.5, 100, 40).
 */
#include "platform/gui/rect.h"

#include <cstdio>

namespace kr {

std::string toString(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.6g, %.6g, %.6g, %.6g)", r.x, r.y, r.width, r.height);
    return buf;
}

}  // namespace kr
