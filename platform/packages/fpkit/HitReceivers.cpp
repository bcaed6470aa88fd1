/*
 * Walks from the struck object up through its parents to find who answers a hit.
 */
#include "platform/packages/fpkit/HitReceivers.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

namespace fpkit {

engine::GameObject* findReceiver(engine::GameObject& hit, std::string_view method) {
    for (engine::Transform* t = &hit.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
            // Disabled behaviours are passed over, so the search goes on to the parents when a
            // child's handler is off.
            if (behaviour && behaviour->isActiveAndEnabled() && behaviour->type().findMethod(method))
                return &t->gameObject();
        }
    }
    return nullptr;
}

} // namespace fpkit
