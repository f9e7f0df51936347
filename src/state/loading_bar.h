#pragma once
// Where the loading overlay and bar of an asynchronous scene load are drawn. The main
// menu and the garage use the same bar at slightly different heights.
#include "state/screen_rect.h"

namespace kr::state {

enum class LoadingBarScreen { MainMenu, Garage };

struct LoadingBarRects {
    ScreenRect overlay;  // the `transparent` picture over the whole screen
    ScreenRect empty;    // `emptyProgressBar`
    ScreenRect full;     // `fullProgressBar`, as wide as the progress
};

// W, H: screen size in pixels. `progress` is the load's progress; values outside 0..1
// (and NaN) are clamped so a misbehaving loader never draws a bar past its frame.
LoadingBarRects loadingBarRects(LoadingBarScreen screen, float W, float H, float progress);

}  // namespace kr::state
