/*
 * Turns one frame of onGui calls into button presses and a sorted draw list. runPasses reads the
 * pointer once, then calls the same components again for each pass: layout records hitboxes, a
 * press picks one of them as target_, a release reports to the held button, and repaint stores
 * draw entries. Passes are linked only by a button's owner key and call number. hotOwner_ and
 * hotIndex_ carry a press across frames, while target_ lives for the press pass alone. Repaint
 * entries go into reused slots in call order and are then sorted by depth into the lists that the
 * queries read.
 */
#include "platform/gui/gui.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"

namespace kr {

const char* toString(GuiEvent e) {
    switch (e) {
        case GuiEvent::None:
            return "none";
        case GuiEvent::Layout:
            return "layout";
        case GuiEvent::PointerDown:
            return "pointer down";
        case GuiEvent::PointerUp:
            return "pointer up";
        case GuiEvent::Repaint:
            return "repaint";
    }
    return "?";
}

namespace {

// The first n of `from`, deepest first and equal depths in call order (a stable sort
// by depth, descending), assigned over `out` in place. The lists are short and mostly
// in order already: an insertion sort of their indices, with nothing allocated.
template <class T>
void inDepthOrder(const std::vector<T>& from, size_t n, std::vector<size_t>& order, std::vector<T>& out) {
    order.resize(n);
    for (size_t i = 0; i < n; ++i) {
        size_t j = i;
        // The strict comparison keeps equal depths in call order. Depths 0, 5, 0, 5 give the index
        // lists 0, then 1 0, then 1 0 2, and finally 1 3 0 2: both fives first, each pair in its
        // original order.
        for (; j > 0 && from[order[j - 1]].depth < from[i].depth; --j) order[j] = order[j - 1];
        order[j] = i;
    }
    // Shrinking drops entries left from a longer frame. `out` must not be the same vector as
    // `from`, because it is overwritten while `from` is still being read.
    out.resize(n);
    for (size_t i = 0; i < n; ++i) out[i] = from[order[i]];
}

}  // namespace

template <class T>
T& Gui::Slots<T>::next() {
    // The vector grows only when this repaint needs more slots than any before it. Growth can move
    // the elements, so a returned reference is good only until the next call. A reused slot still
    // holds its old values, which the caller must overwrite.
    if (built == slots.size()) slots.emplace_back();
    return slots[built++];
}

Gui::Gui(Engine& engine) : engine_(engine), skin_(&GuiSkin::defaultSkin()) {}
Gui::~Gui() = default;

// ---- frame ----

void Gui::gui() {
    // Only classes with an onGui of their own: for the others a pass would do nothing.
    engine_.world().forEachActive(Hook::Gui, [this](Component& c) { frameComponents_.push_back(&c); });
    // The walk over the world has ended by now, so an onGui that changes the world does not do so
    // in the middle of it.
    runPasses(frameComponents_);
    frameComponents_.clear();  // no pointer outlives the frame; the storage does
}

// The draw list and the button records stay as they are, so queries answer from the last repaint
// until the next one replaces it.
void Gui::sceneUnloading() {
    hotOwner_ = 0;
    hotIndex_ = -1;
    hitboxes_.clear();
}

// The order of passes matters. Layout comes first because the press search needs this frame's
// hitboxes, and press comes before release so that a tap which starts and ends within one frame
// still counts. An idle frame runs 2 passes, one with a press 3, and one with both a press and a
// release 4.
void Gui::runPasses(const std::vector<Component*>& components) {
    Input& in = input(engine_);
    const Touch* p = in.pointerTouch();
    // Without a touch the pointer is put far off the screen, so the inside tests fail without a
    // separate check for a missing pointer.
    pointer_ = p ? in.toGui(p->position) : Vec2{-1e9f, -1e9f};
    pointerHeld_ = p && !p->ending();
    pointerCancelled_ = p && p->phase == TouchPhase::Cancelled;
    int passes = 0;

    runPass(GuiEvent::Layout, components);
    ++passes;

    if (in.pointerDown()) {
        // The frontmost button under the pointer (as laid out this frame) takes the press.
        target_.reset();
        // A lower depth wins, and a tie goes to the higher call order. With hitboxes at depth 0,
        // order 3 and depth 0, order 7, the second takes the press; a third at depth -1 would beat
        // both.
        for (const Hitbox& h : hitboxes_) {
            if (!pointerInside(h.rect, h.clip)) continue;
            if (!target_ || h.depth < target_->depth || (h.depth == target_->depth && h.order > target_->order))
                target_ = h;
        }
        // Cleared before the pass, so a press that hits no button leaves none held.
        hotOwner_ = 0;
        hotIndex_ = -1;
        runPass(GuiEvent::PointerDown, components);
        ++passes;
        target_.reset();
    }
    if (in.pointerUp()) {
        runPass(GuiEvent::PointerUp, components);
        ++passes;
        // Cleared only after the pass, since doButton compares against these fields during it. A
        // release ends the hold even when the pointer was outside the button.
        hotOwner_ = 0;
        hotIndex_ = -1;
    } else if (!p && hotOwner_ != 0) {
        hotOwner_ = 0;  // the pointer vanished without a release (focus loss)
        hotIndex_ = -1;
    }

    // Runs last, so it draws whatever the presses of this frame changed, and a button released in
    // this frame is already back to its normal look.
    runPass(GuiEvent::Repaint, components);
    ++passes;
    lastPasses_ = passes;
}

void Gui::runPass(GuiEvent e, const std::vector<Component*>& components) {
    event_ = e;
    callOrder_ = 0;
    if (e == GuiEvent::Layout) hitboxes_.clear();
    if (e == GuiEvent::Repaint) {
        // Only the count goes back to zero; the slots and their strings stay allocated for reuse.
        building_.built = 0;
        buildingButtons_.built = 0;
    }
    for (Component* c : components) {
        // An earlier onGui of this pass may have switched it off.
        if (!c || !c->isActiveAndEnabled()) continue;
        beginComponent(*c);
        c->onGui();
        endComponent();
    }
    if (e == GuiEvent::Repaint) {
        // Lower depth in front, i.e. drawn later; equal depths keep call order.
        inDepthOrder(building_.slots, building_.built, order_, drawList_);
        inDepthOrder(buildingButtons_.slots, buildingButtons_.built, order_, buttons_);
    }
    // Outside a pass no control does anything: buttons warn and return false, and the drawing
    // calls return without an entry.
    event_ = GuiEvent::None;
}

void Gui::beginComponent(Component& c) {
    current_ = &c;
    currentKey_ = c.handleId().key();
    // Restarting at 0 for each component and each pass is what gives the same call the same number
    // in layout, press, release and repaint.
    buttonIndex_ = 0;
    depth_ = 0;
    color_ = Color::white();
    skin_ = &GuiSkin::defaultSkin();
    groups_.clear();
}

// Closing what a component left open here also names the culprit, which is possible only while
// current_ is still set.
void Gui::endComponent() {
    if (!groups_.empty()) {
        log::warnOnce("gui: " + current_->className() + " began a group it did not end");
        groups_.clear();
    }
    current_ = nullptr;
    currentKey_ = 0;
}

// ---- geometry ----

Rect Gui::toScreen(const Rect& local) const { return groups_.empty() ? local : local.offset(groups_.back().offset); }

Rect Gui::currentClip() const {
    if (!groups_.empty()) return groups_.back().clip;
    return {0, 0, float(engine_.screen().width()), float(engine_.screen().height())};
}

bool Gui::pointerInside(const Rect& r, const Rect& clip) const {
    return r.contains(pointer_) && clip.contains(pointer_);
}

// Offset and clip are stored in screen coordinates, so only the innermost group is ever consulted.
// Inside a group at (100, 50) of 200 x 100, a nested one at (10, 10) of 300 x 20 gets offset (110,
// 60) and, cut at the parent's right edge, a clip of 190 x 20. A group wholly outside its parent
// gets an empty clip, and nothing in it is drawn.
void Gui::beginGroup(const Rect& r) {
    Rect screen = toScreen(r);
    Group g;
    g.offset = {screen.x, screen.y};
    g.clip = intersect(currentClip(), screen);
    groups_.push_back(g);
}

void Gui::endGroup() {
    if (groups_.empty()) {
        log::warnOnce("gui: endGroup without beginGroup" + (current_ ? " in " + current_->className() : std::string()));
        return;
    }
    groups_.pop_back();
}

// ---- controls ----

bool Gui::doButton(const Rect& local, const std::string& text, const std::string& texture, const GuiStyle& style) {
    if (event_ == GuiEvent::None) {
        log::warnOnce("gui: button called outside a GUI pass");
        return false;
    }
    int index = buttonIndex_++;
    Rect r = toScreen(local);
    Rect clip = currentClip();
    // An owner key of 0 means that no button is held, so a caller whose key is 0 must not match
    // it.
    bool isHot = hotOwner_ == currentKey_ && hotIndex_ == index && currentKey_ != 0;
    switch (event_) {
        case GuiEvent::Layout:
            hitboxes_.push_back({currentKey_, index, r, clip, depth_, callOrder_++});
            break;
        case GuiEvent::PointerDown:
            // Matches by identity, not by rectangle: runPasses has already settled which of the
            // overlapping buttons wins.
            if (target_ && target_->owner == currentKey_ && target_->index == index) {
                hotOwner_ = currentKey_;
                hotIndex_ = index;
            }
            break;
        case GuiEvent::PointerUp:
            // A cancelled touch (focus lost, the system took it) presses nothing.
            if (isHot && !pointerCancelled_ && pointerInside(r, clip)) return true;
            break;
        case GuiEvent::Repaint: {
            // Sliding off the button only drops the pressed look. The hold remains, so sliding
            // back in shows it again and a release there still counts.
            bool pressedLook = isHot && pointerHeld_ && pointerInside(r, clip);
            // emit stores nothing for a control that is clipped away. Comparing the count tells
            // whether anything was drawn, and so keeps invisible buttons out of buttonCentre.
            size_t before = building_.built;
            emit(DrawKind::Button, local, style.state(pressedLook).background, text, &style, pressedLook);
            // Emitted after the background at the same depth, so the stable sort draws it on top.
            if (!texture.empty()) emit(DrawKind::Texture, local, texture, "", nullptr, false, ScaleMode::ScaleToFit);
            if (building_.built > before) {
                ButtonRecord& b = buildingButtons_.next();
                b.rect = r;
                b.text = text;
                // The normal background is recorded even while the pressed one is shown, so a
                // query by texture name finds the button in either state.
                b.background = style.normal.background;
                b.texture = texture;
                b.depth = depth_;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

bool Gui::button(const Rect& r, const std::string& text) { return doButton(r, text, "", skin_->button); }
bool Gui::button(const Rect& r, const std::string& text, const GuiStyle& style) { return doButton(r, text, "", style); }
bool Gui::buttonTexture(const Rect& r, const std::string& texture) { return doButton(r, "", texture, skin_->button); }
bool Gui::buttonTexture(const Rect& r, const std::string& texture, const GuiStyle& style) {
    return doButton(r, "", texture, style);
}

void Gui::label(const Rect& r, const std::string& text) { label(r, text, skin_->label); }
// Labels, like boxes and textures, leave no hitbox and take no call number: they neither block a
// press on a button beneath them nor shift the buttons' identities.
void Gui::label(const Rect& r, const std::string& text, const GuiStyle& style) {
    if (event_ == GuiEvent::Repaint) emit(DrawKind::Label, r, style.normal.background, text, &style, false);
}

void Gui::box(const Rect& r, const std::string& text) { box(r, text, skin_->box); }
void Gui::box(const Rect& r, const std::string& text, const GuiStyle& style) {
    if (event_ == GuiEvent::Repaint) emit(DrawKind::Box, r, style.normal.background, text, &style, false);
}

void Gui::drawTexture(const Rect& r, const std::string& texture, ScaleMode mode) {
    if (event_ != GuiEvent::Repaint || texture.empty()) return;
    emit(DrawKind::Texture, r, texture, "", nullptr, false, mode);
}

void Gui::emit(DrawKind kind, const Rect& local, const std::string& texture, const std::string& text,
               const GuiStyle* style, bool pressed, ScaleMode mode) {
    const Rect rect = toScreen(local), clip = currentClip();
    // Wholly clipped away: nothing to draw, and nothing a query should find.
    Rect visible = intersect(rect, clip);
    // Returning before next() leaves the slot count unchanged, which doButton relies on.
    if (visible.width <= 0 || visible.height <= 0) return;
    // The slot still holds an entry of an earlier frame: every field is set here (the
    // size check asks whoever adds a field to set it too).
    static_assert(sizeof(DrawEntry) == 208 || sizeof(void*) != 8, "a new DrawEntry field: set it here");
    // Supplies the default values for entries without a style, such as textures.
    static const DrawEntry fresh;
    DrawEntry& e = building_.next();
    e.kind = kind;
    e.rect = rect;
    e.clip = clip;
    e.uv = fresh.uv;
    e.texture = texture;
    e.text = text;
    e.fontSize = style ? style->fontSize : fresh.fontSize;
    e.bold = style ? style->bold : fresh.bold;
    e.wordWrap = style ? style->wordWrap : fresh.wordWrap;
    e.alignment = style ? style->alignment : fresh.alignment;
    e.color = color_;
    e.textColor = style ? style->state(pressed).textColor * color_ : color_;
    e.pressed = pressed;
    e.depth = depth_;
    if (current_)
        e.object = current_->gameObject().name();
    else
        e.object.clear();
    if (kind == DrawKind::Texture && mode != ScaleMode::StretchToFill && !texture.empty()) {
        const Texture* t = resources(engine_).texture(texture);
        // An unknown or zero-sized texture leaves the entry stretched over the whole rectangle;
        // the size checks also keep the ratios below from dividing by zero.
        if (t && t->width() > 0 && t->height() > 0 && e.rect.width > 0 && e.rect.height > 0) {
            float ta = float(t->width()) / float(t->height());
            float ra = e.rect.width / e.rect.height;
            if (mode == ScaleMode::ScaleToFit) {
                // The texture is wider in proportion than the rectangle, so it is centred with
                // bands above and below. A 200 x 100 texture in a 100 x 100 rectangle has ta 2 and
                // ra 1: h is 50 and y moves down by 25.
                if (ta > ra) {
                    float h = e.rect.width / ta;
                    e.rect = {e.rect.x, e.rect.y + (e.rect.height - h) * 0.5f, e.rect.width, h};
                } else {
                    float w = e.rect.height * ta;
                    e.rect = {e.rect.x + (e.rect.width - w) * 0.5f, e.rect.y, w, e.rect.height};
                }
            } else {  // ScaleAndCrop
                // Cropping keeps the rectangle and narrows the part of the texture shown. With ta
                // 2 and ra 1, u is 0.5 and uv becomes {0.25, 0, 0.5, 1}, the middle half of the
                // width.
                if (ta > ra) {
                    float u = ra / ta;
                    e.uv = {(1 - u) * 0.5f, 0, u, 1};
                } else {
                    float v = ta / ra;
                    e.uv = {0, (1 - v) * 0.5f, 1, v};
                }
            }
        }
    }
}

// ---- queries ----

std::optional<Vec2> Gui::buttonCentre(const std::string& textOrTexture) const {
    // Front to back: the last drawn match is the one a finger would reach.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
        if (it->text == textOrTexture || it->background == textOrTexture || it->texture == textOrTexture)
            return it->rect.center();
    return std::nullopt;
}

// The engine owns the module, so each later call for the same engine finds the one added here.
Gui& gui(Engine& e) {
    if (Gui* g = e.findModule<Gui>()) return *g;
    return e.addModule(std::make_unique<Gui>(e));
}

Gui& gui() { return gui(engine()); }

}  // namespace kr
