#include "platform/engine/ComponentArena.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SUNDOWN_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUNDOWN_PLAIN_HEAP 1
#endif
#endif

namespace engine {

#ifndef SUNDOWN_PLAIN_HEAP
namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t classes = ComponentArena::largestSlot / granule;
constexpr std::size_t blockBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

std::array<SizeClass, classes>& sizeClasses() {
    // Never destroyed: components of static objects may be freed after it would be.
    static auto* table = new std::array<SizeClass, classes>();
    return *table;
}

std::size_t classOf(std::size_t size) {
    return (size + granule - 1) / granule - 1;
}

void refill(SizeClass& c, std::size_t slotBytes) {
    auto block = std::make_unique<std::byte[]>(blockBytes);
    std::byte* base = block.get();
    const std::size_t count = blockBytes / slotBytes;
    // Linked so that the lowest address is handed out first.
    for (std::size_t i = count; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(base + i * slotBytes);
        slot->next = c.free;
        c.free = slot;
    }
    c.blocks.push_back(std::move(block));
}

} // namespace
#endif

void* ComponentArena::allocate(std::size_t size) {
#ifdef SUNDOWN_PLAIN_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > largestSlot) return ::operator new(size);
    std::size_t index = classOf(size);
    SizeClass& c = sizeClasses()[index];
    if (!c.free) refill(c, (index + 1) * granule);
    FreeSlot* slot = c.free;
    c.free = slot->next;
    return slot;
#endif
}

void ComponentArena::release(void* pointer, std::size_t size) noexcept {
    if (!pointer) return;
#ifdef SUNDOWN_PLAIN_HEAP
    ::operator delete(pointer);
    (void)size;
#else
    if (size == 0 || size > largestSlot) {
        ::operator delete(pointer);
        return;
    }
    SizeClass& c = sizeClasses()[classOf(size)];
    auto* slot = static_cast<FreeSlot*>(pointer);
    slot->next = c.free;
    c.free = slot;
#endif
}

} // namespace engine
