/*
 * Stores baked navigation tiles in one binary file and checks them on the way back. The file holds
 * the magic, the version, the grid, a tile count, the tiles and a checksum over all that precedes
 * it. write() assembles this in memory and replaces the target through a temporary file. read()
 * loads a file for parse(), which goes from the checksum to the version, the grid and each tile's
 * Detour header. Values are raw copies of memory, so write() and parse() must keep the same field
 * order and widths.
 */
#include "platform/nav/NavBakeFile.h"

#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace nav {

namespace {

// Eight characters without a terminating zero, so it is compared with memcmp over its size.
constexpr char magic[8] = {'S', 'D', 'N', 'A', 'V', 'B', 'K', '1'};
// A single tile's data is never near this; anything larger is damage.
constexpr std::uint32_t maxTileBytes = 32u << 20;

// Both constants are part of the format: changing either makes existing files fail the check in
// parse().
std::uint64_t checksum(const char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits.
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Detour lays a tile out after its header as verts, polys, links, detail meshes, detail verts,
// detail triangles, bounding-volume nodes and off-mesh connections, and trusts the header's counts:
// they must fit in the tile's bytes, and every polygon's corners must be vertices of the tile.
bool fitsItsHeader(const dtMeshHeader& h, const std::vector<unsigned char>& data) {
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // A negative count would become enormous when cast to std::size_t, and the cap keeps the sizes
    // below small enough to add up.
    for (int count : counts)
        if (count < 0 || count > (1 << 24)) return false;
    auto bytes = [](std::size_t each, int count) {
        // Each section is padded to a multiple of 4 bytes: 13 becomes 16, while 12 stays 12.
        return (each * static_cast<std::size_t>(count) + 3) & ~std::size_t{3};
    };
    const std::size_t headerBytes = bytes(sizeof(dtMeshHeader), 1);
    const std::size_t vertBytes = bytes(sizeof(float) * 3, h.vertCount);
    const std::size_t need =
        headerBytes + vertBytes + bytes(sizeof(dtPoly), h.polyCount) + bytes(sizeof(dtLink), h.maxLinkCount) +
        bytes(sizeof(dtPolyDetail), h.detailMeshCount) + bytes(sizeof(float) * 3, h.detailVertCount) +
        bytes(4, h.detailTriCount) + bytes(sizeof(dtBVNode), h.bvNodeCount) +
        bytes(sizeof(dtOffMeshConnection), h.offMeshConCount);
    // Must come before the loop, which reads polygons at offsets that only this test shows to be
    // within the data.
    if (need > data.size() || h.offMeshBase < 0 || h.offMeshBase > h.polyCount) return false;
    for (int i = 0; i < h.polyCount; ++i) {
        // Copied out because a byte vector's contents need not be aligned for a dtPoly.
        dtPoly poly;
        std::memcpy(&poly,
                    data.data() + headerBytes + vertBytes + sizeof(dtPoly) * static_cast<std::size_t>(i),
                    sizeof poly);
        // Keeps the loop below within the polygon's fixed array of corners.
        if (poly.vertCount > DT_VERTS_PER_POLYGON) return false;
        for (int k = 0; k < poly.vertCount; ++k)
            if (poly.verts[k] >= h.vertCount) return false;
    }
    return true;
}

// Writes the value's bytes as they lie in memory, so its type decides the width in the file.
// Callers cast to fixed-width integers for that reason.
template <class T> void put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A cursor over bytes it does not own; the string must outlive it. `end` lets parse() leave the
// trailing checksum out of reach.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    template <class T> bool get(T& value) {
        // Comparing with what is left, instead of adding to at_, cannot overflow. On failure
        // neither the value nor the cursor changes.
        if (end_ - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool take(std::vector<unsigned char>& out, std::size_t size) {
        if (end_ - at_ < size) return false;
        out.assign(bytes_.data() + at_, bytes_.data() + at_ + size);
        at_ += size;
        return true;
    }
    bool atEnd() const { return at_ == end_; }

private:
    const std::string& bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
};

// Closes the descriptor even when the sync failed, and reports success only if both worked.
bool syncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

bool NavBakeFile::write(const std::filesystem::path& path, const NavMeshTiles& tiles, std::string& error) {
    std::string out;
    out.append(magic, sizeof magic);
    put(out, version);
    for (float v : tiles.origin)
        put(out, v);
    put(out, tiles.tileWidth);
    put(out, tiles.tileHeight);
    put(out, static_cast<std::int32_t>(tiles.maxTiles));
    put(out, static_cast<std::int32_t>(tiles.maxPolys));
    put(out, static_cast<std::uint32_t>(tiles.tiles.size()));
    for (const auto& tile : tiles.tiles) {
        put(out, static_cast<std::int32_t>(tile.x));
        put(out, static_cast<std::int32_t>(tile.z));
        put(out, tile.hash);
        put(out, static_cast<std::uint32_t>(tile.data.size()));
        out.append(reinterpret_cast<const char*>(tile.data.data()), tile.data.size());
    }
    // The argument is evaluated before put() appends, so the checksum covers everything but
    // itself.
    put(out, checksum(out.data(), out.size()));

    // Beside the target, so that the rename stays within one folder.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < out.size()) {
        // A write may take only part of the data, so the loop goes on from `written`; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, out.data() + written, out.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is built first because close and remove may change errno.
            error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
            ::close(fd);
            std::filesystem::remove(temporary);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data is synced before the rename, so the final name is not given to contents that have
    // yet to reach the disk.
    if (!syncAndClose(fd)) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        std::filesystem::remove(temporary);
        return false;
    }
    std::error_code ec;
    // Replaces an existing bake in one step; until then the old file stays whole.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot move " + temporary.string() + " over " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::shared_ptr<NavMeshTiles> NavBakeFile::read(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return nullptr;
    }
    // Checked before a buffer of that size is allocated.
    if (size > maxFileBytes) {
        error = path.string() + ": " + std::to_string(size) + " bytes is more than a bake may hold";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = path.string() + ": cannot be read";
        return nullptr;
    }
    return parse(bytes, path.string(), error);
}

std::shared_ptr<NavMeshTiles> NavBakeFile::parse(const std::string& bytes, const std::string& name,
                                                 std::string& error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<NavMeshTiles> {
        error = name + ": " + why;
        return nullptr;
    };
    // The length test comes first: it covers the memcmp and keeps the subtraction below from
    // wrapping.
    if (bytes.size() < sizeof magic + sizeof(std::uint64_t) ||
        std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return fail("not a navigation bake");
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    if (stored != checksum(bytes.data(), body)) return fail("damaged (checksum does not match)");

    Reader r(bytes, body);
    char skip[sizeof magic];
    // Steps over the magic, whose presence is already established.
    r.get(skip);
    std::uint32_t fileVersion = 0;
    if (!r.get(fileVersion)) return fail("truncated");
    if (fileVersion != version)
        return fail("format version " + std::to_string(fileVersion) + ", this build reads " +
                    std::to_string(version));
    auto tiles = std::make_shared<NavMeshTiles>();
    std::int32_t maxTiles = 0, maxPolys = 0;
    std::uint32_t count = 0;
    if (!r.get(tiles->origin) || !r.get(tiles->tileWidth) || !r.get(tiles->tileHeight) || !r.get(maxTiles) ||
        !r.get(maxPolys) || !r.get(count))
        return fail("truncated");
    // Written as !(x > 0) so that NaN is refused too. Holding count to maxTiles, itself at most
    // 16384, bounds the resize below.
    if (maxTiles < 1 || maxTiles > (1 << 14) || maxPolys < 1 || maxPolys > (1 << 16) ||
        static_cast<std::int64_t>(count) > maxTiles || !(tiles->tileWidth > 0) || !(tiles->tileHeight > 0))
        return fail("the grid is out of range");
    tiles->maxTiles = maxTiles;
    tiles->maxPolys = maxPolys;
    tiles->tiles.resize(count);
    for (auto& tile : tiles->tiles) {
        std::int32_t x = 0, z = 0;
        std::uint32_t size = 0;
        if (!r.get(x) || !r.get(z) || !r.get(tile.hash) || !r.get(size)) return fail("truncated");
        if (x < 0 || z < 0 || x >= maxTiles || z >= maxTiles || size > maxTileBytes)
            return fail("a tile is out of range");
        tile.x = x;
        tile.z = z;
        if (!r.take(tile.data, size)) return fail("truncated");
        // A tile without data is valid and keeps its cell and hash.
        if (size == 0) continue;
        // Detour checks the header's magic and version itself; the cell must be the one filed.
        dtMeshHeader header;
        if (size < sizeof header) return fail("a tile is too short");
        std::memcpy(&header, tile.data.data(), sizeof header);
        // Detour calls the second grid coordinate y; here it is z.
        if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.x != x ||
            header.y != z)
            return fail("a tile's header does not match its place");
        if (!fitsItsHeader(header, tile.data)) return fail("a tile's header claims more than the tile holds");
    }
    // Leftover bytes mean that the tile count and the contents disagree.
    if (!r.atEnd()) return fail("unexpected bytes after the last tile");
    return tiles;
}

} // namespace nav
