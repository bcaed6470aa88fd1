#pragma once

#include "platform/nav/NavMeshCache.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace nav {

// Built tiles found by their content hash: the tiles of a baked file and of the mesh standing now,
// which a build takes instead of running Recast for tiles whose geometry is unchanged.
class NavTileStore {
public:
    // Files every tile of `tiles` by its hash; the store keeps the set alive.
    void add(std::shared_ptr<const NavMeshTiles> tiles);
    // The tile of grid cell (x, z) whose build read exactly what `hash` stands for, or null.
    const NavMeshTiles::Tile* find(int x, int z, std::uint64_t hash) const;
    void clear();
    std::size_t size() const { return index_.size(); }

private:
    std::vector<std::shared_ptr<const NavMeshTiles>> sets_;
    std::unordered_map<std::uint64_t, const NavMeshTiles::Tile*> index_;
};

} // namespace nav
