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
    if (info->argument != Value::Kind::None) {
        Log::logError("invoke: " + target.type().name() + "." + method.str() +
                      " takes an argument; delayed "
                      "calls can only call methods without one");
        return false;
    }
    heap_.push_back(Call{dueTime, nextSequence_++, target.handle(), info, method, repeatRate, false});
    std::push_heap(heap_.begin(), heap_.end(), later);
    return true;
}

void DelayedCalls::cancel(const Behaviour& target, Name method) {
    for (Call& c : heap_)
        if (c.target == target.handle() && c.name == method) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Behaviour& target) {
    for (Call& c : heap_)
        if (c.target == target.handle()) c.cancelled = true;
}

bool DelayedCalls::isPending(const Behaviour& target, Name method) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) {
        return !c.cancelled && c.target == target.handle() && c.name == method;
    });
}

bool DelayedCalls::isPending(const Behaviour& target) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const Call& c) { return !c.cancelled && c.target == target.handle(); });
}

void DelayedCalls::runDue(double now) {
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Call call = heap_.back();
        heap_.pop_back();
        if (call.cancelled) continue;
        Object* target = ObjectRegistry::resolve(call.target);
        if (!target) continue;
        if (call.repeatRate > 0) {
            // Rescheduled before the call, so the method may cancel itself.
            Call next = call;
            next.due += call.repeatRate;
            next.sequence = nextSequence_++;
            heap_.push_back(next);
            std::push_heap(heap_.begin(), heap_.end(), later);
        }
        // Only behaviours schedule calls, so the target is a component.
        static const Value none;
        Engine::callMethod(*static_cast<Component*>(target), *call.method, none);
    }
}

} // namespace engine
