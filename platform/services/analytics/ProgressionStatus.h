#pragma once

#include <optional>
#include <string_view>

namespace analytics {

// Where the player stands in a piece of progression (a level).
enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete" or "Fail".
std::string_view statusName(ProgressionStatus status);
// The status of that name, or nothing for any other text.
std::optional<ProgressionStatus> statusFromName(std::string_view name);

} // namespace analytics
