/*
 * Builds a knockout track in one pass at start. The stored round selects a piece count and three
 * marker positions, then a loop advances endPoint by one piece length and places a randomly picked
 * template there.
 */
#include "world/trackInstantiation.h"

#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(trackInstantiation) {
    KR_FIELDS(audioSource, FirstTrack, SecondTrack, position, distance, endPoint, other, finalLap, lapComplete,
              snowEnterance, level, tracks);
}

// Each round adds three pieces, from 6 in round 1 to 18 in round 5. At the default length that is
// 3 x 638.875 = 1916.6 more track, and the z tables grow by about 1915 to 1933 a round, so piece
// count, length and tables must change together.
std::optional<trackInstantiation::RoundLayout> trackInstantiation::layoutFor(int round) {
    // Final-lap marker, finish gate and snow entrance keep their x and y; z grows by round.
    static constexpr float kFinalLapZ[5] = {5015, 6932.5f, 8848.5f, 10764, 12682};
    static constexpr float kLapCompleteZ[5] = {4452.92f, 6385.473f, 8318.026f, 10250.579f, 12183.132f};
    static constexpr float kSnowZ[5] = {4875.171f, 6807.724f, 8740.724f, 10672, 12605};
    if (round < 1 || round > 5) return std::nullopt;
    const int i = round - 1;
    return RoundLayout{6 + 3 * i,
                       {16.58725f, 0.07096714f, kFinalLapZ[i]},
                       {2.458419f, -0.879f, kLapCompleteZ[i]},
                       {24.14043f, 15.27667f, kSnowZ[i]}};
}

void trackInstantiation::start() {
    level = kr::store().getInt(kr::keys::kKnockOutLevel);
    // For a round outside the table, tracks and the markers keep the values the scene gave them.
    if (std::optional<RoundLayout> l = layoutFor(level)) {
        tracks = l->pieces;
        auto place = [](const kr::Ref<kr::GameObject>& marker, kr::Vec3 at) {
            if (marker) marker->transform().setPosition(at);
        };
        place(finalLap, l->finalLap);
        place(lapComplete, l->lapComplete);
        place(snowEnterance, l->snowEnterance);
    }
    kr::Random& rng = kr::engine().random();
    for (int k = 0; k < tracks; ++k) {
        const size_t pick = static_cast<size_t>(rng.range(0, kPieceChoices));
        // Advancing before the slot check keeps later pieces in place when a template is empty. By
        // default the first piece lands at 543.4663 + 638.875 = 1182.3413.
        endPoint += other;
        if (pick >= Track.size() || !Track[pick]) {
            kr::log::warnOnce("trackInstantiation.noPiece", "trackInstantiation: piece template slot empty; gap left");
            continue;
        }
        kr::instantiate(*Track[pick], {position.x, position.y, endPoint}, kr::Quat::identity());
    }
    // This needs endPoint while it is still the last slot's z; the next line moves it two lengths
    // further.
    distance += endPoint + other - 127;
    endPoint += 2 * other;
}
