#pragma once
// HUD, pause and result screens of the heavy-bike knockout races ("heavyBike",
// "heavyBikeEnvoirment"), ridden by `tallguyControls`; on the object "graphics". While
// riding it draws the top bar with score, speed, distance left and the pause button
// (immediate GUI); the pause, game-over, round-won and final-win screens are the race's
// retained-interface cards, whose buttons call the actions below, under an advert strip
// whose button pulses on real time. Leaving a screen banks the run's score as cash. The
// behaviour it shares with the light-bike HUD `styleGui` is in displays/race_hud.h.
#include <string>

#include "displays/race_hud.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "state/run_states.h"
#include "state/screen_rect.h"

class PausePanel;
class OverPanel;
class CompletePanel;

class graphicsStyle : public kr::Component {
    KR_COMPONENT(graphicsStyle)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::state::ScreenRect pausePos = {};  // pause button rectangle
    static inline std::string gameMode =
        kr::runstate::kIdle;                    // game state: "Idle", "Pause", "GameOver" or "LevelComplete"
    static inline float deltaTime = 0.0f;       // real seconds between the last two refreshes of _lastframetime
    static inline float _lastframetime = 0.0f;  // real time since start-up at the last refresh

    // ---- set in the scene ----
    kr::GuiStyle labels;      // every riding label; font size set at start and while drawing
    kr::GuiStyle pauseStyle;  // the pause button
    std::string gamebar;      // top bar behind the figures
    std::string pauseaddtexture, gameoveraddtexture, leveladdtexture;  // advert strip per screen
    kr::GuiStyle pauseaddbutton, gameoveraddbutton, leveladdbutton;    // advert button per screen
    std::string deathSound;                                            // played once when the rider dies
    kr::Ref<PausePanel> pausePanel;
    kr::Ref<OverPanel> overPanel;
    kr::Ref<CompletePanel> lapClearPanel;  // rounds 1 to 4 won
    kr::Ref<CompletePanel> finalWinPanel;  // round 5 (or later) won

    // ---- per-display state ----
    int totalOpp = 0;       // riders in this round, the player included; 0 outside rounds 1..5
    int klevel = 1;         // knockout round, from "KnockOutLevel" at start
    bool ispaused = false;  // a dialog screen is showing; drives the advert-button pulse
    bool scoreOnce = true;  // the final-win bonus is still to pay
    bool playonce = true;   // the death sound is still to play
    bool pauseadd = true;   // cleared by pausing, set again by leaving the pause
    bool gameOverAd = true, levelCompleteAdd = true;  // cleared on the first pass of their screen
    bool showPauseAd = false, showGameoverAd = false, showLevelcompleteAd = false;  // which screen shows
    float w = 0, h = 0;                                                             // screen size at start
    kr::racehud::Layout layout;
    kr::Rect pauseaddbuttonRect;  // current advert-button rectangle (it pulses)

    void start() override;
    void frameStep() override;
    void onGui() override;

    // ---- public actions (card buttons) ----
    void Resume();
    void MenuFromPause();
    void NewGame();
    void MenuAfterGameOver();
    void Retry();
    void MenuAfterWin();
    void Replay();
    void NextRound();
    // ---- timed calls ----
    void gameoverstatus();
    void reset1();

    static int GetFontSize(int ratio);  // min(W, H) / ratio
    // The result screens' race position, "3/6"; empty outside the race scenes or without
    // the rider's position.
    std::string positionText() const;
    // The player's rider whose race position the result screens give; null where there is none.
    static kr::GameObject* rider();

private:
    kr::racehud::Run run() const;
    int ridingSpeed() const;
    void pauseRide();
    void leave(kr::racehud::Leave how);
    void drawAdvertStrip(const std::string& texture, const kr::GuiStyle& button);
    void showOnly(kr::GameObject* card);
    void finalWin();
    kr::racehud::Pulse pulse_;
    kr::racehud::CardPress press_;
    kr::racehud::DownSign downSign_;
};
