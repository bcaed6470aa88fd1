#pragma once

namespace VornGameArchitecture {

// The ten levels; the value is the stored level number.
enum class eLevelSelect {
    Level_01 = 0,
    Level_02 = 1,
    Level_03 = 2,
    Level_04 = 3,
    Level_05 = 4,
    Level_06 = 5,
    Level_07 = 6,
    Level_08 = 7,
    Level_09 = 8,
    Level_10 = 9,
};

} // namespace VornGameArchitecture
