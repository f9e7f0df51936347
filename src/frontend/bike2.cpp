/*
 * Plays three clips in a chain, each step booking the next by name with a delay taken from its
 * clip's length. Without an animation player the chain stops at that step.
 */
#include "frontend/bike2.h"

#include "platform/anim/animation.h"

KR_REGISTER_CLASS(bike2) {
    c.field("start", &bike2::startFlag);
    KR_FIELDS(startFlag);  // also under its C++ name, the one the reset check reads in the header
    KR_FIELDS(race, stunt, racing, stunt2, stunt3);
    KR_CALLS(translate, raceOn);
}

kr::Animation* bike2::animation() const { return gameObject().getComponent<kr::Animation>(); }

void bike2::start() {
    startFlag = true;
    kr::Animation* anim = animation();
    if (!anim) return;
    anim->play(race);
    // With a race clip of 2 seconds, the stunt begins after 2.8.
    invoke("translate", anim->clipLength(race) + kStuntDelay);
}

void bike2::translate() {
    kr::Vec3 s = transform().localScale();
    // Negating x mirrors the model, and it stays mirrored for the final loop.
    transform().setLocalScale({-s.x, s.y, s.z});
    kr::Animation* anim = animation();
    if (!anim) return;
    anim->play(stunt);
    invoke("raceOn", anim->clipLength(stunt));
}

void bike2::raceOn() {
    kr::Animation* anim = animation();
    if (!anim) return;
    anim->play(racing);
    // Nothing follows this clip, so it has to loop to keep the bike moving.
    if (kr::AnimationState* st = anim->state(racing)) st->wrapMode = kr::WrapMode::Loop;
}
