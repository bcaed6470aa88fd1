#pragma once

#include "platform/services/ads/Request.h"

#include <string>
#include <vector>

// What every ad unit shares: writing through the ad manager's log, the consent in the preference
// store, the manager's flags, and the check of its identifier list.
class AdUnitSupport {
public:
    // Through the ad manager's Log when there is a manager, otherwise straight to the debug log.
    static void Log(const std::string& text);
    // "userConsent" ≠ 0 in the preference store.
    static bool ReadConsent();
    // A request with the non-personalised-ads extra: "npa" = "0" with consent, "1" without.
    static ads::Request ConsentRequest(bool consent);
    static ads::Request PlainRequest();
    // Sets the manager's AdShown, when there is a manager.
    static void MarkAdShown();
    // Whether entry `count` of the list can be loaded. An empty list is reported once per unit
    // (through `reported`), and a count outside the list is put back to 0.
    static bool CanLoad(const std::vector<std::string>& ids, int& count, bool& reported,
                        const std::string& unit);
};
