#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace physics {
class Collider;
struct Collision;
} // namespace physics

namespace engine {

class Value;

// A component with an enabled switch and the lifecycle callbacks.
//
// awake runs once, when the object first becomes active in the hierarchy (even if the behaviour is
// disabled); onEnable right after it when enabled; start once, before the first update, in the start
// phase of the next frame; onDisable when the behaviour or its object is switched off; onDestroy last.
// A class may declare `static constexpr int executionOrder = N;` (default 0) to sort start and the
// per-frame callbacks. Ties in start go by creation order; ties in update, fixedUpdate, lateUpdate
// and onGUI go class by class (in registration order), then by creation order within a class.
class Behaviour : public Component {
public:
    static constexpr int executionOrder = 0;

    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy (onEnable has run and onDisable not yet).
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle and per-frame callbacks. Only the ones a class overrides are called.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics callbacks, sent to the behaviours of both objects involved.
    virtual void onTriggerEnter(physics::Collider&) {}
    virtual void onTriggerStay(physics::Collider&) {}
    virtual void onTriggerExit(physics::Collider&) {}
    virtual void onCollisionEnter(const physics::Collision&) {}
    virtual void onCollisionStay(const physics::Collision&) {}
    virtual void onCollisionExit(const physics::Collision&) {}

    // Application notifications, sent to every active and enabled behaviour.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // Delayed calls of a reflected method by name, in scaled time. They keep running while the
    // behaviour is disabled or its object inactive, and die with the behaviour.
    void invoke(std::string_view method, float seconds);
    void invokeRepeating(std::string_view method, float seconds, float repeatRate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Routines run at once up to their first wait. Refused with a warning on an inactive object.
    // Deactivating the object stops them; disabling the behaviour does not.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

protected:
    Behaviour() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class Routines;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::uint64_t serial_ = 0;
    int listSlot_[4] = {-1, -1, -1, -1};
    std::vector<RoutineHandle> routines_;
};

} // namespace engine
