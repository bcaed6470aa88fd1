#pragma once

#include "app/RunOptions.h"

namespace app {

// Runs the game without a window: loads content/build.json, starts the chosen scene (build index 0
// by default), runs the frame loop at a fixed delta for the asked seconds or frames (5 s by default)
// and prints the log. Returns 0, or non-zero after a clear message for bad arguments, unreadable
// content or a scene that fails validation.
int runHeadless(const RunOptions& options);

} // namespace app
