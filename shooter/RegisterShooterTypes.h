#pragma once

// Registers the player's controller class and the enemy copies for scene files.
void registerShooterTypes();
