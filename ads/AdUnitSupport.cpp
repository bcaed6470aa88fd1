/*
 * Holds the steps that ad units share around a load: CanLoad settles the identifier index, and a
 * request is built with or without the stored consent. No state is kept here; the index and the
 * reported flag belong to the calling unit.
 */
#include "ads/AdUnitSupport.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/ads/RequestBuilder.h"

void AdUnitSupport::Log(const std::string& text) {
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
        manager->Log(text);
    else
        engine::Log::log(text);
}

bool AdUnitSupport::ReadConsent() {
    // A missing key reads as 0, so consent requests carry "npa" = "1" until consent is stored.
    return engine::preferences().getInt("userConsent", 0) != 0;
}

ads::Request AdUnitSupport::ConsentRequest(bool consent) {
    return ads::RequestBuilder().addExtra("npa", consent ? "0" : "1").build();
}

ads::Request AdUnitSupport::PlainRequest() {
    return ads::RequestBuilder().build();
}

void AdUnitSupport::MarkAdShown() {
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get()) manager->AdShown = true;
}

bool AdUnitSupport::CanLoad(const std::vector<std::string>& ids, int& count, bool& reported,
                            const std::string& unit) {
    if (ids.empty()) {
        if (!reported)
            engine::Log::logError(unit + ": the ad-unit identifier list is empty; this unit loads no ads");
        reported = true;
        return false;
    }
    // With three identifiers, 2 stays and 3 or -1 becomes 0. The empty list has already returned,
    // so index 0 exists.
    if (count < 0 || count >= static_cast<int>(ids.size())) count = 0;
    return true;
}
