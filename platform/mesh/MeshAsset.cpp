/*
 * Turns a parsed JSON list of parts into one flat-shaded mesh. build() checks the outer object and
 * hands the parts in order to buildPart(), which reads a part's fields, generates one copy in a
 * local MeshData and appends placed copies of it to the shared output. Most generators emit
 * through a Shape, which settles the winding; raw triangles go straight into the MeshData. Field
 * readers and generators report bad data by throwing BadData through fail(), and build() turns
 * that into the error text and drops the partial mesh. The bounds are computed once, after the
 * last part.
 */
#include "platform/mesh/MeshAsset.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace mesh {

namespace {

using Json = nlohmann::json;
using engine::Color;
using engine::Vector3;

constexpr float pi = std::numbers::pi_v<float>;

// Thrown inside the builder only; build() turns it into the error text.
struct BadData {
    // Names only the field and the reason; build() puts the file, part index and kind in front.
    std::string message;
};

// Being noreturn matters to the readers below: after a missing key without a fallback, control
// must not reach part[key], which is undefined for an absent key on a const object.
[[noreturn]] void fail(const std::string& message) {
    throw BadData{message};
}

// The fallback serves only an absent key. A key that is present must hold a valid number, so an
// explicit null is refused even where a default exists.
float number(const Json& part, const char* key, std::optional<float> fallback = std::nullopt) {
    if (!part.contains(key)) {
        if (fallback) return *fallback;
        fail(std::string("missing \"") + key + "\"");
    }
    const Json& v = part[key];
    // Tested as a float, the type the geometry uses, so a JSON number beyond float's range such as
    // 1e39 is refused as well.
    if (!v.is_number() || !std::isfinite(v.get<float>()))
        fail(std::string("\"") + key + "\" must be a finite number");
    return v.get<float>();
}

// The fallback passes through the same test, so a default must be greater than 0 too.
float positive(const Json& part, const char* key, std::optional<float> fallback = std::nullopt) {
    const float v = number(part, key, fallback);
    if (v <= 0) fail(std::string("\"") + key + "\" must be greater than 0");
    return v;
}

// Both limits are inclusive. When they are equal the message gives one count, otherwise a range:
// color() passes 3 and 4 and gets "3–4 numbers".
std::vector<float> numbers(const Json& v, const std::string& what, std::size_t least, std::size_t most) {
    if (!v.is_array() || v.size() < least || v.size() > most)
        fail(what + " must be a list of " +
             (least == most ? std::to_string(least) : std::to_string(least) + "–" + std::to_string(most)) +
             " numbers");
    std::vector<float> out;
    for (const Json& n : v) {
        if (!n.is_number() || !std::isfinite(n.get<float>())) fail(what + " must hold finite numbers");
        out.push_back(n.get<float>());
    }
    return out;
}

Vector3 vector(const Json& part, const char* key, std::optional<Vector3> fallback = std::nullopt) {
    if (!part.contains(key)) {
        if (fallback) return *fallback;
        fail(std::string("missing \"") + key + "\"");
    }
    const auto v = numbers(part[key], std::string("\"") + key + "\"", 3, 3);
    return {v[0], v[1], v[2]};
}

// Strictly positive sides keep the half extents in box() and wedge() above zero, so their faces
// have an area and a centre to point away from.
Vector3 size(const Json& part) {
    const Vector3 s = vector(part, "size");
    if (s.x <= 0 || s.y <= 0 || s.z <= 0) fail("\"size\" must be greater than 0 on every axis");
    return s;
}

// Three numbers mean opaque: [1, 0, 0] becomes (1, 0, 0, 1).
Color color(const Json& v, const std::string& what) {
    const auto c = numbers(v, what, 3, 4);
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}

// Only JSON integers pass, so 8.0 is refused where 8 is accepted. Fewer than 3 sides would enclose
// nothing.
int segments(const Json& part) {
    if (!part.contains("segments")) return 8;
    const Json& v = part["segments"];
    if (!v.is_number_integer() || v.get<int>() < 3 || v.get<int>() > MeshAsset::maximumSegments)
        fail("\"segments\" must be a whole number from 3 to " + std::to_string(MeshAsset::maximumSegments));
    return v.get<int>();
}

// Checks the number of points and that each is a finite pair. What the pairs mean is left to the
// caller: lathe adds the rule on radii, extrude the rules on area and turn.
std::vector<std::array<float, 2>> profile(const Json& part, std::size_t least) {
    if (!part.contains("profile")) fail("missing \"profile\"");
    const Json& v = part["profile"];
    if (!v.is_array() || v.size() < least)
        fail("\"profile\" must list at least " + std::to_string(least) + " points");
    std::vector<std::array<float, 2>> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto p = numbers(v[i], "\"profile\"[" + std::to_string(i) + "]", 2, 2);
        out.push_back({p[0], p[1]});
    }
    return out;
}

// A part's triangles before it is placed. Shapes that are convex and built around their centre
// are oriented outwards by that centre, so the generators need not track winding by hand.
class Shape {
public:
    // Keeps a reference to the mesh, which must outlive the Shape, and gives every triangle the
    // same colour.
    explicit Shape(MeshData& out, Color color) : out_(out), color_(color) {}

    // Triangles without area are dropped by addFlatTriangle, and generators rely on that where
    // corners fall together, as at the tip of a cone.
    void triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
        out_.addFlatTriangle(a, b, c, color_);
    }
    // A triangle turned so that its normal points along `outward`.
    void facing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward) {
        // Swapping b and c reverses the normal. With a = (0,0,0), b = (1,0,0), c = (0,1,0) the
        // cross product is (0,0,1); for an outward of (0,0,-1) the dot product is -1, so a, c, b
        // is emitted. Only the sign counts, so `outward` need not have unit length.
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0)
            triangle(a, c, b);
        else
            triangle(a, b, c);
    }
    // Outwards from `centre`.
    void away(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& centre = Vector3(0)) {
        // The direction runs from `centre` to the triangle's centroid, which points outwards as
        // long as `centre` lies inside a convex shape.
        facing(a, b, c, (a + b + c) / 3.0f - centre);
    }
    // The corners must follow each other around the quad, in either turn, because it is split
    // along the diagonal a–c. Each half is oriented by itself.
    void quadAway(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                  const Vector3& centre = Vector3(0)) {
        away(a, b, c, centre);
        away(a, c, d, centre);
    }
    // For faces whose direction is known: both halves use the same `outward`, and no interior
    // point is needed.
    void quadFacing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                    const Vector3& outward) {
        facing(a, b, c, outward);
        facing(a, c, d, outward);
    }

private:
    MeshData& out_;
    Color color_;
};

// Without a bevel this makes 6 faces of 2 triangles, 12 in all. With one it makes 6 inset faces,
// 12 edge strips and 8 corner triangles: 12 + 24 + 8 = 44.
void box(Shape& s, const Vector3& size, float bevel) {
    const Vector3 h = size * 0.5f;
    // Capped below half the shortest side so that the inset faces keep a positive extent: a unit
    // cube with bevel 2 gets 0.49, which leaves half extents of 0.01. Zero or less takes the plain
    // box.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    if (bevel <= 0) {
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                // u and v are the two axes across the face. corner() takes signs along them, and
                // the calls below go around the face in order as quadAway needs.
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                auto corner = [&](float a, float b) {
                    Vector3 p;
                    p[axis] = sign * h[axis];
                    p[u] = a * h[u];
                    p[v] = b * h[v];
                    return p;
                };
                s.quadAway(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
            }
        return;
    }
    // Half extents of the inset faces: each face stays at h along its own axis and reaches only to
    // `in` along the other two.
    const Vector3 in = h - Vector3(bevel);
    // The six faces, inset by the bevel.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](float a, float b) {
                Vector3 p;
                p[axis] = sign * h[axis];
                p[u] = a * in[u];
                p[v] = b * in[v];
                return p;
            };
            s.quadAway(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
    // The twelve edge strips: between the faces of axes a and b, running along the third.
    for (int run = 0; run < 3; ++run) {
        const int a = (run + 1) % 3, b = (run + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) {
                // onA picks which face the point borders: true lies on the face of axis a, false
                // on the face of axis b. The strip therefore reuses the exact edge corners of both
                // faces and leaves no gap.
                auto point = [&](float along, bool onA) {
                    Vector3 p;
                    p[run] = along * in[run];
                    p[a] = sa * (onA ? h[a] : in[a]);
                    p[b] = sb * (onA ? in[b] : h[b]);
                    return p;
                };
                s.quadAway(point(-1, true), point(1, true), point(1, false), point(-1, false));
            }
    }
    // The eight corner triangles.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                s.away({sx * h.x, sy * in.y, sz * in.z}, {sx * in.x, sy * h.y, sz * in.z},
                       {sx * in.x, sy * in.y, sz * h.z});
}

// The caller has checked that ridge is from 0 to 1, which keeps the ridge above the base.
void wedge(Shape& s, const Vector3& size, float ridge) {
    const Vector3 h = size * 0.5f;
    // Maps the ridge fraction to z. For size.z = 2, a ridge of 0.25 gives -1 + 0.5 = -0.5, and 0.5
    // gives the middle, 0.
    const float rz = -h.z + ridge * size.z;
    // a to d go around the base; ra and rb are the ridge's ends above the left and right sides.
    const Vector3 a{-h.x, -h.y, -h.z}, b{h.x, -h.y, -h.z}, c{h.x, -h.y, h.z}, d{-h.x, -h.y, h.z};
    const Vector3 ra{-h.x, h.y, rz}, rb{h.x, h.y, rz};
    // The centre of the prism's cross-section lies inside it whatever the ridge.
    const Vector3 centre{0, -h.y + size.y / 3.0f, (-h.z + h.z + rz) / 3.0f};
    s.quadAway(a, b, c, d, centre);
    // Near either end of the range one slope stands upright, at -Z for ridge 0 and at +Z for ridge
    // 1, so its direction is given outright instead of being taken from the centre.
    if (ridge > 0.001f)
        s.quadAway(a, b, rb, ra, centre);
    else
        s.quadFacing(a, b, rb, ra, {0, 0, -1});
    if (ridge < 0.999f)
        s.quadAway(d, c, rb, ra, centre);
    else
        s.quadFacing(d, c, rb, ra, {0, 0, 1});
    s.facing(a, d, ra, {-1, 0, 0});
    s.facing(b, c, rb, {1, 0, 0});
}

// lathe() also asks for segment == count, which comes round to the start of the circle up to
// rounding. Angles run from +X towards +Z.
Vector3 ring(float radius, float y, int segment, int count) {
    const float angle = 2 * pi * static_cast<float>(segment) / static_cast<float>(count);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Rings of (radius, y) turned around Y; `close` caps the ends whose radius is not zero.
void lathe(Shape& s, const std::vector<std::array<float, 2>>& points, int count, bool close) {
    // Each pair of neighbouring profile points makes one band of `count` quads. Writing i + 1 <
    // size avoids the unsigned wrap that size() - 1 has on an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[i + 1];
        // Outward in the profile's plane: the profile's direction turned a quarter to the right
        // (bottom-up profiles face away from the axis).
        const float dr = q[0] - p[0], dy = q[1] - p[1];
        for (int k = 0; k < count; ++k) {
            const Vector3 a = ring(p[0], p[1], k, count), b = ring(p[0], p[1], k + 1, count);
            const Vector3 c = ring(q[0], q[1], k + 1, count), d = ring(q[0], q[1], k, count);
            // The middle angle of side k, where the flat quad's own normal points.
            const float mid = 2 * pi * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
            // A cone narrowing from radius 1 to 0 over height 2 has dr = -1 and dy = 2, so this
            // points 2 outwards and 1 up. A straight wall has dr = 0 and faces purely sideways.
            const Vector3 outward{dy * std::cos(mid), -dr, dy * std::sin(mid)};
            // At a point of radius 0 two of the corners coincide, so one of these triangles has no
            // area and is dropped, leaving a plain fan side.
            s.facing(a, b, c, outward);
            s.facing(a, c, d, outward);
        }
    }
    if (!close) return;
    // front() and back() need a point to exist; the callers pass at least two.
    const auto& bottom = points.front();
    const auto& top = points.back();
    for (int k = 0; k < count; ++k) {
        // Each cap is a fan around a point on the axis, and an end of radius 0 is already closed.
        // The first point's cap faces down and the last one's up, which is why profiles run from
        // the bottom up.
        if (bottom[0] > 0)
            s.facing({0, bottom[1], 0}, ring(bottom[0], bottom[1], k, count),
                     ring(bottom[0], bottom[1], k + 1, count), {0, -1, 0});
        if (top[0] > 0)
            s.facing({0, top[1], 0}, ring(top[0], top[1], k, count), ring(top[0], top[1], k + 1, count),
                     {0, 1, 0});
    }
}

// Twice the signed area of the triangle o, a, b, positive when it turns counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float cross2(const std::array<float, 2>& o, const std::array<float, 2>& a, const std::array<float, 2>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Needs a, b, c counter-clockwise. The comparisons are strict, so a point on an edge or a corner
// does not count as inside.
bool inside(const std::array<float, 2>& p, const std::array<float, 2>& a, const std::array<float, 2>& b,
            const std::array<float, 2>& c) {
    return cross2(a, b, p) > 0 && cross2(b, c, p) > 0 && cross2(c, a, p) > 0;
}

// Ear clipping of a simple counter-clockwise polygon; the triangles as index triples.
std::vector<std::array<std::size_t, 3>> triangulate(const std::vector<std::array<float, 2>>& polygon) {
    // Indices into `polygon` of the corners not yet clipped. Removing entries here leaves the
    // polygon alone, so the returned triples stay valid for the caller's points.
    std::vector<std::size_t> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<std::array<std::size_t, 3>> out;
    std::size_t guard = 0;
    // Each pass clips one corner or throws, so n points take n - 3 passes, below the guard's n *
    // n. The result has n - 2 triangles, 2 for a quad.
    while (left.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            // The size is added before 1 is taken away, so that i = 0 wraps to the last corner
            // without an unsigned underflow.
            const std::size_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                              c = left[(i + 1) % left.size()];
            // A corner that bends inwards or is straight cannot be an ear. This test also gives
            // inside() the counter-clockwise triangle it needs.
            if (cross2(polygon[a], polygon[b], polygon[c]) <= 0) continue;
            bool ear = true;
            for (std::size_t other : left)
                if (other != a && other != b && other != c &&
                    inside(polygon[other], polygon[a], polygon[b], polygon[c])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.push_back({a, b, c});
            // Clipping makes the two neighbours adjacent, which can turn them into ears, and it
            // shifts the later positions, so the scan starts afresh.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) fail("\"profile\" is not a simple counter-clockwise polygon");
    }
    if (left.size() == 3) out.push_back({left[0], left[1], left[2]});
    return out;
}

void extrude(Shape& s, const std::vector<std::array<float, 2>>& polygon, float depth) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& p = polygon[i];
        const auto& q = polygon[(i + 1) % polygon.size()];
        // Sums to twice the signed area: the unit square taken counter-clockwise gives 2,
        // clockwise -2.
        area += p[0] * q[1] - q[0] * p[1];
    }
    std::vector<std::array<float, 2>> points = polygon;
    // triangulate() and the side walls' outward direction below both depend on a counter-clockwise
    // order.
    if (area < 0) std::reverse(points.begin(), points.end()); // either turn is accepted
    // Catches points on one line, and also a crossed outline whose two lobes cancel out, before
    // the triangulation sees them.
    if (std::abs(area) < 1e-9f) fail("\"profile\" encloses no area");
    const float z = depth * 0.5f;
    for (const auto& t : triangulate(points)) {
        auto at = [&](std::size_t i, float zz) { return Vector3(points[i][0], points[i][1], zz); };
        // The same triple serves both caps; facing() turns it over for the back one.
        s.facing(at(t[0], z), at(t[1], z), at(t[2], z), {0, 0, 1});
        s.facing(at(t[0], -z), at(t[1], -z), at(t[2], -z), {0, 0, -1});
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[(i + 1) % points.size()];
        // The edge turned a quarter to the right, which is outwards on a counter-clockwise
        // outline: the bottom edge from (0,0) to (1,0) gives (0,-1,0).
        const Vector3 outward{q[1] - p[1], -(q[0] - p[0]), 0};
        s.quadFacing({p[0], p[1], z}, {p[0], p[1], -z}, {q[0], q[1], -z}, {q[0], q[1], z}, outward);
    }
}

// Unlike the other generators this keeps the winding as given, since nothing here tells which side
// is out. Vertices shared through the indices are split again for flat shading.
void triangles(MeshData& out, const Json& part, Color fallback) {
    if (!part.contains("vertices")) fail("missing \"vertices\"");
    if (!part.contains("indices")) fail("missing \"indices\"");
    const Json& vertices = part["vertices"];
    const Json& indices = part["indices"];
    if (!vertices.is_array() || vertices.empty()) fail("\"vertices\" must be a list of [x, y, z]");
    if (!indices.is_array() || indices.empty() || indices.size() % 3 != 0)
        fail("\"indices\" must list three indices per triangle (it has " +
             std::to_string(indices.is_array() ? indices.size() : 0) + ")");
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto v = numbers(vertices[i], "\"vertices\"[" + std::to_string(i) + "]", 3, 3);
        points.emplace_back(v[0], v[1], v[2]);
    }
    // Every vertex starts with the part's colour; a "colors" list must cover all of them, so it
    // replaces them all.
    std::vector<Color> colors(points.size(), fallback);
    if (part.contains("colors")) {
        const Json& c = part["colors"];
        if (!c.is_array() || c.size() != points.size())
            fail("\"colors\" must hold one colour per vertex (" + std::to_string(points.size()) + ")");
        for (std::size_t i = 0; i < c.size(); ++i)
            colors[i] = color(c[i], "\"colors\"[" + std::to_string(i) + "]");
    }
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array<std::size_t, 3> t{};
        for (std::size_t k = 0; k < 3; ++k) {
            const Json& index = indices[i + k];
            // Compared as signed numbers, so a negative index is refused before the conversion to
            // std::size_t could turn it into a huge one.
            if (!index.is_number_integer() || index.get<long long>() < 0 ||
                index.get<long long>() >= static_cast<long long>(points.size()))
                fail("\"indices\"[" + std::to_string(i + k) + "] = " + index.dump() + " is outside the " +
                     std::to_string(points.size()) + " vertices");
            t[k] = index.get<std::size_t>();
        }
        // addFlatTriangle takes one colour for all three corners and adds nothing for a triangle
        // without area. The size test skips the recolouring in that case, where before + k would
        // lie past the end.
        const std::size_t before = out.positions.size();
        out.addFlatTriangle(points[t[0]], points[t[1]], points[t[2]], colors[t[0]]);
        if (out.positions.size() > before)
            for (std::size_t k = 0; k < 3; ++k)
                out.colors[before + k] = colors[t[k]];
    }
}

// A repeatable brightness change in [-1, 1] per part and copy.
float jitter(std::size_t part, int copy) {
    // Unsigned arithmetic wraps by definition, so the same part and copy give the same value on
    // every run. The remainder 0–2000 maps to -1–1: part 0, copy 0 hashes to 0 and gives -1, so a
    // plank's default jitter of 0.08 scales its colour by 0.92.
    std::uint32_t x =
        static_cast<std::uint32_t>(part) * 2654435761u ^ static_cast<std::uint32_t>(copy) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x % 2001u) / 1000.0f - 1.0f;
}

// `index` only seeds the jitter, so moving a part within the list changes the tint of its copies.
// When this throws, `out` may already hold some copies.
void buildPart(MeshData& out, const Json& part, std::size_t index) {
    if (!part.is_object()) fail("a part must be an object");
    if (!part.contains("kind") || !part["kind"].is_string()) fail("missing \"kind\"");
    const std::string kind = part["kind"].get<std::string>();
    static const std::vector<std::string> kinds = {"box",   "plank",   "wedge",    "cylinder",
                                                   "lathe", "extrude", "triangles"};
    // Refusing unknown kinds here is what lets the last branch further down stand for "triangles"
    // alone.
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        fail("unknown kind \"" + kind + "\" (box, plank, wedge, cylinder, lathe, extrude, triangles)");
    const Color base = part.contains("color") ? color(part["color"], "\"color\"") : Color::white();
    const Vector3 position = vector(part, "position", Vector3(0));
    const Vector3 rotation = vector(part, "rotation", Vector3(0));
    int count = 1;
    Vector3 offset(0);
    if (part.contains("repeat")) {
        const Json& r = part["repeat"];
        if (!r.is_object() || !r.contains("count") || !r["count"].is_number_integer() ||
            r["count"].get<int>() < 1 || r["count"].get<int>() > MeshAsset::maximumRepeat)
            fail("\"repeat\" needs a \"count\" from 1 to " + std::to_string(MeshAsset::maximumRepeat));
        count = r["count"].get<int>();
        // Required with every "repeat", even for a count of 1.
        offset = vector(r, "offset");
    }
    // An explicit 0 gives planks one even colour.
    const float colorJitter = number(part, "colorJitter", kind == "plank" ? 0.08f : 0.0f);

    MeshData local;
    const auto variant = [&](int copy) {
        // Scales the three colour channels alike and leaves alpha as authored.
        const float k = 1.0f + colorJitter * jitter(index, copy);
        return Color{base.r * k, base.g * k, base.b * k, base.a};
    };
    // One copy is built, the others are moved (and recoloured) copies of it.
    Shape shape(local, base);
    if (kind == "box" || kind == "plank") {
        const Vector3 s = size(part);
        // A plank's default bevel is 12% of its shortest side: for a size of [2, 0.1, 0.3] that is
        // 0.012.
        box(shape, s, number(part, "bevel", kind == "plank" ? 0.12f * std::min({s.x, s.y, s.z}) : 0.0f));
    } else if (kind == "wedge") {
        const float ridge = number(part, "ridge", 0.5f);
        if (ridge < 0 || ridge > 1) fail("\"ridge\" must be from 0 to 1");
        wedge(shape, size(part), ridge);
    } else if (kind == "cylinder") {
        const float radius = positive(part, "radius");
        // Defaults to the lower radius, a straight cylinder; 0 gives a cone, whose missing top
        // lathe() handles.
        const float top = number(part, "radiusTop", radius);
        if (top < 0) fail("\"radiusTop\" must not be negative");
        const float height = positive(part, "height");
        lathe(shape, {{radius, -height / 2}, {top, height / 2}}, segments(part), true);
    } else if (kind == "lathe") {
        auto points = profile(part, 2);
        for (const auto& p : points)
            if (p[0] < 0) fail("\"profile\" radii must not be negative");
        // The ends are closed unless "caps" is false.
        lathe(shape, points, segments(part), part.value("caps", true));
    } else if (kind == "extrude") {
        extrude(shape, profile(part, 3), positive(part, "depth"));
    } else {
        triangles(local, part, base);
    }

    // Matrices apply from right to left, so the part turns around its own origin first and is then
    // moved to its position.
    const engine::Matrix4 place =
        glm::translate(engine::Matrix4(1), position) * glm::mat4_cast(engine::math::euler(rotation));
    for (int copy = 0; copy < count; ++copy) {
        const std::size_t first = out.positions.size();
        // The step multiplies from the left, so it follows the mesh's axes and is not turned by
        // the part's rotation. With an offset of [0, 0, 2], copy 3 lies 6 along Z from copy 0.
        out.append(local, glm::translate(engine::Matrix4(1), offset * static_cast<float>(copy)) * place);
        // Raw triangles are left out because one colour per copy would overwrite their colours per
        // vertex.
        if (colorJitter != 0 && kind != "triangles") {
            const Color c = variant(copy);
            for (std::size_t i = first; i < out.colors.size(); ++i)
                out.colors[i] = c;
        }
        // Counts all parts so far, and does so after each copy, so a long repeat stops at the
        // first copy that passes the limit.
        if (out.triangleCount() > MeshAsset::maximumTriangles)
            fail("more than " + std::to_string(MeshAsset::maximumTriangles) + " triangles");
    }
}

} // namespace

// `error` is written only on failure.
std::optional<MeshData> MeshAsset::build(const Json& data, const std::string& file, std::string& error) {
    // The order of the tests matters: each one makes sure that the next may look at the value.
    if (!data.is_object() || !data.contains("format") || !data["format"].is_number_integer() ||
        data["format"].get<int>() != formatVersion) {
        error = file + ": a mesh asset is an object with \"format\": " + std::to_string(formatVersion) +
                " and \"parts\"";
        return std::nullopt;
    }
    for (auto& [key, value] : data.items())
        if (key != "format" && key != "parts") {
            error = file + ": unknown key \"" + key + "\"";
            return std::nullopt;
        }
    if (!data.contains("parts") || !data["parts"].is_array() || data["parts"].empty()) {
        error = file + ": \"parts\" must be a list of at least one part";
        return std::nullopt;
    }
    MeshData out;
    const Json& parts = data["parts"];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            buildPart(out, parts[i], i);
        } catch (const BadData& bad) {
            // The failure may be about the kind itself, or the part may be no object at all, so
            // the kind is checked again before it is quoted.
            const std::string kind =
                parts[i].is_object() && parts[i].contains("kind") && parts[i]["kind"].is_string()
                    ? " (" + parts[i]["kind"].get<std::string>() + ")"
                    : "";
            error = file + ": parts[" + std::to_string(i) + "]" + kind + ": " + bad.message;
            return std::nullopt;
        }
    }
    // Possible without any earlier error, since triangles without area are dropped silently.
    if (out.indices.empty()) {
        error = file + ": the parts make no triangles";
        return std::nullopt;
    }
    // Adding and appending leave the bounds alone, so they must be computed before the mesh is
    // handed out.
    out.updateBounds();
    return out;
}

} // namespace mesh
