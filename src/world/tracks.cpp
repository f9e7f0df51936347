/*
 * Sets the three markers at fixed points and places two track pieces at start, one length apart,
 * keeping a reference to the last one created.
 */
#include "world/tracks.h"

#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(tracks) {
    KR_FIELDS(audioSource, FirstTrack, SecondTrack, position, endPoint, other, finalLap, lapComplete, snowEnterance,
              trackName, level, totaltracks);
}

void tracks::start() {
    (void)kr::store().getInt(kr::keys::kKnockOutLevel);  // read, but a single round is always 1
    level = 1;
    // Overwrites any scene value. The loop from -1 thus runs twice: i = -1 draws a middle piece
    // for z = 1096.05, i = 0 takes slot 0 for z = 2156.85, with the default start and length.
    totaltracks = 1;
    auto place = [](const kr::Ref<kr::GameObject>& marker, kr::Vec3 at) {
        if (marker) marker->transform().setPosition(at);
    };
    place(finalLap, kFinalLap);
    place(lapComplete, kLapComplete);
    place(snowEnterance, kSnowEnterance);
    kr::Random& rng = kr::engine().random();
    for (int i = -1; i < totaltracks; ++i) {
        const size_t pick = closingSlot(i) ? 0 : static_cast<size_t>(rng.range(1, 4));
        endPoint += other;
        // endPoint has already moved on, so an empty slot leaves a gap and trackName unchanged.
        if (pick >= Track.size() || !Track[pick]) {
            kr::log::warnOnce("tracks.noPiece", "tracks: piece template slot empty; gap left");
            continue;
        }
        trackName = kr::instantiate(*Track[pick], {position.x, position.y, endPoint}, kr::Quat::identity());
    }
}
