#pragma once

#include "app/RunOptions.h"

namespace app {

// Whether this build has the window client.
bool hasWindow();

// Runs the game in a 1280 × 720 window: loads content/build.json, starts the chosen scene (build
// index 0 by default) and runs until the window closes or the game quits, or for --frames frames.
// With a screenshot path it saves the window's pixels as a PNG after the last frame and exits.
// Returns 0; 2 for bad arguments or unreadable content, 3 for a scene that fails validation, 4 when
// no window can be opened, 1 when the screenshot cannot be saved.
int runWindow(const RunOptions& options);

} // namespace app
