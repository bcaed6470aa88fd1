#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/horse/Rider.h"

#include <string>

namespace character {
class ThirdPersonCamera;
class ThirdPersonInput;
class ThirdPersonMotor;
} // namespace character

namespace horse {

// Joins a rider to its shooter character. For the player (`isPlayer`) mounting puts the
// third-person camera in `mountCameraState` ("ride") and dismounting back in `defaultCameraState`
// ("Default"); the character's controller and input stay in charge of everything but the legs.
class RiderLink : public engine::Behaviour {
public:
    bool isPlayer = true;
    std::string mountCameraState = "ride";
    std::string defaultCameraState = "Default";
    engine::Ref<Rider> rider;
    engine::Ref<character::ThirdPersonMotor> v_TCP;
    engine::Ref<character::ThirdPersonInput> playerInput;

    void start() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<RiderLink>& t);

protected:
    // Where the link finds its parts; the enemy copy tests each for absence first.
    virtual void findReferences();
    virtual void onMoment(Rider::Moment moment);

    int listener_ = 0;
};

} // namespace horse
