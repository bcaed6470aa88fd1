/*
 * Stores each pose relative to the parent and derives world values by walking the parent_ chain on
 * every call. Nothing is cached, so a change to an ancestor shows at the next read. World setters
 * go the other way, converting through the parent and storing a local value. Re-parenting and
 * reordering keep parent_, the parent's children_ and the scene's root list in step: a transform
 * without a parent is listed among its scene's roots.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace engine {

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

// With an unrotated parent at x = 10 and scale 2, setting world x = 14 stores local x = 2, which
// position() maps back as 2 * 2 + 10.
void Transform::setPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, so the innermost rotation applies first; quaternion
    // products depend on order.
    for (const Transform* p = parent_; p; p = p->parent_)
        q = p->localRotation_ * q;
    return q;
}

void Transform::setRotation(const Quaternion& world) {
    Quaternion q = glm::normalize(world);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s *= p->localScale_;
    return s;
}

Matrix4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation, the same order as in transformPoint().
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    Vector3 p = localRotation_ * (local * localScale_) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then each level down to this one, the reverse of
    // transformPoint().
    Vector3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to 0 cannot be inverted and yields 0 instead of dividing by zero: with scale
    // (2, 0, 1), an unrotated offset (4, 5, 6) becomes (2, 0, 6).
    auto safe = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    return p * Vector3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

void Transform::translate(const Vector3& delta, bool inWorldSpace) {
    // A local delta is turned by the world rotation but not scaled, so its length is in world
    // units.
    setPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    Quaternion q = math::euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (inWorldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

void Transform::lookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 d = worldTarget - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    setRotation(math::lookRotation(d, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; setParent() relies on
    // that to refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) {
        Log::logError("setParent: '" + gameObject().name() + "' cannot become a child of its own descendant");
        return;
    }
    GameObject& self = gameObject();
    Scene& from = self.scene();
    Scene& to = newParent ? newParent->gameObject().scene() : from;
    // The world pose has to be taken before any link changes, because it is computed through the
    // old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        from.removeRoot(self);
    }
    if (&to != &from) {
        // The subtree follows its new parent into the other scene.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            to.adopt(from.release(t->gameObject()));
            for (Transform* c : t->children_)
                stack.push_back(c);
        }
    }
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        to.addRoot(self);
    if (worldPositionStays) {
        // These convert through parent_, so they must run after the new link is set.
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // A world scale of 6 under a parent scale of 3 becomes 2 locally; where the parent's scale
        // is 0, the world value is stored undivided.
        auto safe = [](float s, float p) { return p == 0.0f ? s : s / p; };
        localScale_ = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                       safe(worldScale.z, parentScale.z)};
    }
    // Comes last, when the hierarchy, scene and pose are already final.
    self.parentChanged();
}

// Each path part is matched against direct children only, and the first child of that name is
// taken without backtracking to a later namesake. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

std::size_t Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>();
    // Roots have no children_ list to search, so their index comes from the scene's root list.
    if (!parent_) {
        const auto& roots = gameObject().scene().rootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == &gameObject()) return i;
        return 0;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return i;
    return 0;
}

void Transform::setSiblingIndex(std::size_t index) {
    if (!parent_) {
        Scene& scene = gameObject().scene();
        scene.removeRoot(gameObject());
        scene.addRoot(gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C. Anything
    // past the end is clamped to last place.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

} // namespace engine
