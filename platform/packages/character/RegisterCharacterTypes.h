#pragma once

namespace character {

// Registers the character kit's components and records for scene files.
void registerCharacterTypes();

} // namespace character
