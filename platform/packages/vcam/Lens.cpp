/*
 * Copies the lens values between a render camera and a plain Lens, and blends two of them;
 * CameraCore uses this to save, restore and ease the output's lens.
 */
#include "platform/packages/vcam/Lens.h"

#include "platform/engine/Math.h"
#include "platform/render/Camera.h"

namespace vcam {

Lens Lens::of(const render::Camera& camera) {
    // The values must follow the order in which Lens declares its fields.
    return Lens{camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane};
}

void Lens::applyTo(render::Camera& camera) const {
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = nearClipPlane;
    camera.farClipPlane = farClipPlane;
}

Lens Lens::lerp(const Lens& a, const Lens& b, float t) {
    // A field of view going from 60 to 40 is 55 at t = 0.25.
    return Lens{engine::math::lerp(a.fieldOfView, b.fieldOfView, t),
                engine::math::lerp(a.nearClipPlane, b.nearClipPlane, t),
                engine::math::lerp(a.farClipPlane, b.farClipPlane, t)};
}

void Lens::describe(engine::TypeBuilder<Lens>& t) {
    t.field("fieldOfView", &Lens::fieldOfView)
        .field("nearClipPlane", &Lens::nearClipPlane)
        .field("farClipPlane", &Lens::farClipPlane);
}

} // namespace vcam
