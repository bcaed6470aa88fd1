#pragma once

#include "platform/mesh/MeshData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mesh {

// The mesh assets of content/meshes/<Name>.json, each built once and shared. Models name them from
// a MeshRenderer's "meshAsset" or a MeshCollider's "mesh".
class MeshLibrary {
public:
    // The mesh with this name, or null when it is missing or bad (logged once, naming the file).
    static std::shared_ptr<const MeshData> get(std::string_view name);
    // Whether content/meshes/<name>.json exists.
    static bool exists(std::string_view name);
    // Forgets every built mesh (tests that change content).
    static void clear();
    static std::string fileOf(std::string_view name) { return "meshes/" + std::string(name) + ".json"; }
};

} // namespace mesh
