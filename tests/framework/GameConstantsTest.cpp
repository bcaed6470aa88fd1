/*
 * Checks how the store rate link is put together and how new store settings rebuild it.
 */
#include "framework/GameConstants.h"

#include <gtest/gtest.h>

namespace {

TEST(GameConstantsTest, TheRateLinkIsTheDetailsPageOfThePackageInEnglish) {
    EXPECT_EQ(GameConstants::RATE_US_LINK,
              GameConstants::APP_DETAILS_PAGE + "?id=" + GameConstants::PACKAGE_NAME + "&hl=en");

    // The settings are global, so copies are kept and applied again at the end for other tests.
    const std::string moreApps = GameConstants::MORE_APPS_URL;
    const std::string package = GameConstants::PACKAGE_NAME;
    const std::string page = GameConstants::APP_DETAILS_PAGE;
    // The more-apps address passed here leaves the old one in place.
    GameConstants::ApplyStoreSettings("", "com.example.other", "https://store.example/details");
    EXPECT_EQ(GameConstants::RATE_US_LINK, "https://store.example/details?id=com.example.other&hl=en");
    EXPECT_EQ(GameConstants::MORE_APPS_URL, moreApps);
    GameConstants::ApplyStoreSettings(moreApps, package, page);
}

} // namespace
