/*
 * Takes a character through three states: on foot, climbing on (mounting_ above 0) and in the
 * saddle (riding_ set). Mount and start both go through sit, which parents the character to the
 * horse and tells the controller; for a climb, update then runs mounting_ down to zero and sets
 * riding_. While on foot, update also looks for the nearest free horse and keeps it in inReach_,
 * which Mount needs. Dismount and, for a dead rider, onDisable undo the parenting and empty mount.
 */
#include "platform/packages/horse/Rider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/HudController.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/packages/horse/Animal.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/HorseManualInput.h"
#include "platform/physics/Physics.h"

namespace horse {

character::ThirdPersonMotor* Rider::motor() const {
    return gameObject().getComponent<character::ThirdPersonMotor>();
}

int Rider::addListener(std::function<void(Moment)> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Rider::notify(Moment moment) {
    // Works on a copy, so a listener may add another while being called; the new one hears from
    // the next moment on.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners)
        fn(moment);
}

void Rider::start() {
    if (startMounted && mount) sit(*mount, true);
}

void Rider::sit(Animal& horse, bool atOnce) {
    engine::Transform& seat = horse.mountPoint ? *horse.mountPoint : horse.transform();
    transform().setParent(&seat, true);
    // Read after the change of parent, so it is in the seat's space, where the saddle is at zero
    // and the climb ends.
    startLocal_ = transform().localPosition();
    mount = &horse;
    if (auto* cc = motor()) {
        cc->isRiding = true;
        cc->SetInput(engine::Vector3(0), 0);
        if (auto* animated = dynamic_cast<character::ThirdPersonAnimator*>(cc)) {
            animated->animator().setTrigger("Mount");
            animated->animator().setBool("IsRiding", true);
        }
    }
    // Without takesReins the follower and the manual input stay as they are.
    if (takesReins) {
        if (auto* follower = horse.gameObject().getComponent<HorseAIFollower>()) follower->setEnabled(false);
        if (auto* reins = horse.gameObject().getComponent<HorseManualInput>()) reins->setEnabled(true);
        horse.setEnabled(true);
    }
    notify(Moment::StartMounting);
    if (atOnce) {
        transform().setLocalPosition({0, 0, 0});
        transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
        riding_ = true;
        notify(Moment::EndMounting);
    } else {
        // Climbing is recognised by mounting_ being above 0, so a zero duration still needs a tiny
        // value, which update then runs out.
        mounting_ = mountDuration > 0 ? mountDuration : 1e-4f;
    }
}

void Rider::Mount() {
    if (riding_ || mounting_ > 0 || !inReach_) return;
    if (auto* cc = motor(); cc && cc->isDead) return;
    sit(*inReach_, false);
    inReach_.reset();
    // No search runs while climbing or riding, so listeners are told here that no horse is on
    // offer any more.
    onFindMount.invoke(nullptr);
}

void Rider::Dismount() {
    if (!riding_ || !mount) return;
    // Sent while mount is still set, so listeners can reach the horse; by EndDismounting it is
    // empty.
    notify(Moment::StartDismounting);
    Animal& horse = *mount;
    if (takesReins)
        if (auto* reins = horse.gameObject().getComponent<HorseManualInput>()) reins->setEnabled(false);
    // Climb down on the left, on the ground.
    engine::Vector3 place = horse.transform().position() - horse.transform().right() * 1.3f;
    // The ray runs from 2 above the horse's height to 3 below it; if it finds nothing, the
    // character lands level with the horse.
    physics::RaycastHit ground;
    if (physics::Physics::raycast(place + engine::Vector3(0, 2, 0), engine::Vector3(0, -1, 0), ground, 5.0f))
        place.y = ground.point.y;
    transform().setParent(nullptr, true);
    transform().setPositionAndRotation(place, engine::math::lookRotation(horse.transform().forward()));
    riding_ = false;
    if (auto* cc = motor()) {
        cc->isRiding = false;
        if (auto* animated = dynamic_cast<character::ThirdPersonAnimator*>(cc)) {
            animated->animator().setTrigger("Dismount");
            animated->animator().setBool("IsRiding", false);
        }
    }
    mount.reset();
    notify(Moment::EndDismounting);
}

void Rider::onDisable() {
    auto* cc = motor();
    // Only a dead rider falls; a living one whose component is switched off keeps its seat.
    if (!(riding_ || mounting_ > 0) || !mount || !cc || !cc->isDead) return;
    Animal& horse = *mount;
    engine::Vector3 place = transform().position() + horse.transform().right() * 0.9f;
    physics::RaycastHit ground;
    // Triggers are ignored so that a trigger volume is not taken for the ground.
    if (physics::Physics::raycast(place + engine::Vector3(0, 0.5f, 0), engine::Vector3(0, -1, 0), ground,
                                  6.0f, physics::LayerMask::defaultRaycastLayers,
                                  physics::QueryTriggers::Ignore))
        place.y = ground.point.y;
    else
        place.y = horse.transform().position().y;
    transform().setParent(nullptr, true);
    transform().setPosition(place);
    riding_ = false;
    mounting_ = 0;
    cc->isRiding = false;
    mount.reset();
}

void Rider::MountOrDismount() {
    if (riding_)
        Dismount();
    else
        Mount();
}

void Rider::showMountButton() {
    auto hud = character::HudController::instance();
    auto player = character::ThirdPersonController::instance();
    // Several characters may carry a Rider, but the button belongs to the one on the player
    // controller's object.
    if (!hud || !player || &player->gameObject() != &gameObject()) return;
    const char* label = mounting_ > 0 ? "" : riding_ ? "DISMOUNT" : inReach_ ? "MOUNT" : "";
    if (label != shownLabel_) {
        shownLabel_ = label;
        hud->ShowMountButton(label);
    }
}

void Rider::update() {
    showMountButton();
    if (mounting_ > 0) {
        mounting_ -= engine::time().deltaTime();
        // Runs from 0 to 1: with a duration of 0.6 and 0.15 left it is 0.75, which leaves a
        // quarter of the way to the saddle and an arc height of about 0.28.
        const float t = mountDuration > 0 ? std::clamp(1.0f - mounting_ / mountDuration, 0.0f, 1.0f) : 1.0f;
        // Up and over: a small arc into the saddle.
        engine::Vector3 p = glm::mix(startLocal_, engine::Vector3(0), t);
        p.y += std::sin(t * 3.14159f) * 0.4f;
        transform().setLocalPosition(p);
        // The blend starts from the current rotation each time, not from a stored one, and reaches
        // the seat's own at t = 1.
        transform().setLocalRotation(
            glm::slerp(transform().localRotation(), engine::Quaternion(1, 0, 0, 0), t));
        if (mounting_ <= 0) {
            mounting_ = 0;
            riding_ = true;
            notify(Moment::EndMounting);
        }
        return;
    }
    const engine::Input& in = engine::input();
    // An empty mountInput switches the key off and leaves mounting to callers of the methods.
    if (!mountInput.empty() && (in.getKeyDown(mountInput) || in.getButtonDown(mountInput))) MountOrDismount();
    if (riding_ || !searchForMounts) return;
    Animal* nearest = nullptr;
    // Starting from mountReach rules out horses farther away; one exactly at that distance still
    // counts.
    float best = mountReach;
    for (Animal* animal : engine::findObjectsOfType<Animal>()) {
        if (!animal->isActiveAndEnabled() && !animal->gameObject().activeInHierarchy()) continue;
        // A horse somebody sits on is taken.
        if (animal->mountPoint && animal->mountPoint->childCount() > 0) continue;
        const float d = glm::length(animal->transform().position() - transform().position());
        if (d <= best) {
            best = d;
            nearest = animal;
        }
    }
    if (nearest != inReach_.get()) {
        inReach_ = nearest;
        onFindMount.invoke(nearest ? &nearest->gameObject() : nullptr);
    }
}

void Rider::describe(engine::TypeBuilder<Rider>& t) {
    t.field("mount", &Rider::mount)
        .field("startMounted", &Rider::startMounted)
        .field("searchForMounts", &Rider::searchForMounts)
        .field("mountReach", &Rider::mountReach)
        .field("mountDuration", &Rider::mountDuration)
        .field("mountInput", &Rider::mountInput)
        .field("takesReins", &Rider::takesReins)
        .field("onFindMount", &Rider::onFindMount)
        .method("Mount", &Rider::Mount)
        .method("Dismount", &Rider::Dismount)
        .method("MountOrDismount", &Rider::MountOrDismount);
}

} // namespace horse
