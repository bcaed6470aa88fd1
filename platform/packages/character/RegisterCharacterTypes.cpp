/*
 * Binds the camera framing record and the two character components to the string names by which
 * scene files refer to them.
 */
#include "platform/packages/character/RegisterCharacterTypes.h"

#include "platform/packages/character/CameraState.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace character {

void registerCharacterTypes() {
    engine::registerType<CameraState>("CameraState");
    engine::registerType<ThirdPersonCamera>("ThirdPersonCamera");
    engine::registerType<ThirdPersonInput>("ThirdPersonInput");
}

} // namespace character
