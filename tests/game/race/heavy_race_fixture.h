#pragma once
// A hand-built heavy-bike race level for the rules that need a rival placed and tuned by
// hand (its clips, its push, a probe touching exactly one rival): a tall rider "Player" (tallguyControls with the fields a scene sets,
// its companion collision, the side probes, a punch probe tagged "PlayerAttack") and
// rivals (opponentControl, attacked, a parent with opponentTranslate), all with real
// colliders and bodies; contacts come from the physics world as frames step. Gravity is
// off so that bodies keep the velocities a test gives them.
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "support/harness.h"

class tallguyControls;
class graphicsStyle;
class collision;
class opponentControl;
class opponentTranslate;
class attacked;

namespace kr {
class Rigidbody;
class Animation;
class Audio;
class FakeAdService;
class ProgressStore;
}  // namespace kr

namespace kr::test {

class HeavyRaceTest : public EngineTest {
protected:
    // Clip lengths of the fixture's riders, chosen apart so that a wrong clip shows.
    static constexpr float kAttackLen = 0.8f, kSurviveLen = 1.5f, kDeathLen = 2.5f, kPunchLen = 0.9f,
                           kUnstableLen = 0.7f;

    void SetUp() override;
    // Loads a one-scene build list named `scene` whose builder calls `build`.
    void scene(const std::string& name, std::function<void(World&)> build);
    // The standard level: the rider at the origin and no rival.
    void level(const std::string& name = "heavyBikeEnvoirment");

    // ---- builders (inside a scene builder) ----
    GameObject* makeRider(World& w);
    // A rival at `at` under a parent with opponentTranslate; returns the rival.
    GameObject* makeRival(World& w, const std::string& name, Vec3 at);
    // A kinematic box tagged `tag`; `trigger` makes it a trigger volume.
    GameObject* block(World& w, const std::string& name, const std::string& tag, Vec3 at, Vec3 size = {1, 1, 1},
                      bool trigger = false);

    // ---- running ----
    // Frames until the next physics step has run.
    void step();
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // One blow of the rider's punch probe on `target`: the probe is armed and put on the
    // target for a few steps, then taken away and disarmed. `rearm`: the blow is a new
    // punch (the rider re-arms hitOnce and the scorer's latches when a blow ends).
    void blow(GameObject& target, bool rearm = true);

    tallguyControls& tall();
    collision& companion();
    static opponentControl& control(GameObject& rival);
    static attacked& receiver(GameObject& rival);
    static Rigidbody& body(GameObject& go);
    static Animation& anim(GameObject& go);
    Audio& sound();

    GameObject* rider = nullptr;
    GameObject* probe = nullptr;       // the punch probe, "PlayerAttack"
    GameObject* eventPoint = nullptr;  // the rider's probe origin, at its front
    GameObject* raceobj = nullptr;     // the engine sound's object
    GameObject* raceSound = nullptr;   // the rider's riding sound object
    GameObject* shift1 = nullptr;      // boost flames
    GameObject* shift2 = nullptr;
};

// A heavy knockout race in the game's own scene ("heavyBike" or "heavyBikeEnvoirment") on
// the game's engine (`makeGame`), with the finish marker "lapComplete" moved to `finishZ`
// ahead of the rider and the round's rivals "opponent<k>" put in a file out to the side,
// each `rivalGap` ahead of the last, so that a test rides to its case in a few frames.
// `rider` and the parts named above are the scene's own.
class HeavyRaceLevelTest : public HeavyRaceTest {
protected:
    void SetUp() override;
    void raceLevel(const std::string& name, int round, float finishZ = 500, float rivalGap = 5);
    graphicsStyle& hud();
    ProgressStore& st();
    // Moves the finish and the round's rivals as raceLevel does (after a card reloaded the scene).
    void placeField(int round, float finishZ, float rivalGap);
    void findParts();
    // The length of the rider's clip of that name, as the scene's clips have it.
    float clipLength(const std::string& clip);
    // The card of that name is showing.
    bool showing(const std::string& card);
    // Clicks the card button of that name as a finger would.
    void click(const std::string& button);
    FakeAdService* ads = nullptr;
    GameObject* lapMarker = nullptr;
};

}  // namespace kr::test
