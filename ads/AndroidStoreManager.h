#pragma once

#include <string>

// Opens the store pages held in the game constants: the publisher's other apps and this app's
// details page (for rating). Created on first use, when it also takes the store addresses from the
// game's settings. The banner and ad operations are kept for the menus and do nothing.
class AndroidStoreManager {
public:
    static AndroidStoreManager& GetInstance();

    void OpenMoreAppsLink();
    void OpenRateUsLink();

    void ShowBanner() {}
    void HideBanner() {}
    void LoadMainMenuAds() {}
    void LoadGamePlayAds() {}
    void ShowMainMenuAd() {}
    void ShowGamePlayAd() {}

private:
    AndroidStoreManager();
    static void Open(const char* what, const std::string& address);
};
