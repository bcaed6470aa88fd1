#pragma once

namespace horse {

// Registers the horse kit's components for scene files.
void registerHorseTypes();

} // namespace horse
