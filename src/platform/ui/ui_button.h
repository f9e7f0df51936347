#pragma once
// A clickable retained-UI element: when a finger that went down on it is released over
// it, every binding of `onClick` is called in order (ui_action.h), then every listener.
// While held with the finger still over it, it draws in its pressed look (the image
// tinted by `pressedColor`).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/resources/color.h"
#include "platform/ui/pointer_handler.h"

namespace kr {

class UiButton : public Component, public PointerHandler {
    KR_COMPONENT(UiButton)
public:
    bool interactable = true;
    std::vector<std::string> onClick;              // "object / Component . action" each
    std::vector<std::function<void()>> listeners;  // from code (tests, the desktop overlay)
    // Keyboard and gamepad focus (ui_focus.h): the button a panel starts on, and the one
    // Esc or gamepad B clicks.
    bool preferFocus = false;
    bool backButton = false;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool held() const { return holds_ > 0; }
    bool pressedLook() const { return holds_ > 0 && hovers_ > 0; }
    // Clicks as if released over it (scenario files, the bot); nothing when not interactable.
    void click();

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override { ++hovers_; }
    void onPointerExit(const PointerEvent&) override {
        if (hovers_ > 0) --hovers_;
    }
    void onDisable() override { holds_ = hovers_ = 0; }

private:
    int holds_ = 0;   // fingers down on it
    int hovers_ = 0;  // fingers over it
};

}  // namespace kr
