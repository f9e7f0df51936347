#pragma once
// Keyboard and gamepad navigation of the retained UI. A panel is a root element with a
// shown backdrop image (a card, a dialog, a menu page) or one marked
// UiRect::focusPanel (a page over a 3D showcase); the front-most panel on screen
// owns the focus while it holds at least one visible, interactable button. A HUD root
// without a backdrop never takes the focus, so the arrow keys keep steering in a run;
// a panel in front without buttons (a blocker) keeps the focus from the ones behind.
//
//   arrows / d-pad / stick move the focus to the nearest button in that direction
//   Return / gamepad A    clicks the focused button (unless a key binding of a button in
//   (MenuConfirm)         that panel already presses it: the binding wins)
//   Esc / gamepad B       clicks the panel's back button (UiButton::backButton), if any
//   (MenuBack)            (both are commands of binding_table.h, so the player may rebind them)
//
// The focused button gets a frame drawn around it (after its own entries).
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/draw_list.h"

namespace kr {

class Input;
class UiButton;
class UiRect;

// A key of the MenuBack command (Esc, gamepad B by default) went down this frame.
bool backKeyDownAnyDevice(const Input& in);

class UiFocus {
public:
    static constexpr float kFrameWidth = 4.0f;
    static constexpr Color kFrameColor{1.0f, 0.85f, 0.1f, 1.0f};

    // Runs the keys of this frame against the elements in draw order; `parent` holds
    // each element's parent element's index in `order` (-1 for a root).
    void step(Engine& engine, const std::vector<UiRect*>& order, const std::vector<int>& parent);
    // Adds the frame round the focused button to `list` (after the focused element's
    // entries, so it lies in front of them).
    void decorate(DrawList& list) const;

    UiButton* focused() const;
    GameObject* panel() const { return panel_.get(); }
    // Gives the focus to `button` (a click by pointer moves it too).
    void focus(UiButton* button);
    void clear();

private:
    Ref<GameObject> panel_;
    Ref<GameObject> focused_;
    Rect frameRect_;
    bool hasFrame_ = false;
    std::vector<int> rootScratch_;  // step's roots by index, kept for its memory
};

}  // namespace kr
