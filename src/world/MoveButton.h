#pragma once
// A hold button: while a pointer is down on it, it calls its onLongPress handlers every
// frame step; when the last pointer holding it goes up or leaves it, it calls onUpPress
// once.
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/pointer_handler.h"

// Every finger is held on its own (a key pressing the button is a finger too): on a
// phone one thumb steers while the other strikes, slides across or taps the same button,
// and none of that may let go of the thumb that is still down. The retained UI delivers
// a release as Up then Exit; the second finds the finger already gone and does nothing.
class MoveButton : public kr::Component, public kr::PointerHandler {
    KR_COMPONENT(MoveButton)
public:
    float holdTime = 1;  // kept for the scene; unused
    // Handlers bound in the scene, each "object / Component . action".
    std::vector<std::string> onLongPress, onUpPress;
    bool isDown = false;

    void frameStep() override;
    // Finger -1 stands for a pointer without an id (code pressing the button).
    void pointerDown(int fingerId = -1);
    void pointerUp(int fingerId = -1);
    void pointerExit(int fingerId = -1);

    void onPointerDown(const kr::PointerEvent& e) override { pointerDown(e.fingerId); }
    void onPointerUp(const kr::PointerEvent& e) override { pointerUp(e.fingerId); }
    void onPointerExit(const kr::PointerEvent& e) override { pointerExit(e.fingerId); }
    void onDisable() override;

private:
    void letGo();
    std::set<int> fingers_;
};
