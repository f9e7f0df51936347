/*
 * Redraws the rider's buttons on each GUI pass from its current rects and styles, keeping no state
 * here, and draws nothing without a rider on the same object.
 */
#include "race/tallguyButtons.h"

#include "displays/graphicsStyle.h"
#include "platform/gui/gui.h"
#include "race/race_control_label.h"
#include "race/tallguyControls.h"
#include "state/control_names.h"
#include "state/run_states.h"

KR_REGISTER_CLASS(tallguyButtons) {}

namespace {
kr::Rect toRect(const kr::state::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

void tallguyButtons::onGui() {
    const auto* rider = gameObject().getComponent<tallguyControls>();
    if (!rider) return;
    // The crash flag belongs to this rider, while the start, death and lap flags are class-wide;
    // any one of them failing hides every button and label.
    const bool riding = tallguyControls::startGame && !rider->crash && !tallguyControls::isdead &&
                        !tallguyControls::lapCompletebool && graphicsStyle::gameMode == kr::runstate::kIdle;
    if (!riding) return;
    kr::Gui& g = kr::gui();
    struct Area {
        const kr::state::ScreenRect& rect;
        const kr::GuiStyle& style;
        const char* control;
    };
    const Area areas[] = {{rider->rightKickRect, rider->kickstyle, kr::scenes::kKickButton},
                          {rider->rightPunchRect, rider->punchstyle, kr::scenes::kPunchButton},
                          {rider->stuntRect, rider->stuntstyle, kr::scenes::kStuntButton}};
    for (const Area& a : areas) {
        // The press result is dropped because the rider reads the touches itself.
        g.button(toRect(a.rect), "", a.style);
        kr::race::drawControlLabel(g, toRect(a.rect), a.control);
    }
    const float H = static_cast<float>(kr::engine().screen().height());
    const kr::state::ScreenRect& brake = rider->BrakeRect;
    // Brake gets a label but no picture; its height comes from the screen, so 1000 pixels give y
    // 800 to 940.
    kr::race::drawControlLabel(g, {brake.x, 0.8f * H, brake.width, 0.14f * H}, kr::scenes::kBrakeButton);
}
