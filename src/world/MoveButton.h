#pragma once
// A hold button: while a pointer is down on it, it calls its onLongPress handlers every
// frame step; when the pointer goes up or leaves it, it calls onUpPress once.
#include <string>
#include <vector>

#include "platform/core/engine.h"

class MoveButton : public kr::Component {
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
};
