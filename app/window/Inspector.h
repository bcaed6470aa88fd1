#pragma once

#include "platform/engine/Object.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace sundown::window {

// A debug window listing the loaded scenes' objects as a tree; the selected object's components show
// their reflected fields as scene-file JSON, read through the same table the scene loader uses.
// Objects can be switched on and off and behaviours enabled and disabled from it.
class Inspector {
public:
    bool visible = false;
    void draw(engine::Engine& engine);

private:
    void drawTree(engine::GameObject& object);
    void drawComponents(engine::GameObject& object);

    engine::Ref<engine::GameObject> selected_;
};

} // namespace sundown::window
