#pragma once
// Sideways steering and rider lean of the light bike: by tilt in "sceneNewEnv", by the
// hold buttons of the GamePanel in "endlessMode" and "knockout". Sits on the object that
// carries the bike sideways; the road-edge rules read that object's world x.
#include <string>

#include "platform/core/engine.h"

class turn : public kr::Component {
    KR_COMPONENT(turn)
public:
    kr::Vec3 dir;                    // lateral step, in this object's own axes
    kr::Ref<kr::GameObject> player;  // the rider model that leans (local z angle)
    float steer = 0;                 // lateral input: tilt x, or -0.5 / 0.5 / 0 from the buttons

    void fixedStep() override;

    // ---- rules, pure ----
    // Road edges of the race level and of the endless road.
    static constexpr float kRaceLeft = -2.79f, kRaceRight = 7.27f;
    static constexpr float kEndlessLeft = 0.3f, kEndlessRight = 5.5f;
    // Inside the edges a move is always allowed; at or beyond an edge only a step whose
    // own-axis x has the sign that leads back.
    static bool edgeAllows(float worldX, float dirX, float left, float right);
    // Sideways gain of the race level by the speed figure (1.5 x body speed).
    static float gainForSpeed(float speed);
    // Longer than 1 is cut to 1, then scaled by the step length.
    static kr::Vec3 scaledStep(kr::Vec3 d, float stepLength);
    // The rider's new local z angle. Leaning left or right starts from the rider's own
    // angle; going upright starts from `rootZ` (the steering object's own z angle).
    static float leanAngle(float riderZ, float rootZ, float steer, float stepLength);
    // Angle-aware linear step from `from` toward `to`, factor clamped to 0..1.
    static float towardAngle(float from, float to, float factor);

    // The sideways component of the device's tilt (0 without an input model).
    static float deviceTiltX();

private:
    float tiltX() const;
    float speedFigure() const;  // 1.5 x the length of this object's body velocity
    void steerRace();
    void steerEndless();
    void lean(float stepLength);
};
