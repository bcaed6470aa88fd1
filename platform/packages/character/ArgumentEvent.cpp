/*
 * Raises an event that carries one object, first to the listeners authored in the scene and then
 * to those added from code. Scene listeners name their method as text, which is looked up through
 * reflection on each raise; code listeners are kept as pairs of id and function. The codec check
 * applies the scene event's own rules, after filling in an argument for listeners that rely on the
 * raised object.
 */
#include "platform/packages/character/ArgumentEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

#include <algorithm>

namespace character {

int ArgumentEvent::addListener(std::function<void(engine::Object*)> listener) {
    const int id = nextId_++;
    code_.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id leaves the list as it is.
void ArgumentEvent::removeListener(int id) {
    code_.erase(std::remove_if(code_.begin(), code_.end(), [id](auto& p) { return p.first == id; }),
                code_.end());
}

void ArgumentEvent::invoke(engine::Object* argument) const {
    // Copies: a listener may change this event (or destroy its owner's neighbours).
    const auto listeners = sceneListeners.sceneListeners();
    const engine::Ref<engine::Object> passed(argument);
    for (const auto& l : listeners) {
        engine::Object* target = l.target.get();
        if (!target) continue;
        // An empty component type means the target is the scene object itself. Otherwise the
        // target is treated as a component, and the method is looked up on its runtime type.
        const engine::TypeInfo& type = l.componentType.empty()
                                           ? engine::typeOf<engine::GameObject>()
                                           : static_cast<engine::Component*>(target)->type();
        const engine::MethodInfo* m = type.findMethod(l.method);
        if (!m) {
            engine::Log::logError("scene event: " + type.name() + " has no method \"" + l.method + "\"");
            continue;
        }
        // A constant written in the scene wins over the raised object. A method that takes no
        // object gets the listener's own argument, even when that is empty.
        if (l.argument.isNone() && m->argument == engine::Value::Kind::Object)
            engine::Engine::callMethod(*target, *m, engine::Value(passed.get()));
        else
            engine::Engine::callMethod(*target, *m, l.argument);
    }
    // Since the loop runs over a copy, a listener removed during this raise is still called, and
    // one added during it waits for the next raise.
    const auto code = code_;
    for (const auto& [id, fn] : code)
        if (fn) fn(passed.get());
}

} // namespace character

namespace engine {

void Codec<character::ArgumentEvent>::check(const Json& j, CheckContext& c) {
    if (!j.is_array()) {
        Codec<SceneEvent>::check(j, c);
        return;
    }
    // A listener without a constant argument on a method that takes any object is fed the raised
    // object: check it as if it named its own target as the constant.
    Json checked = Json::array();
    for (const Json& l : j) {
        Json copy = l;
        if (l.is_object() && !l.contains("arg") && l.contains("method") && l["method"].is_string() &&
            l.contains("target") && l["target"].is_string()) {
            const TypeInfo* type = &typeOf<GameObject>();
            if (l.contains("component") && l["component"].is_string())
                type = TypeRegistry::find(l["component"].get<std::string>());
            // An unknown component name gives no type here; the listener then goes unchanged to
            // the scene event's check.
            if (type) {
                const MethodInfo* m = type->findMethod(l["method"].get<std::string>());
                if (m && m->argument == Value::Kind::Object && !m->objectType)
                    copy["arg"] = Json{{"object", l["target"]}};
            }
        }
        checked.push_back(std::move(copy));
    }
    Codec<SceneEvent>::check(checked, c);
}

} // namespace engine
