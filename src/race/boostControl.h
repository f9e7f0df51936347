#pragma once
// The boost meter of the light-bike race level "sceneNewEnv": one charge per 150 m ridden
// (the first mark 100 m from the start, at most 10), spent one a second while the boost
// button is held; the rider boosts while charges are spent. The meter level lives only in
// the button style's background picture.
#include <string>

#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"

class PlayerControl;

class boostControl : public kr::Component {
    KR_COMPONENT(boostControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool runBoost = false;  // nothing reads it
    static inline bool booster = false;   // only ever cleared

    float totalDistance = 0;    // not used
    float boostDistance = 0;    // z of the next charge mark
    float currentDistance = 0;  // the rider's last z
    kr::Rect boostRect;         // the boost button
    std::string boost10, boost9, boost8, boost7, boost6, boost5, boost4, boost3, boost2, boost1, boostempty;
    bool startboost = false;  // the button is held and the meter is being spent
    kr::GuiStyle booststyle;  // its normal background is the meter picture
    bool boosterOnce = false;
    kr::Ref<PlayerControl> script;  // the rider on the same object
    float timer = 0;                // seconds of boosting since the last charge was spent

    void start() override;
    void frameStep() override;
    void fixedStep() override;
    void onGui() override;
    void empty();  // timed call: the last charge is spent

    int level() const;           // 0 (empty) .. 10, from the meter picture
    void setLevel(int charges);  // shows the picture of that level

    static kr::Rect normalRect(float w, float h);
    static kr::Rect pressedRect(float w, float h);
    static constexpr float kFirstMark = 100.0f, kMarkEvery = 150.0f, kMarkWindow = 10.0f;

private:
    bool riding() const;  // the rider can boost: started, alive, not crashed, not finished
    void effects(bool on);
    void stopBoosting();
    void rearmMark();
    const std::string* picture(int charges) const;
};
