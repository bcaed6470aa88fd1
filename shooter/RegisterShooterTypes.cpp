/*
 * Makes the game's player and enemy component classes, and the enum one of them stores, known to
 * the engine by name.
 */
#include "shooter/RegisterShooterTypes.h"

#include "platform/packages/character/RegisterCharacterTypes.h"
#include "platform/packages/horse/RegisterHorseTypes.h"
#include "shooter/vEnemyRiderLinks.h"
#include "shooter/vEnemyShooterMeleeInput.h"
#include "shooter/vThirdPersonHorseController.h"

void registerShooterTypes() {
    // Packages come before the game classes built on them. The list below keeps the same order:
    // each enemy input class follows the one it derives from.
    character::registerCharacterTypes();
    horse::registerHorseTypes();
    // The strings are the names each enum value goes by; vThirdPersonEnemyInput has a field of
    // this type, so the enum is registered ahead of it.
    engine::registerEnum<GameplayInputStyle>("GameplayInputStyle",
                                             {{"ClickAndMove", GameplayInputStyle::ClickAndMove},
                                              {"DirectionalInput", GameplayInputStyle::DirectionalInput}});
    engine::registerType<vThirdPersonHorseController>("vThirdPersonHorseController");
    engine::registerType<vThirdPersonEnemyHorseController>("vThirdPersonEnemyHorseController");
    engine::registerType<vThirdPersonEnemyInput>("vThirdPersonEnemyInput");
    engine::registerType<vEnemyMeleeCombatInput>("vEnemyMeleeCombatInput");
    engine::registerType<vEnemyShooterMeleeInput>("vEnemyShooterMeleeInput");
    engine::registerType<vEnemyRiderLink>("vEnemyRiderLink");
    engine::registerType<vEnemyRiderMeleeLink>("vEnemyRiderMeleeLink");
    engine::registerType<vEnemyRiderShooterLink>("vEnemyRiderShooterLink");
}
