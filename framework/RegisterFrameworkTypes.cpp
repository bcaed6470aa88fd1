/*
 * Registers the framework's sound enumeration, then its sound list, event bus, sound manager and
 * ship controller, under the names that data files use. It only fills the type registry and
 * creates no instances.
 */
#include "framework/RegisterFrameworkTypes.h"

#include "framework/EventManager.h"
#include "framework/SoundHandler.h"
#include "framework/SoundManager.h"
#include "framework/SoundsEnum.h"
#include "framework/SpaceshipController.h"

void registerFrameworkTypes() {
    // Each text is the enumerator's own spelling; a sound added to the enumeration needs an entry
    // here before data can name it.
    engine::registerEnum<SoundsEnum>("SoundsEnum", {{"Button", SoundsEnum::Button},
                                                    {"LevelComplete", SoundsEnum::LevelComplete},
                                                    {"LevelFail", SoundsEnum::LevelFail},
                                                    {"Hurt", SoundsEnum::Hurt},
                                                    {"Typing", SoundsEnum::Typing},
                                                    {"Death", SoundsEnum::Death},
                                                    {"Explode", SoundsEnum::Explode},
                                                    {"GorillaDeath", SoundsEnum::GorillaDeath},
                                                    {"GorillaHurt", SoundsEnum::GorillaHurt}});
    // SoundHandler is a data asset, read from a resource by its own Load function.
    engine::registerType<SoundHandler>("SoundHandler");
    engine::registerType<EventManager>("EventManager");
    engine::registerType<SoundManager>("SoundManager");
    engine::registerType<SpaceshipController>("SpaceshipController");
}
