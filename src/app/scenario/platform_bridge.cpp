#include "app/scenario/platform_bridge.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/ui/ui.h"

namespace kr::app::bridge {

namespace {

OrderedJson rectJson(const Rect& r) {
    return OrderedJson::array({double(r.x), double(r.y), double(r.width), double(r.height)});
}

// Queries never install a module: a game without a GUI simply has nothing drawn, and
// adding one mid-run would change what the following frames do.
const Gui* guiOf(Engine& engine) { return engine.findModule<Gui>(); }
const Ui* uiOf(Engine& engine) { return engine.findModule<Ui>(); }

}  // namespace

void queueTouch(Engine& engine, int id, ScenarioPhase phase, double x, double yFromTop) {
    // Computed in double: a recorded float y comes back bit for bit (see the recorder).
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = Vec2(static_cast<float>(x), static_cast<float>(double(engine.screen().height()) - yFromTop));
    input(engine).queueTouch(t);
}

void setTilt(Engine& engine, Vec3 tilt) { input(engine).setAcceleration(tilt); }

void pressKey(Engine& engine, const std::string& key) { input(engine).pressKey(key); }

void releaseKey(Engine& engine, const std::string& key) { input(engine).releaseKey(key); }

void HeldKeys::press(Engine& engine, const std::string& key, int64_t untilFrame) {
    std::string k = keys::canonical(key);
    if (k.empty()) k = key;  // the input model logs the unknown name
    // Pressed through the input model even when held: it ignores a press of a held key,
    // and a file's key steps behave exactly as they did before holds existed.
    pressKey(engine, k);
    for (Held& h : held_)
        if (h.key == k) {
            h.until = std::max(h.until, untilFrame);
            return;
        }
    held_.push_back({k, untilFrame});
}

void HeldKeys::releaseDue(Engine& engine, int64_t framesRun) {
    auto due = [&](const Held& h) { return h.until <= framesRun; };
    for (const Held& h : held_)
        if (due(h)) releaseKey(engine, h.key);
    held_.erase(std::remove_if(held_.begin(), held_.end(), due), held_.end());
}

std::optional<Point> uiElementCentre(Engine& engine, const std::string& objectName) {
    const Ui* u = uiOf(engine);
    if (!u) return std::nullopt;
    std::optional<Vec2> c = u->elementCentre(objectName);
    if (!c) return std::nullopt;
    return Point{c->x, c->y};
}

std::optional<Point> guiButtonCentre(Engine& engine, const std::string& textOrTexture) {
    const Gui* g = guiOf(engine);
    if (!g) return std::nullopt;
    std::optional<Vec2> c = g->buttonCentre(textOrTexture);
    if (!c) return std::nullopt;
    return Point{c->x, c->y};
}

bool anyTextMatches(Engine& engine, const std::regex& re) {
    if (const Gui* g = guiOf(engine)) {
        for (const DrawEntry& e : g->drawList()) {
            bool textual = e.kind == DrawKind::Label || e.kind == DrawKind::Button;
            if (textual && !e.text.empty() && std::regex_search(e.text, re)) return true;
        }
    }
    if (const Ui* u = uiOf(engine)) {
        for (const UiElementInfo& el : u->visibleElements())
            if (!el.text.empty() && std::regex_search(el.text, re)) return true;
    }
    return false;
}

OrderedJson guiDrawList(Engine& engine) {
    OrderedJson list = OrderedJson::array();
    const Gui* g = guiOf(engine);
    if (!g) return list;
    for (const DrawEntry& e : g->drawList()) {
        OrderedJson j;
        j["kind"] = toString(e.kind);
        j["rect"] = rectJson(e.rect);
        j["texture"] = e.texture;
        j["text"] = e.text;
        list.push_back(std::move(j));
    }
    return list;
}

OrderedJson uiElements(Engine& engine) {
    OrderedJson list = OrderedJson::array();
    const Ui* u = uiOf(engine);
    if (!u) return list;
    for (const UiElementInfo& el : u->visibleElements()) {
        OrderedJson j;
        j["object"] = el.object;
        j["rect"] = rectJson(el.rect);
        j["text"] = el.text;
        list.push_back(std::move(j));
    }
    return list;
}

}  // namespace kr::app::bridge
