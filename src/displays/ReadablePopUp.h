#pragma once
// Keeps a pop-up readable from far off: while it is farther from the main camera than
// `kr::display::kPopUpReadableDistance` it grows with the distance (up to
// `kPopUpMaxGrowth` times the size it was made), and it shrinks back to that size as the
// camera closes in, so a "+50" over a car far down the road reads there without filling
// the screen once the rider reaches it.
#include "platform/core/engine.h"

class ReadablePopUp : public kr::Component {
    KR_COMPONENT(ReadablePopUp)
public:
    kr::Vec3 madeScale{1, 1, 1};  // the pop-up's own scale, before any growth

    void lateFrameStep() override { fit(); }
    // The growth for the camera's distance now; nothing without a main camera.
    void fit();
};
