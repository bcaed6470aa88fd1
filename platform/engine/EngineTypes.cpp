/*
 * Adds GameObject and Transform to the type registry, with SetActive described so that it can be
 * found by name.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

namespace engine {

namespace {
struct GameObjectMethods {
    static void describe(TypeBuilder<GameObject>& t) { t.method("SetActive", &GameObject::setActive); }
};
} // namespace

void registerEngineTypes() {
    TypeInfo& info = const_cast<TypeInfo&>(registerType<GameObject>("GameObject"));
    // On a repeated call SetActive is found and not described again.
    if (!info.findMethod("SetActive")) {
        TypeBuilder<GameObject> builder(info);
        GameObjectMethods::describe(builder);
    }
    registerType<Transform>("Transform");
}

} // namespace engine
