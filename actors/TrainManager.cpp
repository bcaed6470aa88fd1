/*
 * Each frame moves the common speed a step toward its target, copies it to the cars and starts the
 * sound if needed. The copy overwrites a car's own speed, so the pace is set here through
 * `speedFactor`.
 */
#include "actors/TrainManager.h"

#include "actors/TrainWayPointFollow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

void TrainManager::describe(engine::TypeBuilder<TrainManager>& t) {
    t.field("wagons", &TrainManager::wagons)
        .field("trainAudio", &TrainManager::trainAudio)
        .field("lights", &TrainManager::lights)
        .field("lightsOn", &TrainManager::lightsOn)
        .field("speed", &TrainManager::speed)
        .field("speedFactor", &TrainManager::speedFactor)
        .field("timeFactor", &TrainManager::timeFactor)
        .method("Accelrate", &TrainManager::Accelrate)
        .method("toggleTrainLights", &TrainManager::toggleTrainLights);
}

void TrainManager::Accelrate(float /*factor*/) {
    const float dt = engine::Engine::current().time().deltaTime();
    // A time constant of 0 (or less) reaches the target at once.
    const float fraction = timeFactor > 0 ? dt / timeFactor : 1.0f;
    // From 0 toward 10 with a `timeFactor` of 3, a frame of 0.03 s closes 1% of the gap and gives
    // 0.1. The steps shrink as the gap does.
    speed = engine::math::lerp(speed, speedFactor, fraction);
    for (const auto& wagon : wagons)
        if (wagon)
            if (auto* car = wagon->getComponent<TrainWayPointFollow>()) car->speed = speed;
    // Tested each frame, so a sound that has ended starts again while the speed is above 1.
    if (speed > 1 && trainAudio && !trainAudio->isPlaying()) trainAudio->play();
}

void TrainManager::toggleTrainLights() {
    // The flag decides, not the object's actual state, so `lightsOn` must match the scene at the
    // start; otherwise the first toggle changes nothing visible.
    if (lightsOn) {
        if (lights) lights->setActive(false);
        lightsOn = false;
    } else {
        if (lights) lights->setActive(true);
        lightsOn = true;
    }
}
