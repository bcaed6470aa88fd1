#pragma once

// The names of the game's sounds. Callers pass a value's name as text; the clips are named exactly
// like the values.
enum class SoundsEnum {
    Button = 0,
    LevelComplete = 1,
    LevelFail = 2,
    Hurt = 3,
    Typing = 4,
    Death = 5,
    Explode = 6,
    GorillaDeath = 7,
    GorillaHurt = 8,
};
