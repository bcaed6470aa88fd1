#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nav {

// A 64-bit hash of plain bytes (floats, ints), four at a time; the same input gives the same value on
// every run, which is what the cache and the baked files key on.
class NavHash {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            std::uint32_t word;
            std::memcpy(&word, p + i, 4);
            mix(word);
        }
        for (; i < size; ++i)
            mix(p[i]);
    }
    template <class T> void add(const T& value) { bytes(&value, sizeof value); }
    std::uint64_t value() const {
        std::uint64_t h = value_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

private:
    void mix(std::uint64_t word) {
        value_ ^= word;
        value_ *= 0x100000001b3ull;
        value_ ^= value_ >> 29;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

} // namespace nav
