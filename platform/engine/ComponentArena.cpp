/*
 * Hands out component memory from 64 KiB blocks cut into equal slots, with one pool per class key
 * and rounded size. Allocation pops a slot from the pool's free list and adds a block when the
 * list is empty; release finds the pool through the block's header and pushes the slot back.
 * Blocks are kept for reuse. The class key comes from the innermost living PoolScope on the
 * thread. Builds with the address sanitizer bypass all this and use the plain heap.
 */
#include "platform/engine/ComponentArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SUNDOWN_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUNDOWN_PLAIN_HEAP 1
#endif
#endif

namespace engine {

namespace {
thread_local const void* scopePool = nullptr;
}

// Remembering the outer pool lets scopes nest; they must end in reverse order of creation.
ComponentArena::PoolScope::PoolScope(const void* pool) : previous_(scopePool) {
    scopePool = pool;
}
ComponentArena::PoolScope::~PoolScope() {
    scopePool = previous_;
}
const void* ComponentArena::currentPool() {
    return scopePool;
}

#ifndef SUNDOWN_PLAIN_HEAP
namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t blockBytes = 64 * 1024;

// Overlaid on the first bytes of an unused slot, so the free list needs no memory of its own.
struct FreeSlot {
    FreeSlot* next;
};

struct Pool {
    FreeSlot* free = nullptr;
    std::size_t slotBytes = 0;
};

// Every block starts with this header, so a slot finds its pool from its own address.
struct BlockHeader {
    Pool* pool;
};
// A multiple of the granule, so the slots after the header stay 16-byte aligned.
constexpr std::size_t headerBytes = 64;

struct Pools {
    std::unordered_map<std::uint64_t, Pool*> byKey;
};

Pools& pools() {
    // Never destroyed: components of static objects may be freed after it would be.
    static auto* table = new Pools();
    return *table;
}

std::size_t roundUp(std::size_t size) {
    // A size of 40 becomes (40 + 15) / 16 * 16 = 48, so sizes 33 to 48 share a slot size.
    return (size + granule - 1) / granule * granule;
}

Pool& poolFor(std::size_t slotBytes, const void* key) {
    // The slot size, at most 1024, goes into the top 16 bits so one class key gives different
    // entries for different sizes.
    auto hash = reinterpret_cast<std::uint64_t>(key) ^ (static_cast<std::uint64_t>(slotBytes) << 48);
    auto& map = pools().byKey;
    auto it = map.find(hash);
    if (it != map.end() && it->second->slotBytes == slotBytes) return *it->second;
    auto* pool = new Pool();
    pool->slotBytes = slotBytes;
    map[hash] = pool;
    return *pool;
}

void refill(Pool& pool) {
    // Aligning the block to its own size is what lets release reach the header by masking a slot's
    // address.
    void* memory = std::aligned_alloc(blockBytes, blockBytes);
    if (!memory) throw std::bad_alloc();
    auto* header = static_cast<BlockHeader*>(memory);
    header->pool = &pool;
    auto* base = static_cast<std::byte*>(memory) + headerBytes;
    // For 48-byte slots this is (65536 - 64) / 48 = 1364.
    const std::size_t count = (blockBytes - headerBytes) / pool.slotBytes;
    // Linked so that the lowest address is handed out first.
    for (std::size_t i = count; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(base + i * pool.slotBytes);
        slot->next = pool.free;
        pool.free = slot;
    }
}

} // namespace
#endif

void* ComponentArena::allocate(std::size_t size, const void* key) {
#ifdef SUNDOWN_PLAIN_HEAP
    (void)key;
    return ::operator new(size);
#else
    // release makes the same test on the size, so it must be given the size used here; otherwise
    // it would look for a block header that isn't there.
    if (size == 0 || size > largestSlot) return ::operator new(size);
    Pool& pool = poolFor(roundUp(size), key);
    if (!pool.free) refill(pool);
    FreeSlot* slot = pool.free;
    pool.free = slot->next;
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
    // Clears the low 16 bits: a slot at 0x12340 lies in the block at 0x10000.
    auto block = reinterpret_cast<std::uintptr_t>(pointer) & ~(static_cast<std::uintptr_t>(blockBytes) - 1);
    Pool* pool = reinterpret_cast<BlockHeader*>(block)->pool;
    auto* slot = static_cast<FreeSlot*>(pointer);
    slot->next = pool->free;
    pool->free = slot;
#endif
}

} // namespace engine
