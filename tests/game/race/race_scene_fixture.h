#pragma once
// The real light-bike race scenes ("scene", "sceneNewEnv") from the scene catalogue, on
// an engine set up as the game sets itself up, with helpers to run the countdown out,
// touch the screen where the rider's buttons are, and reach the rider and the rivals.
#include <string>

#include "platform/ads/fake_ad_service.h"
#include "platform/store/progress_store.h"
#include "race/PlayerControl.h"
#include "race/attackedScript.h"
#include "race/opponentControls.h"
#include "support/harness.h"

namespace kr {
class Rigidbody;
}

namespace kr::test {

class RaceSceneTest : public EngineTest {
protected:
    void SetUp() override;
    // `round`: the stored knockout round the scene reads (0 = a fresh store).
    void load(const std::string& scene, int round = 1);
    // Frames until the countdown has started the race (false after 10 s).
    bool runCountdown();
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    GameObject* bike();
    PlayerControl& rider();
    Rigidbody& bikeBody();
    float speedFigure();             // 1.5 x the bike body's speed
    GameObject* rivalObject(int k);  // "opponent<k>", 1..5, also inactive
    opponentControls& rival(int k);
    attackedScript& receiver(int k);
    GameObject* named(const std::string& name) { return world().findAny(name); }  // also inactive
    Rigidbody& body(int k);                                                       // rival k's
    Vec3 riderPos();
    bool playing(int k, const std::string& clip);  // on rival k
    // Puts rival k at (dx, dz) from the rider, riding at the rider's velocity.
    void place(int k, float dx, float dz);
    // Every other rival of the round far out of the way.
    void clearOthers(int keep);
    // Every rival to `dz` of the rider, off in the outer lanes.
    void placeRivals(float dz);
    float finishZ() { return named("lapComplete")->transform().position().z; }
    void rideTo(float z);  // the bike moved along the road to `z`
    // Every rival far ahead, then `s` seconds on: the rider cruises without meeting the
    // first scrum (in the desert one that only rides is knocked down there).
    void rideClearOfTheField(float s) {
        clearOthers(0);
        seconds(s);
    }
    // The race in `scene` started and cruising (9 s), rival k alone beside the rider at (dx, dz).
    void cruiseBeside(const std::string& scene, int k, float dx, float dz);

    // The last GUI repaint drew `text` somewhere.
    bool drawnText(const std::string& text);

    // A finger on a GUI point (top-left origin), delivered as a phone reports it.
    void press(int finger, Vec2 gui);
    void moveTo(int finger, Vec2 gui);
    void release(int finger);
    // Holds a finger on the centre of a GUI rectangle for `frames` frames, then lifts it.
    void tapRect(const kr::state::ScreenRect& r, int holdFrames = 4);
    static Vec2 centre(const kr::state::ScreenRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    ProgressStore& st() { return *eng().findModule<ProgressStore>(); }
    FakeAdService* ads = nullptr;
};

}  // namespace kr::test
