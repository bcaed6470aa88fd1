#pragma once

// Template parts of Engine.h.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <type_traits>

namespace engine {

inline bool Engine::findable(const Component& component, bool includeInactive) {
    const GameObject& object = component.gameObject();
    if (component.isDestroying() || object.isDestroying()) return false;
    return includeInactive ? object.scene().isLoaded() : object.activeInHierarchy();
}

template <class T> void Engine::forEachFound(const TypeInfo& type, bool includeInactive, T&& visit) const {
    const auto& buckets = componentIndex_.bucketsOf(type);
    if (buckets.size() == 1) {
        for (Component* c : buckets.front()->members)
            if (c && findable(*c, includeInactive)) visit(c);
        return;
    }
    // Several types: merged in the order of attaching.
    std::vector<Component*> found;
    for (const auto* bucket : buckets)
        for (Component* c : bucket->members)
            if (c && findable(*c, includeInactive)) found.push_back(c);
    std::sort(found.begin(), found.end(),
              [](const Component* a, const Component* b) { return a->attachOrder_ < b->attachOrder_; });
    for (Component* c : found)
        visit(c);
}

template <class T> void Engine::findObjectsOfType(std::vector<T*>& out) const {
    static_assert(std::is_base_of_v<Component, T>, "look-ups are by component type");
    out.clear();
    if constexpr (std::is_same_v<T, Transform>) {
        // Transforms come with their objects and are not filed.
        for (Scene* scene : const_cast<Engine*>(this)->loadedScenes())
            for (GameObject* object : scene->allObjects())
                if (object->activeInHierarchy() && !object->isDestroying())
                    out.push_back(&object->transform());
    } else {
        forEachFound(typeOf<T>(), false, [&](Component* c) { out.push_back(static_cast<T*>(c)); });
    }
}

template <class T> std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    findObjectsOfType(out);
    return out;
}

template <class T> T* Engine::findObjectOfType() const {
    if constexpr (std::is_same_v<T, Transform>) {
        std::vector<T*> all;
        findObjectsOfType(all);
        return all.empty() ? nullptr : all.front();
    } else {
        T* first = nullptr;
        std::uint32_t order = 0;
        for (const auto* bucket : componentIndex_.bucketsOf(typeOf<T>()))
            for (Component* c : bucket->members)
                if (c && findable(*c, false)) {
                    if (!first || c->attachOrder_ < order) {
                        first = static_cast<T*>(c);
                        order = c->attachOrder_;
                    }
                    break;
                }
        return first;
    }
}

} // namespace engine
