/*
 * Gives actor tests a physics world and a count of level failures, fed by a handler that stays on
 * the event bus for the fixture's lifetime.
 */
#pragma once

#include "actors/RegisterActorsTypes.h"
#include "framework/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

// A test world with physics and the actors registered, counting level failures on the event bus.
class ActorsTest : public ::testing::Test {
protected:
    ActorsTest() {
        registerActorsTypes();
        physics::install(world.engine());
        // The counter is shared by all tests in the process, so each one starts it again from
        // zero.
        failures() = 0;
        EventManager::OnLevelFailed.add<&ActorsTest::countFailure>();
    }
    ~ActorsTest() override { EventManager::OnLevelFailed.remove<&ActorsTest::countFailure>(); }

    static int& failures() {
        // Static because the handler is a static function and has no fixture object to count in.
        static int count = 0;
        return count;
    }
    static void countFailure() { ++failures(); }

    engine::GameObject& at(const std::string& name, engine::Vector3 position,
                           engine::GameObject* parent = nullptr) {
        auto& g = world.create(name, parent);
        g.transform().setPosition(position);
        return g;
    }

    engine::testing::World world;
};
