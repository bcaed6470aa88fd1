#pragma once

namespace VornGameArchitecture {

// The kind of a level's objective.
enum class eLevelType {
    Escape = 0,
    RobberySaving = 1,
    StreetShooting = 2,
    SavingProperty = 3,
};

} // namespace VornGameArchitecture
