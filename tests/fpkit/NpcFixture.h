/*
 * Builds the scene shared by the NPC tests: floor, player and armed outlaw, wired together and
 * stepped once so that they are ready when a test body starts. The world owns all objects, and the
 * fixture keeps plain pointers to the parts that tests change or read. A test usually adjusts the
 * AI or the gun, lets time run, and then checks the AI's state and the player's health.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/character/Health.h"
#include "platform/packages/fpkit/CharacterDamage.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/packages/fpkit/RegisterFpkitTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

// A 60 × 60 m walkable floor, a player with health at the origin and an outlaw 12 m south of it
// facing north, with sight, gun and hit points, shooting for 10 at "Player" and "Action" and for 30
// at "Enemy".
class NpcTest : public ::testing::Test {
protected:
    NpcTest() {
        fpkit::registerFpkitTypes();
        physics::install(world.engine());
        nav::install(world.engine());

        auto& level = world.create("Level");
        level.addComponent<nav::NavMeshSurface>();
        auto& floor = world.create("Floor", &level);
        // The box is 1 m high, so a centre at -0.5 puts the walkable surface at height 0, where
        // both characters stand.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<physics::BoxCollider>().size = {60, 1, 60};

        player = &world.create("Player");
        player->setTag("Player");
        auto& capsule = player->addComponent<physics::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        playerHealth = &player->addComponent<character::Health>();

        outlaw = &world.create("Outlaw");
        outlaw->setTag("Enemy");
        outlaw->transform().setPosition({0, 0, -12});
        outlaw->addComponent<physics::CapsuleCollider>().center = {0, 0.9f, 0};
        agent = &outlaw->addComponent<nav::NavMeshAgent>();
        ai = &outlaw->addComponent<fpkit::NpcAI>();
        ai->target = player;
        // Two separate references: `target` is the one looked for and chased, `targetToDamage` the
        // one whose health a shot reduces.
        ai->targetToDamage = player;
        gun = &outlaw->addComponent<fpkit::NpcAttack>();
        gun->taggedDamage = {{"Player", 10}, {"Action", 10}, {"Enemy", 30}};
        // No scatter, so a shot goes exactly to its aim point and the tests can say what it hits.
        gun->spread = 0;
        hitPoints = &outlaw->addComponent<fpkit::CharacterDamage>();
        world.step(0.02f);
    }

    engine::GameObject& wall(engine::Vector3 at, engine::Vector3 size) {
        auto& w = world.create("Wall");
        w.transform().setPosition(at);
        w.addComponent<physics::BoxCollider>().size = size;
        // The step makes the new collider known to the physics, so sight checks and shots right
        // after this call already meet the wall.
        world.step(0.02f);
        return w;
    }

    engine::testing::World world;
    engine::GameObject* player = nullptr;
    character::Health* playerHealth = nullptr;
    engine::GameObject* outlaw = nullptr;
    nav::NavMeshAgent* agent = nullptr;
    fpkit::NpcAI* ai = nullptr;
    fpkit::NpcAttack* gun = nullptr;
    fpkit::CharacterDamage* hitPoints = nullptr;
};
