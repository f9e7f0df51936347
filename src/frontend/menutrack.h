#pragma once
// The road behind the main menu: two pieces alive at a time. Each marker that leaves the
// trigger volume (on the object riding with the camera) replaces the piece behind with a
// random one ahead and places the next marker; passed markers are swept away.
#include <array>

#include "frontend/showcase_road.h"
#include "platform/core/engine.h"

class menutrack : public kr::Component {
    KR_COMPONENT(menutrack)
public:
    std::array<kr::Ref<kr::GameObject>, 4> Track;     // piece templates; [0] to [2] are placed
    kr::Ref<kr::GameObject> TimeFinishLine;           // marker template
    kr::Ref<kr::GameObject> FirstTrack, SecondTrack;  // the two pieces alive
    kr::Vec3 position{1748.389f, -290.0085f, 0.0f};   // x and y of every piece
    bool trackBool = true;
    bool instantiate = false;
    float endPoint = 35.25512f;  // z of the piece placed last
    float other = 520.797f;      // piece length

    static constexpr float kMarkerAhead = 100.0f;  // a marker stands this far past its piece's centre

    void start() override;
    void onTriggerExit(kr::Collider& other) override;
    void setting();  // timed call: arms the next placement

    size_t markersAlive() const { return markers_.size(); }

private:
    kr::GameObject* placePiece(int index);
    void placeMarker();
    kr::showcase::RoadLitter markers_;
};
