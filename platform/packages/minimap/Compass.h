#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

namespace minimap {

// The compass strip: reads the heading of its target placement each frame, in degrees clockwise
// from north (+Z), 0..360.
class Compass : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void SetTarget(engine::Transform* newTarget) { target = newTarget; }
    engine::Transform* GetTarget() const { return target.get(); }
    float heading() const { return heading_; }

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<Compass>& t);

private:
    float heading_ = 0;
};

} // namespace minimap
