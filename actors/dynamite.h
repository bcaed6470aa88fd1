#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

// A lit stick of dynamite: it blows up `waitTime` seconds after it appears, or on the next frame
// once hits have used up its `hitpoints`. Blowing up clones the `explosion` template 1 unit above
// the charge and removes the charge.
class dynamite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> explosion;
    float waitTime = 2;
    float hitpoints = 50;

    void explode();
    void Damage(float damage);

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<dynamite>& t);

private:
    engine::Routine fuse();
    bool exploded_ = false;
};
