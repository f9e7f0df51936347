/*
 * Makes floating texts from a template and scales them by their distance from the camera.
 */
#include "displays/pop_up.h"

#include <algorithm>

#include "displays/ReadablePopUp.h"
#include "platform/render/text_mesh.h"

namespace kr::display {

void setPopUpText(GameObject& go, const std::string& text) {
    if (auto* t = go.getComponentInChildren<TextMesh>(true)) t->text = text;
}

// At 10 units the factor is 1, at 50 it is 2.5, and from 80 on it stays at 4.
float popUpGrowthAt(float distance) { return std::clamp(distance / kPopUpReadableDistance, 1.0f, kPopUpMaxGrowth); }

void keepReadable(GameObject& copy) {
    auto* r = copy.getComponent<ReadablePopUp>();
    if (!r) {
        // The made size is recorded only on first attachment; reading it again would take an
        // already enlarged scale as the base.
        r = copy.addComponent<ReadablePopUp>();
        r->madeScale = copy.transform().localScale();
    }
    r->fit();  // already on the frame it appears
}

GameObject* popUp(const Ref<GameObject>& tmpl, const std::string& text, Vec3 at, float life) {
    if (!tmpl) return nullptr;
    setPopUpText(*tmpl, text);
    GameObject* copy = instantiate(*tmpl, at, Quat::identity());
    destroy(copy, life);
    return copy;
}

}  // namespace kr::display
