#pragma once
// The boost meter of the tall rider ("heavyBikeEnvoirment", "heavybikeGame"). In
// "heavybikeGame" only its button is drawn, with the meter as it stands: charging,
// spending and touches act in the race level alone, so there it never fills.
#include <string>

#include "platform/core/engine.h"
#include "platform/gui/gui.h"

class tallguyboost : public kr::Component {
    KR_COMPONENT(tallguyboost)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool runBoost = false;  // nothing reads it
    static inline bool booster = false;  // only ever cleared

    kr::Rect boostRect;       // the boost button
    std::string boost10, boost9, boost8, boost7, boost6, boost5, boost4, boost3, boost2, boost1, boostempty;
    kr::GuiStyle booststyle;  // its normal background is the meter picture
    bool startboost = false;

    void start() override;
    void onGui() override;

    // The button shows in "heavybikeGame" while the rider on this object rides and the run is "Idle".
    bool shown() const;
    // Its place in "heavybikeGame": the race level's place would cover the rider's stunt
    // button there and take its presses (drawn above it), so it stands just over it.
    static kr::Rect endlessRect(float w, float h);
    static constexpr float kEndlessGap = 0.02f;  // of the screen height, between the two
};
