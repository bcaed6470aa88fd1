#pragma once

// Registers the level actors' components.
void registerActorsTypes();
