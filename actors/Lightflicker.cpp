/*
 * Uses a random number drawn at start as one noise coordinate and the running time as the other,
 * so lights with different draws flicker out of step.
 */
#include "actors/Lightflicker.h"

#include "actors/PerlinNoise.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <random>

void Lightflicker::start() {
    // One generator serves all instances and is seeded once, on first use.
    static std::mt19937 generator{std::random_device{}()};
    randomintensity = std::uniform_real_distribution<float>(0.0f, 6.0f)(generator);
}

void Lightflicker::update() {
    mylight = gameObject().getComponent<render::Light>();
    if (!mylight) return;
    const float time = static_cast<float>(engine::Engine::current().time().time());
    // The noise range is only approximate; clamping keeps the intensity between the two limits.
    const float noise = engine::math::clamp01(perlinNoise(randomintensity, time));
    mylight->intensity = minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) * noise;
}
