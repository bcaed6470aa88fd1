/*
 * Opens store addresses read from GameConstants, with both link methods going through the check in
 * Open(). The constructor fills those constants from the settings, so they are in place before a
 * link method can run.
 */
#include "ads/AndroidStoreManager.h"

#include "ads/StoreSettings.h"
#include "framework/GameConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <memory>

AndroidStoreManager& AndroidStoreManager::GetInstance() {
    // Built once, on the first call. The constructor is private, which rules out std::make_unique.
    static std::unique_ptr<AndroidStoreManager> instance(new AndroidStoreManager());
    return *instance;
}

AndroidStoreManager::AndroidStoreManager() {
    StoreSettings settings = StoreSettings::Load();
    GameConstants::ApplyStoreSettings(settings.moreAppsUrl, settings.packageName, settings.appDetailsPage);
}

void AndroidStoreManager::Open(const char* what, const std::string& address) {
    if (!engine::Application::isAllowedURL(address)) {
        engine::Log::logError(std::string("AndroidStoreManager: the ") + what + " address \"" +
                              engine::Application::printable(address) + "\" is not one the game may open");
        return;
    }
    // Without an engine, an allowed address is dropped with no log line.
    if (engine::Engine::exists()) engine::application().openURL(address);
}

void AndroidStoreManager::OpenMoreAppsLink() {
    Open("more-apps", GameConstants::MORE_APPS_URL);
}

void AndroidStoreManager::OpenRateUsLink() {
    Open("rate-us", GameConstants::RATE_US_LINK);
}
