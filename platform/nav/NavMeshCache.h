#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace nav {

// The built tiles of one navigation mesh, ready to be handed to Detour again.
//
// Each tile carries its grid cell and a hash of everything its build read (the settings, the grid
// and the geometry overlapping it), so a later build of changed geometry can take the tiles whose
// hash is unchanged instead of running Recast again. A tile whose geometry has no walkable ground
// is kept with empty data, so that it is not built again either.
struct NavMeshTiles {
    struct Tile {
        int x = 0;
        int z = 0;
        std::uint64_t hash = 0;
        std::vector<unsigned char> data;
    };
    float origin[3] = {0, 0, 0};
    float tileWidth = 0;
    float tileHeight = 0;
    int maxTiles = 0;
    int maxPolys = 0;
    std::vector<Tile> tiles;
};

// Built meshes kept in memory by a hash of their geometry and settings, so reloading a scene (or
// switching an obstacle off and on again) does not run Recast again. Holds the most recent few.
class NavMeshCache {
public:
    explicit NavMeshCache(std::size_t capacity = 4) : capacity_(capacity) {}

    std::shared_ptr<const NavMeshTiles> find(std::uint64_t key);
    void store(std::uint64_t key, std::shared_ptr<const NavMeshTiles> tiles);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t key;
        std::shared_ptr<const NavMeshTiles> tiles;
    };
    std::size_t capacity_;
    std::list<Entry> entries_; // most recently used first
};

} // namespace nav
