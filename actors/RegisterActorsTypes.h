#pragma once

// Registers the level actors for scene files (and the kits they refer to).
void registerActorsTypes();
