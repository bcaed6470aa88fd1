#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The ranges the command line accepts: up to 10 million frames, 100,000 s, at 1 to 1000 frames a
// second.
inline constexpr long long maximumFrames = 10'000'000;
inline constexpr double maximumSeconds = 100'000;
inline constexpr double lowestFps = 1;
inline constexpr double highestFps = 1000;

// What the command line asked for.
struct RunOptions {
    bool headless = false;
    std::string scene; // empty: build index 0
    std::optional<double> seconds;
    std::optional<long long> frames;
    double fps = 60;
    std::filesystem::path inputFile;
    // Headless: seeded random play instead of an input timeline (soak runs).
    std::optional<std::uint32_t> randomInputSeed;
    std::filesystem::path preferencesDir; // empty: the user's config folder
    std::filesystem::path contentDir;     // empty: the built-in content folder
    std::filesystem::path screenshot;
    // Headless: print where the frames' time went (by phase and subsystem) at the end.
    bool profile = false;
};

} // namespace app
