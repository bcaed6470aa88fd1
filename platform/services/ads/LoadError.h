#pragma once

#include <string>

namespace ads {

// Why a load gave no ad.
struct LoadError {
    enum Code { Internal = 0, InvalidRequest = 1, Network = 2, NoFill = 3 };
    int code = NoFill;
    std::string message;
};

} // namespace ads
