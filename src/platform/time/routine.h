#pragma once
// Routines that wait, as C++20 coroutines:
//
//   kr::Routine endlessmodeControl::flashPlayer() {
//       setVisible(false);
//       co_await kr::wait(0.05f);      // game time: frozen while the time scale is 0
//       ...
//   }
//   startRoutine("flashPlayer", flashPlayer());
//
// A routine runs at once up to its first wait, then resumes in the frame's routine phase.
// It ends when its body returns, when stopped by name, or when its object is deactivated
// or destroyed.
#include <coroutine>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace kr {

class Component;

enum class WaitKind { None, Scaled, Realtime, NextFrame };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double seconds = 0;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().kind = kind;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {WaitKind::Scaled, seconds}; }
inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::Realtime, seconds}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }

class Clock;

class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) {}
    ~Routines();
    void start(Component& owner, const std::string& name, Routine r);
    void stop(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    void stopAllOnObject(const Object& gameObject);
    bool running(const Component& owner, const std::string& name) const;
    size_t size() const { return entries_.size(); }
    void run();
    void clear();

private:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        Routine::Handle h;
        WaitKind kind;
        double due;
        int64_t frame;
        bool dead = false;
    };
    bool resume(Entry& e);  // false when finished
    void arm(Entry& e);
    const Clock& clock_;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace kr
