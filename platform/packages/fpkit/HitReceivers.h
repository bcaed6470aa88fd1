#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace fpkit {

// The object that answers a hit on `hit`: `hit` itself or its nearest ancestor carrying an active
// behaviour with a scene-callable method of that name ("Damage"), or null. Several colliders of one
// body find the same receiver, so a blast can hit each body once.
engine::GameObject* findReceiver(engine::GameObject& hit, std::string_view method);

} // namespace fpkit
