#pragma once

namespace timecontrol {

// Registers the clocks and the clock follower.
void registerTimeControlTypes();

} // namespace timecontrol
