#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// Where the frames' time went while profiling is on (Engine::setProfiling): the engine's own
// phases and each subsystem's share, summed over the profiled frames. Off, the frame loop reads no
// clock.
class FrameProfile {
public:
    using Clock = std::chrono::steady_clock;

    // The groups of the report: the behaviours' callbacks (start, fixedUpdate, update, lateUpdate,
    // onGUI, delayed calls, routines) and the platform's subsystems by their namespace.
    struct Share {
        std::string group;
        double seconds = 0;
    };

    // One slot per phase of the frame loop and per subsystem; names as Engine gives them.
    std::size_t slot(const std::string& name);
    void add(std::size_t slot, Clock::duration time) { slots_[slot].time += time; }
    void frameDone(Clock::duration time) {
        ++frames_;
        total_ += time;
    }
    void clear();

    long long frames() const { return frames_; }
    double totalSeconds() const { return std::chrono::duration<double>(total_).count(); }
    // Seconds per group, in a fixed order: behaviours, physics, navigation, animation, canvas, audio,
    // then every other group by name, and "engine" (scene loads, input, destroys: the rest).
    std::vector<Share> shares() const;
    // The table the runner's --profile prints: per group, milliseconds per frame and share.
    void print(std::ostream& out) const;

    // The group a slot name belongs to ("update" → "behaviours", "physics::PhysicsSystem" →
    // "physics", "scene load" → "engine").
    static std::string groupOf(const std::string& name);

private:
    struct Slot {
        std::string name;
        Clock::duration time{};
    };
    std::vector<Slot> slots_;
    long long frames_ = 0;
    Clock::duration total_{};
};

} // namespace engine
