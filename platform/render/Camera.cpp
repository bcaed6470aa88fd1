/*
 * Picks the cameras to draw with and derives their matrices from the transform and the lens
 * fields. Out-of-range lens values are corrected while the projection is computed; the fields keep
 * what was set.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

Camera* Camera::main() {
    if (!engine::Engine::exists()) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : engine::findObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->compareTag("MainCamera")) return camera;
        // Remembered only as a fallback, since a tagged camera may still follow. Depth plays no
        // part in this choice.
        if (!first) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::allInDrawOrder() {
    std::vector<Camera*> cameras;
    if (!engine::Engine::exists()) return cameras;
    for (Camera* camera : engine::findObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // A stable sort, so cameras of equal depth keep the order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

bool Camera::drawsLayer(int layer) const {
    if (layer < 0 || layer >= 32) return false;
    // Shifting as unsigned keeps a mask of -1 well behaved, and the range check above rules out
    // shifts past the 32 bits. Mask 5 shows layers 0 and 2 but not 1.
    return (static_cast<unsigned>(cullingMask) >> static_cast<unsigned>(layer)) & 1u;
}

engine::Matrix4 Camera::viewMatrix() const {
    const engine::Transform& t = transform();
    const engine::Vector3 eye = t.position();
    // Our cameras look along +Z; the view matrix is built right-handed, so we look at eye + forward
    // and mirror x to keep +X on the right of the screen.
    const engine::Matrix4 look = glm::lookAt(eye, eye + t.forward(), t.up());
    // With the camera at the origin facing +Z, point (1, 0, 5) leaves lookAt as (-1, 0, -5) and
    // becomes (1, 0, -5) here. The mirror also reverses triangle winding on screen, which face
    // culling has to allow for.
    return glm::scale(engine::Matrix4(1), engine::Vector3(-1, 1, 1)) * look;
}

engine::Matrix4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range from being empty or reversed: near 5 with far 2 gives a far plane of
    // 5.001.
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(fov * engine::math::degToRad, aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

void Camera::describe(engine::TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("cullingMask", &Camera::cullingMask);
}

} // namespace render
