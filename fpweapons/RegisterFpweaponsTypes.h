#pragma once

// The first-person weapon kit's classes, for scene files; also names the layer the weapon models
// sit on ("FirstPersonWeapon", drawn by the weapon camera only).
void registerFpweaponsTypes();
