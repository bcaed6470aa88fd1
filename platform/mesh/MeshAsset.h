#pragma once

#include "platform/mesh/MeshData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mesh {

// Generated meshes described in JSON (content/meshes/<Name>.json):
//
//   { "format": 1, "parts": [ { "kind": "box", "size": [2, 1, 1], "bevel": 0.05, "color": [r, g, b] },
//                             … ] }
//
// Every part may carry "color" ([r, g, b] or [r, g, b, a], sRGB, default white), "position" and
// "rotation" (Euler degrees) placing it in the mesh, "repeat": { "count": n, "offset": [x, y, z] }
// for rows of copies (each copy one offset further) and "colorJitter" (0–1, a repeatable brightness
// change per copy, for planks). The kinds:
//   box       "size" [x, y, z], optional "bevel" (cut off every edge by that much)
//   plank     a box with a small bevel and a little colour jitter by default
//   wedge     a roof: "size" [x, y, z], the ridge along X at the top, "ridge" 0–1 places it along Z
//             (0.5 the middle, 0 or 1 a lean-to)
//   cylinder  "radius", "height", optional "radiusTop" (a cone or frustum) and "segments" (3–64,
//             default 8); upright, centred
//   lathe     "profile" [[radius, y], …] from the bottom up, turned around Y, "segments" (default 8)
//   extrude   "profile" [[x, y], …], a simple polygon counter-clockwise in XY, pushed "depth" along Z
//   triangles "vertices" [[x, y, z], …], "indices" [a, b, c, …], optional "colors" (one per vertex)
// Everything is flat shaded. Bad data is refused with an error that names the file, the part and
// the field.
class MeshAsset {
public:
    static constexpr int formatVersion = 1;
    static constexpr int maximumSegments = 64;
    static constexpr int maximumRepeat = 1000;
    static constexpr std::size_t maximumTriangles = 1u << 20;

    // Builds the mesh; empty, with `error` set ("<file>: parts[2] (box): …"), when the data is bad.
    static std::optional<MeshData> build(const nlohmann::json& data, const std::string& file,
                                         std::string& error);
};

} // namespace mesh
