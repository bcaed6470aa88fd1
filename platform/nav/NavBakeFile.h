#pragma once

#include "platform/nav/NavMeshCache.h"

#include <filesystem>
#include <memory>
#include <string>

namespace nav {

// A scene's navigation mesh baked ahead, stored next to the scene file (scenes/NAME.nav).
//
// The file holds built tiles with their content hashes (see NavMeshTiles), so a load takes every
// tile whose geometry is unchanged and builds only the others: a stale bake is never wrong, only
// slower. Layout, little-endian: the 8 bytes "SDNAVBK1", a format version (u32), the grid (origin
// and tile size as 5 f32, maxTiles and maxPolys as i32), the tile count (u32), then per tile its
// cell (2 i32), hash (u64), size (u32) and Detour tile data; last, an FNV-1a checksum (u64) of
// everything before it.
struct NavBakeFile {
    static constexpr std::uint32_t version = 1;
    // Larger files are refused before they are read.
    static constexpr std::uintmax_t maxFileBytes = 256u << 20;

    // Writes `tiles` to `path` atomically (a temporary file renamed over it). False with the reason.
    static bool write(const std::filesystem::path& path, const NavMeshTiles& tiles, std::string& error);
    // Reads a bake; null with the reason (missing, unreadable, another version, damaged).
    static std::shared_ptr<NavMeshTiles> read(const std::filesystem::path& path, std::string& error);
    // The same, from bytes in memory (`name` is used in the reasons).
    static std::shared_ptr<NavMeshTiles> parse(const std::string& bytes, const std::string& name,
                                               std::string& error);
};

} // namespace nav
