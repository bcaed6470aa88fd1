/*
 * Reads a camera's pose from its object's transform on every call, and ties its enabled state to
 * membership of the camera core.
 */
#include "platform/packages/vcam/VirtualCamera.h"

#include "platform/engine/Transform.h"
#include "platform/packages/vcam/CameraCore.h"

namespace vcam {

engine::Vector3 VirtualCamera::cameraPosition() const {
    return transform().position();
}

engine::Quaternion VirtualCamera::cameraOrientation() const {
    return transform().rotation();
}

void VirtualCamera::onEnable() {
    // Checked only at the moment of enabling; setting it on an enabled camera does not join it
    // here.
    if (!joinCoreOnEnable) return;
    if (CameraCore* core = CameraCore::find()) core->addCamera(*this);
}

void VirtualCamera::onDisable() {
    if (CameraCore* core = CameraCore::existing()) core->removeCamera(*this, true);
}

void VirtualCamera::describe(engine::TypeBuilder<VirtualCamera>& t) {
    t.field("priority", &VirtualCamera::priority)
        .field("lens", &VirtualCamera::lens)
        .field("joinCoreOnEnable", &VirtualCamera::joinCoreOnEnable);
}

} // namespace vcam
