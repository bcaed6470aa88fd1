#pragma once

namespace VornGameArchitecture {

// What a level shows on the minimap when the scene asks for it.
enum class MiniMapObjective {
    ShowGun = 0,     // the level's gun object
    ShowHorse = 1,   // the player's horse
    ShowEnemies = 2, // the minimap markers of the objective's enemies
};

} // namespace VornGameArchitecture
