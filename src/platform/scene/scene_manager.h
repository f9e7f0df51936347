#pragma once
// The build list (index and name of every scene, with the builder that creates its
// objects), loads by name or index at the end of the frame, and asynchronous loads with
// progress and held activation. An unknown name or index is logged and changes nothing.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace kr {

class Engine;

struct SceneEntry {
    std::string name;
    std::function<void(Engine&)> build;  // creates the scene's objects
    // Optional work that needs no scene objects (asset preparation); runs off the main
    // thread for asynchronous loads, on it for immediate ones.
    std::function<void()> prepare;
};

// Handle of an asynchronous load, kept by the component that asked for it.
class AsyncLoad {
public:
    // 0..1; stops at 0.9 while activation is held, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    int index_ = -1;
    int framesElapsed_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool prepared_ = false;
    std::future<void> work_;
};

class SceneManager {
public:
    // Frames an asynchronous load takes before it may activate, fixed so that runs replay
    // exactly. Two, so that the asking scene's next frame step still runs in it (the
    // garage hands the player's choices to the run there) and no one waits longer than
    // the scene's build needs; a rule that must hold the load holds its activation.
    static constexpr int kAsyncFrames = 2;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    void setBuildList(std::vector<SceneEntry> list);
    int sceneCount() const { return static_cast<int>(list_.size()); }
    const std::string& nameAt(int index) const;
    int indexOf(const std::string& name) const;  // -1 when absent

    // Immediate load, at the end of this frame. False (and a log line) if unknown.
    bool load(const std::string& name);
    bool load(int index);
    // Asynchronous load; null (and a log line) if unknown.
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }
    bool loading() const { return pendingIndex_ >= 0 || async_ != nullptr; }

    // Called after every load, with the new scene's name.
    void onLoaded(std::function<void(const std::string&)> callback) { callbacks_.push_back(std::move(callback)); }

    // ---- driven by the Engine ----
    void activateFinishedAsync();  // frame phase 2
    void applyPendingLoad();       // frame phase 9
    void loadNow(int index);       // immediate, used at start-up and by tests

private:
    void activate(int index);
    Engine& engine_;
    std::vector<SceneEntry> list_;
    std::string activeName_;
    int activeIndex_ = -1;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncLoad> async_;
    std::vector<std::function<void(const std::string&)>> callbacks_;
};

}  // namespace kr
