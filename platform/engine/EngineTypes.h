#pragma once

namespace engine {

// Registers the engine's own described types (GameObject for scene events, Transform). The engine
// calls it when it starts; calling it again is harmless.
void registerEngineTypes();

} // namespace engine
