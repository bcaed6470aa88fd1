#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/vcam/Lens.h"

namespace vcam {

// A camera position the camera core can show: its object's world position and rotation, a lens and a
// priority. Of the cameras live in the core, the one of highest priority is shown (ties: the one
// that joined last). With `joinCoreOnEnable` it joins the scene's core by itself, with an automatic
// blend, whenever it is enabled; whatever joined it, disabling it takes it out again with a blend.
class VirtualCamera : public engine::Behaviour {
public:
    int priority = 10;
    Lens lens;
    bool joinCoreOnEnable = true;

    engine::Vector3 cameraPosition() const;
    engine::Quaternion cameraOrientation() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<VirtualCamera>& t);
};

} // namespace vcam
