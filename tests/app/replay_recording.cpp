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

RecordedSession recordSession(const app::Scenario& start, int frames,
                              const std::function<void(Input&, int frame)>& play) {
    int code = 0;
    std::string error;
    std::unique_ptr<Engine> engine = app::startScenarioEngine(start, gameOptions(), code, error);
    if (!engine) return {};
    app::ScenarioRecorder rec;
    rec.begin(engine->module<ProgressStore>().entries(), start.scene, start.seed, start.width, start.height,
              start.language);
    Input& in = input(*engine);
    rec.attach(in);
    for (int f = 0; f < frames; ++f) {
        play(in, f);
        engine->runFrame();
    }
    rec.detach();
    RecordedSession r;
    r.hash = app::stateHash(*engine);
    r.scene = engine->scenes().activeName();
    rec.setFinalHash(r.hash);
    r.text = rec.text();
    r.frames = rec.frames();
    return r;
}

RecordedSession recordEndlessSession(int frames, uint64_t seed) {
    app::Scenario start;
    start.seed = seed;
    start.scene = "endlessMode";
    return recordSession(start, frames, [](Input& in, int f) {
        // Eased tilts both ways, the space bar, and in the countdown a finger held on the
        // right half (origin bottom-left) and a tap on the left half.
        int phase = f % 90;
        if (phase < 30)
            in.setAcceleration({0.1f * float(phase % 7), 0, 0});
        else if (phase < 60)
            in.setAcceleration({-0.35f, 0, 0});
        else
            in.setAcceleration({0, 0, 0});
        if (f < 200 && f % 50 == 20) in.pressFinger(0, {1000.5f, 200.25f});
        if (f < 200 && f % 50 == 24) in.moveFinger(0, {1010.0f, 210.75f});
        if (f < 200 && f % 50 == 30) in.releaseFinger(0);
        // The on-screen steering arrow, held once the countdown is over: the rider moves
        // across the road.
        if (f == 230) in.pressFinger(0, {249.5f, 101.0f});
        if (f == 290) in.releaseFinger(0);
        if (f < 200 && f % 70 == 40) in.pressFinger(1, {200, 150}), in.releaseFinger(1);
        if (f < 200 && f % 45 == 10) in.pressKey("space");
        if (f < 200 && f % 45 == 12) in.releaseKey("space");
        // Keys bound to the on-screen controls while these are up: each press also holds
        // its control's own finger, which a replay must get from the key alone.
        if (f == 240) in.pressKey("j");
        if (f == 243) in.releaseKey("j");
        if (f == 250) in.pressKey("space"), in.releaseKey("space");
        if (f == 300) in.pressKey("right");
        if (f == 340) in.releaseKey("right");
    });
}

RecordedSession recordMenuKeysSession() {
    app::Scenario start;
    start.seed = 2;
    start.scene = "mainMenu3";
    // Before frame F the key goes down, before frame F + hold it comes up (hold 0: both
    // between the same two frames).
    struct Press {
        int frame;
        const char* key;
        int hold;
    };
    static const Press presses[] = {
        {3, "down", 2},       {6, "return", 3},                     // Options
        {11, "down", 0},      {13, "down", 4},  {18, "return", 1},  // Chinese
        {21, "up", 1},        {23, "up", 2},    {26, "return", 2},  // English again
        {30, "escape", 3},                                          // the main page
        {36, "gamepad a", 5},                                       // Play, on the pad
    };
    return recordSession(start, 120, [](Input& in, int f) {
        for (const Press& p : presses) {
            if (f == p.frame) in.pressKey(p.key);
            if (f == p.frame + p.hold) in.releaseKey(p.key);
        }
    });
}

}  // namespace kr::test
