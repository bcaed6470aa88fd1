#include "app/RegisterAll.h"

#include "app/sample/SampleTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"

// Each library adds its registration here as it joins the executable.

namespace app {

void registerAllTypes() {
    engine::registerEngineTypes();
    registerSampleTypes();
}

void installSystems(engine::Engine& engine, bool headless) {
    (void)engine;
    (void)headless;
}

} // namespace app
