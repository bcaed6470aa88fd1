/*
 * Registers the horse kit's types with the engine, each under the text name given beside it. Those
 * names are separate from the C++ ones, so renaming a class leaves its registered name alone while
 * the string stays. No other module's registration is called from here, unlike in
 * registerFpkitTypes.
 */
#include "platform/packages/horse/RegisterHorseTypes.h"

#include "platform/packages/horse/Animal.h"
#include "platform/packages/horse/Gun.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/HorseManualInput.h"
#include "platform/packages/horse/Rider.h"
#include "platform/packages/horse/RiderCombat.h"
#include "platform/packages/horse/RiderLink.h"
#include "platform/packages/horse/RiderMeleeLink.h"
#include "platform/packages/horse/RiderShooterLink.h"

namespace horse {

void registerHorseTypes() {
    // A plain value held in Animal's gaits list, not a component.
    engine::registerType<Gait>("Gait");
    engine::registerType<Animal>("Animal");
    engine::registerType<HorseAIFollower>("HorseAIFollower");
    engine::registerType<HorseManualInput>("HorseManualInput");
    engine::registerType<Rider>("Rider");
    engine::registerType<RiderLink>("RiderLink");
    engine::registerType<RiderMeleeLink>("RiderMeleeLink");
    engine::registerType<RiderShooterLink>("RiderShooterLink");
    engine::registerType<RiderCombat>("RiderCombat");
    engine::registerType<EnemyRiderCombat>("EnemyRiderCombat");
    engine::registerType<Gun>("Gun");
}

} // namespace horse
