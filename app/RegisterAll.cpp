/*
 * Gathers in one place the choice of which libraries take part in a build. Each optional library
 * is guarded by its own HAVE_SUNDOWN_ macro, and the same macro must guard its include and its
 * calls here. There are two separate steps: registering types, which needs no engine, and
 * installing systems into a particular engine. The headless, bake and window runs all register
 * types before they construct the engine, and install the systems before they load a scene for
 * play.
 */
#include "app/RegisterAll.h"

#include "app/sample/SampleTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#ifdef HAVE_SUNDOWN_PHYSICS
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#endif
#ifdef HAVE_SUNDOWN_NAV
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"
#endif
#ifdef HAVE_SUNDOWN_ANIM
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/RegisterAnimTypes.h"
#endif
#ifdef HAVE_SUNDOWN_AUDIO
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#endif
#ifdef HAVE_SUNDOWN_UI
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#endif
#ifdef HAVE_SUNDOWN_RENDER
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#endif
#ifdef HAVE_SUNDOWN_TERRAIN
#include "platform/terrain/RegisterTerrainTypes.h"
#endif
#ifdef HAVE_SUNDOWN_CHARACTER
#include "platform/packages/character/RegisterCharacterTypes.h"
#endif
#ifdef HAVE_SUNDOWN_HORSE
#include "platform/packages/horse/RegisterHorseTypes.h"
#endif
#ifdef HAVE_SUNDOWN_FPKIT
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#endif
#ifdef HAVE_SUNDOWN_MINIMAP
#include "platform/packages/minimap/RegisterMinimapTypes.h"
#endif
#ifdef HAVE_SUNDOWN_RICHTEXT
#include "platform/packages/richtext/RegisterRichTextTypes.h"
#endif
#ifdef HAVE_SUNDOWN_ADS_SERVICE
#include "platform/services/ads/Network.h"
#include "platform/services/ads/RegisterAdNetworkTypes.h"
#endif
#ifdef HAVE_SUNDOWN_FRAMEWORK
#include "framework/RegisterFrameworkTypes.h"
#endif
#ifdef HAVE_SUNDOWN_FLOW
#include "flow/RegisterFlowTypes.h"
#endif
#ifdef HAVE_SUNDOWN_ADS
#include "ads/RegisterAdsTypes.h"
#endif
#ifdef HAVE_SUNDOWN_CINEMATICS
#include "cinematics/RegisterCinematicsTypes.h"
#endif
#ifdef HAVE_SUNDOWN_ACTORS
#include "actors/RegisterActorsTypes.h"
#endif
#ifdef HAVE_SUNDOWN_SHOOTER
#include "shooter/RegisterShooterTypes.h"
#endif
#ifdef HAVE_SUNDOWN_FPWEAPONS
#include "fpweapons/RegisterFpweaponsTypes.h"
#endif

// Each library adds its registration here as it joins the executable.

namespace app {

// A library whose macro is undefined contributes no types, so a new library needs both its guarded
// include above and its guarded call here. The engine's own types and the sample types are
// registered in every build.
void registerAllTypes() {
    engine::registerEngineTypes();
    registerSampleTypes();
#ifdef HAVE_SUNDOWN_PHYSICS
    physics::registerPhysicsTypes();
#endif
#ifdef HAVE_SUNDOWN_NAV
    nav::registerNavTypes();
#endif
#ifdef HAVE_SUNDOWN_ANIM
    anim::registerAnimTypes();
#endif
#ifdef HAVE_SUNDOWN_AUDIO
    audio::registerAudioTypes();
#endif
#ifdef HAVE_SUNDOWN_UI
    ui::registerUiTypes();
#endif
#ifdef HAVE_SUNDOWN_RENDER
    render::registerRenderTypes();
#endif
#ifdef HAVE_SUNDOWN_TERRAIN
    terrain::registerTerrainTypes();
#endif
#ifdef HAVE_SUNDOWN_CHARACTER
    character::registerCharacterTypes();
#endif
#ifdef HAVE_SUNDOWN_HORSE
    horse::registerHorseTypes();
#endif
#ifdef HAVE_SUNDOWN_FPKIT
    fpkit::registerFpkitTypes();
#endif
#ifdef HAVE_SUNDOWN_MINIMAP
    minimap::registerMinimapTypes();
#endif
#ifdef HAVE_SUNDOWN_RICHTEXT
    richtext::registerRichTextTypes();
#endif
#ifdef HAVE_SUNDOWN_ADS_SERVICE
    // The advertising network and the game's ad types further down have different macros,
    // HAVE_SUNDOWN_ADS_SERVICE and HAVE_SUNDOWN_ADS, so either can be built without the other.
    ads::registerAdNetworkTypes();
#endif
#ifdef HAVE_SUNDOWN_FRAMEWORK
    registerFrameworkTypes();
#endif
#ifdef HAVE_SUNDOWN_FLOW
    registerFlowTypes();
#endif
#ifdef HAVE_SUNDOWN_ADS
    registerAdsTypes();
#endif
#ifdef HAVE_SUNDOWN_CINEMATICS
    registerCinematicsTypes();
#endif
#ifdef HAVE_SUNDOWN_SHOOTER
    registerShooterTypes();
#endif
#ifdef HAVE_SUNDOWN_ACTORS
    registerActorsTypes();
#endif
#ifdef HAVE_SUNDOWN_FPWEAPONS
    registerFpweaponsTypes();
#endif
}

// Only some of the libraries that register types also install something here; terrain and the
// character, horse and minimap packages, for instance, just register. The two casts keep builds
// with few libraries free of unused-parameter warnings, since each use of the parameters below is
// conditional.
void installSystems(engine::Engine& engine, bool headless) {
    (void)engine;
    (void)headless;
#ifdef HAVE_SUNDOWN_PHYSICS
    physics::install(engine);
#endif
#ifdef HAVE_SUNDOWN_NAV
    nav::install(engine);
#endif
#ifdef HAVE_SUNDOWN_ANIM
    anim::install(engine);
#endif
#ifdef HAVE_SUNDOWN_AUDIO
    // This is the one place where `headless` matters. The bake and headless runs pass true and so
    // do not open a sound device; the window run passes false.
    if (headless)
        audio::install(engine, std::make_unique<audio::NullAudioBackend>());
    else
        audio::install(engine, audio::openDeviceBackend());
#endif
#ifdef HAVE_SUNDOWN_RENDER
    render::install(engine);
#endif
#ifdef HAVE_SUNDOWN_UI
    ui::install(engine);
#endif
#ifdef HAVE_SUNDOWN_ADS_SERVICE
    ads::installNetwork(engine);
#endif
}

} // namespace app
