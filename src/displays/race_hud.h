#pragma once
// What the two knockout-race HUDs share: styleGui (light bikes, "scene" and
// "sceneNewEnv") and graphicsStyle (heavy bikes) are one display with small differences,
// so the layout, the riding display, banking, the ways of leaving a race and the advert
// button's pulse live here, and each HUD keeps only its own class-wide state and quirks.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"

namespace kr {
class GameObject;
class UiRect;
}  // namespace kr

namespace kr::racehud {

// The rider controller's class-wide values a race HUD reads and writes.
struct Run {
    bool& isdead;
    bool& startGame;
    int& score;  // the run's cash balance: starts at the stored cash
    int& cash;
    float& distance;  // metres left to the finish
    int& high;
};

// Rectangles fixed when the HUD starts, for a W x H screen.
struct Layout {
    Rect dpGrp;    // only its width is used: the unit of the riding labels
    Rect grpRect;  // the whole screen
    Rect pausePosBtn;
    Rect pauseDialoguePos;         // the card area
    Rect addtextureRect;           // advert strip along the top edge
    Rect smallerRect, biggerRect;  // the advert button's two sizes
};
Layout layoutFor(float W, float H);

// Riders in knockout round `klevel`, the player included; 0 outside rounds 1..5.
int ridersIn(int klevel);
// "3/6": position, then riders in the round, no spaces; empty when there is no position.
std::string positionText(const int* position, int totalOpp);
// 1.5 x the length of the object's rigid-body velocity, truncated; 0 without one.
int speedFigure(const GameObject* bike);
// The race position on the bike's `Common`; 0 without one.
int placeOf(const GameObject* bike);

// How a knockout round ended for the player, as its result card tells it.
enum class Standing {
    Through,     // ahead of the last rider at the line: on to the next round
    LastOut,     // last over the line
    CrashedOut,  // down for good before the line
    Champion,    // the final round won
};
// The card's line saying why the result stands: in a knockout only the last rider is out.
// `place` and `riders` count the player in; empty when a figure the line names is
// unknown (0).
std::string standingLine(Standing standing, int round, int place, int riders, bool chinese);
// "1st", "2nd", "3rd", "4th", "11th", "22nd".
std::string ordinal(int n);

bool soundOn();
void setVolume(float v);
// The run's score becomes its cash, stored as "cash"; flushed unless `flush` is false.
void bank(Run& run, bool flush);

// The riding display: top bar, score, and once the race runs the pause button, speed
// and distance. Nothing while the rider is dead. True when the pause button was pressed.
class DownSign;
struct RidingLook {
    std::string gamebar;
    const GuiStyle* pauseStyle = nullptr;
    const DownSign* downSign = nullptr;  // drawn over the figures while the race runs
};
bool drawRiding(Run& run, const Layout& layout, GuiStyle& labels, const RidingLook& look, int speed);

// The screen's advert strip along the top edge and its (pulsing) button at `buttonRect`.
void drawAdvertStrip(const Layout& layout, const Rect& buttonRect, const std::string& texture, const GuiStyle& button);
// Shows `shown` (may be null) and hides the other result cards (null ones skipped). The
// pause card is not among them: it is left to Resume, so the options page over it keeps it.
void showOnlyCard(std::initializer_list<GameObject*> resultCards, GameObject* shown);

// The buttons that leave a race screen by loading a scene. Each banks the score; all but
// "next round" send the knockout back to round 1.
enum class Leave {
    MenuFromPause,
    NewGame,
    MenuAfterGameOver,
    Retry,
    MenuAfterWin,
    Replay,
    NextRound,
};
// `klevel`: the round being left (next round stores klevel + 1). `flushNextRound`: the
// light HUD flushes the bank of "next round" too. Every write is flushed at the end, so a
// quit on the next scene's first frame keeps the round and the cash.
void leave(Leave how, Run& run, int klevel, bool flushNextRound);

// The advert button's pulse on real time (it runs while game time is frozen): true when
// the button should switch size now.
struct Pulse {
    float adder = 0;
    bool resize = false;
    bool step(float& lastFrameTime, float& deltaTime, float realNow);
    // The next of the two rectangles, alternating.
    Rect next(const Layout& layout);
};

// The short sign near the top centre when a blow knocks a rider down. Stepped every frame
// with the player's bike (its `Common` names the rivals) and whether the rider is down.
class DownSign {
public:
    enum class Kind { None, RivalDown, RiderDown };
    void step(const GameObject* bike, bool riderDown);
    // The sign, while one shows, drawn over the riding display on a W x H screen.
    void draw(float W, float H) const;
    Kind showing() const { return kind_; }
    // What a frame starts showing, from the rivals down and the rider's state a frame ago
    // and now; None keeps whatever shows. The rider's own fall comes first.
    static Kind signFor(int rivalsDownBefore, int rivalsDownNow, bool riderDownBefore, bool riderDownNow);
    static std::string text(Kind kind, bool chinese);

private:
    int rivalsDown_ = 0;
    bool riderDown_ = false;
    Kind kind_ = Kind::None;
    float left_ = 0;  // seconds the sign still stays
};

// Press feedback on a result card's buttons: the button a finger rests on grows by a tenth
// about its centre (the dialog buttons' pressed form, 0.22 instead of 0.2 of the card and
// 0.01 up and left); it takes its released size back when the finger lifts or slides off.
class CardPress {
public:
    // `cards`: every card of the HUD (null ones skipped); the one showing gets the feedback.
    void step(std::initializer_list<GameObject*> cards);
    static constexpr float kGrowth = 0.1f;

private:
    struct Grown {
        Ref<UiRect> rect;
        Vec2 anchoredPosition, sizeDelta;  // as released
    };
    void releaseAll();
    std::vector<Grown> grown_;
};

}  // namespace kr::racehud
