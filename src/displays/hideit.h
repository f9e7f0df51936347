#pragma once
// On each traffic car of the endless scenes: counts the cars the player passes, pays a
// passing bonus once per car, sounds once per pass and removes the cars left behind.
#include <string>

#include "platform/core/engine.h"

class hideit : public kr::Component {
    KR_COMPONENT(hideit)
public:
    static inline int carCount = 0;  // cars passed in this run; cleared by the endless HUD

    kr::Ref<kr::GameObject> player;    // the object tagged "Player"
    kr::Ref<kr::GameObject> scorePop;  // floating-text template
    bool scoreOnce = false;
    std::string carSound;   // clip name
    bool playOnce = false;  // the passing sound is due at the next pass

    void start() override;
    void frameStep() override;

    // ---- rules, pure; d = car z - player z ----
    static bool leftBehind(float d) { return d <= -5.0f; }
    static bool beingPassed(float d) { return d >= -5.0f && d <= 0.5f; }
    // The rider class paid in this scene: 1 endless light bike, 2 endless heavy bike, 0 none.
    static int payerFor(const std::string& sceneName);
    // The text of a floating-text template (its TextMesh, on it or below it).

private:
    void playCarSound();
};
