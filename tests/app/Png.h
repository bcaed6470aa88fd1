#pragma once

#include <stb_image.h>

#include <cstddef>
#include <filesystem>

namespace apptest {

struct Rgb {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

// A PNG read back from disk, as a test reads what the window showed.
class Png {
public:
    explicit Png(const std::filesystem::path& file) {
        pixels_ = stbi_load(file.string().c_str(), &width_, &height_, &channels_, 3);
    }
    ~Png() { stbi_image_free(pixels_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool loaded() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const {
        const unsigned char* p = pixels_ + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                            static_cast<std::size_t>(x)) *
                                               3;
        return {p[0], p[1], p[2]};
    }
    // How many pixels of the rectangle pass the test.
    template <class F> int count(int x0, int y0, int x1, int y1, F&& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(at(x, y)) ? 1 : 0;
        return n;
    }

private:
    unsigned char* pixels_ = nullptr;
    int width_ = 0, height_ = 0, channels_ = 0;
};

} // namespace apptest
