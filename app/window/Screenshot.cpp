/*
 * Copies the framebuffer into memory and writes it out as a PNG. An empty size makes read return
 * empty Pixels, which savePng turns into an error instead of a file.
 */
#include "app/window/Screenshot.h"

#include "app/window/GlFunctions.h"

#include <stb_image_write.h>

#include <cstring>

namespace sundown::window {

Pixels Screenshot::read(int width, int height) {
    Pixels pixels;
    if (width <= 0 || height <= 0) return pixels;
    pixels.width = width;
    pixels.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // Keeps rows tightly packed, as the buffer expects. An alignment of 8 would pad a 3-pixel row
    // from 12 to 16 bytes and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.rgba.resize(bottomUp.size());
    // OpenGL's rows start at the bottom; images start at the top.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    // Blending can leave alpha below 255 in the framebuffer, which would make the picture partly
    // see-through.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
        pixels.rgba[i] = 255;
    return pixels;
}

bool Screenshot::savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
    if (pixels.rgba.empty()) {
        error = "nothing to save: the window has no pixels";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                        pixels.width * 4)) {
        error = "could not write " + file.string();
        return false;
    }
    return true;
}

} // namespace sundown::window
