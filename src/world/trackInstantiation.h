#pragma once
// Lays the finite track of the knockout race levels: more pieces each round, with the
// finish gate, the final-lap marker and the snow entrance at the round's distances.
#include <optional>
#include <vector>

#include "platform/core/engine.h"

class trackInstantiation : public kr::Component {
    KR_COMPONENT(trackInstantiation)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    // Nothing uses it.
    static inline kr::Ref<kr::GameObject> audioSource;

    kr::Ref<kr::GameObject> FirstTrack, SecondTrack;  // kept for the scene; nothing reads them
    // Defaults the scenes build their pieces around: piece k stands at
    // kFirstEndPoint + k * kPieceLength, at kPiecePosition's x and y.
    static constexpr kr::Vec3 kPiecePosition{16.58725f, 0, 0};
    static constexpr float kFirstEndPoint = 543.4663f;
    static constexpr float kPieceLength = 638.875f;

    kr::Vec3 position = kPiecePosition;                                                    // x and y of every piece
    float distance = 105.705f;                                                             // bookkeeping only
    float endPoint = kFirstEndPoint;                                                       // z of the last piece placed
    float other = kPieceLength;                                                            // piece length
    std::vector<kr::Ref<kr::GameObject>> Track = std::vector<kr::Ref<kr::GameObject>>(4);  // 0..2 used
    kr::Ref<kr::GameObject> finalLap, lapComplete, snowEnterance;
    int level = 0;   // the round
    int tracks = 0;  // pieces to place

    void start() override;

    // ---- rules, pure ----
    struct RoundLayout {
        int pieces;
        kr::Vec3 finalLap, lapComplete, snowEnterance;
    };
    // None for a round outside 1..5.
    static std::optional<RoundLayout> layoutFor(int round);
    static constexpr int kPieceChoices = 3;
};
