#pragma once

// Registers the game framework's components, data assets and enumerations for scene files.
void registerFrameworkTypes();
