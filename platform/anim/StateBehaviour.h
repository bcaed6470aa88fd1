#pragma once

#include "platform/anim/StateInfo.h"
#include "platform/engine/Reflection.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace anim {

class AnimationController;

// Code attached to a state of a controller asset ("behaviours": [{ "type": "NoCollidersBehavior",
// "enter": true }] on the state). Each AnimationController gets its own instances, made when it binds
// its asset, with the fields from the asset. The controller calls, in its animation step:
// onStateEnter when the state starts playing (the first step, or when a transition or cross-fade
// into it begins), onStateUpdate every step while it plays (also while it fades in or out), and
// onStateExit when it stops playing (its fade-out is over, or play()/rebind() cut it off). Exits of
// the states left come before the enter of the state entered when both happen at once.
// Callbacks may call the controller (set parameters, cross-fade); anything they throw is logged.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(AnimationController& /*controller*/, const StateInfo& /*state*/,
                              int /*layer*/) {}
    virtual void onStateUpdate(AnimationController& /*controller*/, const StateInfo& /*state*/,
                               int /*layer*/) {}
    virtual void onStateExit(AnimationController& /*controller*/, const StateInfo& /*state*/, int /*layer*/) {
    }

    // The registered type name ("NoCollidersBehavior").
    const std::string& typeName() const { return typeName_; }

private:
    friend class StateBehaviours;
    std::string typeName_;
};

// The registry of state behaviour types. A type describes its fields like any record
// (static describe(engine::TypeBuilder<T>&)) and is registered once from its subsystem's register
// function: anim::StateBehaviours::add<NoCollidersBehavior>("NoCollidersBehavior").
class StateBehaviours {
public:
    template <class T> static void add(std::string name) {
        static_assert(std::is_base_of_v<StateBehaviour, T>);
        const engine::TypeInfo& info = engine::registerType<T>(name);
        insert(std::move(name), &info, [](const nlohmann::json& fields) {
            auto b = std::make_unique<T>();
            readFields(fields, b.get(), typeid(T));
            return std::unique_ptr<StateBehaviour>(std::move(b));
        });
    }
    static bool known(const std::string& type);
    // Checks fields against the type's description; problems go to `errors` prefixed with `place`.
    static void check(const std::string& type, const nlohmann::json& fields, const std::string& place,
                      std::vector<std::string>& errors);
    // A new instance with its fields read from `fields`; null for an unknown type.
    static std::unique_ptr<StateBehaviour> create(const std::string& type, const nlohmann::json& fields);

private:
    static void insert(std::string name, const engine::TypeInfo* info,
                       std::function<std::unique_ptr<StateBehaviour>(const nlohmann::json&)> factory);
    // Reads described fields into `self` (the most-derived object).
    static void readFields(const nlohmann::json& fields, void* self, std::type_index type);
};

} // namespace anim
