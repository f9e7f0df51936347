/*
 * Lays the garage road piece by piece as trigger volumes are left. start() places the first piece
 * and marker; after that each accepted exit lays something, and latch() ignores further exits
 * until the timed setting() call. All copies go into litter_, which later sweeps them.
 */
#include "frontend/bikeselectionTrack.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(bikeselectionTrack) {
    KR_FIELDS(TimeFinishLine, FirstTrack, SecondTrack, BackG, position, trackBool, instantiate, isBgMove, endPoint,
              other);
    KR_CALLS(setting);
}

using namespace kr;

// An empty Track element gives nullptr and one warning; otherwise the copy is recorded for
// sweeping.
GameObject* bikeselectionTrack::copyOf(int index, Vec3 at) {
    if (!Track[index]) {
        log::warnOnce("bikeselectionTrack.piece",
                      "bikeselectionTrack: element " + std::to_string(index) + " is missing");
        return nullptr;
    }
    GameObject* copy = kr::instantiate(*Track[index], at, Quat::identity());
    litter_.add(copy);
    return copy;
}

void bikeselectionTrack::placeMarker() {
    if (!TimeFinishLine) return;
    const Vec3 at{kMarkerXY.x, kMarkerXY.y, endPoint + kMarkerAhead};
    litter_.add(kr::instantiate(*TimeFinishLine, at, Quat::identity()));
}

void bikeselectionTrack::start() {
    // What the scene laid goes like the rest once far behind.
    litter_.add(FirstTrack.get());
    litter_.add(BackG.get());
    instantiate = true;
    // With the default values: 42.25512 + 620.797 = 663.05212.
    endPoint += other;
    SecondTrack = copyOf(0, {position.x, position.y, endPoint});
    // The next marker therefore lays element 1 into FirstTrack.
    trackBool = !trackBool;
    isBgMove = !isBgMove;
    placeMarker();
}

void bikeselectionTrack::latch() {
    instantiate = false;
    invoke("setting", showcase::kRoadRearm);
}

void bikeselectionTrack::layPiece(float markerZ) {
    // A marker at z 1000 puts the piece at 1081 and the next marker at 1531.
    endPoint = markerZ + kPieceAhead;
    Ref<GameObject>& slot = trackBool ? SecondTrack : FirstTrack;
    // Replacing the reference doesn't remove the old piece; litter_ still holds it until a sweep.
    slot = copyOf(trackBool ? 0 : 1, {position.x, position.y, endPoint});
    trackBool = !trackBool;
    placeMarker();
}

void bikeselectionTrack::placeBackground(float triggerZ) {
    endPoint = triggerZ + kPieceAhead;
    // A trigger at z 1000 gives 1081 + 134.0093 = 1215.0093.
    BackG = copyOf(4, {kBackgroundXY.x, kBackgroundXY.y, endPoint + kBackgroundAhead});
}

void bikeselectionTrack::onTriggerExit(Collider& leaving) {
    if (!instantiate) return;
    const GameObject& go = leaving.gameObject();
    const bool marker = showcase::isMarker(leaving);
    if (!marker && go.name() != names::kBackgroundTrigger) return;
    // What the road laid before lies behind now; what is far behind goes.
    litter_.sweep(transform().position().z, other);
    const float z = go.transform().position().z;
    if (marker)
        layPiece(z);
    else
        placeBackground(z);
    latch();
}

void bikeselectionTrack::setting() { instantiate = true; }
