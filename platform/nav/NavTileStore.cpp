/*
 * Keeps shared tile sets alive and looks their tiles up by content hash.
 */
#include "platform/nav/NavTileStore.h"

namespace nav {

void NavTileStore::add(std::shared_ptr<const NavMeshTiles> tiles) {
    if (!tiles) return;
    // On equal hashes the set added last wins; the pointers rely on sets_.
    for (const auto& tile : tiles->tiles)
        index_[tile.hash] = &tile;
    sets_.push_back(std::move(tiles));
}

const NavMeshTiles::Tile* NavTileStore::find(int x, int z, std::uint64_t hash) const {
    auto it = index_.find(hash);
    if (it == index_.end() || it->second->x != x || it->second->z != z) return nullptr;
    return it->second;
}

void NavTileStore::clear() {
    index_.clear();
    sets_.clear();
}

} // namespace nav
