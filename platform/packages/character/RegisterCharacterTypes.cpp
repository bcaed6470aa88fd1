#include "platform/packages/character/RegisterCharacterTypes.h"

#include "platform/packages/character/CameraState.h"
#include "platform/packages/character/CharacterBase.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/Health.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace character {

void registerCharacterTypes() {
    engine::registerType<CameraState>("CameraState");
    engine::registerType<Damage>("Damage");
    engine::registerType<Health>("Health");
    engine::registerType<CharacterBase>("CharacterBase");
    engine::registerType<ThirdPersonCamera>("ThirdPersonCamera");
    engine::registerType<ThirdPersonInput>("ThirdPersonInput");
}

} // namespace character
