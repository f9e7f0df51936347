#include "platform/backend/sdl/frame_pacer.h"

#include <algorithm>

namespace kr::backend {

int FramePacer::advance(double elapsed) {
    owed_ += std::max(0.0, elapsed);
    // A millisecond of slack: a 60 Hz display's frames (16.67 ms give or take) each
    // run one simulation frame instead of alternating between none and two.
    int n = static_cast<int>((owed_ + kSlack) / kStep);
    if (n > kMaxCatchUp) {
        owed_ = 0;
        return kMaxCatchUp;
    }
    owed_ -= n * kStep;
    return n;
}

}  // namespace kr::backend
