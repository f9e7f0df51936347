#pragma once
// Pointer events of the retained UI. A component on an element's object (or on one of
// its parents: events go to the nearest object that has a handler) receives them by
// also deriving from PointerHandler and overriding what it needs:
//
//   class MoveButton : public kr::Component, public kr::PointerHandler { ... };
//
// For each finger separately: Down when it goes down on the element; Exit when, while
// over the element, it moves off it, ends or is cancelled (a finger lifted stops
// hovering, so a release also sends Exit, after Up); Up to the element it went down on,
// wherever it is released; Click when it is released over the element it went down
// on. Enter when it moves onto an element. Only enabled components on active objects
// receive events.
#include "platform/math/vec.h"

namespace kr {

struct PointerEvent {
    int fingerId = -1;
    Vec2 position;  // GUI pixels, origin top-left
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace kr
