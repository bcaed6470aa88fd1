#pragma once

#include "platform/engine/ComponentArena.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a routine is waiting for; set by the wait it co_awaits and read by the scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until, While, Child };
    Kind kind = Kind::None;
    double seconds = 0;
    // Points into the awaiting WaitUntil/WaitWhile, which lives in the frame while it waits.
    const std::function<bool()>* condition = nullptr;
    std::coroutine_handle<> child;
    // Filled in by the scheduler when the routine starts waiting.
    double wakeAt = 0;
    long long frameQueued = 0;
    void set(Kind k, double s) {
        kind = k;
        seconds = s;
        condition = nullptr;
    }
};

// A C++20 coroutine run by the engine on behalf of a behaviour:
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitForSeconds{0.5f};
//           light->setEnabled(!light->enabled());
//       }
//   }
//   startRoutine(Blink());
//
// A routine that co_awaits another routine starts it at once and goes on when it ends.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from the component arena's routine pools: routines started together sit
        // together, and resuming them walks memory in order.
        static void* operator new(std::size_t size) { return ComponentArena::allocate(size, &framePool); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            ComponentArena::release(frame, size);
        }
        static inline const char framePool = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a nested routine.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait.kind = RoutineWait::Kind::Child;
        parent.promise().wait.child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A started routine, for stopRoutine. Empty when the start was refused.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits this many seconds of scaled time (stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.set(RoutineWait::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.set(RoutineWait::Kind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits for the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.set(RoutineWait::Kind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Waits for the end of this frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.set(RoutineWait::Kind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Waits for the next fixed step, after physics.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.set(RoutineWait::Kind::FixedStep, 0);
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once a frame in the routine phase.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.set(RoutineWait::Kind::Until, 0);
        h.promise().wait.condition = &condition;
    }
    void await_resume() const noexcept {}
};

// Waits while the condition holds, checked once a frame in the routine phase.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.set(RoutineWait::Kind::While, 0);
        h.promise().wait.condition = &condition;
    }
    void await_resume() const noexcept {}
};

} // namespace engine
