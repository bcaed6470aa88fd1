#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct RunOptions {
    bool headless = false;
    std::string scene; // empty: build index 0
    std::optional<double> seconds;
    std::optional<long long> frames;
    double fps = 60;
    std::filesystem::path inputFile;
    std::filesystem::path preferencesDir; // empty: the user's config folder
    std::filesystem::path contentDir;     // empty: the built-in content folder
    std::filesystem::path screenshot;
};

} // namespace app
