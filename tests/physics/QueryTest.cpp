/*
 * Fires rays, sphere casts and overlap spheres at simple boxes and checks which collider is found,
 * how far away, and how layers and triggers filter the result. Most tests set up three walls along
 * +Z and run a step before querying. A hit is returned through a RaycastHit that several calls
 * reuse, so its content belongs to the latest query. The last test checks layer names and bit
 * masks alone and needs no world.
 */
#include "PhysicsFixture.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using engine::Vector3;
using physics::LayerMask;
using physics::Physics;
using physics::QueryTriggers;
using physics::RaycastHit;

class QueryTest : public PhysicsTest {
protected:
    // Three walls across the +Z axis at 5, 10 and 15 m; the middle one on the "Enemy" layer.
    void walls() {
        // Each wall is 1 m thick, so the near faces lie at 4.5, 9.5 and 14.5, which are the
        // distances the tests expect.
        box("Near", {0, 0, 5}, {4, 4, 1});
        box("Middle", {0, 0, 10}, {4, 4, 1}).setLayer(physics::Layers::Enemy);
        box("Far", {0, 0, 15}, {4, 4, 1});
        fixedSteps(1);
    }
};

TEST_F(QueryTest, RayHitsTheFirstColliderInLineAndMissesBeyondItsLength) {
    walls();
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still come out as 4.5 metres, not
    // as a multiple of the vector given.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit, 30));
    EXPECT_EQ(hit.gameObject->name(), "Near");
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The ray ends 0.1 m short of the first wall. The hit still holds the earlier result at this
    // point, so the null collider below shows that a miss clears it.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}, hit, 100)) << "nothing behind";
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit, 100)) << "no direction";
}

TEST_F(QueryTest, LayerMasksExcludeLayers) {
    walls();
    // No step follows this change, so the queries must go by the object's current layer.
    w.scene().find("Near")->setLayer(physics::Layers::IgnoreRaycast);
    RaycastHit hit;

    struct Case {
        int mask;
        const char* expected; // nullptr: no hit
    };
    // All rows use the same ray. With "Default" alone, Near is out because it was moved and Middle
    // because it is an enemy, which leaves Far.
    const Case cases[] = {
        {LayerMask::defaultRaycastLayers, "Middle"}, // "Ignore Raycast" is skipped by default
        {LayerMask::everything, "Near"},
        {LayerMask::getMask({"Default"}), "Far"},
        {LayerMask::getMask({"Enemy"}), "Middle"},
        {LayerMask::getMask({"Water"}), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        bool found = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(found) << c.mask;
        } else {
            // A miss has no object to read a name from, so the test stops here rather than going
            // on.
            ASSERT_TRUE(found) << c.mask;
            EXPECT_EQ(hit.gameObject->name(), c.expected) << c.mask;
        }
    }
}

TEST_F(QueryTest, TriggersAreHitOnlyWhenAskedFor) {
    walls();
    // The zone's near face is at 1.5, in front of every wall, so whether it counts decides the
    // nearest hit.
    box("Zone", {0, 0, 2}, {4, 4, 1}, true);
    fixedSteps(1);
    RaycastHit hit;

    ASSERT_TRUE(
        Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::everything, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject->name(), "Near");
    ASSERT_TRUE(
        Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::everything, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject->name(), "Zone");

    // This changes what a query does when it passes no trigger mode, as the next call does; the
    // two calls above named theirs.
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject->name(), "Near");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    walls();
    std::vector<RaycastHit> hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::everything);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Near");
    EXPECT_EQ(hits[1].gameObject->name(), "Middle");
    EXPECT_EQ(hits[2].gameObject->name(), "Far");
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);

    // Near at 4.5 is the single match: Middle at 9.5 is in reach but on another layer, and Far at
    // 14.5 lies beyond the 12 m.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 12, LayerMask::getMask({"Default"})).size(), 1u);
}

TEST_F(QueryTest, SphereCastFindsWhatARayWouldSlipPast) {
    // The post covers x = 0.55 to 1.05, so a ray along x = 0 misses it while a sphere of radius
    // 0.6 touches its edge. The sphere's centre has then travelled about 9.5 m.
    box("Post", {0.8f, 0, 10}, {0.5f, 4, 0.5f});
    fixedSteps(1);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));

    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.6f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject->name(), "Post");
    EXPECT_GT(hit.distance, 8.0f);
    EXPECT_LT(hit.distance, 10.0f);
    EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 0.6f, {0, 0, 1}, hit, 5)) << "too short";
    EXPECT_FALSE(Physics::sphereCast({0.8f, 0, 10}, 0.2f, {0, 0, 1}, hit, 20)) << "starting inside the post";
}

TEST_F(QueryTest, OverlapSphereReturnsWhatItTouches) {
    walls();
    auto names = [](const std::vector<physics::Collider*>& found) {
        std::vector<std::string> out;
        for (auto* c : found)
            out.push_back(c->gameObject().name());
        // Sorting makes the comparison independent of the order in which the overlap returns
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The facing sides of Near and Middle are at 5.5 and 9.5, each 2 m from the centre at 7.5. A
    // radius of 3 reaches both and a radius of 1 reaches neither.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 7.5f}, 3)), (std::vector<std::string>{"Middle", "Near"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 7.5f}, 1)), std::vector<std::string>{});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 7.5f}, 3, LayerMask::getMask({"Enemy"}))),
              std::vector<std::string>{"Middle"});
}

TEST_F(QueryTest, RayHitsTheRightColliderOfABodyWithSeveral) {
    engine::GameObject& cart = w.create("Cart");
    cart.addComponent<physics::Rigidbody>().isKinematic = true;
    engine::GameObject& front = box("Front", {0, 0, 5}, {1, 1, 1});
    // Front and Back have no body of their own; as children of the cart they belong to its body.
    front.transform().setParent(&cart.transform());
    engine::GameObject& back = box("Back", {0, 0, 8}, {1, 1, 1});
    back.transform().setParent(&cart.transform());
    back.setLayer(physics::Layers::Enemy);
    fixedSteps(1);
    RaycastHit hit;

    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.gameObject->name(), "Front");
    EXPECT_EQ(hit.rigidbody(), cart.getComponent<physics::Rigidbody>());
    // Layers count per collider, not per body: Front is on another layer and is passed over,
    // although both belong to the same cart.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20, LayerMask::getMask({"Enemy"})));
    EXPECT_EQ(hit.gameObject->name(), "Back");
}

TEST(LayerMaskTest, NamesAndIndicesRoundTrip) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::nameToLayer("Player"), physics::Layers::Player);
    EXPECT_EQ(LayerMask::nameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::layerToName(4), "Water");
    // Index 31 is a layer without a name and 99 is no layer at all; both give an empty string.
    EXPECT_EQ(LayerMask::layerToName(31), "");
    EXPECT_EQ(LayerMask::layerToName(99), "");
    // Default is layer 0 and Water layer 4, so the mask is 1 + 16. An unknown name adds no bit,
    // even though nameToLayer() gives -1 for it.
    EXPECT_EQ(LayerMask::getMask({"Default", "Water"}), 0b10001);
    EXPECT_EQ(LayerMask::getMask({"Default", "NoSuchLayer"}), 1);
    EXPECT_EQ(LayerMask::getMask("Default", "Water"), 0b10001);
}
