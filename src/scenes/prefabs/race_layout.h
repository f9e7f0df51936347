#pragma once
// Where things stand on the light-bike race road. The rules fix the lanes: a rival's lane
// step moves it by 2 between -2.68 and 7.2 (world x), the tilt steering keeps the rider
// between -2.79 and 7.27; the road is laid around them, five lanes 2 wide.
#include "platform/math/vec.h"

namespace kr::scenes::race {

// Lane centres; the rider starts in the middle one.
constexpr float kLanes[5] = {-2.0f, 0.0f, 2.0f, 4.0f, 6.0f};
constexpr float kStartLane = 2.0f;
// Asphalt edges, a shoulder beyond the steering edges on both sides.
constexpr float kRoadLeft = -3.5f, kRoadRight = 7.5f;
// The road-side rails the rivals bounce off (their names carry the contact rule).
constexpr float kRailLeft = -3.9f, kRailRight = 7.9f;
// The road is laid by the track builder (trackInstantiation): the round decides how many
// pieces follow the fixed stretch at the start, and where the finish gate stands (round 1
// at 4453, about 55 s at the rider's cruising speed: the speed figure's band 120..125 is
// 80..83 m/s). The laid road runs about 500 m past the gate, where the winner coasts to a
// stop. The fixed stretch begins behind the grid.
constexpr float kRoadStart = -60.0f;
// Heights: the rider's ground clamp; bodies glide on it without gravity, so the road
// costs them no friction.
constexpr float kRideHeight = 0.0294692f;

// Layers: the bike's tail never enters the finish volume, so the line is crossed once
// per bike (each collider of a body entering a volume is an entry of its own).
constexpr int kTailLayer = 10;
// A rival's tail: as the rider's, and out of the rivals' sight, so that a rival looking
// ahead sees the body of a fallen rival (and rides round it), not its tail.
constexpr int kRivalTailLayer = 12;
constexpr int kFinishLayer = 11;
// The road-side rails: the heavy races take them out of their rider's way (its steering
// keeps it on the road), as a body pressed into a rail catches on the next one's end.
constexpr int kRailLayer = 13;

// The grid: five rivals ahead of the rider in the other lanes, close enough to be caught
// before they are released (3 s after "GO", the light rivals' own default), far enough
// apart that nobody strikes on the line.
struct GridSlot {
    float lane, z;
};
constexpr GridSlot kGrid[5] = {{0, 12}, {4, 18}, {-2, 26}, {6, 32}, {0, 40}};

// The round of the knockout from the stored round: a fresh store (0) or a value out of
// range races round 1.
constexpr int roundFrom(int stored) { return stored >= 1 && stored <= 5 ? stored : 1; }
// Riders in round r, the player included.
constexpr int ridersIn(int round) { return 7 - round; }

}  // namespace kr::scenes::race
