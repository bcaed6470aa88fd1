#pragma once

namespace nav {

// Registers the navigation components and records for scene files. Call once at start-up.
void registerNavTypes();

} // namespace nav
