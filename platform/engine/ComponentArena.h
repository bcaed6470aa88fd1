#pragma once

#include <cstddef>

namespace engine {

// Where components live: blocks of same-sized slots, so components of one class made one after
// another sit next to each other in memory and the per-frame walks stay in the cache. Main thread
// only, as every component operation is. Sanitizer builds use the plain heap, so that a component
// used after it was freed is still caught.
class ComponentArena {
public:
    static void* allocate(std::size_t size);
    static void release(void* pointer, std::size_t size) noexcept;
    static constexpr std::size_t largestSlot = 1024;
};

} // namespace engine
