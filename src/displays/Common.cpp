#include "displays/Common.h"

#include "displays/graphicsStyle.h"
#include "displays/styleGui.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "race/tallguyControls.h"
#include "state/run_states.h"
#include "state/object_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(Common) {
    KR_FIELDS(instance, lap, Midlap, TimeLaps, OppLap, brake, scriptname, position, bike1, bike2, bike3,
              bike4, bike5, playerBike, level);
}

int Common::recount(int round, float playerZ, const std::array<std::optional<float>, 5>& rivalZ) {
    bool outside = round < 1 || round > 5;
    int pos = 1;
    for (int k = 0; k < 5; ++k) {
        // bike(k+1) rides in rounds 1 .. 5-k.
        bool considered = k == 0 || outside || round <= 5 - k;
        if (considered && rivalZ[k] && *rivalZ[k] > playerZ) ++pos;
    }
    return pos;
}

namespace {
// A field of a display or rider read by its registered name: these classes are built
// later, and a missing one (or one that does not register the field) reads as absent.
kr::Value fieldOf(const kr::Component* c, const std::string& name) {
    if (!c) return {};
    const kr::FieldInfo* f = c->classInfo().findField(name);
    return f ? f->get(const_cast<kr::Component*>(c)) : kr::Value{};
}
}  // namespace

void Common::start() { level = kr::store().getInt(kr::keys::kKnockOutLevel); }

void Common::frameStep() {
    const std::string& me = gameObject().name;
    bool heavy = me == kr::names::kPlayer;
    if (!heavy && me != kr::names::kPlayerBike) return;

    const std::string& hudState = heavy ? graphicsStyle::gameMode : styleGui::gameMode;
    if (hudState == kr::runstate::kGameOver) {
        kr::GameObject* graphics = kr::find(kr::names::kGraphics);
        kr::Value total = fieldOf(graphics ? graphics->getComponentByClassName(heavy ? "graphicsStyle" : "styleGui")
                                           : nullptr,
                                  "totalOpp");
        if (const int* n = std::get_if<int>(&total)) position = *n;
    }
    bool lapDone = false;
    if (heavy) {
        lapDone = tallguyControls::lapCompletebool;
    } else {
        kr::Value v = fieldOf(gameObject().getComponentByClassName("PlayerControl"), "lapcompleted");
        lapDone = std::holds_alternative<bool>(v) && std::get<bool>(v);
    }
    if (!lapDone) recount();
}

void Common::recount() {
    if (!playerBike) {
        if (!warned_) kr::log::warn("Common on '" + gameObject().name + "': no playerBike; the position is kept");
        warned_ = true;
        return;
    }
    auto z = [](const kr::Ref<kr::GameObject>& b) -> std::optional<float> {
        if (!b) return std::nullopt;
        return b->transform().position().z;
    };
    position = recount(level, playerBike->transform().position().z, {z(bike1), z(bike2), z(bike3), z(bike4), z(bike5)});
}
