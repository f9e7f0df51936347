#pragma once
// A hold button: while a pointer is down on it, it calls its onLongPress handlers every
// frame step; when the pointer goes up or leaves it, it calls onUpPress once.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/pointer_handler.h"

// The retained UI delivers a finger's release as Up then Exit, so a release calls the
// onUpPress handlers twice; they only stop the steering, which is harmless to repeat.
class MoveButton : public kr::Component, public kr::PointerHandler {
    KR_COMPONENT(MoveButton)
public:
    float holdTime = 1;  // kept for the scene; unused
    // Handlers bound in the scene, each "object / Component . action".
    std::vector<std::string> onLongPress, onUpPress;
    bool isDown = false;

    void frameStep() override;
    void pointerDown();
    void pointerUp();
    void pointerExit();

    void onPointerDown(const kr::PointerEvent&) override { pointerDown(); }
    void onPointerUp(const kr::PointerEvent&) override { pointerUp(); }
    void onPointerExit(const kr::PointerEvent&) override { pointerExit(); }
};
