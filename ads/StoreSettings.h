#pragma once

#include <string>
#include <string_view>

// The store-page settings of the deployed app, from content/settings.json:
//
//   { "format": 1, "store": { "MORE_APPS_URL": "market://search?q=pub:…", "PACKAGE_NAME": "com.…",
//                             "APP_DETAILS_PAGE": "market://details", "PRIVACY_POLICY_URL": "https://…" } }
//
// A value that is missing, of the wrong kind, or an address the game may not open (anything but
// http, https and market addresses) is logged and left empty, so the built-in value stays.
struct StoreSettings {
    std::string moreAppsUrl;
    std::string packageName;
    std::string appDetailsPage;
    std::string privacyPolicyUrl;

    static StoreSettings Load();
    // The address stored under this key of "store" (as above), or empty.
    static std::string Address(std::string_view key);
};
