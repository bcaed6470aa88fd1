/*
 * Switches the player's camera between riding and walking states as the rider reports its mounting
 * moments. At start it fills in missing references, then listens to the rider; subclasses extend
 * both steps through the virtual findReferences and onMoment.
 */
#include "platform/packages/horse/RiderLink.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonInput.h"
#include "platform/packages/character/ThirdPersonMotor.h"

namespace horse {

void RiderLink::findReferences() {
    // Only empty references are looked up, so ones that are already set are kept.
    if (!rider) rider = gameObject().getComponent<Rider>();
    if (!v_TCP) v_TCP = gameObject().getComponent<character::ThirdPersonMotor>();
    if (!playerInput) playerInput = gameObject().getComponent<character::ThirdPersonInput>();
}

void RiderLink::start() {
    findReferences();
    if (rider)
        listener_ = rider->addListener([this](Rider::Moment m) {
            // The check is made per moment, so a disabled link ignores moments and resumes when
            // enabled again.
            if (isActiveAndEnabled()) onMoment(m);
        });
}

void RiderLink::onDestroy() {
    listener_ = 0;
}

// Moments other than these two leave the camera as it is.
void RiderLink::onMoment(Rider::Moment moment) {
    if (!isPlayer) return;
    auto camera = character::ThirdPersonCamera::instance();
    if (!camera) return;
    if (moment == Rider::Moment::StartMounting) camera->ChangeState(mountCameraState);
    if (moment == Rider::Moment::EndDismounting) camera->ChangeState(defaultCameraState);
}

void RiderLink::describe(engine::TypeBuilder<RiderLink>& t) {
    t.field("isPlayer", &RiderLink::isPlayer)
        .field("mountCameraState", &RiderLink::mountCameraState)
        .field("defaultCameraState", &RiderLink::defaultCameraState)
        .field("rider", &RiderLink::rider)
        .field("v_TCP", &RiderLink::v_TCP)
        .field("playerInput", &RiderLink::playerInput);
}

} // namespace horse
