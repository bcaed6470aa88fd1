#pragma once

namespace app {

// The sample scene's behaviours.
void registerSampleTypes();

} // namespace app
