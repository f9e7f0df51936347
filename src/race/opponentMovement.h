#pragma once
// Keeps the endless road's two columns of three rival bikes around the rider. Index 1 of
// a column is the bike that rides alongside, 2 the one that comes up next, 0 the one in
// reserve; the roles rotate. A knocked-down middle bike is sent far behind and the next
// one comes up to the column's anchor; after the rider's own crash the columns regroup
// around it; at the end of a boost they are laid out ahead of it again.
#include "platform/core/engine.h"

class opponentMovement : public kr::Component {
    KR_COMPONENT(opponentMovement)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool skip = false;              // the endless rider skipped its fall time
    static inline bool playerCrashed = false;     // the endless rider is down
    static inline bool oppocrashed = false;       // the middle bike of the left column is knocked down
    static inline bool rightoppocrashed = false;  // the middle bike of the right column is knocked down

    kr::Ref<kr::GameObject> leftBike[3], rightBike[3];  // the columns' riders
    bool start = false;
    bool boost = false;
    bool isbrake = false;
    kr::Ref<kr::GameObject> player;  // the endless rider (its bike)
    kr::Ref<kr::GameObject> leftTarget, rightTarget, playerTarget;
    kr::Ref<kr::GameObject> shuffle, rightshuffle, boostLeftShuffle, boostRightShuffle;
    kr::Ref<kr::GameObject> leftNitro, rightNitro;
    bool lapclear = false;

    static constexpr float kFar = 150.0f;         // where bikes out of play wait
    static constexpr float kRegroupStep = 0.25f;  // per physics step
    static constexpr float kSkipStep = 1.8f;      // regroup after a skipped fall
    static constexpr float kReplaceStep = 1.7f;   // the next bike coming up
    static constexpr float kReplaceNear = 0.5f;   // in z, close enough to take over
    static constexpr float kBoostMarkerAhead = 152.25f;

    // `start` is a field here, so the set-up runs on awake (after the scene is built, before any step).
    void awake() override;
    void fixedStep() override;

private:
    void regroup();
    void replaceFallen(kr::Ref<kr::GameObject> (&column)[3], kr::Ref<kr::GameObject>& target, bool& flag);
    void afterBoost();
    float riderZ() const;
};
