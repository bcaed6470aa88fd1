#pragma once

#include <map>
#include <string>

namespace ads {

// What an ad load asks the network for: string extras such as "npa" ("1" asks for
// non-personalised ads). Made with a RequestBuilder.
class Request {
public:
    const std::map<std::string, std::string>& extras() const { return extras_; }
    // The extra's value, or empty when the request has none.
    std::string extra(const std::string& key) const;

private:
    friend class RequestBuilder;
    std::map<std::string, std::string> extras_;
};

} // namespace ads
