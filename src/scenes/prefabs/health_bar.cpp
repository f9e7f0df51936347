#include "scenes/prefabs/health_bar.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "race/playerHealthBar.h"
#include "scenes/assets/hud_textures.h"

namespace kr::scenes {

Ref<playerHealthBar> buildHealthBar(World& w, const Ref<GameObject>& rider) {
    GameObject* go = w.create("healthBar");
    auto* r = go->addComponent<UiRect>();
    // Top centre, between the score and the distance; wide enough to read at a glance.
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0};
    r->anchoredPosition = {0, 14};
    r->sizeDelta = {192, 48};
    r->sortOrder = 5;
    auto* image = go->addComponent<UiImage>();
    image->texture = textures::kHealth[0];
    image->raycastTarget = false;
    auto* bar = go->addComponent<playerHealthBar>();
    bar->target = rider;
    for (int i = 0; i < 4; ++i) bar->healthbar[static_cast<size_t>(i)] = textures::kHealth[i];
    return bar;
}

}  // namespace kr::scenes
