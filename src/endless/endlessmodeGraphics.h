#pragma once
// HUD, pause and result screens and the run state of the four endless scenes; on the
// object "graphics". While riding it draws the knock-downs left, the pause button and, in
// the endless scenes, score, distance and (time mode) clock and checkpoints; the pause,
// game-over and level-complete screens are the retained-interface panels it shows, whose
// buttons call Resume, Restart and GoHome here. At game over the run's score becomes cash.
#include <string>

#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "state/run_states.h"
#include "state/screen_rect.h"

class PausePanel;
class OverPanel;
class CompletePanel;
class GamePanel;

class endlessmodeGraphics : public kr::Component {
    KR_COMPONENT(endlessmodeGraphics)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool ispaused = false;                       // a pause or end screen is up
    static inline kr::state::ScreenRect pausePos = {};         // pause button rectangle
    static inline std::string gameMode = kr::runstate::kIdle;  // "Idle", "Pause", "GameOver" or "LevelComplete"
    static inline int adCount = 0;                             // advert counter
    static inline bool isClear = false;                        // the level-complete screen is up; stops the cameras
    static inline float deltaTime = 0.0f;       // real seconds between the last two refreshes of _lastframetime
    static inline float _lastframetime = 0.0f;  // real time since start-up at the last refresh
    // Riding: not paused and not over.
    static bool idle() { return gameMode == kr::runstate::kIdle; }

    // ---- set in the scene ----
    kr::GuiStyle labels;                                   // every HUD label; its font size is set while drawing
    kr::GuiStyle pauseStyle;                               // the pause button
    std::string circle1, circle2, circle3, blank;          // knock-down marks and an empty slot
    std::string timeBar, distBar, cashBar, checkpointBar;  // icons behind the labels
    kr::Ref<kr::GameObject> bip;                           // hidden when the level is complete
    kr::Ref<PausePanel> pausePanel;
    kr::Ref<OverPanel> overPanel;
    kr::Ref<CompletePanel> completePanel;
    kr::Ref<GamePanel> ridingControls;  // steering and attack buttons: put away while a card is up

    // ---- run state ----
    int levels = 0;  // store "levels": 1 time run
    bool started = false, death = false;
    int counternew = 0;  // knock-downs so far
    int distance = 0;
    std::string textTime;
    bool addOneTime = false;  // the run's score may still be credited
    int temp = 0;             // cash credited at the last game over
    // Metres ridden this run, for the result cards: a time run's `distance` counts down
    // to the next gate instead.
    float ridden = 0;
    kr::Rect dpGrp;
    kr::Rect pausePosBtn;

    void start() override;
    void frameStep() override;
    void lateFrameStep() override;
    void onGui() override;

    // ---- public actions (panel buttons) ----
    void Resume();
    void Restart();
    void GoHome();
    void gameoverstatus();

    // ---- rules, pure ----
    // "{0:00} : {1:00}" of minutes and seconds, each rounded half away from zero.
    static std::string formatTimer(float seconds);
    // The three marks (top to bottom: y 0.22 H, middle, 0.35 H) for `counter` knock-downs.
    struct Marks {
        const std::string *top, *middle, *bottom;
        float middleY;  // fraction of H
    };
    Marks marksFor(int counter) const;

private:
    void pauseRun();
    void drawIdle();
    void creditCash();
    void soundLevel(float volume);
    void followCards();

    bool controlsStowed_ = false;  // the riding controls were put away for a card
};
