#pragma once
// A fresh engine set up as the game sets itself up (advert fake, in-memory store,
// physics, the scene catalogue), with helpers to load an endless scene, start the run
// and reach the rider, its rig and the things a run touches.
#include <string>

#include "endless/endlessmodeControl.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/store/progress_store.h"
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
    // Runs frames until the start countdown has started the run (at most 10 s).
    void waitOutCountdown();
    // The countdown runs out and the controller has seen it.
    void beginRun();
    // A finger on the centre of an on-screen control (by object name), held until release.
    void press(int finger, const std::string& control);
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
