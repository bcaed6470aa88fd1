/*
 * Counts and logs each call to Light, using the brightness for the message alone; both members are
 * registered by name.
 */
#include "app/sample/Lantern.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace app {

void Lantern::Light(int brightness) {
    ++timesLit;
    engine::Log::log(name() + ": lit at brightness " + std::to_string(brightness));
}

void Lantern::describe(engine::TypeBuilder<Lantern>& t) {
    t.field("timesLit", &Lantern::timesLit).method("Light", &Lantern::Light);
}

} // namespace app
