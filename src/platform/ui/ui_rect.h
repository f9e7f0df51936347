#pragma once
// Layout of a retained-UI element: a rectangle anchored inside its parent element's
// rectangle (or the screen, for an element whose parent has none). Fractions and
// offsets are in GUI coordinates: origin top-left, y downwards.
//
//   anchor rectangle = the part of the parent between anchorMin and anchorMax (fractions)
//   size             = anchor rectangle's size + sizeDelta
//   pivot point      = the point at `pivot` (fractions) of the anchor rectangle + anchoredPosition
//   rect             = the rectangle of that size whose point at `pivot` is the pivot point
//
// So anchors (0,0)-(0,0), pivot (0,0), anchoredPosition (x,y), sizeDelta (w,h) is the
// fixed rectangle (x, y, w, h); anchors (0,0)-(1,1) with zero deltas fills the parent.
#include "platform/core/engine.h"
#include "platform/gui/rect.h"

namespace kr {

class UiRect : public Component {
    KR_COMPONENT(UiRect)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // Among root elements (whose parent has no UiRect), higher orders draw in front;
    // equal orders keep creation order. Ignored on non-root elements.
    int sortOrder = 0;
    // Non-empty: the element registers itself as an on-screen control of this name
    // (Input::registerControl) while it is visible, so key bindings can press it.
    std::string controlName;
    // A root element that holds a menu page without a backdrop picture (a page over a 3D
    // showcase) sets this to take the keyboard and gamepad focus as a panel (ui_focus.h).
    bool focusPanel = false;

    // Final rectangle in GUI pixels for the current screen size.
    Rect rect() const;
    // The rectangle this element would have inside a parent rectangle `parent`: a walk
    // down the element tree lays out each child from the rectangle just found for its
    // parent, without climbing back up for every element.
    Rect rectIn(const Rect& parent) const;
    // The parent element's rectangle, or the screen's.
    Rect parentRect() const;
    // Null for a root element.
    UiRect* parentElement() const;

    // ---- set-up helpers ----
    // A fixed rectangle in the parent's pixels (anchored top-left).
    void setFixed(const Rect& r);
    // Anchored to fractions of the parent (x, y, w, h in 0..1), no pixel offsets.
    void setRelative(const Rect& fractions);
    // Fill the parent, inset by `margin` pixels on every side.
    void stretch(float margin = 0);
};

}  // namespace kr
