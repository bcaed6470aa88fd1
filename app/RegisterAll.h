#pragma once

namespace engine {
class Engine;
}

namespace app {

// Registers every described type of the engine, the platform and the game for scene files.
void registerAllTypes();

// Adds the platform's per-frame systems (physics, navigation, sound, canvas, ads…) to an engine.
// Headless runs get the recording sound backend; the window gets the device.
void installSystems(engine::Engine& engine, bool headless);

} // namespace app
