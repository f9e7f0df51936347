#pragma once
// The game's own engine (makeGame, with a fake advert service and an in-memory store),
// with helpers to load an endless scene from the catalogue, run the countdown out, press
// fingers by control name or by point, and reach the rider, its rig and the things a run
// touches.
#include <string>

#include "endless/endlessmodeControl.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/store/progress_store.h"
#include "state/run_kinds.h"
#include "state/scene_names.h"
#include "support/harness.h"

namespace kr {
class Animation;
}

namespace kr::test {

class EndlessSceneTest : public EngineTest {
protected:
    void SetUp() override;
    // Loads the scene through the catalogue; store keys the scene reads go in before.
    void load(const std::string& scene);
    // The same, with the kind of run the garage hands over in "levels".
    void load(int levels, const std::string& scene = scenes::kEndlessMode);
    // Frames until the countdown has started the run; false after 10 s.
    bool runCountdown();
    // The countdown runs out and the scene's rider has seen it (asserted).
    void waitOutCountdown();
    void beginRun() { waitOutCountdown(); }
    // A finger on the centre of an on-screen control (by object name), held until release.
    void press(int finger, const std::string& control);
    // A finger on a GUI point (top-left origin), as a phone reports it (bottom-left).
    void press(int finger, Vec2 gui);
    void moveTo(int finger, Vec2 gui);
    void release(int finger);
    void tap(const std::string& control);
    // For tests of one component's rules in the real scene: the rider's root stops
    // riding forward and the rival columns leave the road (nobody else strikes or moves).
    void holdStill();
    void withoutRivals();
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    GameObject* bike();
    endlessmodeControl& rider();
    Animation& riderAnim();
    ProgressStore& st() { return *eng().findModule<ProgressStore>(); }
    FakeAdService& adverts() { return *ads_; }
    GameObject* named(const std::string& name);  // any object, also inactive
    // A kinematic box tagged `tag` at `at`, `size` wide; touching the bike raises contacts.
    GameObject* block(const std::string& name, const std::string& tag, Vec3 at, Vec3 size = {1, 1, 1},
                      bool trigger = false);
    // Puts `go` on the bike for a few physics steps, then takes it away again, so each
    // call makes one contact begin.
    void touchBike(GameObject& go);

    FakeAdService* ads_ = nullptr;
};

}  // namespace kr::test
