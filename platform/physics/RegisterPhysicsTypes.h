#pragma once

namespace physics {

// Registers the physics components and enumerations for scene files. Call once at start-up (and in
// tests) after the engine exists; calling again is harmless.
void registerPhysicsTypes();

} // namespace physics
