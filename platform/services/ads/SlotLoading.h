#pragma once

#include "platform/services/ads/RecordedRequest.h"
#include "platform/services/ads/Request.h"

#include <string>

namespace ads {

class Network;
class Slot;

// The network a slot loads through; a load without one can never be answered, which is said once
// rather than on every retry.
Network* networkFor(AdFormat format, const std::string& adUnitId);
// The record of a slot's request as the network keeps it.
RecordedRequest recordOf(const Slot& slot, const Request& request);

} // namespace ads
