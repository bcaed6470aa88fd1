#pragma once

#include "app/RunOptions.h"
#include "platform/engine/Engine.h"

#include <string>

namespace app {

// The engine settings a run asks for; addresses are opened for real only from the window.
engine::EngineSettings settingsFor(const RunOptions& options, bool opensAddresses);

// Reads content/build.json, picks the scene to start (build index 0 unless one is named), checks it
// before anything runs, and plays the input timeline if one was given. Returns 0 with `scene` set,
// or the exit code after printing why: 2 for bad arguments or unreadable content, 3 for a scene
// that fails validation.
int prepareStart(engine::Engine& engine, const RunOptions& options, std::string& scene);

} // namespace app
