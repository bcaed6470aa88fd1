#pragma once

// Template parts of Engine.h.

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

template <class T> T* Engine::findObjectOfType() const {
    for (Scene* scene : const_cast<Engine*>(this)->loadedScenes())
        for (GameObject* object : scene->allObjects())
            if (object->activeInHierarchy() && !object->isDestroying())
                if (T* t = object->getComponent<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    for (Scene* scene : const_cast<Engine*>(this)->loadedScenes())
        for (GameObject* object : scene->allObjects())
            if (object->activeInHierarchy() && !object->isDestroying())
                for (T* t : object->getComponents<T>())
                    out.push_back(t);
    return out;
}

} // namespace engine
