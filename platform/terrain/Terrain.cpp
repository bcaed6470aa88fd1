/*
 * Builds a square grid of heights on first use and answers drawing, collision and point queries
 * from it. ensureBuilt fills the grid from a heightmap or noise, then applies the raised edge and
 * the shapes, and keeps the result until rebuild clears it. Heights are stored relative to the
 * object's y, and public queries add the position back where they promise world space. The grid
 * helpers gridPoint, gridNormal and groundColor do not build anything, so their callers run
 * ensureBuilt first. Chunk meshes, collider triangles and height queries split each cell along the
 * same diagonal; keep them in step.
 */
#include "platform/terrain/Terrain.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/MeshCollider.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

namespace terrain {

namespace {

// Eases 0 to 1 with flat ends, and the clamp lets callers pass values outside that range. For
// example 0.25 gives 0.0625 × 2.5 = 0.156.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Works in unsigned arithmetic so that overflow wraps and negative coordinates are well defined.
// Changing a constant changes the relief of every noise terrain, and the grain of all of them.
std::uint32_t hash(int x, int z, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float lattice(int x, int z, int seed) {
    return static_cast<float>(hash(x, z, seed) & 0xffffu) / 65535.0f;
}

// Value noise in [0, 1].
float valueNoise(float x, float z, int seed) {
    // Floor, not a plain cast, keeps cells continuous below zero: x = -0.25 falls in cell -1 at
    // fraction 0.75.
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float tx = smooth(x - fx), tz = smooth(z - fz);
    const float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
    const float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
    return (a + (b - a) * tx) * (1 - tz) + (c + (d - c) * tx) * tz;
}

// Layered noise centred on 0, within about [-0.5, 0.5].
float layeredNoise(float x, float z, float scale, int octaves, int seed) {
    // `scale` is the width of one noise cell in the first octave; each further octave has half the
    // strength and about twice the detail. The floor of 0.001 prevents a division by zero.
    float sum = 0, amplitude = 1, total = 0, frequency = 1.0f / std::max(scale, 0.001f);
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * (valueNoise(x * frequency, z * frequency, seed + o * 131) - 0.5f);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.03f;
    }
    // Dividing by the summed amplitudes keeps the range the same for any octave count: three
    // octaves sum to 1 + 0.5 + 0.25 = 1.75.
    return total > 0 ? sum / total : 0;
}

// Distance from p to the segment a–b in the XZ plane, and how far along it (0–1) the nearest point is.
float segmentDistance(float px, float pz, const engine::Vector3& a, const engine::Vector3& b, float& along) {
    const float ex = b.x - a.x, ez = b.z - a.z;
    const float lengthSquared = ex * ex + ez * ez;
    // A segment of no length gives 0, so a shape whose ends coincide acts as a disc around `from`.
    along =
        lengthSquared > 0 ? std::clamp(((px - a.x) * ex + (pz - a.z) * ez) / lengthSquared, 0.0f, 1.0f) : 0;
    const float cx = a.x + ex * along - px, cz = a.z + ez * along - pz;
    return std::sqrt(cx * cx + cz * cz);
}

engine::Color mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void Terrain::describe(engine::TypeBuilder<Terrain>& t) {
    t.field("size", &Terrain::size)
        .field("resolution", &Terrain::resolution)
        .field("heightScale", &Terrain::heightScale)
        .field("seed", &Terrain::seed)
        .field("noiseScale", &Terrain::noiseScale)
        .field("octaves", &Terrain::octaves)
        .field("edgeHeight", &Terrain::edgeHeight)
        .field("edgeWidth", &Terrain::edgeWidth)
        .field("heightmap", &Terrain::heightmap)
        .field("shapes", &Terrain::shapes)
        .field("lowColor", &Terrain::lowColor)
        .field("highColor", &Terrain::highColor)
        .field("rockColor", &Terrain::rockColor)
        .field("colorHeight", &Terrain::colorHeight)
        .field("rockSlope", &Terrain::rockSlope)
        .field("chunkQuads", &Terrain::chunkQuads)
        .field("collider", &Terrain::collider)
        .method("Rebuild", &Terrain::rebuild);
}

void Terrain::awake() {
    // Comes before `size` is read below, because building may replace an unusable size.
    ensureBuilt();
    if (!collider) return;
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    const engine::Vector3 position = transform().position();
    // The box reaches a whole size each way, twice what is needed; appendTriangles clamps it to
    // the grid, so the collider covers all of the terrain. The vertices come back in world space
    // and are made relative to the object afterwards.
    appendTriangles(position - size, position + size, vertices, indices);
    for (engine::Vector3& v : vertices)
        v -= position;
    auto* meshCollider = gameObject().getComponent<physics::MeshCollider>();
    if (!meshCollider) meshCollider = &gameObject().addComponent<physics::MeshCollider>();
    meshCollider->vertices = std::move(vertices);
    meshCollider->indices = std::move(indices);
}

Terrain* Terrain::find(const engine::GameObject* object) {
    // The nearest enabled terrain on the object or its ancestors wins, so an object parented to
    // one of several terrains gets its own. Otherwise the first active one in the scene is taken,
    // and null means there is none.
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* terrain = t->gameObject().getComponent<Terrain>(); terrain && terrain->enabled())
            return terrain;
    if (!engine::Engine::exists()) return nullptr;
    for (Terrain* terrain : engine::Engine::current().findObjectsOfType<Terrain>())
        if (terrain->isActiveAndEnabled()) return terrain;
    return nullptr;
}

// Counts points, not quads, along one side. It can differ from `resolution`, which building
// clamps.
int Terrain::gridSize() {
    ensureBuilt();
    return n_;
}

int Terrain::chunksPerSide() {
    const int quads = gridSize() - 1;
    const int per = std::max(chunkQuads, 1);
    // Rounds up so a partial chunk covers the remainder: 130 quads in chunks of 32 make 5 chunks,
    // the last one 2 quads wide.
    return (quads + per - 1) / per;
}

// An empty heights_ is what makes ensureBuilt compute again. Changes to the size, noise, edge or
// shapes have no effect on a built grid until this runs.
void Terrain::rebuild() {
    heights_.clear();
    ensureBuilt();
}

// Fills `out` with n × n heights relative to the object, black being 0 and white heightScale. On
// false `out` is untouched and the caller falls back to noise. It needs n of at least 2, since it
// divides by n - 1.
bool Terrain::loadHeightmap(std::vector<float>& out, int n) {
    const engine::Assets assets = engine::Engine::exists()
                                      ? engine::Engine::current().assets()
                                      : engine::Assets(engine::Assets::defaultContentDir());
    const std::string relative = "terrain/" + heightmap + ".png";
    auto path = assets.path(relative);
    int width = 0, height = 0, channels = 0;
    // The header first: a small file may claim a picture too large to decode.
    if (path && stbi_info(path->string().c_str(), &width, &height, &channels) &&
        (width > maximumHeightmapSide || height > maximumHeightmapSide)) {
        engine::Log::logError("Terrain on '" + gameObject().path() + "': heightmap " + relative + " is " +
                              std::to_string(width) + " × " + std::to_string(height) + " pixels, more than " +
                              std::to_string(maximumHeightmapSide) +
                              " on a side; the terrain uses noise instead");
        return false;
    }
    stbi_us* pixels = path ? stbi_load_16(path->string().c_str(), &width, &height, &channels, 1) : nullptr;
    if (!pixels) {
        engine::Log::logError("Terrain on '" + gameObject().path() + "': heightmap " + relative +
                              " cannot be read; the terrain uses noise instead");
        return false;
    }
    out.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    // Grid corners land exactly on picture corners. With 9 grid points over 5 pixels, i = 3 gives
    // u = 3 / 8 × 4 = 1.5, halfway between pixels 1 and 2.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Bilinear: the picture need not match the grid.
            const float u = static_cast<float>(i) / static_cast<float>(n - 1) * static_cast<float>(width - 1);
            const float v =
                static_cast<float>(j) / static_cast<float>(n - 1) * static_cast<float>(height - 1);
            const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
            // The last grid point falls on the last pixel, which has no right or lower neighbour;
            // the limit keeps the read inside the picture.
            const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
            const float tx = u - static_cast<float>(x0), ty = v - static_cast<float>(y0);
            auto at = [&](int x, int y) { return static_cast<float>(pixels[y * width + x]) / 65535.0f; };
            const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
            const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
            out[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] =
                (top + (bottom - top) * ty) * heightScale;
        }
    stbi_image_free(pixels);
    return true;
}

void Terrain::ensureBuilt() {
    // Refreshed on every call, before the early return, so a moved object is followed without
    // rebuilding its heights.
    origin_ = transform().position() - engine::Vector3(size.x, 0, size.z) * 0.5f;
    if (!heights_.empty()) return;
    const int n = std::clamp(resolution, 2, maximumResolution);
    if (n != resolution)
        engine::Log::logWarning("Terrain on '" + gameObject().path() + "': resolution " +
                                std::to_string(resolution) + " is out of range; " + std::to_string(n) +
                                " is used");
    if (!(size.x > 0) || !(size.z > 0)) size = {std::max(size.x, 1.0f), 0, std::max(size.z, 1.0f)};
    n_ = n;
    // n points have n - 1 gaps between them: a size of 100 with 101 points gives a spacing of 1.
    dx_ = size.x / static_cast<float>(n - 1);
    dz_ = size.z / static_cast<float>(n - 1);
    std::vector<float> heights;
    if (heightmap.empty() || !loadHeightmap(heights, n)) {
        heights.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        // Noise is sampled by distance from the terrain's corner, not by world position, so the
        // same seed gives the same relief wherever the object stands.
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                heights[static_cast<std::size_t>(j * n + i)] =
                    heightScale * layeredNoise(static_cast<float>(i) * dx_, static_cast<float>(j) * dz_,
                                               noiseScale, std::clamp(octaves, 1, 8), seed);
    }
    // Alpha 0 marks a point no shape has painted; groundColor then skips the paint.
    paint_.assign(heights.size(), engine::Color{0, 0, 0, 0});
    const engine::Vector3 position = transform().position();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(j * n + i);
            const float x = origin_.x + static_cast<float>(i) * dx_,
                        z = origin_.z + static_cast<float>(j) * dz_;
            float h = heights[k];
            if (edgeHeight != 0 && edgeWidth > 0) {
                // Distance to the nearest border. With edgeWidth 20, a point 5 inside gets
                // smooth(0.75), about 84% of edgeHeight, and one on the border gets all of it.
                const float edge =
                    std::min({x - origin_.x, origin_.x + size.x - x, z - origin_.z, origin_.z + size.z - z});
                h += edgeHeight * smooth(1 - edge / edgeWidth);
            }
            // Shapes apply in list order, each to the result of the ones before, so a Flatten
            // after a Raise cuts through the hill while the reverse order piles the hill on top.
            for (const TerrainShape& shape : shapes) {
                float along = 0;
                const float d = segmentDistance(x, z, shape.from, shape.to, along);
                // Full strength within half the width, then easing to nothing over `falloff`. With
                // width 4 and falloff 2, a point 3 away is halfway down the falloff and gets 0.5.
                const float strength =
                    d <= shape.width * 0.5f
                        ? 1.0f
                        : 1.0f - smooth((d - shape.width * 0.5f) / std::max(shape.falloff, 0.001f));
                if (strength <= 0) continue;
                if (shape.kind == TerrainShapeKind::Flatten) {
                    // Shape ends are in world space, so the object's height is subtracted to match
                    // the stored heights. Interpolating between the ends makes a ramp: from 0 to
                    // 10, the middle is levelled to 5.
                    const float target = shape.from.y + (shape.to.y - shape.from.y) * along - position.y;
                    h += (target - h) * strength;
                } else {
                    // A negative height digs a trench instead.
                    h += shape.height * strength;
                }
                if (shape.color.a > 0) {
                    // Squaring makes colour fade faster than the ground does: at strength 0.5 only
                    // a quarter of the paint is applied.
                    const float paint =
                        shape.color.a * (d <= shape.width * 0.5f ? 1.0f : strength * strength);
                    engine::Color& p = paint_[k];
                    p = mix(p, engine::Color{shape.color.r, shape.color.g, shape.color.b, 1}, paint);
                    p.a = std::max(p.a, paint);
                }
            }
            heights[k] = h;
        }
    // Stored only once complete, since a non-empty heights_ counts as built. version_ rises once
    // per build, so a holder of derived data can compare it.
    heights_ = std::move(heights);
    ++version_;
}

// Relative to the object's position, with the grid centred on it in x and z.
engine::Vector3 Terrain::gridPoint(int i, int j) const {
    return {static_cast<float>(i) * dx_ - size.x * 0.5f, local(i, j),
            static_cast<float>(j) * dz_ - size.z * 0.5f};
}

engine::Vector3 Terrain::gridNormal(int i, int j) const {
    // Uses the neighbours on both sides, or the point itself in place of a missing one at the
    // border; dividing by i1 - i0 (2 inside, 1 at the border) keeps the slope right in both cases.
    const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, n_ - 1);
    const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, n_ - 1);
    const float sx = (local(i1, j) - local(i0, j)) / (static_cast<float>(i1 - i0) * dx_);
    const float sz = (local(i, j1) - local(i, j0)) / (static_cast<float>(j1 - j0) * dz_);
    return glm::normalize(engine::Vector3(-sx, 1, -sz));
}

engine::Color Terrain::groundColor(int i, int j) const {
    const engine::Vector3 normal = gridNormal(i, j);
    const float slope = std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * 57.2957795f;
    const float h = local(i, j);
    // Uses height relative to the object: at or below 0 the ground is lowColor, from colorHeight
    // upwards highColor.
    engine::Color c = mix(lowColor, highColor, smooth(h / std::max(colorHeight, 0.001f)));
    // Rock faces show layers: bands by height, wavering a little along the wall.
    const float layer =
        0.5f + 0.5f * std::sin(h * 0.9f + 3.0f * valueNoise(static_cast<float>(i) * 0.05f,
                                                            static_cast<float>(j) * 0.05f, seed + 11));
    const float rockShade = 0.78f + 0.32f * layer;
    const engine::Color rock{rockColor.r * rockShade, rockColor.g * (0.84f + 0.2f * layer),
                             rockColor.b * (0.86f + 0.16f * layer), 1};
    // Rock begins at rockSlope degrees and is complete 12 degrees later: with rockSlope 30, a
    // slope of 36 is half rock.
    c = mix(c, rock, smooth((slope - rockSlope) / 12.0f));
    const engine::Color& p = paint_[static_cast<std::size_t>(j * n_ + i)];
    // Paint gives way by the same amount as rock comes in, so a painted path does not run up a
    // cliff face.
    if (p.a > 0) c = mix(c, engine::Color{p.r, p.g, p.b, 1}, p.a * (1 - smooth((slope - rockSlope) / 12.0f)));
    // A little grain and wide patches, so the flats do not look like plastic.
    const float grain =
        1.0f + 0.06f * (lattice(i, j, seed + 7) - 0.5f) +
        0.08f * (valueNoise(static_cast<float>(i) * 0.21f, static_cast<float>(j) * 0.21f, seed + 3) - 0.5f) +
        0.26f * (valueNoise(static_cast<float>(i) * 0.06f, static_cast<float>(j) * 0.06f, seed + 5) - 0.5f);
    // The three grain terms add up to at most 0.2 either way, so brightness varies between 0.8 and
    // 1.2. Channels are not clamped and may pass 1.
    return {c.r * grain, c.g * grain, c.b * grain, 1};
}

// Builds one chunk from every `step`-th grid point, with positions relative to the terrain object,
// not to the chunk. A chunk past the far edge gives an empty mesh; chunk numbers must not be
// negative.
mesh::MeshData Terrain::chunkMesh(int chunkX, int chunkZ, int step) {
    ensureBuilt();
    mesh::MeshData out;
    step = std::max(step, 1);
    const int per = std::max(chunkQuads, 1);
    const int i0 = chunkX * per, j0 = chunkZ * per;
    const int i1 = std::min(i0 + per, n_ - 1), j1 = std::min(j0 + per, n_ - 1);
    if (i0 >= i1 || j0 >= j1) return out;
    std::vector<int> columns, rows;
    for (int i = i0; i < i1; i += step)
        columns.push_back(i);
    // The end line is added whatever the step, so neighbouring chunks meet: 32 quads at step 5 use
    // 0, 5, … 30 and then 32.
    columns.push_back(i1);
    for (int j = j0; j < j1; j += step)
        rows.push_back(j);
    rows.push_back(j1);
    for (int j : rows)
        for (int i : columns) {
            out.positions.push_back(gridPoint(i, j));
            // Normals come from the full grid whatever the step, so chunks of different detail
            // shade alike at the points they share.
            out.normals.push_back(gridNormal(i, j));
            out.colors.push_back(groundColor(i, j));
        }
    const auto width = static_cast<std::uint32_t>(columns.size());
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r)
        for (std::uint32_t c = 0; c + 1 < width; ++c) {
            // Vertices lie row by row: with 5 columns, r = 1 and c = 2 give a = 7, b = 8, d = 12
            // and e = 13.
            const std::uint32_t a = r * width + c, b = a + 1, d = a + width, e = d + 1;
            // Split along (i, j)–(i+1, j+1), counter-clockwise seen from above.
            out.indices.insert(out.indices.end(), {a, e, b, a, d, e});
        }
    if (step > 1) {
        // A skirt hanging from the edges, both sides facing out: where a finer neighbour's edge
        // dips below this coarser one, the gap shows the skirt and not the sky.
        const float drop = static_cast<float>(step) * std::max(dx_, dz_);
        const auto height = static_cast<std::uint32_t>(rows.size());
        // Walks `count` vertices starting at `from`, `stride` apart, and hangs one quad from each
        // pair. The lowered copies keep the normal and colour of the edge, so the skirt blends
        // with the ground above it.
        auto edge = [&](std::uint32_t from, std::uint32_t stride, std::uint32_t count) {
            for (std::uint32_t k = 0; k + 1 < count; ++k) {
                const std::uint32_t a = from + k * stride, b = a + stride;
                const auto base = static_cast<std::uint32_t>(out.positions.size());
                for (std::uint32_t v : {a, b}) {
                    out.positions.push_back(out.positions[v] - engine::Vector3(0, drop, 0));
                    out.normals.push_back(out.normals[v]);
                    out.colors.push_back(out.colors[v]);
                }
                out.indices.insert(out.indices.end(),
                                   {a, b, base + 1, a, base + 1, base, a, base + 1, b, a, base, base + 1});
            }
        };
        edge(0, 1, width);                    // south
        // With 5 columns and 4 rows, north runs through 15 to 19 and east through 4, 9, 14 and 19.
        edge((height - 1) * width, 1, width); // north
        edge(0, width, height);               // west
        edge(width - 1, width, height);       // east
    }
    // Comes last so the bounds include the skirt.
    out.updateBounds();
    return out;
}

// Gives a world-space box from the full-detail heights, without the skirts of coarser meshes. A
// chunk wholly past the grid leaves min.y above max.y.
void Terrain::chunkBounds(int chunkX, int chunkZ, engine::Vector3& min, engine::Vector3& max) {
    ensureBuilt();
    const int per = std::max(chunkQuads, 1);
    const int i0 = chunkX * per, j0 = chunkZ * per;
    const int i1 = std::min(i0 + per, n_ - 1), j1 = std::min(j0 + per, n_ - 1);
    float low = 1e30f, high = -1e30f;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            low = std::min(low, local(i, j));
            high = std::max(high, local(i, j));
        }
    min = origin_ + engine::Vector3(static_cast<float>(i0) * dx_, low, static_cast<float>(j0) * dz_);
    max = origin_ + engine::Vector3(static_cast<float>(i1) * dx_, high, static_cast<float>(j1) * dz_);
}

// Appends, in world space, the cells that a world-space box touches in x and z; its y is ignored.
// A box beside the terrain clamps to a single grid line and adds nothing.
void Terrain::appendTriangles(const engine::Vector3& min, const engine::Vector3& max,
                              std::vector<engine::Vector3>& vertices, std::vector<int>& indices) {
    ensureBuilt();
    const int i0 = std::clamp(static_cast<int>(std::floor((min.x - origin_.x) / dx_)), 0, n_ - 1);
    const int j0 = std::clamp(static_cast<int>(std::floor((min.z - origin_.z) / dz_)), 0, n_ - 1);
    const int i1 = std::clamp(static_cast<int>(std::ceil((max.x - origin_.x) / dx_)), 0, n_ - 1);
    const int j1 = std::clamp(static_cast<int>(std::ceil((max.z - origin_.z) / dz_)), 0, n_ - 1);
    if (i0 >= i1 || j0 >= j1) return;
    // Indices start after the vertices already present, so several calls can fill the same lists.
    const int base = static_cast<int>(vertices.size());
    const engine::Vector3 position = transform().position();
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            vertices.push_back(gridPoint(i, j) + position);
    const int width = i1 - i0 + 1;
    for (int r = 0; r < j1 - j0; ++r)
        for (int c = 0; c < width - 1; ++c) {
            const int a = base + r * width + c, b = a + 1, d = a + width, e = d + 1;
            indices.insert(indices.end(), {a, e, b, a, d, e});
        }
}

// Finds the cell under a world point and the fractions across it. Points outside are moved to the
// nearest border, so queries there return the border's ground.
void Terrain::cellOf(float x, float z, int& i, int& j, float& fx, float& fz) {
    ensureBuilt();
    const float u = std::clamp((x - origin_.x) / dx_, 0.0f, static_cast<float>(n_ - 1));
    const float v = std::clamp((z - origin_.z) / dz_, 0.0f, static_cast<float>(n_ - 1));
    // Stopping at n_ - 2 keeps i + 1 valid on the far border: with 5 points, u = 4 gives cell 3 at
    // fraction 1.
    i = std::min(static_cast<int>(u), n_ - 2);
    j = std::min(static_cast<int>(v), n_ - 2);
    fx = u - static_cast<float>(i);
    fz = v - static_cast<float>(j);
}

float Terrain::heightAt(float x, float z) {
    int i = 0, j = 0;
    float fx = 0, fz = 0;
    cellOf(x, z, i, j, fx, fz);
    const float h00 = local(i, j), h10 = local(i + 1, j), h01 = local(i, j + 1), h11 = local(i + 1, j + 1);
    // Interpolates on the triangle under the point, not bilinearly, so the result lies on the
    // collider's surface. With h00 = 0, h10 = 1, h11 = 3, fx = 0.75 and fz = 0.25 it gives 0.75 +
    // 0.5 = 1.25. On the diagonal both formulas agree.
    const float h =
        fx >= fz ? h00 + fx * (h10 - h00) + fz * (h11 - h10) : h00 + fz * (h01 - h00) + fx * (h11 - h01);
    return h + transform().position().y;
}

// The normal is constant over a triangle and jumps at its edges, unlike the averaged gridNormal
// used for shading.
engine::Vector3 Terrain::normalAt(float x, float z) {
    int i = 0, j = 0;
    float fx = 0, fz = 0;
    cellOf(x, z, i, j, fx, fz);
    const float h00 = local(i, j), h10 = local(i + 1, j), h01 = local(i, j + 1), h11 = local(i + 1, j + 1);
    // The slopes of the triangle under the point.
    const float sx = fx >= fz ? (h10 - h00) / dx_ : (h11 - h01) / dx_;
    const float sz = fx >= fz ? (h11 - h10) / dz_ : (h01 - h00) / dz_;
    return glm::normalize(engine::Vector3(-sx, 1, -sz));
}

} // namespace terrain
