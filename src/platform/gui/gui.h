#pragma once
// The immediate-mode GUI. Components draw and ask for buttons in their onGui hook; the
// engine's GUI step (frame step 7) calls onGui of every enabled component on an active
// object several times per frame:
//   1. a layout pass (nothing is drawn, no button reports a press);
//   2. one event pass per pointer event of this frame: a press (the pointer went down),
//      a release (it went up or was cancelled);
//   3. a repaint pass, which yields this frame's draw list.
// Only the release pass reports a button press, and only to the button the pointer went
// down on and is still inside. The pointer is the first touch (Input::pointerTouch).
// When buttons overlap, the one in front (lower depth; at equal depth the later call)
// takes the press.
//
// A button's identity is (component, call number): the component whose onGui made the
// call (by its handle, so a destroyed component's successor is another owner) and how
// many button or buttonTexture calls that component made before it in the same pass,
// counted from 0 whether or not they are visible. Text, texture and rectangle are not
// part of it. The press is remembered by that identity from the pointer-down pass to the
// release pass, possibly frames later, and the release reports to the call that has the
// same number then, if the pointer is inside that call's rectangle. So a component must
// make the same button calls in the same order while a finger is down: a button added,
// skipped or moved before another shifts the press onto a different button. A scene load
// forgets the held button.
//
// State such as depth, colour, skin and the group stack belongs to the component being
// called: it starts afresh (depth 0, white, default skin, no group) for each component.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/draw_list.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"

namespace kr {

enum class GuiEvent { None, Layout, PointerDown, PointerUp, Repaint };
const char* toString(GuiEvent e);

class Gui : public EngineModule {
public:
    explicit Gui(Engine& engine);
    ~Gui() override;

    // ---- for onGui ----
    GuiEvent event() const { return event_; }
    bool isRepaint() const { return event_ == GuiEvent::Repaint; }

    // Lower depth draws in front and gets the pointer first. Applies to later calls.
    void setDepth(int depth) { depth_ = depth; }
    int depth() const { return depth_; }
    // Tint of everything drawn after (backgrounds, textures and text).
    void setColor(const Color& c) { color_ = c; }
    Color color() const { return color_; }
    // The skin the un-styled calls use; null: the default skin. The skin must outlive
    // the component's onGui call (keep it in a field).
    void setSkin(const GuiSkin* skin) { skin_ = skin ? skin : &GuiSkin::defaultSkin(); }
    const GuiSkin& skin() const { return *skin_; }

    // True on the pass that reports a press (see above).
    bool button(const Rect& r, const std::string& text);
    bool button(const Rect& r, const std::string& text, const GuiStyle& style);
    // A button showing a texture over its style's background (the style defaults to the skin's button).
    bool buttonTexture(const Rect& r, const std::string& texture);
    bool buttonTexture(const Rect& r, const std::string& texture, const GuiStyle& style);
    void label(const Rect& r, const std::string& text);
    void label(const Rect& r, const std::string& text, const GuiStyle& style);
    void box(const Rect& r, const std::string& text = "");
    void box(const Rect& r, const std::string& text, const GuiStyle& style);
    // An empty name draws nothing.
    void drawTexture(const Rect& r, const std::string& texture, ScaleMode mode = ScaleMode::StretchToFill);
    // Later rectangles are relative to the group's corner and clipped to it. Groups nest.
    void beginGroup(const Rect& r);
    void endGroup();  // an unmatched end logs once and does nothing

    // ---- queries (scenario runner, renderer, tests) ----
    // The last repaint's draw list, in draw order (depth descending, then call order).
    const DrawList& drawList() const { return drawList_; }
    // Centre (GUI pixels, top-left) of the last repaint's frontmost button whose text,
    // or whose style's normal background texture, equals `textOrTexture`.
    std::optional<Vec2> buttonCentre(const std::string& textOrTexture) const;
    // Passes run in the last frame (layout + events + repaint).
    int lastPassCount() const { return lastPasses_; }

    // ---- frame ----
    void gui() override;
    void sceneUnloading() override;
    // The passes of one frame for an explicit list of components, for the benchmark and
    // for tests that draw without a scene. Normally gui() does this for the whole world.
    void runPasses(const std::vector<Component*>& components);

private:
    struct Hitbox {
        uint64_t owner = 0;  // component handle key
        int index = 0;       // button call number within the owner's pass
        Rect rect, clip;
        int depth = 0;
        int order = 0;  // global call order of the layout pass
    };
    struct Group {
        Vec2 offset;
        Rect clip;
    };
    struct ButtonRecord {  // the last repaint's buttons, for buttonCentre
        Rect rect;
        std::string text, background, texture;
        int depth = 0;
    };

    void runPass(GuiEvent e, const std::vector<Component*>& components);
    void beginComponent(Component& c);
    void endComponent();
    bool doButton(const Rect& r, const std::string& text, const std::string& texture, const GuiStyle& style);
    void emit(DrawKind kind, const Rect& local, const std::string& texture, const std::string& text,
              const GuiStyle* style, bool pressed, ScaleMode mode = ScaleMode::StretchToFill);
    Rect toScreen(const Rect& local) const;
    Rect currentClip() const;
    bool pointerInside(const Rect& screenRect, const Rect& clip) const;

    Engine& engine_;
    GuiEvent event_ = GuiEvent::None;
    int depth_ = 0;
    Color color_ = Color::white();
    const GuiSkin* skin_;
    std::vector<Group> groups_;
    Component* current_ = nullptr;
    uint64_t currentKey_ = 0;
    int buttonIndex_ = 0;
    int callOrder_ = 0;

    Vec2 pointer_;  // GUI pixels of this pass's pointer
    bool pointerHeld_ = false;
    bool pointerCancelled_ = false;
    std::vector<Hitbox> hitboxes_;  // collected in the layout pass
    std::optional<Hitbox> target_;  // the button a press in this frame goes to
    uint64_t hotOwner_ = 0;         // the button held down (0: none)
    int hotIndex_ = -1;

    // A repaint's entries and buttons in call order: the first `built` slots. The slots
    // (and their strings' memory) are kept from frame to frame, as are the lists handed
    // out, which are assigned over in place.
    template <class T>
    struct Slots {
        std::vector<T> slots;
        size_t built = 0;
        T& next();  // the next slot, every field as a fresh T has it
    };
    Slots<DrawEntry> building_;
    Slots<ButtonRecord> buildingButtons_;
    std::vector<size_t> order_;  // scratch of the repaint's depth order
    DrawList drawList_;
    std::vector<ButtonRecord> buttons_;
    std::vector<Component*> frameComponents_;  // the passes' list while gui() runs, empty between frames
    int lastPasses_ = 0;
};

// The engine's GUI; installed on first use.
Gui& gui();
Gui& gui(Engine& e);

}  // namespace kr
