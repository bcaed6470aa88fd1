#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <vector>

namespace engine {

class Behaviour;
class Time;

// Runs the routines of behaviours: resumes each when its wait is over, in the frame-loop phase its
// wait belongs to. A routine that waits on another waits for that one to end.
class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();

    // Runs the routine up to its first wait. Empty handle if it finished at once.
    RoutineHandle start(Behaviour& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(Behaviour& owner);
    bool isRunning(RoutineHandle handle) const;

    // Frame-loop phases.
    void runFixedStep();
    void runFramePhase();
    void runEndOfFrame();

    std::size_t runningCount() const { return live_; }

private:
    struct State {
        // Kept small (the wake-up time lives in the routine's own frame): the scheduler walks these.
        Routine::Handle coroutine;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t parent = 0; // slot of the routine waiting on this one
        std::uint32_t child = 0;  // slot of the routine this one waits on
        RoutineWait::Kind waiting = RoutineWait::Kind::None;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
    };

    std::uint32_t allocate(Routine::Handle coroutine, Behaviour& owner);
    // Resumes until the routine waits on something other than a routine that ends at once.
    void resume(std::uint32_t slot);
    // What follows a resume: a stop asked for during it, the end, a nested routine or the next wait.
    void afterResume(std::uint32_t slot, Routine::Handle coroutine);
    void file(std::uint32_t slot);
    void finish(std::uint32_t slot);
    void release(std::uint32_t slot);
    void stopSlot(std::uint32_t slot, bool resumeParent);
    void runQueue(std::vector<RoutineHandle>& queue, bool checkWait);
    bool ready(const State& s, const RoutineWait& wait, long long frame) const;
    RoutineHandle handleOf(std::uint32_t slot) const { return {slot, states_[slot].generation}; }

    const Time& time_;
    std::vector<State> states_{State{}};
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutineHandle> frameQueue_;
    std::vector<RoutineHandle> fixedQueue_;
    std::vector<RoutineHandle> endQueue_;
    std::vector<RoutineHandle> scratch_;
    std::size_t live_ = 0;
};

} // namespace engine
