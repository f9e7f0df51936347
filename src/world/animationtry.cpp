/*
 * Restarts one clip per frame step, and does nothing without a mesh or its animation player.
 */
#include "world/animationtry.h"

#include "platform/anim/animation.h"

KR_REGISTER_CLASS(animationtry) { KR_FIELDS(weaponMesh, fireAnimSpeed); }

void animationtry::frameStep() {
    auto* anim = weaponMesh ? weaponMesh->getComponent<kr::Animation>() : nullptr;
    if (!anim) return;
    anim->rewind(kFireClip);
    // Set on each step, so a changed fireAnimSpeed takes effect at once.
    anim->operator[](kFireClip).speed = fireAnimSpeed;
    anim->crossFade(kFireClip, kFade);
}
