#pragma once
// The retained UI: elements are objects with a UiRect (and a UiImage, UiText, UiButton
// or a PointerHandler component). An element is shown while its object is active in
// the hierarchy. Draw order: root elements by sortOrder then creation order, each
// element before its children, children in order (later siblings and deeper children
// in front). Hit testing runs the other way, front to back, over elements whose image
// or text is a raycast target.
//
// Each frame (frame step 7, after the immediate GUI's passes) the module registers the
// named controls, delivers this frame's touches as pointer events (pointer_handler.h)
// and builds the draw list the renderer draws under the immediate GUI.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/draw_list.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_focus.h"

namespace kr {

class UiRect;

struct UiElementInfo {
    std::string object;
    Rect rect;         // GUI pixels, top-left
    std::string text;  // the element's UiText, empty when none
    std::string texture;
    bool button = false;
    bool interactable = false;
};

class Ui : public EngineModule {
public:
    explicit Ui(Engine& engine);
    ~Ui() override;

    // ---- queries ----
    // This frame's draw list. Built on the first read after the UI step rather than in it:
    // a headless run, which nobody draws, never pays for it.
    const DrawList& drawList();
    // Visible elements in draw order (computed now, so also valid right after set-up).
    std::vector<UiElementInfo> visibleElements() const;
    // Centre (GUI pixels) of the frontmost visible element whose object is named `name`.
    std::optional<Vec2> elementCentre(const std::string& name) const;
    // The frontmost element hit at `p` (GUI pixels), null when none.
    UiRect* hitTest(Vec2 p) const;

    // Keyboard and gamepad focus (ui_focus.h).
    const UiFocus& focus() const { return focus_; }
    UiFocus& focus() { return focus_; }

    // ---- frame ----
    void gui() override;
    void sceneUnloading() override;
    // Builds the draw list now (also done by gui()).
    void rebuildDrawList();

private:
    struct FingerState {
        int id = -1;
        Ref<GameObject> pressed;  // handler object it went down on
        Ref<GameObject> hovered;  // handler object it is over
        bool seen = false;
    };
    std::vector<UiRect*> elementsInDrawOrder() const;
    // The draw order into `out` and, when asked, each element's rectangle beside it.
    void drawOrder(std::vector<UiRect*>& out, std::vector<Rect>* rects) const;
    // Front to back over `order`, skipping elements hidden since it was taken.
    static UiRect* hitTestIn(const std::vector<UiRect*>& order, Vec2 p);
    void deliverTouches(const std::vector<UiRect*>& order);
    void registerControls(const std::vector<UiRect*>& order, const std::vector<Rect>& rects);

    Engine& engine_;
    DrawList drawList_;
    bool drawListStale_ = false;
    std::vector<FingerState> fingers_;
    std::set<std::string> registered_;
    std::vector<std::string> lastControls_;  // the last frame's controls, in registration order
    UiFocus focus_;
    // The last draw order, with each element's parent index in it (-1: a root), and what
    // it was taken from.
    struct OrderCache {
        const World* world = nullptr;
        uint64_t structure = 0, hierarchy = 0, marks = 0;
        std::vector<UiRect*> roots;   // visible root elements, in creation order
        std::vector<int> rootOrders;  // their sort orders when the order was taken
        std::vector<UiRect*> order;
        std::vector<int> parent;
        bool currentFor(const World& w) const;
    };
    mutable OrderCache order_;
    // Kept between frames so the per-frame walks reuse their storage.
    std::vector<UiRect*> orderScratch_;
    std::vector<Rect> rectsScratch_;
    std::vector<UiRect*> guiOrder_;
    std::vector<Rect> guiRects_;
    std::vector<const std::string*> controlsScratch_;
};

// The engine's retained UI; installed on first use.
Ui& ui();
Ui& ui(Engine& e);

// Adds Input, Gui and Ui to the engine in frame order (input first, GUI before the
// retained UI) unless they are there already. Call it before other modules are added
// so input is polled first.
void installUi(Engine& e);

}  // namespace kr
