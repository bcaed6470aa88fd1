#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <vector>

// The train as a whole: one common speed that eases toward `speedFactor` (closing frame time /
// `timeFactor` of the gap each frame) and is handed to every car in `wagons`; the running sound,
// started once the train is moving; and the lights.
class TrainManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> wagons;
    engine::Ref<audio::AudioSource> trainAudio;
    engine::Ref<engine::GameObject> lights;
    bool lightsOn = false;
    float speed = 0;
    float speedFactor = 10;
    float timeFactor = 3;

    // One speed step (the argument is not used).
    void Accelrate(float factor);
    void toggleTrainLights();

    void update() override { Accelrate(0); }

    static void describe(engine::TypeBuilder<TrainManager>& t);
};
