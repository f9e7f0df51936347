#pragma once
// Where things stand on the endless road. The streamer's defaults fix the road: pieces
// 1240 long centred on their slot z, at x 159 turned 90 degrees; the rider's distance
// reads 0 at z = -1018. Everything the builders place is derived from these.
#include "platform/math/vec.h"

namespace kr::scenes::endless {

constexpr float kPieceLength = 1240.0f;  // trackEndless.other
constexpr float kPieceX = 159.0f;        // trackEndless.position.x
constexpr float kPieceY = -0.36f;        // trackEndless.position.y
constexpr float kLastSlot = -263.88f;    // trackEndless.endPoint before start
// The rider starts where the endless distance reads 0: 994 m (about 18 s at 0.9 a frame)
// before the first time-mode gate at -23.88, with 50 s on the clock.
constexpr float kRiderStartZ = -1018.0f;
// Lane centre between the steering edges 0.3 and 5.5, so both hold buttons work at once.
constexpr float kRiderStartX = 2.9f;
// The controller's ground clamp height: starting there keeps the clamp from snapping.
constexpr float kRiderHeight = 0.0294692f;
// Road surface spans the steering edges with a shoulder each side.
constexpr float kRoadLeft = -0.6f, kRoadRight = 6.4f;
// The three reusable pieces: one under the start (-2123.88 to -883.88), one ahead to the
// first copy at 976.12 (-883.88 to 356.12), one far behind (it only comes into view
// when moved forward).
constexpr float kRoadSlots[3] = {kLastSlot - kPieceLength, kLastSlot, kLastSlot - 2 * kPieceLength};
// The gate copies stand at x 2.46643 turned 90 degrees; the trigger spans the road. It is
// deep enough that a boosting bike (2.2 m long, 2.4 m a frame, up to two frames between
// physics steps) always overlaps it in some step: a thinner one was ridden through unseen
// and the road stopped being laid.
constexpr float kGateDepth = 4.0f;

}  // namespace kr::scenes::endless
