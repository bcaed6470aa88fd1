/*
 * Gives the weapons shared input, random, logging, level-time and spawning helpers. The random
 * functions draw from one generator, so each draw shifts the results of later ones.
 */
#include "fpweapons/KitSupport.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <random>

namespace kit {

namespace {
std::mt19937& generator() {
    // Built on first use with a fixed seed, so the sequence repeats from run to run unless
    // seedRandom() changes it.
    static std::mt19937 g(20261224u);
    return g;
}
} // namespace

bool held(std::string_view button) {
    const engine::Input& input = engine::input();
    return input.getButton(button) || input.getAxis(button) > 0.1f;
}

float random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator());
}

float randomRange(float low, float high) {
    // Written as a negated test so that a NaN bound also returns low.
    if (!(high > low)) return low;
    return std::uniform_real_distribution<float>(low, high)(generator());
}

int randomIndex(int low, int high) {
    // The distribution includes both ends, hence high - 1 below: (0, 3) gives 0, 1 or 2, while (0,
    // 1) and (0, 0) return 0 without a draw.
    if (high - low <= 1) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(generator());
}

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

void logSceneFault(std::string_view cls, std::string_view method, std::string_view message) {
    engine::Log::logError("<color=red> " + std::string(cls) + " :> " + std::string(method) +
                          "() : " + std::string(message) + "</color>");
}

namespace {
double levelLoadedAt = 0;
}

double timeSinceLevelLoad() {
    return engine::time().time() - levelLoadedAt;
}

void noteLevelLoaded() {
    levelLoadedAt = engine::time().time();
}

engine::GameObject* spawn(engine::GameObject* original, const engine::Vector3& position,
                          const engine::Quaternion& rotation, float lifetime) {
    if (!original) return nullptr;
    engine::GameObject& copy = engine::instantiate(*original, position, rotation);
    // Templates may be kept inactive in the scene, and a copy would otherwise stay hidden.
    if (!copy.activeSelf()) copy.setActive(true);
    if (lifetime > 0) engine::destroy(&copy, lifetime);
    return &copy;
}

} // namespace kit
