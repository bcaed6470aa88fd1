/*
 * Writes extras straight into the request being built, as a friend of Request, and returns itself
 * for chaining.
 */
#include "platform/services/ads/RequestBuilder.h"

namespace ads {

RequestBuilder& RequestBuilder::addExtra(std::string key, std::string value) {
    request_.extras_[std::move(key)] = std::move(value);
    return *this;
}

} // namespace ads
