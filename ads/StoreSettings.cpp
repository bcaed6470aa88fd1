/*
 * Reads the "store" object of settings.json and turns its entries into checked strings. Both
 * public calls fetch the section afresh through storeSection, so nothing is cached between them.
 * Addresses pass through text for the kind check and then address for the scheme check, while the
 * package name has its own character check. A rejected value becomes an empty string and the other
 * values are still used.
 */
#include "ads/StoreSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <optional>

namespace {

// Without an engine there are no assets to read, so this gives up silently. The section is
// returned as a copy because the parsed document is local.
std::optional<nlohmann::json> storeSection() {
    if (!engine::Engine::exists()) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> json = engine::assets().loadJson("settings.json", error);
    if (!json) {
        engine::Log::logWarning("Store settings: " + error + "; the built-in store addresses are used");
        return std::nullopt;
    }
    if (!json->is_object() || !json->contains("store") || !(*json)["store"].is_object()) {
        engine::Log::logError("Store settings: content/settings.json has no \"store\" object; the built-in "
                              "store addresses are used");
        return std::nullopt;
    }
    return (*json)["store"];
}

std::string text(const nlohmann::json& store, const char* key) {
    // The key is tested first because indexing a const JSON object with an absent key is
    // undefined. An absent key gives an empty string without a log line.
    if (!store.contains(key)) return {};
    if (!store[key].is_string()) {
        engine::Log::logError(std::string("Store settings: \"") + key + "\" must be text");
        return {};
    }
    return store[key].get<std::string>();
}

std::string address(const nlohmann::json& store, const char* key) {
    std::string value = text(store, key);
    // Empty means absent or already reported by text, so it is not reported again here.
    if (!value.empty() && !engine::Application::isAllowedURL(value)) {
        engine::Log::logError(std::string("Store settings: \"") + key + "\" is \"" +
                              engine::Application::printable(value) +
                              "\", which is not an address the game may open (http, https or market)");
        return {};
    }
    return value;
}

// An empty name fails. "com.example.game" passes, while "com.game&x=1" stops at '&', which could
// otherwise add a parameter to the address.
bool isPackageName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_'))
            return false;
    return true;
}

} // namespace

StoreSettings StoreSettings::Load() {
    StoreSettings s;
    std::optional<nlohmann::json> store = storeSection();
    if (!store) return s;
    s.moreAppsUrl = address(*store, "MORE_APPS_URL");
    s.appDetailsPage = address(*store, "APP_DETAILS_PAGE");
    s.privacyPolicyUrl = address(*store, "PRIVACY_POLICY_URL");
    // The package name becomes part of an address; only a plain package identifier may go there.
    s.packageName = text(*store, "PACKAGE_NAME");
    if (!s.packageName.empty() && !isPackageName(s.packageName)) {
        engine::Log::logError("Store settings: \"PACKAGE_NAME\" is \"" +
                              engine::Application::printable(s.packageName) +
                              "\", which is not a package name (letters, digits, '.' and '_')");
        s.packageName.clear();
    }
    return s;
}

std::string StoreSettings::Address(std::string_view key) {
    std::optional<nlohmann::json> store = storeSection();
    if (!store) return {};
    // A string_view need not end in a null character, so a std::string copy supplies the C string.
    return address(*store, std::string(key).c_str());
}
