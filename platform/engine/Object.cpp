/*
 * Tracks live objects in a slot table: the Object constructor takes a slot and the destructor
 * gives it back. Freed slots go on a stack and are reused last-freed first, while a generation
 * bumped on removal makes older handles to that slot stop matching. The table, free list and live
 * count are process-wide and change together.
 */
#include "platform/engine/Object.h"

namespace engine {
namespace {
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}
std::size_t& liveObjects() {
    static std::size_t count = 0;
    return count;
}
} // namespace

std::vector<ObjectRegistry::Slot>& ObjectRegistry::table() {
    // Slot 0 is never used, so a zeroed handle is always empty.
    static std::vector<Slot> slots(1, Slot{nullptr, 0});
    return slots;
}

ObjectRegistry::Handle ObjectRegistry::add(Object* object) {
    auto& slots = table();
    auto& free = freeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back(Slot{});
    }
    slots[index].object = object;
    ++liveObjects();
    return {index, slots[index].generation};
}

void ObjectRegistry::remove(Handle handle) {
    auto& slots = table();
    // Ignores empty and stale handles, so a second remove cannot free a slot twice or disturb its
    // new owner.
    if (handle.slot == 0 || handle.slot >= slots.size() || slots[handle.slot].generation != handle.generation)
        return;
    Slot& s = slots[handle.slot];
    s.object = nullptr;
    // Generation 0 marks an empty handle, so the counter skips it when it wraps.
    if (++s.generation == 0) s.generation = 1;
    freeSlots().push_back(handle.slot);
    --liveObjects();
}

std::size_t ObjectRegistry::liveCount() {
    return liveObjects();
}

Object::Object() : handle_(ObjectRegistry::add(this)) {}
Object::~Object() {
    ObjectRegistry::remove(handle_);
}

} // namespace engine
