/*
 * Passes a behaviour's requests on to the current engine: enabled changes, named delayed calls and
 * routines. Delayed calls are turned into absolute due times here and run later by DelayedCalls.
 * The destructor tests that an engine exists; the other methods reach for the current one without
 * that test.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routines.h"

namespace engine {

Behaviour::~Behaviour() {
    // Delayed calls need no step here, since runDue drops a call whose target no longer resolves.
    if (Engine::exists() && !routines_.empty()) Engine::current().routines().stopAll(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, so code it runs in response sees the new value.
    enabled_ = enabled;
    Engine::current().behaviourEnabledChanged(*this);
}

void Behaviour::invoke(std::string_view method, float seconds) {
    Engine& e = Engine::current();
    // Asking for 2 seconds at time 10 gives a due time of 12; the rate of 0 marks a single call.
    e.delayedCalls().schedule(*this, Name(method), e.time().time() + seconds, 0);
}

void Behaviour::invokeRepeating(std::string_view method, float seconds, float repeatRate) {
    // runDue reschedules only for rates above 0, so other rates would run once and stop.
    if (repeatRate <= 0) {
        Log::logError("invokeRepeating: \"" + std::string(method) + "\" needs a repeat rate above 0");
        return;
    }
    Engine& e = Engine::current();
    e.delayedCalls().schedule(*this, Name(method), e.time().time() + seconds, repeatRate);
}

void Behaviour::cancelInvoke(std::string_view method) {
    Engine::current().delayedCalls().cancel(*this, Name::lookup(method));
}

void Behaviour::cancelInvoke() {
    Engine::current().delayedCalls().cancelAll(*this);
}

bool Behaviour::isInvoking(std::string_view method) const {
    Name name = Name::lookup(method);
    return !name.empty() && Engine::current().delayedCalls().isPending(*this, name);
}

bool Behaviour::isInvoking() const {
    return Engine::current().delayedCalls().isPending(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // Only the object's state is tested, so a disabled behaviour can still start routines.
    if (!gameObject().activeInHierarchy()) {
        Log::logWarning("Routine couldn't be started because the game object '" + gameObject().name() +
                        "' is inactive");
        return {};
    }
    return Engine::current().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    Engine::current().routines().stop(handle);
}

void Behaviour::stopAllRoutines() {
    Engine::current().routines().stopAll(*this);
}

} // namespace engine
