/*
 * Each lateUpdate takes the output pose from the first of these that applies: an unfinished
 * provider, a running automatic blend, the active camera; with none of them it lets the output go.
 * Adding or removing a camera changes only the core's own state, and the output moves later,
 * through write. target_ is the camera shown or being blended to, and lateUpdate starts a blend
 * when it differs from activeCamera. write saves the output's own lens when driving begins and
 * release gives it back, with driving_ keeping the two paired.
 */
#include "platform/packages/vcam/CameraCore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeInfo.h"
#include "platform/packages/vcam/VirtualCamera.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vcam {

namespace {

float easeInOut(float t) {
    t = engine::math::clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// Whether a view's horizon is level: its right-hand side stays horizontal and it is not upside down.
bool isLevel(const engine::Quaternion& rotation) {
    const engine::Vector3 right = rotation * engine::Vector3(1, 0, 0);
    const engine::Vector3 up = rotation * engine::Vector3(0, 1, 0);
    return std::abs(right.y) < 1e-3f && up.y > 0;
}

// The view with its roll taken out, keeping its heading and pitch (straight up or down stays as it is).
engine::Quaternion levelled(const engine::Quaternion& rotation) {
    const engine::Vector3 forward = rotation * engine::math::forward;
    // Looking almost straight up or down leaves no usable heading from which to rebuild a level
    // view.
    if (std::abs(forward.y) > 0.999f) return rotation;
    return engine::math::lookRotation(forward);
}

// Turns the view from one rotation to the other. The arc between the two alone rolls the picture on
// the way whenever heading and pitch change together, so between two level views the horizon is
// kept level; a tilted end keeps the plain arc, so the blend meets it without a jump.
engine::Quaternion levelTurn(const engine::Quaternion& from, const engine::Quaternion& to, float t) {
    const engine::Quaternion turned = engine::math::slerp(from, to, t);
    return isLevel(from) && isLevel(to) ? levelled(turned) : turned;
}

} // namespace

CameraCore* CameraCore::existing() {
    if (!engine::Engine::exists()) return nullptr;
    if (CameraCore* core = instance_.get()) return core;
    // A camera enabled while its scene is still being activated can ask before the core's own object
    // has woken up, so inactive objects of the loaded scenes count too.
    engine::Engine& engine = engine::Engine::current();
    for (engine::Component* component : engine.findComponents(engine::typeOf<CameraCore>(), true)) {
        // A core in the template scene does not count as the loaded scenes' own.
        if (&component->gameObject().scene() == &engine.templateScene()) continue;
        return static_cast<CameraCore*>(component);
    }
    return nullptr;
}

CameraCore* CameraCore::find() {
    if (CameraCore* core = existing()) return core;
    if (!engine::Engine::exists()) return nullptr;
    engine::GameObject* host = nullptr;
    if (render::Camera* main = render::Camera::main()) host = &main->gameObject();
    if (!host) host = &engine::Engine::current().activeScene().createObject("Camera Core");
    engine::Log::logWarning("CameraCore: the scene has none; one was added to '" + host->path() + "'");
    CameraCore& core = host->addComponent<CameraCore>();
    // Set here as well as in awake, so that existing() finds this core even if awake has not run
    // yet.
    instance_ = &core;
    return &core;
}

void CameraCore::awake() {
    // instance_ may already name this core when find() made it; only a different core makes this
    // one step back.
    if (instance_ && instance_.get() != this) {
        engine::Log::logWarning("CameraCore: a core already exists; '" + gameObject().path() +
                                "' is disabled");
        setEnabled(false);
        return;
    }
    instance_ = this;
}

void CameraCore::onDisable() {
    release();
}

void CameraCore::onDestroy() {
    // A surplus core that is destroyed must not clear the entry of the one in use.
    if (instance_.get() == this) instance_.reset();
}

render::Camera* CameraCore::output() const {
    if (render::Camera* camera = outputCamera.get()) return camera;
    return gameObject().getComponent<render::Camera>();
}

engine::Transform& CameraCore::outputTransform() const {
    if (render::Camera* camera = output()) return camera->transform();
    return transform();
}

Lens CameraCore::outputLens() const {
    if (render::Camera* camera = output()) return Lens::of(*camera);
    return driving_ ? last_.lens : baseLens_;
}

void CameraCore::addCamera(VirtualCamera& camera) {
    // Taking the camera out and appending it again makes it the latest joined, which activeCamera
    // relies on for ties.
    live_.erase(std::remove(live_.begin(), live_.end(), &camera), live_.end());
    live_.emplace_back(&camera);
    VirtualCamera* active = activeCamera();
    if (active != target_.get()) startAutoBlend(active);
}

void CameraCore::addCamera(VirtualCamera& camera, std::shared_ptr<BlendProvider> provider) {
    live_.erase(std::remove(live_.begin(), live_.end(), &camera), live_.end());
    live_.emplace_back(&camera);
    blend_.reset();
    blendWeight_ = 1;
    provider_ = std::move(provider);
    target_ = &camera;
    // Decided once, from the view showing at this moment, and kept for the whole provider blend.
    providerLevel_ = isLevel(currentPose().rotation) && isLevel(camera.cameraOrientation());
}

void CameraCore::removeCamera(VirtualCamera& camera, bool blend) {
    auto it = std::find(live_.begin(), live_.end(), &camera);
    if (it == live_.end()) return;
    live_.erase(it);
    // A custom blend keeps the view until its owner completes it.
    if (provider_ || target_.get() != &camera) return;
    VirtualCamera* next = activeCamera();
    if (blend) {
        startAutoBlend(next);
    } else {
        blend_.reset();
        blendWeight_ = 1;
        // Setting target_ now makes this a cut: lateUpdate then sees no change and starts no
        // blend.
        target_ = next;
    }
}

bool CameraCore::isLive(const VirtualCamera& camera) const {
    return std::find(live_.begin(), live_.end(), &camera) != live_.end();
}

std::size_t CameraCore::liveCount() const {
    // References to destroyed cameras stay in the list until the next lateUpdate, so they are left
    // out of the count.
    return static_cast<std::size_t>(std::count_if(
        live_.begin(), live_.end(), [](const engine::Ref<VirtualCamera>& c) { return bool(c); }));
}

VirtualCamera* CameraCore::activeCamera() const {
    VirtualCamera* best = nullptr;
    for (const engine::Ref<VirtualCamera>& ref : live_) {
        VirtualCamera* camera = ref.get();
        // `>=` lets a later camera replace an equal one: priorities 10, 20, 20 give the third.
        if (camera && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

bool CameraCore::isBlending() const {
    return provider_ || blend_;
}

CameraCore::Pose CameraCore::cameraPose(const VirtualCamera& camera) const {
    return Pose{camera.cameraPosition(), camera.cameraOrientation(), camera.lens};
}

CameraCore::Pose CameraCore::basePose() const {
    const engine::Transform& t = outputTransform();
    // While the core drives, the output carries the lens the core put there, so the output's own
    // lens is the copy saved by write.
    Lens lens = baseLens_;
    if (!driving_)
        if (render::Camera* camera = output()) lens = Lens::of(*camera);
    return Pose{t.position(), t.rotation(), lens};
}

CameraCore::Pose CameraCore::currentPose() const {
    // While driving, the last written pose is used instead of the transform, which another mover
    // may already have changed this frame.
    return driving_ ? last_ : basePose();
}

void CameraCore::startAutoBlend(VirtualCamera* to) {
    provider_.reset();
    target_ = to;
    if (defaultBlendTime <= 0) {
        blend_.reset();
        blendWeight_ = 1;
        return;
    }
    // Starting from the current pose means that a blend interrupted halfway continues from the
    // view on screen without a jump.
    blend_ = std::make_unique<AutoBlend>(AutoBlend{currentPose(), engine::time().time(), defaultBlendTime});
    blendWeight_ = 0;
}

void CameraCore::pruneDeadCameras() {
    live_.erase(
        std::remove_if(live_.begin(), live_.end(), [](const engine::Ref<VirtualCamera>& c) { return !c; }),
        live_.end());
}

void CameraCore::write(const Pose& pose) {
    if (!driving_) {
        // Saved only on the first write after idling; later the output would return the core's own
        // lens.
        if (render::Camera* camera = output()) baseLens_ = Lens::of(*camera);
        driving_ = true;
    }
    outputTransform().setPositionAndRotation(pose.position, pose.rotation);
    if (render::Camera* camera = output()) pose.lens.applyTo(*camera);
    last_ = pose;
}

void CameraCore::release() {
    if (!driving_) return;
    // Only the lens is given back; the transform stays as last set, for another mover to take
    // over.
    if (render::Camera* camera = output()) baseLens_.applyTo(*camera);
    driving_ = false;
}

void CameraCore::lateUpdate() {
    pruneDeadCameras();
    VirtualCamera* active = activeCamera();
    if (provider_) {
        // Completion is tested before advance, so if advance finishes the blend, this frame still
        // shows the provider's pose and the switch comes in the next.
        if (!provider_->isComplete()) {
            provider_->advance(engine::time().deltaTime());
            engine::Quaternion rotation = provider_->blendOrientation();
            if (providerLevel_) rotation = levelled(rotation);
            write(Pose{provider_->blendPosition(), rotation, provider_->lens()});
            return;
        }
        provider_.reset();
        // Matching target_ to the active camera keeps the check below from starting an automatic
        // blend after the provider's.
        target_ = active;
    }
    // The shown camera changed without anyone saying how (a priority change, a destroyed camera).
    if (active != target_.get() && !(active == nullptr && !blend_)) startAutoBlend(active);
    if (blend_) {
        // A blend of 2 seconds started at 10 s has t = 0.25 at 10.5 s, which easeInOut turns into
        // a weight of about 0.156. The duration is above 0 here, as startAutoBlend makes no blend
        // otherwise.
        const float t = static_cast<float>((engine::time().time() - blend_->start) / blend_->duration);
        if (t < 1) {
            blendWeight_ = easeInOut(t);
            // The end is read anew each frame, so the blend follows a moving camera, or the
            // output's own mover when no camera is live.
            const Pose to = active ? cameraPose(*active) : basePose();
            write(Pose{glm::mix(blend_->from.position, to.position, blendWeight_),
                       levelTurn(blend_->from.rotation, to.rotation, blendWeight_),
                       Lens::lerp(blend_->from.lens, to.lens, blendWeight_)});
            return;
        }
        blend_.reset();
        blendWeight_ = 1;
    }
    // Also reached in the frame a blend ends, so the final pose is written without a gap.
    if (active)
        write(cameraPose(*active));
    else
        release();
}

void CameraCore::describe(engine::TypeBuilder<CameraCore>& t) {
    t.field("defaultBlendTime", &CameraCore::defaultBlendTime)
        .field("outputCamera", &CameraCore::outputCamera);
}

} // namespace vcam
