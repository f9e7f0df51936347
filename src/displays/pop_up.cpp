#include "displays/pop_up.h"

#include <algorithm>

#include "platform/render/text_mesh.h"

namespace kr::display {

void setPopUpText(GameObject& go, const std::string& text) {
    if (auto* t = go.getComponentInChildren<TextMesh>(true)) t->text = text;
}

float popUpGrowthAt(float distance) { return std::clamp(distance / kPopUpReadableDistance, 1.0f, kPopUpMaxGrowth); }

void growForDistance(GameObject& copy, Vec3 viewer) {
    Transform& t = copy.transform();
    t.setLocalScale(t.localScale() * popUpGrowthAt((t.position() - viewer).magnitude()));
}

GameObject* popUp(const Ref<GameObject>& tmpl, const std::string& text, Vec3 at, float life) {
    if (!tmpl) return nullptr;
    setPopUpText(*tmpl, text);
    GameObject* copy = instantiate(*tmpl, at, Quat::identity());
    destroy(copy, life);
    return copy;
}

}  // namespace kr::display
