#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Small helpers the kit's components share: reading the first-person buttons, the kit's random
// numbers, the one red line a scene fault writes, and placing short-lived effects.
namespace kit {

// A button held, or its axis of the same name pushed past 0.1 (triggers and touch sticks).
bool held(std::string_view button);
// Uniform in [0, 1].
float random01();
// Uniform in [low, high).
float randomRange(float low, float high);
// Uniform in [low, high) for integers; low when the range is empty.
int randomIndex(int low, int high);
void seedRandom(unsigned seed);
// The red debug-log line of a missing scene reference: "<color=red> cls :> method() : message</color>".
void logSceneFault(std::string_view cls, std::string_view method, std::string_view message);
// Seconds of game time since the level was loaded: since the last noteLevelLoaded(), which the
// inventory calls when its scene comes up.
double timeSinceLevelLoad();
void noteLevelLoaded();
// A copy of a template object at a pose, activated; destroyed after `lifetime` seconds when positive.
engine::GameObject* spawn(engine::GameObject* original, const engine::Vector3& position,
                          const engine::Quaternion& rotation, float lifetime = 0);

} // namespace kit
