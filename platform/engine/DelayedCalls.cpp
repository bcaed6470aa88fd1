/*
 * Keeps calls to reflected methods until their time comes, then runs them in order. schedule
 * checks the method and adds to pending_; runDue moves what is due into due_, sorts it and calls
 * each target, putting repeating calls back into pending_. Cancelling only marks entries, which
 * later passes skip or drop. Targets are held as handles, so a destroyed behaviour's calls lapse
 * by themselves.
 */
#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

#include <algorithm>

namespace engine {

bool DelayedCalls::schedule(Behaviour& target, Name method, double dueTime, double repeatRate) {
    const MethodInfo* info = target.type().findMethod(method);
    if (!info) {
        Log::logError("invoke: " + target.type().name() + " on '" + target.gameObject().name() +
                      "' has no method named \"" + method.str() + "\"");
        return false;
    }
    // runDue passes every method the same empty value, so one expecting an argument is turned away
    // here.
    if (info->argument != Value::Kind::None) {
        Log::logError("invoke: " + target.type().name() + "." + method.str() +
                      " takes an argument; delayed "
                      "calls can only call methods without one");
        return false;
    }
    // earliest_ means nothing while pending_ is empty, so the first call sets it whatever its old
    // value.
    if (pending_.empty() || dueTime < earliest_) earliest_ = dueTime;
    pending_.push_back(Call{dueTime, nextSequence_++, target.handle(), info, method, repeatRate, false});
    return true;
}

// Covers due_ as well, so a running method can stop calls later in the same batch. Entries are
// marked, not erased, because runDue may be walking the list.
void DelayedCalls::cancel(const Behaviour& target, Name method) {
    for (auto* list : {&pending_, &due_})
        for (Call& c : *list)
            if (c.target == target.handle() && c.name == method) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Behaviour& target) {
    for (auto* list : {&pending_, &due_})
        for (Call& c : *list)
            if (c.target == target.handle()) c.cancelled = true;
}

bool DelayedCalls::isPending(const Behaviour& target, Name method) const {
    auto match = [&](const Call& c) {
        return !c.cancelled && c.target == target.handle() && c.name == method;
    };
    return std::any_of(pending_.begin(), pending_.end(), match) ||
           std::any_of(due_.begin(), due_.end(), match);
}

bool DelayedCalls::isPending(const Behaviour& target) const {
    auto match = [&](const Call& c) { return !c.cancelled && c.target == target.handle(); };
    return std::any_of(pending_.begin(), pending_.end(), match) ||
           std::any_of(due_.begin(), due_.end(), match);
}

void DelayedCalls::runDue(double now) {
    // Cancelled calls do not raise earliest_, so it may be too early; that costs one extra pass,
    // which recomputes it.
    if (pending_.empty() || earliest_ > now) return;
    // Take out what is due; calls asked for while these run wait for the next pass.
    due_.clear();
    // Calls that stay are moved down over the removed ones, keeping their order; `kept` never
    // passes i, so no unread entry is overwritten.
    std::size_t kept = 0;
    double earliest = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Call& c = pending_[i];
        if (c.cancelled) continue;
        if (c.due <= now) {
            due_.push_back(c);
        } else {
            // With nothing kept yet, `earliest` is only a placeholder, so the first kept call
            // replaces it.
            if (kept == 0 || c.due < earliest) earliest = c.due;
            pending_[kept++] = c;
        }
    }
    pending_.resize(kept);
    earliest_ = earliest;
    auto order = [](const Call& a, const Call& b) { return earlier(a, b); };
    // Usually already in order: calls are mostly asked for in the order they fall due.
    if (!std::is_sorted(due_.begin(), due_.end(), order)) std::sort(due_.begin(), due_.end(), order);
    // Only behaviours schedule calls, so every target is a component.
    static const Value none;
    for (std::size_t i = 0; i < due_.size(); ++i) {
        // A call before this one in the batch may have cancelled it; once taken it counts as done.
        if (due_[i].cancelled) continue;
        // From here a single call no longer counts as pending, so isInvoking is false inside its
        // own method unless another call waits.
        due_[i].cancelled = true;
        Call call = due_[i];
        Object* target = ObjectRegistry::resolve(call.target);
        // The target is gone; skipping before the reschedule also ends a repeating call.
        if (!target) continue;
        if (call.repeatRate > 0) {
            // Rescheduled before the call, so the method may cancel itself.
            Call next = call;
            next.due += call.repeatRate;
            // Missed repeats are skipped, not made up. Due at 10 with rate 0.5: at now = 10.1 the
            // next is 10.5, but at now = 12 that is already past, so it becomes 12.5.
            if (next.due <= now) next.due = now + call.repeatRate;
            next.sequence = nextSequence_++;
            next.cancelled = false;
            if (pending_.empty() || next.due < earliest_) earliest_ = next.due;
            pending_.push_back(next);
        }
        // Runs after the reschedule, so a repeating call still counts as pending inside its
        // method.
        Engine::callMethod(*static_cast<Component*>(target), *call.method, none);
    }
    due_.clear();
}

} // namespace engine
