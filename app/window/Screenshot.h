#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sundown::window {

// The pixels of the current OpenGL framebuffer, top row first, RGBA.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Screenshot {
public:
    static Pixels read(int width, int height);
    // Writes a PNG; false, with `error` set, when the file cannot be written. The folder must exist.
    static bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error);
};

} // namespace sundown::window
