#pragma once

#include <cstddef>

namespace engine {

// Where components live: blocks of same-sized slots, one set of blocks per component class, so
// components of one class made one after another sit next to each other in memory and the
// per-frame walks (which go class by class) stay in the cache. Main thread only, as every
// component operation is. Sanitizer builds use the plain heap, so that a component used after it
// was freed is still caught.
class ComponentArena {
public:
    // `pool` names the class being made (any stable address, e.g. its TypeInfo); null shares one
    // pool per size.
    static void* allocate(std::size_t size, const void* pool);
    static void release(void* pointer, std::size_t size) noexcept;
    static constexpr std::size_t largestSlot = 1024;

    // While one lives, components made on this thread come from that class's pool.
    class PoolScope {
    public:
        explicit PoolScope(const void* pool);
        ~PoolScope();
        PoolScope(const PoolScope&) = delete;
        PoolScope& operator=(const PoolScope&) = delete;

    private:
        const void* previous_;
    };
    static const void* currentPool();
};

} // namespace engine
