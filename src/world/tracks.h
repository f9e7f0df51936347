#pragma once
// Lays the finite track of the single-round race levels: one random middle piece, then
// the closing piece, with the gates at fixed distances.
#include <vector>

#include "platform/core/engine.h"

class tracks : public kr::Component {
    KR_COMPONENT(tracks)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    // Nothing uses it.
    static inline kr::Ref<kr::GameObject> audioSource;

    kr::Ref<kr::GameObject> FirstTrack, SecondTrack;  // kept for the scene; nothing reads them
    kr::Vec3 position{2.46643f, 0, 0};
    float endPoint = 35.25512f;
    float other = 1060.797f;
    std::vector<kr::Ref<kr::GameObject>> Track = std::vector<kr::Ref<kr::GameObject>>(5);  // 0..3 used
    kr::Ref<kr::GameObject> finalLap, lapComplete, snowEnterance;
    kr::Ref<kr::GameObject> trackName;  // the last piece placed
    int level = 0;
    int totaltracks = 0;

    void start() override;

    // ---- rules, pure ----
    // Slot i (from -1) takes the closing piece 0 at i = 0, 2, 4, 6; others a random middle one.
    static bool closingSlot(int i) { return i == 0 || i == 2 || i == 4 || i == 6; }

    static constexpr kr::Vec3 kFinalLap{2.46643f, 0, 3219.242f};
    static constexpr kr::Vec3 kLapComplete{2.458419f, -0.8151281f, 3241.802f};
    static constexpr kr::Vec3 kSnowEnterance{24.14043f, 15.27667f, 3594.27f};
};
