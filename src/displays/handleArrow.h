#pragma once
// The start countdown: "3", "2", "1", "GO" pictures that grow on screen, then the moment
// that starts the race for the scene's rider controller and camera.
#include <string>

#include "platform/core/engine.h"

class GamePanel;

class handleArrow : public kr::Component {
    KR_COMPONENT(handleArrow)
public:
    // ---- class-wide ----
    // The countdown measure. It falls by the time since the scene loaded on every frame
    // step, so it accelerates: about 3.6 s at 60 frames a second.
    static inline float time = 0;
    static inline bool start = false;  // the countdown is over

    int oneI = 0, twoI = 0, threeI = 0, goI = 0;           // growth of the "3", "2", "1", "GO" pictures
    std::string threetex, twoTex, oneTex, goTex, goTexCh;  // texture names; goTexCh is the Chinese "GO"
    std::string startSound;                                // clip name
    bool playonce = false;
    kr::Ref<GamePanel> gamePanel;  // the hold-button panel, shown when the race starts

    // The class-wide `start` takes the name of the start hook, so the start-of-run reset
    // happens on awake, which runs in the same load before any step or GUI pass.
    void awake() override;
    void frameStep() override;
    void onGui() override;
    void playSound();  // timed call

    // ---- rules, pure ----
    enum class Picture { Three, Two, One, Go, Over };
    static Picture pictureFor(float time);
    struct Rect {
        float x, y, width, height;
    };
    // Centred near (0.45 W, 0.4 H), growing by one pixel per unit of the counter.
    static Rect pictureRect(float screenW, float screenH, int counter);
    // Whose run the end of the countdown starts, by scene name.
    enum class Starts { Nothing, RaceLight, EndlessLight, RaceHeavy, EndlessHeavy };
    static Starts startsFor(const std::string& sceneName);

private:
    void raceStart();
    void showHoldButtons();  // the endless scenes' hold-button panel, when the run starts
};
