#include "scenes/prefabs/heavy_controls.h"

#include "platform/ui/ui_rect.h"
#include "scenes/prefabs/endless_panels.h"
#include "state/control_names.h"
#include "world/GamePanel.h"
#include "world/translate.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

// The light bike's corners belong to the heavy rider's punch and kick areas here (a thumb
// on a steering button there would punch as well), so the two hold buttons stand along the
// bottom edge between those areas, either side of the gun's ammo count at its middle.
void placeHoldButtons(GamePanel& panel) {
    const char* names[] = {kMoveLeftButton, kMoveRightButton};
    for (int i = 0; i < 2; ++i) {
        Transform* t = panel.transform().find(names[i]);
        UiRect* r = t ? t->gameObject().getComponent<UiRect>() : nullptr;
        if (!r) continue;
        r->anchorMin = r->anchorMax = {kHeavyHoldInner[i], 1};
        r->pivot = {i == 0 ? 1.0f : 0.0f, 1};
        r->anchoredPosition = {i == 0 ? -kHeavyHoldGap : kHeavyHoldGap, -kHeavyHoldMargin};
    }
}

}  // namespace

// The hold buttons steer whichever steering the bike carries, on the bike or on its root.
GamePanel* buildHeavyControls(World& w, const PlayerBikeRig& bike) {
    ::turn* steering = bike.bike ? bike.bike->getComponent<::turn>() : nullptr;
    ::translate* sideways = bike.bike ? bike.bike->getComponent<::translate>() : nullptr;
    if (!sideways && bike.root) sideways = bike.root->getComponent<::translate>();
    GamePanel* panel = buildSteeringPanel(w, steering, sideways);
    placeHoldButtons(*panel);
    return panel;
}

}  // namespace kr::scenes
