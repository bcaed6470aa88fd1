#pragma once

#include "platform/services/ads/Request.h"

#include <string>

namespace ads {

// Builds a Request:  ads::RequestBuilder().addExtra("npa", "1").build()
class RequestBuilder {
public:
    // Sets a string extra; a later value for the same key replaces the earlier one.
    RequestBuilder& addExtra(std::string key, std::string value);
    Request build() const { return request_; }

private:
    Request request_;
};

} // namespace ads
