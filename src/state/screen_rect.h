#pragma once
// A rectangle of the immediate-mode GUI: pixels, origin top-left, y downwards.
// Kept here until the GUI layer has its own rectangle type.
namespace kr::state {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace kr::state
