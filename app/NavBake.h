#pragma once

#include "app/RunOptions.h"

#include <string>
#include <vector>

namespace app {

// `sundown bake [SCENE...]`: loads each scene of the build list (or the ones named) that has a
// navigation surface, builds its navigation mesh and writes it next to the scene file
// (content/scenes/NAME.nav), so that loading the scene takes the baked tiles instead of building
// them. Preferences and other files the scenes write go to a temporary folder. Prints one line per
// scene; returns 0, or 2 when the content cannot be read or a bake cannot be written.
int runBake(const RunOptions& options, const std::vector<std::string>& scenes);

} // namespace app
