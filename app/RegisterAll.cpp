#include "app/RegisterAll.h"

#include "app/sample/SampleTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#ifdef HAVE_SUNDOWN_UI
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#endif
#ifdef HAVE_SUNDOWN_RENDER
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#endif

// Each library adds its registration here as it joins the executable.

namespace app {

void registerAllTypes() {
    engine::registerEngineTypes();
    registerSampleTypes();
#ifdef HAVE_SUNDOWN_UI
    ui::registerUiTypes();
#endif
#ifdef HAVE_SUNDOWN_RENDER
    render::registerRenderTypes();
#endif
}

void installSystems(engine::Engine& engine, bool headless) {
    (void)engine;
    (void)headless;
#ifdef HAVE_SUNDOWN_RENDER
    render::install(engine);
#endif
#ifdef HAVE_SUNDOWN_UI
    ui::install(engine);
#endif
}

} // namespace app
