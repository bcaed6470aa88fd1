#pragma once

namespace fpkit {

// Registers the kit's components (NPC sight and chase, attack, character damage, explosions).
void registerFpkitTypes();

} // namespace fpkit
