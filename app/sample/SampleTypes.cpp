/*
 * Registers the two sample behaviours with the engine, each under a fixed string name.
 */
#include "app/sample/SampleTypes.h"

#include "app/sample/Lantern.h"
#include "app/sample/SampleLogger.h"

namespace app {

void registerSampleTypes() {
    engine::registerType<SampleLogger>("SampleLogger");
    engine::registerType<Lantern>("Lantern");
}

} // namespace app
