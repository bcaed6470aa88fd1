#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/RegisterUiTypes.h"

#include <gtest/gtest.h>

namespace uitest {

// A world with the canvas system and a 1280 × 720 canvas at the root named "Canvas".
class CanvasFixture : public ::testing::Test {
protected:
    CanvasFixture() {
        ui::registerUiTypes();
        system = &ui::install(world.engine());
        canvasObject = &world.create("Canvas");
        canvasObject->addComponent<ui::Canvas>();
        // Lets the canvas start, so a test may replace the scene at once.
        world.step();
    }

    // A child element of `parent` (the canvas by default) with a fixed rectangle, top-left at (x, y).
    engine::GameObject& element(const char* name, float x, float y, float w, float h,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.create(name, parent ? parent : canvasObject);
        auto& rect = object.addComponent<ui::ElementRect>();
        rect.pivot = {0, 0};
        rect.place({0, 0}, {x, y}, {w, h});
        return object;
    }

    // One click: the button goes down in one frame and up in the next.
    void click(engine::Vector2 at) {
        world.input().setPointer(at);
        world.input().setMouseButton(0, true);
        world.step();
        world.input().setMouseButton(0, false);
        world.step();
    }

    engine::testing::World world;
    ui::CanvasSystem* system = nullptr;
    engine::GameObject* canvasObject = nullptr;
};

} // namespace uitest
