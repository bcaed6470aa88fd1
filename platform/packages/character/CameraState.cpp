/*
 * Names the framing's fields for reflection, so that each entry in a camera's `states` list can be
 * read and written by these names.
 */
#include "platform/packages/character/CameraState.h"

namespace character {

void CameraState::describe(engine::TypeBuilder<CameraState>& t) {
    t.field("Name", &CameraState::Name)
        .field("distance", &CameraState::distance)
        .field("height", &CameraState::height)
        .field("sideOffset", &CameraState::sideOffset)
        .field("minPitch", &CameraState::minPitch)
        .field("maxPitch", &CameraState::maxPitch)
        .field("fieldOfView", &CameraState::fieldOfView);
}

} // namespace character
