/*
 * Registers the package's reflected types with the engine, each under a fixed string name.
 */
#include "platform/packages/character/RegisterCharacterTypes.h"

#include "platform/packages/character/CameraState.h"
#include "platform/packages/character/CharacterBase.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/Health.h"
#include "platform/packages/character/HudController.h"
#include "platform/packages/character/LockOn.h"
#include "platform/packages/character/MeleeCombatInput.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ShotEffects.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace character {

void registerCharacterTypes() {
    // The string, not the C++ identifier, is the name handed to the engine. Renaming a class can
    // leave it alone, while changing the string cuts off scene files that use the old name.
    engine::registerType<CameraState>("CameraState");
    // MeleeManager reflects a field of this type, so the record is registered as well as the
    // components.
    engine::registerType<Damage>("Damage");
    engine::registerType<Health>("Health");
    engine::registerType<CharacterBase>("CharacterBase");
    engine::registerType<ThirdPersonMotor>("ThirdPersonMotor");
    engine::registerType<ThirdPersonAnimator>("ThirdPersonAnimator");
    engine::registerType<ThirdPersonController>("ThirdPersonController");
    engine::registerType<ThirdPersonCamera>("ThirdPersonCamera");
    // These three go from base to derived: MeleeCombatInput describes ThirdPersonInput as its
    // base, and ShooterMeleeInput describes MeleeCombatInput as its own.
    engine::registerType<ThirdPersonInput>("ThirdPersonInput");
    engine::registerType<MeleeCombatInput>("MeleeCombatInput");
    // The ShooterAnimation inside this component has no entry: it is a plain struct without a
    // describe, filled in at run time.
    engine::registerType<ShooterMeleeInput>("ShooterMeleeInput");
    engine::registerType<ShooterManager>("ShooterManager");
    engine::registerType<ShooterWeapon>("ShooterWeapon");
    engine::registerType<ShotEffects>("ShotEffects");
    engine::registerType<MeleeManager>("MeleeManager");
    engine::registerType<HeadTrack>("HeadTrack");
    engine::registerType<LockOn>("LockOn");
    engine::registerType<HudController>("HudController");
}

} // namespace character
