/*
 * Checks the map, its markers and the compass against a rider placed by hand. Map and compass take
 * a target and catch up with it on a world step, so each change of the rider is followed by a step
 * before results are read.
 */
#include "platform/packages/minimap/MiniMap.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/minimap/Compass.h"
#include "platform/packages/minimap/MiniMapMarker.h"
#include "platform/packages/minimap/RegisterMinimapTypes.h"

#include <gtest/gtest.h>

namespace {

class Minimap : public ::testing::Test {
protected:
    void SetUp() override { minimap::registerMinimapTypes(); }
    engine::testing::World world;
};

TEST_F(Minimap, TheMapFollowsItsTargetAndPlacesPointsAroundIt) {
    auto& map = world.createWith<minimap::MiniMap>("Map");
    map.rotateWithTarget = false;
    map.radius = 50;
    engine::GameObject& rider = world.create("Rider");
    rider.transform().setPosition({10, 0, 20});
    map.SetTarget(&rider);
    world.step();
    EXPECT_NEAR(glm::length(map.transform().position() - engine::Vector3(10, map.height, 20)), 0, 1e-4);
    // Map positions are offsets from the target divided by the radius: (35 - 10) / 50 gives 0.5 to
    // the right.
    const engine::Vector2 p = map.mapPosition({35, 0, 20});
    EXPECT_NEAR(p.x, 0.5f, 1e-4);
    EXPECT_NEAR(p.y, 0.0f, 1e-4);

    // Turning with the target: what lies ahead of the rider is up on the map.
    map.rotateWithTarget = true;
    // A yaw of 90 turns the rider from +z to +x, so the same point now lies straight ahead and
    // moves from (0.5, 0) to (0, 0.5).
    rider.transform().setEulerAngles({0, 90, 0});
    world.step();
    const engine::Vector2 ahead = map.mapPosition({35, 0, 20});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4);
}

TEST_F(Minimap, AMarkerIsShownExactlyWhileEnabledOnAnActiveObject) {
    auto& marker = world.createWith<minimap::MiniMapMarker>("Outlaw");
    // Disabled first to show that the shared list empties, then enabled to show that exactly this
    // marker returns.
    marker.setEnabled(false);
    EXPECT_TRUE(minimap::MiniMap::shownMarkers().empty());
    marker.setEnabled(true);
    EXPECT_EQ(minimap::MiniMap::shownMarkers(), std::vector<minimap::MiniMapMarker*>{&marker});
    marker.gameObject().setActive(false);
    EXPECT_FALSE(marker.isShown());
}

TEST_F(Minimap, TheCompassReadsItsTargetsHeading) {
    struct Case {
        float yaw;
        float heading;
    };
    auto& compass = world.createWith<minimap::Compass>("Compass");
    engine::GameObject& rider = world.create("Rider");
    compass.SetTarget(&rider.transform());
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{180, 180}, Case{270, 270}, Case{-45, 315}}) {
        rider.transform().setEulerAngles({0, c.yaw, 0});
        world.step();
        // Adding 360 before the remainder folds negative headings into one turn, so -45 and 315
        // compare as equal.
        EXPECT_NEAR(std::fmod(compass.heading() + 360.0f, 360.0f), c.heading, 1e-2) << c.yaw;
    }
}

} // namespace
