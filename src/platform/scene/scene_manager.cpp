/*
 * Switches between the scenes of the build list. An immediate load only records an index, which is
 * acted on when the pending load is applied; an asynchronous one starts its preparation at once
 * and is counted forward one frame per call. Both paths end in activate(), which unloads the old
 * scene, builds the new one and then runs the callbacks.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/startup_trace.h"

namespace kr {

void SceneManager::setBuildList(std::vector<SceneEntry> list) { list_ = std::move(list); }

const std::string& SceneManager::nameAt(int index) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const std::string empty;
    return (index >= 0 && index < sceneCount()) ? list_[static_cast<size_t>(index)].name : empty;
}

int SceneManager::indexOf(const std::string& name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::load(const std::string& name) {
    int i = indexOf(name);
    if (i < 0) {
        log::error("scene \"" + name + "\" is not in the build list; staying in \"" + activeName_ + "\"");
        return false;
    }
    // A later request before the load is applied replaces this one.
    pendingIndex_ = i;
    return true;
}

bool SceneManager::load(int index) {
    if (index < 0 || index >= sceneCount()) {
        log::error("scene index " + std::to_string(index) + " is not in the build list; staying in \"" + activeName_ +
                   "\"");
        return false;
    }
    pendingIndex_ = index;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    int i = indexOf(name);
    if (i < 0) {
        log::error("scene \"" + name + "\" is not in the build list; staying in \"" + activeName_ + "\"");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->name_ = name;
    op->index_ = i;
    if (auto& prep = list_[static_cast<size_t>(i)].prepare) op->work_ = std::async(std::launch::async, prep);
    async_ = op;
    return op;
}

void SceneManager::activateFinishedAsync() {
    if (!async_) return;
    AsyncLoad& op = *async_;
    ++op.framesElapsed_;
    if (op.framesElapsed_ >= kAsyncFrames && !op.prepared_) {
        // Joined at a fixed frame so that the outcome never depends on thread timing.
        if (op.work_.valid()) op.work_.get();
        op.prepared_ = true;
    }
    // With two frames this is 0.5, then 1.0, which the next line holds at 0.9 until activation.
    float loaded = std::min(1.0f, static_cast<float>(op.framesElapsed_) / kAsyncFrames);
    op.progress_ = std::min(loaded, 0.9f);
    if (op.prepared_ && op.allowSceneActivation) {
        // Keeps op alive once async_ is cleared. Clearing comes first, so a loadAsync() made
        // during activation is not wiped out.
        auto keep = async_;
        async_.reset();
        activate(op.index_);
        op.progress_ = 1.0f;
        op.done_ = true;
    }
}

void SceneManager::applyPendingLoad() {
    if (pendingIndex_ < 0) return;
    int i = pendingIndex_;
    // Cleared before loading, so a load() requested while the scene builds stays pending.
    pendingIndex_ = -1;
    loadNow(i);
}

void SceneManager::loadNow(int index) {
    KR_CHECK(index >= 0 && index < sceneCount(), "scene index out of range");
    if (auto& prep = list_[static_cast<size_t>(index)].prepare) prep();
    engine_.clock().startScenePace();  // between frames; a background load lands mid-frame
    activate(index);
}

void SceneManager::activate(int index) {
    const SceneEntry& e = list_[static_cast<size_t>(index)];
    engine_.unloadScene();
    // Set between unload and build: the builder already sees the new name and index.
    activeName_ = e.name;
    activeIndex_ = index;
    engine_.clock().sceneLoaded();
    engine_.world().beginBuild();
    if (e.build) e.build(engine_);
    engine_.world().endBuild();
    engine_.sceneLoaded();
    log::debug("scene \"" + e.name + "\" loaded");
    if (startup::tracing()) startup::mark("scene \"" + e.name + "\" built");
    // Iterates over a copy, because a callback may call onLoaded() and grow the vector; the added
    // one first runs at the next load.
    auto cbs = callbacks_;
    for (auto& cb : cbs) cb(e.name);
}

}  // namespace kr
