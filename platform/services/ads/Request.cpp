/*
 * Looks up a request's extra; a missing key and an empty value look the same to the caller.
 */
#include "platform/services/ads/Request.h"

namespace ads {

std::string Request::extra(const std::string& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second;
}

} // namespace ads
