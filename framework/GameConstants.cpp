/*
 * Takes over the non-empty settings first and composes the rate link last, because the link is a
 * stored copy built from two of them.
 */
#include "framework/GameConstants.h"

void GameConstants::ApplyStoreSettings(const std::string& moreAppsUrl, const std::string& packageName,
                                       const std::string& appDetailsPage) {
    if (!moreAppsUrl.empty()) MORE_APPS_URL = moreAppsUrl;
    if (!packageName.empty()) PACKAGE_NAME = packageName;
    if (!appDetailsPage.empty()) APP_DETAILS_PAGE = appDetailsPage;
    RATE_US_LINK = APP_DETAILS_PAGE + "?id=" + PACKAGE_NAME + "&hl=en";
}
