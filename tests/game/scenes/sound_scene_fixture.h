#pragma once
// The game's real scenes from the build list on an engine set up as the game sets itself up
// (in-memory store, advert fake, physics, UI), with the offline mix as the sound device,
// so a test can listen to what a scene plays.
#include <memory>
#include <string>

#include "frontend/LanguageManager.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "platform/audio/audio.h"
#include "platform/audio/offline_mix.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"
#include "support/harness.h"

namespace kr::test {

class SoundSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useGameEngine(engine_);
        auto m = std::make_unique<OfflineMix>();
        mix = m.get();
        audio().setOutput(std::move(m));
    }
    void load(const std::string& scene) {
        eng().scenes().loadNow(eng().scenes().indexOf(scene));
        frames(3);
    }
    ProgressStore& st() { return *eng().findModule<ProgressStore>(); }

    OfflineMix* mix = nullptr;  // owned by the audio model
};

}  // namespace kr::test
