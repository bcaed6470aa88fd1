/*
 * Turns a primitive, a mesh asset or authored arrays into a Bullet triangle shape or world-space
 * triangles. Both outputs run validate() first and then localMesh(), which pick the source in the
 * same order: primitive, then asset, then arrays. shapeKey() condenses that source into a few
 * floats to compare.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/mesh/MeshLibrary.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ShapeMesh.h"

#include <cmath>
#include <memory>

namespace physics {
namespace {

// A triangle-mesh shape that owns the triangles it was built from.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // Bases are initialised before members, so the base takes the raw pointer before the move;
    // moving the unique_ptr leaves the mesh at the same address.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void MeshCollider::localMesh(std::vector<engine::Vector3>& outVertices, std::vector<int>& outIndices) const {
    switch (primitive) {
    case MeshPrimitive::Box:
        detail::boxMesh(engine::Vector3(0.5f), outVertices, outIndices);
        return;
    case MeshPrimitive::Plane: {
        // Indices are shifted past vertices already in the output: with 4 there, the first
        // triangle is 4, 6, 5. This winding gives normals along +Y.
        int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
        outIndices.insert(outIndices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        return;
    }
    case MeshPrimitive::None:
        if (!mesh.empty()) {
            if (auto data = mesh::MeshLibrary::get(mesh)) {
                const int base = static_cast<int>(outVertices.size());
                outVertices.insert(outVertices.end(), data->positions.begin(), data->positions.end());
                for (std::uint32_t index : data->indices)
                    outIndices.push_back(base + static_cast<int>(index));
            }
            return;
        }
        // Authored indices go in unshifted, which relies on the caller passing empty vectors, as
        // createShape and appendTriangles do.
        outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
        outIndices.insert(outIndices.end(), indices.begin(), indices.end());
        return;
    }
}

std::string MeshCollider::validate() const {
    if (primitive != MeshPrimitive::None) return {};
    if (!mesh.empty())
        return mesh::MeshLibrary::get(mesh) ? std::string() : "mesh asset \"" + mesh + "\" is missing or bad";
    if (indices.empty()) return "no triangles (indices is empty)";
    if (indices.size() % 3 != 0)
        return "indices has " + std::to_string(indices.size()) + " entries, not a multiple of 3";
    // Reports the first bad entry: with 3 vertices, indices {0, 1, 3} give "indices[2] = 3 is
    // outside the 3 vertices".
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size())
            return "indices[" + std::to_string(i) + "] = " + std::to_string(indices[i]) + " is outside the " +
                   std::to_string(vertices.size()) + " vertices";
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!finite(vertices[i])) return "vertices[" + std::to_string(i) + "] is not a finite number";
    return {};
}

btCollisionShape* MeshCollider::createShape(const engine::Vector3& scale) const {
    // Must come before the triangles are built, because place() indexes the vertices without a
    // bounds check.
    if (std::string problem = validate(); !problem.empty()) {
        engine::Log::logError("MeshCollider on '" + gameObject().path() + "': " + problem +
                              "; the collider is left out of the physics world");
        return nullptr;
    }
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    localMesh(local, localIndices);
    auto mesh = std::make_unique<btTriangleMesh>();
    // The shape sits at the collider's centre.
    auto place = [&](int i) { return detail::toBt((local[static_cast<std::size_t>(i)] - center) * scale); };
    // A vertex at x = 3 with center x = 1 and scale 2 lands at (3 - 1) * 2 = 4. The i + 2 bound
    // drops an incomplete last triangle and stays correct for an empty list.
    for (std::size_t i = 0; i + 2 < localIndices.size(); i += 3)
        // Welding duplicate vertices searches every vertex for each one: far too slow for a terrain.
        mesh->addTriangle(place(localIndices[i]), place(localIndices[i + 1]), place(localIndices[i + 2]),
                          false);
    return new OwnedMeshShape(std::move(mesh));
}

Collider::ShapeKey MeshCollider::shapeKey() const {
    ShapeKey key{4, static_cast<float>(primitive), static_cast<float>(vertices.size()),
                 static_cast<float>(indices.size())};
    // The unequal weights make the order of coordinates count: (1, 2, 0) gives 7 while (2, 1, 0)
    // gives 5.
    if (!vertices.empty()) {
        key[4] = vertices.front().x + vertices.front().y * 3 + vertices.front().z * 7;
        key[5] = vertices.back().x + vertices.back().y * 3 + vertices.back().z * 7;
    }
    if (!indices.empty()) key[6] = static_cast<float>(indices.front() + indices.back() * 3);
    // Different mesh assets must not share a shape.
    if (!mesh.empty()) key[1] = static_cast<float>(std::hash<std::string>{}(mesh) % 1000003u) + 16;
    return key;
}

void MeshCollider::appendTriangles(std::vector<engine::Vector3>& outVertices,
                                   std::vector<int>& outIndices) const {
    // Bad data appends nothing and logs nothing here; createShape does the reporting.
    if (!validate().empty()) return;
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    localMesh(local, localIndices);
    // Vertices are transformed whole, without subtracting center as createShape does.
    detail::appendTransformed(local, localIndices, transform().localToWorldMatrix(), outVertices, outIndices);
}

} // namespace physics
