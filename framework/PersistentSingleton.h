#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

// Base of a component of which one instance lives for the whole run: the first one created keeps
// itself across scene loads, later ones destroy their own object.
template <class T> class PersistentSingleton : public engine::Behaviour {
public:
    // The registered instance. When there is none, adopts an existing T among the loaded scene
    // objects, or creates an empty object carrying a new T.
    static T* Instance() {
        if (!instance_) {
            if (T* existing = engine::findObjectOfType<T>()) {
                instance_ = existing;
            } else {
                engine::GameObject& object = engine::GameObject::create(engine::typeOf<T>().name());
                instance_ = &object.addComponent<T>();
            }
        }
        return instance_.get();
    }

    // The registered instance without creating one; empty when none is alive.
    static const engine::Ref<T>& registeredInstance() { return instance_; }

    void awake() override {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            // Only a root object can leave its scene; a nested one stays with it.
            if (gameObject().transform().parent())
                engine::Log::logWarning(engine::typeOf<T>().name() +
                                        ": not a root object, it will not survive scene loads");
            else
                engine::dontDestroyOnLoad(gameObject());
        } else if (instance_.get() != self) {
            engine::destroy(&gameObject());
        }
    }

private:
    static inline engine::Ref<T> instance_;
};
