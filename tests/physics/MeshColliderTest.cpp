/*
 * Checks a collider built from triangles through physical contact, through its reports on unusable
 * data, and through the triangles it hands out, with box and capsule colliders joining the last
 * check. Each test places objects in the fixture's world, fills in the collider fields after
 * adding the component, and runs fixed steps before asking about contacts, rays or bounds. Reading
 * triangles with appendTriangles needs no step first, since it works from the collider and its
 * transform.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using engine::Vector3;
using physics::MeshCollider;

TEST_F(PhysicsTest, MeshColliderFromVerticesCatchesAFallingBody) {
    engine::GameObject& floor = w.create("Floor");
    floor.transform().setPosition({0, 1, 0});
    auto& mesh = floor.addComponent<MeshCollider>();
    // The quad spans -5 to 5 in x and z at local y = 0, so the transform lifts it to y = 1. Both
    // triangles are wound so that their edge cross product points up: for 0, 2, 1 the edges (10,
    // 0, 10) and (10, 0, 0) give (0, 100, 0).
    mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    mesh.indices = {0, 2, 1, 0, 3, 2};
    // The toggle comes after both arrays are filled, so the collider is enabled with the full data
    // rather than with the empty arrays it had when it was added.
    mesh.setEnabled(false);
    mesh.setEnabled(true);
    engine::GameObject& ball = w.create("Ball");
    // At x = z = 1 the ball comes down on the diagonal shared by the two triangles, so a gap
    // between them would show here.
    ball.transform().setPosition({1, 4, 1});
    ball.addComponent<physics::SphereCollider>();
    ball.addComponent<physics::Rigidbody>();
    fixedSteps(150);

    // The floor is at 1 and the sphere rests with its centre one radius of 0.5 above it.
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, BadMeshDataIsReportedAndLeftOutWithoutCrashing) {
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        const char* message;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7}, "indices[2] = 7 is outside the 3 vertices"},
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}, "not a multiple of 3"},
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, -1}, "indices[2] = -1"},
        {{}, {}, "no triangles"},
    };
    for (const Case& c : cases) {
        // Starting each case with an empty log lets the count below belong to that case alone.
        w.log().clear();
        engine::GameObject& g = w.create("Broken");
        auto& mesh = g.addComponent<MeshCollider>();
        mesh.vertices = c.vertices;
        mesh.indices = c.indices;
        fixedSteps(2);
        // Two steps have run, so a count of one also shows that the report is not repeated per
        // step.
        EXPECT_EQ(w.log().count(c.message), 1) << c.message;
        EXPECT_TRUE(w.log().contains("MeshCollider on 'Broken'"));
        // The ray comes down at x = z = 0.2, inside the triangle (0, 0), (1, 0), (0, 1) because
        // 0.2 + 0.2 < 1. A collider built in spite of the bad indices would be hit.
        EXPECT_FALSE(physics::Physics::raycast({0.2f, 5, 0.2f}, {0, -1, 0}, 10));
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        mesh.appendTriangles(vertices, indices);
        EXPECT_TRUE(indices.empty());
        engine::destroyImmediate(&g);
    }
}

TEST_F(PhysicsTest, CollidersGiveTheirShapeAsWorldTriangles) {
    engine::GameObject& crate = box("Crate", {10, 0, 0}, {2, 4, 2});
    crate.transform().setLocalScale({1, 0.5f, 1});
    engine::GameObject& pill = w.create("Pill");
    pill.transform().setPosition({0, 5, 0});
    auto& capsule = pill.addComponent<physics::CapsuleCollider>();
    capsule.direction = physics::Axis::X;
    capsule.height = 4;
    engine::GameObject& plane = w.create("Plane");
    plane.transform().setPosition({0, -1, 0});
    plane.addComponent<MeshCollider>().primitive = physics::MeshPrimitive::Plane;

    struct Case {
        const physics::Collider* collider;
        Vector3 min, max;
        std::size_t triangles; // 0: do not check
    };
    // The crate is 4 high and scaled by 0.5, so it reaches from -1 to 1 in y. The capsule is 4
    // long along X, giving -2 to 2 there and its radius of 0.5 around y = 5. A box has six faces
    // of two triangles, hence 12.
    const Case cases[] = {
        {crate.getComponent<physics::BoxCollider>(), {9, -1, -1}, {11, 1, 1}, 12},
        {&capsule, {-2, 4.5f, -0.5f}, {2, 5.5f, 0.5f}, 0},
        {plane.getComponent<MeshCollider>(), {-5, -1, -5}, {5, -1, 5}, 2},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> vertices{{99, 99, 99}}; // appends after what is there
        std::vector<int> indices{0, 0, 0};
        c.collider->appendTriangles(vertices, indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        if (c.triangles) {
            // One triangle is taken off for the three indices put in beforehand.
            EXPECT_EQ(indices.size() / 3 - 1, c.triangles) << c.collider->gameObject().name();
        }
        Vector3 lo(1e9f), hi(-1e9f);
        for (std::size_t i = 3; i < indices.size(); ++i) {
            // Index 0 is the vertex at 99 that was there before. Appended indices must be shifted
            // past it, so they start at 1; an unshifted one would pull that far point into the
            // bounds.
            ASSERT_GE(indices[i], 1);
            ASSERT_LT(static_cast<std::size_t>(indices[i]), vertices.size());
            lo = glm::min(lo, vertices[static_cast<std::size_t>(indices[i])]);
            hi = glm::max(hi, vertices[static_cast<std::size_t>(indices[i])]);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 0.02f) << c.collider->gameObject().name() << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 0.02f) << c.collider->gameObject().name() << " axis " << k;
        }
    }
    fixedSteps(1); // the world takes the new scale at the next step
    physics::Bounds b = crate.getComponent<physics::BoxCollider>()->bounds();
    EXPECT_NEAR(b.min().y, -1.0f, 0.05f);
    EXPECT_NEAR(b.max().x, 11.0f, 0.05f);
}
