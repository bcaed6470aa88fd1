/*
 * Calls the methods that scene entries name and the functions that code has added, and moves the
 * scene entries to and from JSON. The steps rely on each other: check makes sure that an entry
 * names an existing object, type, method and fitting argument, read then indexes its keys without
 * testing them, and invoke looks the method up by name at each raise. The contexts passed to the
 * codec decide how references are spelt and resolved.
 */
#include "platform/engine/SceneEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

#include <algorithm>

namespace engine {

void SceneEvent::invoke() const {
    // Copies: a listener may change this event.
    auto listeners = listeners_;
    for (const Listener& l : listeners) {
        Object* target = l.target.get();
        if (!target) continue;
        // An empty componentType means the target is the game object itself. The downcast holds
        // because read fills target from detail::componentOn whenever the name is set.
        const TypeInfo& type =
            l.componentType.empty() ? typeOf<GameObject>() : static_cast<Component*>(target)->type();
        const MethodInfo* m = type.findMethod(l.method);
        if (!m) {
            Log::logError("scene event: " + type.name() + " has no method \"" + l.method + "\"");
            continue;
        }
        Engine::callMethod(*target, *m, l.argument);
    }
    // Copied only now, so a code listener that a scene listener has just added or removed already
    // counts in this raise. Changes made by the code listeners themselves show from the next
    // raise.
    auto code = code_;
    for (auto& [id, fn] : code)
        if (fn) fn();
}

int SceneEvent::addListener(std::function<void()> listener) {
    // Ids count up from 1 and removal does not lower the counter, so a removed id does not come to
    // mean a later listener unless read replaces the whole event.
    int id = nextId_++;
    code_.emplace_back(id, std::move(listener));
    return id;
}

void SceneEvent::removeListener(int id) {
    code_.erase(std::remove_if(code_.begin(), code_.end(), [id](auto& p) { return p.first == id; }),
                code_.end());
}

void SceneEvent::removeAllListeners() {
    code_.clear();
}

namespace {

// Maps a JSON value to the argument kind it would give; null and arrays give false. An object
// passes only as {"object": …} with no second key, and its kind is set even when false is
// returned, so test the result first.
bool argumentKind(const Json& arg, Value::Kind& kind) {
    switch (arg.type()) {
    case Json::value_t::boolean:
        kind = Value::Kind::Bool;
        return true;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        kind = Value::Kind::Int;
        return true;
    case Json::value_t::number_float:
        kind = Value::Kind::Float;
        return true;
    case Json::value_t::string:
        kind = Value::Kind::String;
        return true;
    case Json::value_t::object:
        kind = Value::Kind::Object;
        return arg.contains("object") && arg.size() == 1;
    default:
        return false;
    }
}

} // namespace

void Codec<SceneEvent>::check(const Json& j, CheckContext& c) {
    if (j.is_null()) return;
    if (!j.is_array()) {
        c.error("expected a list of listeners, got " + detail::jsonKind(j));
        return;
    }
    // Each entry extends the caller's location, as in "…onClick[0]", and the plain one is put back
    // after the loop, so an early exit from an entry must be continue and not return.
    std::string where = c.location;
    for (std::size_t i = 0; i < j.size(); ++i) {
        c.location = where + "[" + std::to_string(i) + "]";
        const Json& l = j[i];
        if (!l.is_object() || !l.contains("target") || !l.contains("method") || !l["target"].is_string() ||
            !l["method"].is_string()) {
            c.error("a listener needs \"target\" and \"method\" strings");
            continue;
        }
        for (auto& [key, value] : l.items())
            if (key != "target" && key != "component" && key != "method" && key != "arg")
                c.error("unknown listener key \"" + key + "\"");
        const TypeInfo* type = &typeOf<GameObject>();
        if (l.contains("component")) {
            if (!l["component"].is_string()) {
                c.error("\"component\" must be a type name");
                continue;
            }
            type = TypeRegistry::find(l["component"].get<std::string>());
            if (!type || !type->isComponent()) {
                c.error("unknown component type \"" + l["component"].get<std::string>() + "\"");
                continue;
            }
        }
        std::string why;
        // A null type asks only that the object exists; otherwise it must also carry the
        // component.
        if (!c.referenceExists(l["target"], type == &typeOf<GameObject>() ? nullptr : type, why)) {
            c.error(why);
            continue;
        }
        std::string method = l["method"].get<std::string>();
        const MethodInfo* m = type->findMethod(method);
        if (!m) {
            c.error(type->name() + " has no scene-callable method \"" + method + "\"");
            continue;
        }
        Value::Kind kind = Value::Kind::None;
        if (l.contains("arg") && !argumentKind(l["arg"], kind)) {
            c.error("\"arg\" must be a bool, int, float, string or {\"object\": reference}");
            continue;
        }
        if (!m->accepts(kind)) {
            c.error(type->name() + "." + method + " takes " +
                    (m->argument == Value::Kind::None ? std::string("no argument")
                                                      : "a " + std::string(Value::kindName(m->argument))) +
                    ", the listener gives " +
                    (kind == Value::Kind::None ? std::string("none")
                                               : "a " + std::string(Value::kindName(kind))));
            continue;
        }
        if (kind == Value::Kind::Object && !c.referenceExists(l["arg"]["object"], m->objectType, why))
            c.error(why);
    }
    c.location = where;
}

void Codec<SceneEvent>::read(const Json& j, SceneEvent& v, ReadContext& c) {
    // Starts from an empty event, which also drops code listeners and restarts the ids; null
    // leaves it so.
    v = SceneEvent();
    if (!j.is_array()) return;
    for (const Json& l : j) {
        SceneEvent::Listener listener;
        listener.targetPath = l["target"].get<std::string>();
        listener.method = l["method"].get<std::string>();
        GameObject* object = c.resolveObject(l["target"]);
        if (l.contains("component")) {
            listener.componentType = l["component"].get<std::string>();
            const TypeInfo* type = TypeRegistry::find(listener.componentType);
            // If the object or the type is not found, the target stays null and invoke passes over
            // the entry.
            if (object && type) listener.target = Ref<Object>(detail::componentOn(object, *type));
        } else {
            listener.target = Ref<Object>(object);
        }
        if (l.contains("arg")) {
            const Json& a = l["arg"];
            // is_number_integer is also true for unsigned values, so is_number is left with the
            // floats.
            if (a.is_boolean())
                listener.argument = Value(a.get<bool>());
            else if (a.is_number_integer())
                listener.argument = Value(a.get<int>());
            else if (a.is_number())
                listener.argument = Value(a.get<float>());
            else if (a.is_string())
                listener.argument = Value(a.get<std::string>());
            else if (a.is_object())
                listener.argument = Value(static_cast<Object*>(c.resolveObject(a["object"])));
        }
        v.addSceneListener(std::move(listener));
    }
}

Json Codec<SceneEvent>::write(const SceneEvent& v, WriteContext& c) {
    Json out = Json::array();
    for (const auto& l : v.sceneListeners()) {
        // Built from the live target, not from targetPath. For a component, the reference and the
        // "component" key together let read find it again.
        Json item = {{"target", c.reference(l.target.get())}, {"method", l.method}};
        if (!l.componentType.empty()) item["component"] = l.componentType;
        switch (l.argument.kind()) {
        case Value::Kind::Bool:
            item["arg"] = l.argument.asBool();
            break;
        case Value::Kind::Int:
            item["arg"] = l.argument.asInt();
            break;
        case Value::Kind::Float:
            item["arg"] = l.argument.asFloat();
            break;
        case Value::Kind::String:
            item["arg"] = l.argument.asString();
            break;
        case Value::Kind::Object:
            item["arg"] = {{"object", c.reference(l.argument.asObject())}};
            break;
        // Kind None writes no "arg", and read then leaves the argument at its default.
        default:
            break;
        }
        out.push_back(item);
    }
    return out;
}

} // namespace engine
