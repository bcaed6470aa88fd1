/*
 * Maps each progression status to its stored text and back; the reverse lookup tries the forward
 * mapping on each status, so the spellings stay in one switch.
 */
#include "platform/services/analytics/ProgressionStatus.h"

namespace analytics {

std::string_view statusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Gives a value outside the enumerators a valid name.
    return "Start";
}

std::optional<ProgressionStatus> statusFromName(std::string_view name) {
    for (ProgressionStatus s :
         {ProgressionStatus::Start, ProgressionStatus::Complete, ProgressionStatus::Fail})
        if (statusName(s) == name) return s;
    return std::nullopt;
}

} // namespace analytics
