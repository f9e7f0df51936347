/*
 * Lays an endless road by leapfrogging two pieces. start() places one piece and its marker; a
 * marker's exit then moves endPoint one length on, replaces the older piece and places the next
 * marker. The instantiate latch stays shut after that until the timed setting() call.
 */
#include "frontend/menutrack.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(menutrack) {
    KR_FIELDS(TimeFinishLine, FirstTrack, SecondTrack, position, trackBool, instantiate, endPoint, other);
    KR_CALLS(setting);
}

using namespace kr;

GameObject* menutrack::placePiece(int index) {
    if (!Track[index]) {
        log::warnOnce("menutrack.piece", "menutrack: road piece " + std::to_string(index) + " is missing");
        return nullptr;
    }
    return kr::instantiate(*Track[index], {position.x, position.y, endPoint}, Quat::identity());
}

void menutrack::placeMarker() {
    if (!TimeFinishLine) return;
    markers_.add(kr::instantiate(*TimeFinishLine, {position.x, position.y, endPoint + kMarkerAhead}, Quat::identity()));
}

void menutrack::start() {
    instantiate = true;
    // With the defaults the first piece lands at z 35.25512 + 520.797 = 556.05212.
    endPoint += other;
    SecondTrack = placePiece(0);
    trackBool = !trackBool;
    placeMarker();
}

void menutrack::onTriggerExit(Collider& leaving) {
    if (!showcase::isMarker(leaving)) return;
    log::debug("here");
    if (!instantiate) return;
    const int index = engine().random().range(0, 3);
    endPoint += other;
    // start() left trackBool false, so the first exit replaces FirstTrack, the next SecondTrack,
    // and so on.
    Ref<GameObject>& slot = trackBool ? SecondTrack : FirstTrack;
    if (slot) kr::destroy(slot.get());
    slot = placePiece(index);
    trackBool = !trackBool;
    // Passed markers stay no longer than the piece they stood on.
    markers_.sweep(transform().position().z, other);
    placeMarker();
    instantiate = false;
    invoke("setting", showcase::kRoadRearm);
}

void menutrack::setting() { instantiate = true; }
