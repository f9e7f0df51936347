/*
 * Turns anchors, pivot and offsets into pixel rectangles; rect() climbs from parent to parent up
 * to the screen and caches nothing, so a changed field shows in the next call.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/game_object.h"

namespace kr {

KR_REGISTER_CLASS(UiRect) { KR_FIELDS(sortOrder, controlName, focusPanel); }

UiRect* UiRect::parentElement() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<UiRect>() : nullptr;
}

Rect UiRect::parentRect() const {
    if (UiRect* p = parentElement()) return p->rect();
    const Screen& s = engine().screen();
    return {0, 0, float(s.width()), float(s.height())};
}

Rect UiRect::rect() const { return rectIn(parentRect()); }

// With no offset, the default anchors, pivot and size in a parent (0, 0, 800, 600) give px = 400,
// py = 300 and the result (350, 250, 100, 100).
Rect UiRect::rectIn(const Rect& P) const {
    float ax0 = P.x + anchorMin.x * P.width, ay0 = P.y + anchorMin.y * P.height;
    float ax1 = P.x + anchorMax.x * P.width, ay1 = P.y + anchorMax.y * P.height;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + pivot.x * (ax1 - ax0) + anchoredPosition.x;
    float py = ay0 + pivot.y * (ay1 - ay0) + anchoredPosition.y;
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

void UiRect::setFixed(const Rect& r) {
    anchorMin = anchorMax = pivot = {0, 0};
    anchoredPosition = {r.x, r.y};
    sizeDelta = {r.width, r.height};
}

void UiRect::setRelative(const Rect& f) {
    anchorMin = {f.x, f.y};
    anchorMax = {f.x + f.width, f.y + f.height};
    pivot = {0, 0};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// The offset moves the top-left corner in by the margin, so the size loses it twice.
void UiRect::stretch(float margin) {
    anchorMin = pivot = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {margin, margin};
    sizeDelta = {-2 * margin, -2 * margin};
}

}  // namespace kr
