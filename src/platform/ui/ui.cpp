#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace kr {
namespace {

bool shown(const Component* c) { return c && c->enabled(); }

// Takes pointer hits: an enabled image or text that is a raycast target.
bool isHitTarget(const UiRect& r) {
    GameObject& go = r.gameObject();
    const UiImage* img = go.getComponent<UiImage>();
    const UiText* txt = go.getComponent<UiText>();
    return (shown(img) && img->raycastTarget) || (shown(txt) && txt->raycastTarget);
}

bool hasHandler(GameObject& go) {
    for (auto& c : go.components())
        if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
    return false;
}

// Events go to the nearest object, from the hit element upwards, that handles them.
GameObject* handlerObject(UiRect* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (hasHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class Fn>
void deliver(GameObject* go, Fn fn) {
    if (!go || go->isDestroyed()) return;
    // Copied: a handler may add components or switch things off.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
    for (Ref<Component>& r : targets) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<PointerHandler*>(c));
    }
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine) {}
Ui::~Ui() = default;

// ---- elements ----

std::vector<UiRect*> Ui::elementsInDrawOrder() const {
    std::vector<UiRect*> out;
    drawOrder(out, nullptr);
    return out;
}

bool Ui::OrderCache::currentFor(const World& w) const {
    if (world != &w || structure != w.structureVersion() || hierarchy != GameObject::hierarchyVersion() ||
        marks != w.destroyMarks())
        return false;
    // Sort orders are plain fields: read again each time.
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]->sortOrder != rootOrders[i]) return false;
    return true;
}

void Ui::drawOrder(std::vector<UiRect*>& out, std::vector<Rect>* rects) const {
    // The order only changes when objects or components come or go, something is
    // switched on or off or reparented, an object is marked for destruction, or a root's
    // sort order changes; most frames reuse the last one.
    const World& w = engine_.world();
    OrderCache& c = order_;
    if (!c.currentFor(w)) {
        // The world keeps its elements in creation order until one comes or goes: no walk
        // over every object. An object's element is its first one.
        c.roots.clear();
        w.forEachOfType<UiRect>([&c](UiRect& r) {
            if (r.gameObject().getComponent<UiRect>() == &r && !r.parentElement()) c.roots.push_back(&r);
        });
        c.rootOrders.clear();
        for (UiRect* r : c.roots) c.rootOrders.push_back(r->sortOrder);
        std::vector<UiRect*> sorted = c.roots;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](UiRect* a, UiRect* b) { return a->sortOrder < b->sortOrder; });
        c.order.clear();
        c.parent.clear();
        // Each element before its children, children in order: later ones lie in front.
        auto visit = [&c](auto& self, UiRect* r, int parent) -> void {
            const int me = static_cast<int>(c.order.size());
            c.order.push_back(r);
            c.parent.push_back(parent);
            for (Transform* ch : r->transform().children()) {
                GameObject& g = ch->gameObject();
                if (!g.activeSelf() || g.isDestroyed()) continue;
                if (UiRect* cr = g.getComponent<UiRect>()) self(self, cr, me);
            }
        };
        for (UiRect* r : sorted) visit(visit, r, -1);
        c.world = &w;
        c.structure = w.structureVersion();
        c.hierarchy = GameObject::hierarchyVersion();
        c.marks = w.destroyMarks();
    }
    out = c.order;
    if (!rects) return;
    // Laid out top-down: each element inside the rectangle just found for its parent.
    rects->resize(c.order.size());
    const Rect screen{0, 0, float(engine_.screen().width()), float(engine_.screen().height())};
    for (size_t i = 0; i < c.order.size(); ++i)
        (*rects)[i] = c.order[i]->rectIn(c.parent[i] < 0 ? screen : (*rects)[static_cast<size_t>(c.parent[i])]);
}

UiRect* Ui::hitTestIn(const std::vector<UiRect*>& order, Vec2 p) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        if (go.isDestroyed() || !go.activeInHierarchy()) continue;
        if (isHitTarget(**it) && (*it)->rect().contains(p)) return *it;
    }
    return nullptr;
}

UiRect* Ui::hitTest(Vec2 p) const { return hitTestIn(elementsInDrawOrder(), p); }

std::vector<UiElementInfo> Ui::visibleElements() const {
    std::vector<UiElementInfo> out;
    for (UiRect* r : elementsInDrawOrder()) {
        GameObject& go = r->gameObject();
        UiElementInfo e;
        e.object = go.name();
        e.rect = r->rect();
        if (const UiText* t = go.getComponent<UiText>(); shown(t)) e.text = t->text;
        if (const UiImage* i = go.getComponent<UiImage>(); shown(i)) e.texture = i->texture;
        if (const UiButton* b = go.getComponent<UiButton>(); shown(b)) {
            e.button = true;
            e.interactable = b->interactable;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<Vec2> Ui::elementCentre(const std::string& name) const {
    auto elems = elementsInDrawOrder();
    for (auto it = elems.rbegin(); it != elems.rend(); ++it)
        if ((*it)->gameObject().name() == name) return (*it)->rect().center();
    return std::nullopt;
}

const DrawList& Ui::drawList() {
    if (drawListStale_) rebuildDrawList();
    return drawList_;
}

void Ui::rebuildDrawList() {
    drawListStale_ = false;
    std::vector<UiRect*>& order = orderScratch_;
    std::vector<Rect>& rects = rectsScratch_;
    drawOrder(order, &rects);
    // The entries of the last frame are written over in place: their strings keep their
    // storage, so a frame like the last one allocates nothing.
    size_t n = 0;
    auto next = [this, &n]() -> DrawEntry& {
        if (n == drawList_.size()) drawList_.emplace_back();
        DrawEntry& e = drawList_[n++];
        e.uv = {0, 0, 1, 1};
        e.texture.clear();
        e.text.clear();
        e.fontSize = 0;
        e.bold = false;
        e.wordWrap = false;
        e.alignment = TextAnchor::UpperLeft;
        e.color = Color::white();
        e.textColor = Color::white();
        e.pressed = false;
        e.depth = 0;
        return e;
    };
    const Rect screen{0, 0, float(engine_.screen().width()), float(engine_.screen().height())};
    for (size_t i = 0; i < order.size(); ++i) {
        GameObject& go = order[i]->gameObject();
        const Rect& rect = rects[i];
        const UiButton* button = go.getComponent<UiButton>();
        if (!shown(button)) button = nullptr;
        if (const UiImage* img = go.getComponent<UiImage>(); shown(img)) {
            DrawEntry& e = next();
            e.kind = button ? DrawKind::Button : (img->texture.empty() ? DrawKind::Box : DrawKind::Texture);
            e.rect = rect;
            e.clip = screen;
            e.texture = img->texture;
            e.color = img->color;
            if (button) {
                e.pressed = button->pressedLook();
                if (!button->interactable)
                    e.color = e.color * button->disabledColor;
                else if (e.pressed)
                    e.color = e.color * button->pressedColor;
            }
            e.object = go.name();
        }
        if (const UiText* t = go.getComponent<UiText>(); shown(t) && !t->text.empty()) {
            DrawEntry& e = next();
            e.kind = DrawKind::Label;
            e.rect = rect;
            e.clip = screen;
            e.text = t->text;
            e.fontSize = t->drawnFontSize(engine_.screen().width(), engine_.screen().height());
            e.bold = t->bold;
            e.wordWrap = t->wordWrap;
            e.alignment = t->alignment;
            e.color = Color::clear();
            e.textColor = t->color;
            e.object = go.name();
        }
    }
    drawList_.resize(n);
    focus_.decorate(drawList_);
}

// ---- frame ----

void Ui::registerControls(const std::vector<UiRect*>& order, const std::vector<Rect>& rects) {
    Input& in = input(engine_);
    std::vector<const std::string*>& now = controlsScratch_;
    now.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        UiRect* r = order[i];
        if (r->controlName.empty()) continue;
        const std::string& name = r->controlName;
        if (std::any_of(now.begin(), now.end(), [&name](const std::string* n) { return *n == name; })) {
            log::warnOnce("ui: two visible elements register the control \"" + name + "\"; the first one wins");
            continue;
        }
        now.push_back(&name);
        in.registerControl(name, rects[i], r);
    }
    // Most frames show the same controls as the last one, in the same order: nothing to
    // take back. (`registered_` always holds the names of `lastControls_`.)
    auto same = [](const std::string* n, const std::string& last) { return *n == last; };
    if (std::equal(now.begin(), now.end(), lastControls_.begin(), lastControls_.end(), same)) return;
    lastControls_.clear();
    for (const std::string* n : now) lastControls_.push_back(*n);
    if (now.size() == registered_.size() &&
        std::all_of(now.begin(), now.end(), [this](const std::string* n) { return registered_.count(*n) != 0; }))
        return;
    std::set<std::string> names;
    for (const std::string* n : now) names.insert(*n);
    for (const std::string& name : registered_)
        if (!names.count(name)) in.unregisterControl(name);
    registered_ = std::move(names);
}

void Ui::deliverTouches(const std::vector<UiRect*>& order) {
    Input& in = input(engine_);
    for (FingerState& f : fingers_) f.seen = false;
    for (const Touch& t : in.touches()) {
        auto it =
            std::find_if(fingers_.begin(), fingers_.end(), [&t](const FingerState& f) { return f.id == t.fingerId; });
        if (it == fingers_.end()) {
            // A finger that was already down when the UI first saw it (a scene load)
            // only starts hovering; it did not go down on anything.
            fingers_.push_back({t.fingerId, {}, {}, false});
            it = fingers_.end() - 1;
        }
        it->seen = true;
        PointerEvent ev{t.fingerId, in.toGui(t.position)};
        GameObject* was = it->hovered.get();
        if (t.ending()) {
            // Up to where it went down, a click if it is released there, then it stops
            // hovering: a lifted finger is over nothing.
            GameObject* pressed = it->pressed.get();
            deliver(pressed, [&ev](PointerHandler& h) { h.onPointerUp(ev); });
            if (t.phase == TouchPhase::Ended && pressed && pressed == handlerObject(hitTestIn(order, ev.position))) {
                // A clicked button takes the focus, so keys go on from where the pointer left off.
                if (UiButton* b = pressed->getComponent<UiButton>(); b && t.fingerId < Input::kControlFingerBase)
                    focus_.focus(b);
                deliver(pressed, [&ev](PointerHandler& h) { h.onPointerClick(ev); });
            }
            deliver(was, [&ev](PointerHandler& h) { h.onPointerExit(ev); });
            it->pressed.reset();
            it->hovered.reset();
            continue;
        }
        GameObject* over = handlerObject(hitTestIn(order, ev.position));
        if (over != was) {
            deliver(was, [&ev](PointerHandler& h) { h.onPointerExit(ev); });
            deliver(over, [&ev](PointerHandler& h) { h.onPointerEnter(ev); });
            it->hovered = Ref<GameObject>(over);
        }
        if (t.phase == TouchPhase::Began) {
            it->pressed = Ref<GameObject>(over);
            deliver(over, [&ev](PointerHandler& h) { h.onPointerDown(ev); });
        }
    }
    // Fingers that vanished without an end (cannot happen through Input; kept safe) and
    // fingers whose end was delivered this frame.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        bool ended = false;
        for (const Touch& t : in.touches())
            if (t.fingerId == it->id && t.ending()) ended = true;
        if (!it->seen) {
            PointerEvent ev{it->id, {}};
            deliver(it->pressed.get(), [&ev](PointerHandler& h) { h.onPointerUp(ev); });
            deliver(it->hovered.get(), [&ev](PointerHandler& h) { h.onPointerExit(ev); });
            ended = true;
        }
        it = ended ? fingers_.erase(it) : it + 1;
    }
}

void Ui::gui() {
    // The draw order for the controls and the touches; the draw list takes it again when
    // it is read, because handlers may have shown or hidden elements. Both walk the kept
    // element list, not the scene.
    std::vector<UiRect*>& order = guiOrder_;
    drawOrder(order, &guiRects_);
    registerControls(order, guiRects_);
    focus_.step(engine_, order, order_.parent);
    deliverTouches(order);
    drawListStale_ = true;
}

void Ui::sceneUnloading() {
    fingers_.clear();
    drawList_.clear();
    drawListStale_ = false;
    focus_.clear();
}

Ui& ui(Engine& e) {
    if (Ui* u = e.findModule<Ui>()) return *u;
    return e.addModule(std::make_unique<Ui>(e));
}

Ui& ui() { return ui(engine()); }

void installUi(Engine& e) {
    input(e);
    gui(e);
    ui(e);
}

}  // namespace kr
