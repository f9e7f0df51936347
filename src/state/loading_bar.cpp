#include "state/loading_bar.h"

#include <cmath>

namespace kr::state {

LoadingBarRects loadingBarRects(LoadingBarScreen screen, float W, float H, float progress) {
    if (!(progress >= 0.0f)) progress = 0.0f;  // also NaN
    if (progress > 1.0f) progress = 1.0f;
    const bool menu = screen == LoadingBarScreen::MainMenu;
    LoadingBarRects r;
    r.overlay = {0.0f, 0.0f, W, H};
    // Heights follow the bar pictures' aspect ratios (853x72 frame, 828x51 fill).
    r.empty = {0.4f * W, (menu ? 0.87f : 0.89f) * H, 0.25f * W, 0.25f * W * 72.0f / 853.0f};
    r.full = {0.405f * W, (menu ? 0.8704f : 0.8904f) * H, 0.25f * W * progress, 0.24f * W * 51.0f / 828.0f};
    return r;
}

}  // namespace kr::state
