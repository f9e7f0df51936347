#pragma once
// The road behind the garage. Each marker that leaves the trigger volume (on the object
// riding with the camera) lays the next piece (elements 0 and 1 of `Track` by turns) and
// the next marker; each "Trigger3" of a piece that leaves it places a background
// (element 4) beside the road. Pieces, markers and backgrounds far behind are swept away.
#include <array>

#include "frontend/showcase_road.h"
#include "platform/core/engine.h"

class bikeselectionTrack : public kr::Component {
    KR_COMPONENT(bikeselectionTrack)
public:
    std::array<kr::Ref<kr::GameObject>, 5> Track;     // [0], [1] road pieces, [4] background; [2], [3] spare
    kr::Ref<kr::GameObject> TimeFinishLine;           // marker template
    kr::Ref<kr::GameObject> FirstTrack, SecondTrack;  // the pieces placed last into each slot
    kr::Ref<kr::GameObject> BackG;                    // the background placed last
    kr::Vec3 position{-114.3209f, 0.0f, 0.0f};        // x and y of every piece
    bool trackBool = true;
    bool instantiate = false;
    bool isBgMove = true;
    float endPoint = 42.25512f;
    float other = 620.797f;  // added once at start; a piece's reach when sweeping

    static constexpr kr::Vec3 kMarkerXY{-114.3209f, 0.05f, 0.0f};
    static constexpr float kMarkerAhead = 450.0f;  // past the piece it is laid with
    static constexpr float kPieceAhead = 81.0f;    // a piece's centre past the marker or trigger that laid it
    static constexpr kr::Vec3 kBackgroundXY{-117.3f, 7.6f, 0.0f};
    static constexpr float kBackgroundAhead = 134.0093f;

    void start() override;
    void onTriggerExit(kr::Collider& other) override;
    void setting();  // timed call: arms the next placement

    size_t litterAlive() const { return litter_.size(); }

private:
    void layPiece(float markerZ);
    void placeBackground(float triggerZ);
    void placeMarker();
    kr::GameObject* copyOf(int index, kr::Vec3 at);
    void latch();
    kr::showcase::RoadLitter litter_;  // every piece, marker and background this road spawned
};
