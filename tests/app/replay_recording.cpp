#include "app/replay_recording.h"

#include "app/game_setup.h"
#include "app/scenario/scenario_recorder.h"
#include "app/scenario/state_hash.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"

namespace kr::test {

app::ScenarioOptions gameOptions() {
    app::ScenarioOptions so;
    so.makeEngine = [](const app::ScenarioSetup& s) {
        app::GameSetup g;
        g.seed = s.seed;
        g.screenWidth = s.width;
        g.screenHeight = s.height;
        g.language = s.language;
        g.store = app::StoreKind::Memory;
        return app::makeGame(g);
    };
    return so;
}

RecordedSession recordEndlessSession(int frames, uint64_t seed) {
    app::Scenario start;
    start.seed = seed;
    start.scene = "endlessMode";
    int code = 0;
    std::string error;
    std::unique_ptr<Engine> engine = app::startScenarioEngine(start, gameOptions(), code, error);
    if (!engine) return {};
    app::ScenarioRecorder rec;
    rec.begin(engine->module<ProgressStore>().entries(), start.scene, seed, start.width, start.height, start.language);
    Input& in = input(*engine);
    rec.attach(in);
    for (int f = 0; f < frames; ++f) {
        // Eased tilts both ways, the space bar, and in the countdown a finger held on the
        // right half (origin bottom-left) and a tap on the left half.
        int phase = f % 90;
        if (phase < 30) in.setAcceleration({0.1f * float(phase % 7), 0, 0});
        else if (phase < 60) in.setAcceleration({-0.35f, 0, 0});
        else in.setAcceleration({0, 0, 0});
        if (f < 200 && f % 50 == 20) in.pressFinger(0, {1000.5f, 200.25f});
        if (f < 200 && f % 50 == 24) in.moveFinger(0, {1010.0f, 210.75f});
        if (f < 200 && f % 50 == 30) in.releaseFinger(0);
        // The on-screen steering arrow, held once the countdown is over (frame 214 with
        // these seeds): the rider moves across the road.
        if (f == 230) in.pressFinger(0, {249.5f, 101.0f});
        if (f == 290) in.releaseFinger(0);
        if (f < 200 && f % 70 == 40) in.pressFinger(1, {200, 150}), in.releaseFinger(1);
        // Keys only in the countdown, before the controls they are bound to (Space: the
        // stunt button) are on screen: the recorder writes a bound key both as the key
        // and as its control's touches, and a replay then presses the control twice.
        if (f < 200 && f % 45 == 10) in.pressKey("space");
        if (f < 200 && f % 45 == 12) in.releaseKey("space");
        engine->runFrame();
    }
    rec.detach();
    RecordedSession r;
    r.hash = app::stateHash(*engine);
    rec.setFinalHash(r.hash);
    r.text = rec.text();
    r.frames = rec.frames();
    return r;
}

}  // namespace kr::test
