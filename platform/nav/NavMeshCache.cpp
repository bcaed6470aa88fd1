/*
 * Keeps built tiles in one list ordered by last use: a hit or a store puts its entry at the front,
 * so trimming from the back drops the mesh unused for longest.
 */
#include "platform/nav/NavMeshCache.h"

namespace nav {

std::shared_ptr<const NavMeshTiles> NavMeshCache::find(std::uint64_t key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->key == key) {
            // Splicing relinks the node without copying the entry.
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().tiles;
        }
    return nullptr;
}

void NavMeshCache::store(std::uint64_t key, std::shared_ptr<const NavMeshTiles> tiles) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->key == key) {
            entries_.erase(it);
            break;
        }
    entries_.push_front({key, std::move(tiles)});
    while (entries_.size() > capacity_)
        entries_.pop_back();
}

} // namespace nav
