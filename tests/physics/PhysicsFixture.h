/*
 * Gives the physics tests a world with the physics system installed, helpers that build box
 * objects and advance time, and a behaviour that logs contact callbacks as text. A test creates
 * objects, sets their fields, calls fixedSteps() and then reads positions or the log. The helpers
 * do not step by themselves, so a test chooses when the system takes up what it built.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test world with physics, stepped one fixed step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : system(physics::install(w.engine())) { physics::registerPhysicsTypes(); }

    void fixedSteps(int count) {
        for (int i = 0; i < count; ++i)
            w.step(0.02f);
    }

    engine::GameObject& box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                            bool trigger = false) {
        engine::GameObject& g = w.create(name);
        g.transform().setPosition(position);
        auto& c = g.addComponent<physics::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return g;
    }
    // A wide static floor whose top is at y = 0.
    engine::GameObject& ground() { return box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

    // Members are built in declaration order, and the constructor installs physics into this
    // world's engine to bind the reference below. The world must therefore stay declared before
    // it.
    engine::testing::World w;
    physics::PhysicsSystem& system;
};

// Writes down every physics callback its object receives, as "enter Other", "stay Other", ….
class ContactRecorder : public engine::Behaviour {
public:
    // Trigger and collision entries share this list in the order of arrival, so tests can compare
    // a whole sequence.
    std::vector<std::string> events;
    std::vector<physics::Collision> collisions;

    void onTriggerEnter(physics::Collider& c) override { events.push_back("enter " + c.gameObject().name()); }
    void onTriggerStay(physics::Collider& c) override { events.push_back("stay " + c.gameObject().name()); }
    void onTriggerExit(physics::Collider& c) override { events.push_back("exit " + c.gameObject().name()); }
    void onCollisionEnter(const physics::Collision& c) override {
        events.push_back("collision-enter " + c.gameObject->name());
        // Stored as a copy so that contacts can be examined after the callback has returned.
        collisions.push_back(c);
    }
    void onCollisionExit(const physics::Collision& c) override {
        events.push_back("collision-exit " + c.gameObject->name());
    }

    int count(const std::string& event) const {
        int n = 0;
        // Only whole entries match: "enter Rock" does not count "collision-enter Rock".
        for (const auto& e : events)
            n += e == event;
        return n;
    }
};
