#pragma once

// Registers the game flow's components, records and enumerations for scene files, and installs the
// flow's hooks into the character and horse kits. Registers the kits themselves too.
void registerFlowTypes();
