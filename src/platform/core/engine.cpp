/*
 * Runs one game's frame loop and keeps track of which engine is current. Constructing an engine
 * makes it current and remembers the one before; destroying it tears down its objects and modules,
 * then hands back to that one, so engines nest like a stack. runFrame fixes the order in which
 * components, modules, timers, routines and scene changes get their turn.
 */
#include "platform/core/engine.h"

#include "platform/core/check.h"
#include "platform/core/log.h"

namespace kr {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(uint64_t seed)
    : world_(std::make_unique<World>()), routines_(clock_), scenes_(*this), random_(seed), previous_(gCurrent) {
    // The initialiser list has already saved the outer engine in previous_, so overwriting the
    // pointer here loses nothing.
    gCurrent = this;
    log::forgetOnceKeys();
}

Engine::~Engine() {
    // Out of order, the hooks run below would reach the wrong engine through kr::engine(),
    // and the engine made current afterwards would be one already destroyed.
    KR_CHECK(gCurrent == this,
             "an engine was destroyed while another one is current (engines nest: destroy the newest first)");
    // Objects go first (their destroy hooks may still reach modules), then the modules.
    timers_.clear();
    routines_.clear();
    world_->clear();
    // Last entry first. The world object, though already cleared, stays allocated until the
    // modules are gone, and gCurrent still names this engine.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) it->second.reset();
    modules_.clear();
    world_.reset();
    gCurrent = previous_;
}

Engine& Engine::current() {
    KR_CHECK(gCurrent, "no engine is running");
    return *gCurrent;
}
bool Engine::hasCurrent() { return gCurrent != nullptr; }

void Engine::runFrame() {
    int steps = clock_.beginFrame();
    lastSteps_ = steps;
    forEachModule([&](EngineModule& m) { m.frameBegin(); });  // 1
    scenes_.activateFinishedAsync();                          // 2
    world_->startPending();
    // With 0 steps the loop is skipped; with 2, all fixedStep hooks and then the modules' physics
    // run twice before any frameStep.
    for (int i = 0; i < steps; ++i) {  // 3
        clock_.enterFixedStep();
        world_->forEachActive(Hook::FixedStep, [](Component& c) { c.fixedStep(); });
        forEachModule([&](EngineModule& m) { m.physicsStep(clock_.fixedDeltaTime()); });
        clock_.leaveFixedStep();
    }
    world_->forEachActive(Hook::FrameStep, [](Component& c) { c.frameStep(); });  // 4
    timers_.run(clock_.time());                                                   // 5
    routines_.run();
    world_->forEachActive(Hook::LateFrameStep, [](Component& c) { c.lateFrameStep(); });  // 6
    forEachModule([&](EngineModule& m) { m.gui(); });                                     // 7
    forEachModule([&](EngineModule& m) { m.render(); });                                  // 8
    world_->tickDelayedDestroys(clock_.time());                                           // 9
    world_->flushDestroys();
    forEachModule([&](EngineModule& m) { m.frameEnd(); });
    // Comes after every module's frameEnd, so no module is mid-frame when a pending load is
    // applied.
    scenes_.applyPendingLoad();
}

void Engine::unloadScene() {
    // Modules hear of it first, while the world has yet to unload.
    forEachModule([&](EngineModule& m) { m.sceneUnloading(); });
    world_->unloadScene();
}

void Engine::sceneLoaded() {
    forEachModule([&](EngineModule& m) { m.sceneLoaded(); });
}

}  // namespace kr
