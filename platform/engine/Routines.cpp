/*
 * Drives coroutines through numbered slots. start puts a frame in a slot and resumes it at once;
 * afterResume then releases the slot, hands over to a nested routine, or files the slot in one of
 * three queues that the frame-loop phases drain. Slot 0 is reserved to mean "none", and a
 * generation number per slot makes handles left in queues or held by callers go stale once the
 * slot is released. A resumed routine may call back into this class, so slots are looked up again
 * afterwards and stopping a running routine only marks it.
 */
#include "platform/engine/Routines.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    try {
        // Rethrows the exception in flight to learn its type. Returning normally takes the
        // coroutine to its final suspend point, so done() holds and the slot is released as after
        // a normal end; a routine waiting on this one goes on.
        throw;
    } catch (const std::exception& e) {
        Log::logError(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::logError("routine stopped by an unknown error");
    }
}

Routines::~Routines() {
    for (std::uint32_t slot = 1; slot < states_.size(); ++slot)
        if (states_[slot].inUse && states_[slot].coroutine) states_[slot].coroutine.destroy();
}

std::uint32_t Routines::allocate(Routine::Handle coroutine, Behaviour& owner) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(states_.size());
        states_.push_back(State{});
    }
    State& s = states_[slot];
    std::uint32_t generation = s.generation;
    // Resets everything but the generation, which must survive reuse: a handle to the slot's
    // former routine would otherwise match the new one.
    s = State{};
    s.generation = generation;
    s.coroutine = coroutine;
    s.owner = &owner;
    s.inUse = true;
    ++live_;
    owner.routines_.push_back(handleOf(slot));
    return slot;
}

RoutineHandle Routines::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    std::uint32_t slot = allocate(h, owner);
    // Taken before the resume, because the routine may end in it and its slot may go to another
    // routine; the generation then tells them apart.
    RoutineHandle handle = handleOf(slot);
    resume(slot);
    return isRunning(handle) ? handle : RoutineHandle{};
}

bool Routines::isRunning(RoutineHandle handle) const {
    return handle.slot != 0 && handle.slot < states_.size() && states_[handle.slot].inUse &&
           states_[handle.slot].generation == handle.generation;
}

void Routines::resume(std::uint32_t slot) {
    // No reference into states_ is held across a resume: the routine may start others.
    Routine::Handle coroutine = states_[slot].coroutine;
    // While this is set, stopSlot leaves the frame alone; destroying a coroutine that is executing
    // would be undefined behaviour.
    states_[slot].running = true;
    coroutine.resume();
    states_[slot].running = false;
    afterResume(slot, coroutine);
}

void Routines::afterResume(std::uint32_t slot, Routine::Handle coroutine) {
    // Tested first, so a routine stopped during its own resume is released without its next wait
    // being filed.
    if (states_[slot].stopRequested) {
        release(slot);
        return;
    }
    if (coroutine.done()) {
        finish(slot);
        return;
    }
    RoutineWait& wait = coroutine.promise().wait;
    if (wait.kind == RoutineWait::Kind::Child) {
        auto child = Routine::Handle::from_address(wait.child.address());
        wait.child = {};
        states_[slot].waiting = RoutineWait::Kind::Child;
        // The child gets the parent's owner, so stopAll on that behaviour reaches both. `wait`
        // lives in the coroutine frame and stays valid even if allocate moves states_.
        std::uint32_t childSlot = allocate(child, *states_[slot].owner);
        states_[slot].child = childSlot;
        states_[childSlot].parent = slot;
        resume(childSlot);
        return;
    }
    file(slot);
}

void Routines::file(std::uint32_t slot) {
    State& s = states_[slot];
    RoutineWait& wait = s.coroutine.promise().wait;
    s.waiting = wait.kind;
    // The frame stamp keeps a routine filed in frame 10 from being ready before frame 11, even
    // after a wait of 0 seconds.
    wait.frameQueued = time_.frameCount();
    switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
        // A wait of 0.5 begun at time 2.0 wakes in the first frame phase whose time is at least
        // 2.5.
        wait.wakeAt = time_.time() + wait.seconds;
        frameQueue_.push_back(handleOf(slot));
        break;
    case RoutineWait::Kind::RealSeconds:
        wait.wakeAt = time_.unscaledTime() + wait.seconds;
        frameQueue_.push_back(handleOf(slot));
        break;
    case RoutineWait::Kind::EndOfFrame:
        endQueue_.push_back(handleOf(slot));
        break;
    case RoutineWait::Kind::FixedStep:
        fixedQueue_.push_back(handleOf(slot));
        break;
    default:
        // Next frame, conditions, and a bare co_await of something unknown: once a frame.
        s.waiting = wait.kind == RoutineWait::Kind::None ? RoutineWait::Kind::NextFrame : wait.kind;
        frameQueue_.push_back(handleOf(slot));
        break;
    }
}

void Routines::finish(std::uint32_t slot) {
    // Read before release, after which the slot can be reused. Destroying the frame may also stop
    // the parent, hence the checks before it is resumed.
    std::uint32_t parent = states_[slot].parent;
    release(slot);
    if (parent != 0 && states_[parent].inUse && states_[parent].child == slot) {
        states_[parent].child = 0;
        resume(parent);
    }
}

void Routines::release(std::uint32_t slot) {
    State& s = states_[slot];
    if (!s.inUse) return;
    RoutineHandle handle = handleOf(slot);
    Routine::Handle coroutine = s.coroutine;
    Behaviour* owner = s.owner;
    // Cleared before anything else, so a second release of this slot returns at once.
    s.inUse = false;
    s.coroutine = {};
    // Generation 0 marks an empty handle, so a wrap from 4294967295 goes to 1.
    if (++s.generation == 0) s.generation = 1;
    freeSlots_.push_back(slot);
    --live_;
    if (owner) {
        auto& list = owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), handle), list.end());
    }
    // Last: destroying the frame runs destructors of the routine's locals.
    if (coroutine) coroutine.destroy();
}

void Routines::stopSlot(std::uint32_t slot, bool resumeParent) {
    if (!states_[slot].inUse) return;
    // Nested routines go first, without waking their parent, since the parent is being stopped
    // too.
    if (std::uint32_t child = states_[slot].child) stopSlot(child, false);
    std::uint32_t parent = states_[slot].parent;
    if (states_[slot].running)
        states_[slot].stopRequested = true;
    else
        release(slot);
    if (resumeParent && parent != 0 && states_[parent].inUse && states_[parent].child == slot) {
        // The routine that waited on this one goes on in the next frame.
        states_[parent].child = 0;
        states_[parent].waiting = RoutineWait::Kind::NextFrame;
        RoutineWait& wait = states_[parent].coroutine.promise().wait;
        wait.set(RoutineWait::Kind::NextFrame, 0);
        wait.frameQueued = time_.frameCount();
        frameQueue_.push_back(handleOf(parent));
    }
}

void Routines::stop(RoutineHandle handle) {
    if (isRunning(handle)) stopSlot(handle.slot, true);
}

void Routines::stopAll(Behaviour& owner) {
    // A copy, because release erases from the owner's list during the loop.
    auto handles = owner.routines_;
    for (RoutineHandle h : handles)
        if (isRunning(h)) stopSlot(h.slot, false);
    owner.routines_.clear();
}

bool Routines::ready(const State& s, const RoutineWait& wait, long long frame) const {
    // Comes before the condition, so a condition is not called in the frame its wait began.
    if (wait.frameQueued >= frame) return false;
    switch (s.waiting) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::Seconds:
        return time_.time() >= wait.wakeAt;
    case RoutineWait::Kind::RealSeconds:
        return time_.unscaledTime() >= wait.wakeAt;
    case RoutineWait::Kind::Until:
        // A missing or empty condition ends the wait; calling an empty std::function would throw.
        return !wait.condition || !*wait.condition || (*wait.condition)();
    case RoutineWait::Kind::While:
        return !wait.condition || !*wait.condition || !(*wait.condition)();
    default:
        return true;
    }
}

void Routines::runQueue(std::vector<RoutineHandle>& queue, bool checkWait) {
    scratch_.clear();
    // The queue is emptied before the pass, so whatever is filed while it runs waits for a later
    // pass instead of extending this one.
    scratch_.swap(queue);
    std::vector<RoutineHandle> batch;
    batch.swap(scratch_);
    const long long frame = time_.frameCount();
    for (RoutineHandle h : batch) {
        // Inline forms of isRunning, resume and file: this loop is the hot path of every waiting
        // routine, and most of them wait for the next frame again.
        State& s = states_[h.slot];
        if (!s.inUse || s.generation != h.generation) continue;
        const Routine::Handle coroutine = s.coroutine;
        RoutineWait& wait = coroutine.promise().wait;
        if (checkWait && !ready(s, wait, frame)) {
            queue.push_back(h);
            continue;
        }
        s.running = true;
        coroutine.resume();
        // The routine may have started others, and states_ may have moved.
        State& after = states_[h.slot];
        after.running = false;
        if (!after.stopRequested && !coroutine.done() && wait.kind == RoutineWait::Kind::NextFrame) {
            after.waiting = RoutineWait::Kind::NextFrame;
            wait.frameQueued = frame;
            frameQueue_.push_back(h);
            continue;
        }
        afterResume(h.slot, coroutine);
    }
    // Keep the storage for the next pass.
    batch.clear();
    scratch_.swap(batch);
}

void Routines::runFixedStep() {
    // No wait check: the phase itself is all these routines wait for, so two fixed steps in one
    // frame resume a looping routine twice.
    runQueue(fixedQueue_, false);
}
void Routines::runFramePhase() {
    runQueue(frameQueue_, true);
}
void Routines::runEndOfFrame() {
    runQueue(endQueue_, false);
}

} // namespace engine
