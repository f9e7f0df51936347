#pragma once
// Streams the endless road: a row of pieces `other` long laid end to end along +z. Each
// time gate the rider passes is replaced by one further ahead and, at most passages, the
// next piece slot is filled (a fresh tunnel copy, or one of three road pieces moved up).
// In time mode ("levels" = 1) it also runs the clock, counts checkpoints, adds time at
// each and declares "GameOver" when the clock runs out. Sits on the player's bike object.
#include <array>
#include <string>

#include "platform/core/engine.h"

class trackEndless : public kr::Component {
    KR_COMPONENT(trackEndless)
public:
    // ---- class-wide ----
    static inline int checkPoints = 0;                 // cleared this run; reset when the component starts
    static inline kr::Ref<kr::Component> audioSource;  // kept for the scene; unused here

    // ---- set in the scene / public state ----
    kr::Ref<kr::GameObject> TimeFinishLine;  // gate template; copies are "TimeFinishTimeMode(Clone)"
    kr::Ref<kr::GameObject> FirstTrack;      // the current tunnel copy
    kr::Ref<kr::GameObject> SecondTrack;     // the road piece copied at start
    kr::Ref<kr::GameObject> player;          // the rider's root: origin of the checkpoint text
    bool tunnel = false;
    float timer = 0;                          // time-mode seconds left
    kr::Vec3 position{159.0f, -0.36f, 0.0f};  // x and y of every piece laid
    kr::Vec3 rotation{0.0f, 90.0f, 0.0f};     // kept for the scene; pieces keep their own turn
    bool trackBool = true;
    float endPoint = -263.88f;  // z of the most recently laid slot
    float other = 1240.0f;      // piece length
    // [0], [1], [2]: road pieces of the scene, moved forward; [4]: tunnel template; [3] unused.
    std::array<kr::Ref<kr::GameObject>, 5> Track;
    std::string lapclear;                  // checkpoint sound of the gate exit (clip name)
    kr::Ref<kr::GameObject> previousTime;  // the current gate copy
    float distance = 0;
    kr::Ref<kr::GameObject> scorePop;  // floating-text template
    int level = 0;
    float timerValue = 0;  // seconds the next checkpoint adds
    bool firstTrigger = false;
    bool triggered = false;
    std::string timeupSound;  // clip name of the last-second warning
    float newTimer = 0, perTimer = 0, lastTime = 0;
    bool playOnce = false;
    bool startTimer = false;
    bool instantiate = false;
    int i = 0;

    void start() override;
    void frameStep() override;
    void onTriggerExit(kr::Collider& other) override;
    // Which of the three road pieces the next slot takes, given the random pick.
    int pieceToMove(int random) const;

    // Timed call, 5 s after a handled passage: arms the next one.
    void setting();

    // ---- rules, pure ----
    static constexpr kr::Vec3 kGateXY{2.46643f, -0.5104012f, 0.0f};
    // Where "Checkpoint N cleared" floats, from the rider: ahead and to the left, and high
    // enough that neither the road cuts its lower half nor a rival rides through it.
    static constexpr kr::Vec3 kCheckpointTextOffset{-5.0f, 3.4f, 17.0f};
    static kr::Vec3 gatePosition(float endPoint, float offset);
    // Time added by a checkpoint; each returns the seconds added (0 when none).
    static float firstKindCheckpoint(float& timer, float& timerValue);
    static float secondKindCheckpoint(float& timer, float& timerValue);
    static float gateExitCheckpoint(float& timer, float& timerValue);
    static std::string checkpointText(int n, bool chinese);

private:
    void layNextPiece();
    void respawnGate(float offset, bool visible);
    void popCheckpointText();
    void setVisible(kr::GameObject& gate, bool visible);
    void playSound(const std::string& clip, bool asClip);
    void setGameOver();
    static bool cleared();  // the run is on its level-complete card
    void reportLost();
    // The scene's rider controller: startGame, distance, triggerDistance.
    bool riderStarted() const;
    float riderDistance() const;
    float riderTriggerDistance() const;
    static const std::string& colliderObjectName(kr::Collider& c);
};
