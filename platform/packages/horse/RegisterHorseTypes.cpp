/*
 * Binds the self-steering and the rider-controlled horse components to the names that scene files
 * use.
 */
#include "platform/packages/horse/RegisterHorseTypes.h"

#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/HorseManualInput.h"

namespace horse {

void registerHorseTypes() {
    engine::registerType<HorseAIFollower>("HorseAIFollower");
    engine::registerType<HorseManualInput>("HorseManualInput");
}

} // namespace horse
