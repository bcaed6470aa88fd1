/*
 * Switches an outlaw's horse through its stages: waiting, running, heading for a new target and
 * leaving. The canRun flag decides whether a timer or the two EventManager events drive it.
 * start() supplies mountAI, through which the later steps steer the horse.
 */
#include "actors/HorseEnemyController.h"

#include "actors/DestroyHorses.h"
#include "framework/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/horse/Animal.h"
#include "platform/packages/minimap/MiniMapMarker.h"

void HorseEnemyController::onEnable() {
    // A horse that starts on its own timer takes neither event, so ChangeDestination() is not
    // triggered by the battle event for it.
    if (canRun) return;
    EventManager::OnMarchToBattle.add<&HorseEnemyController::StartRunning>(this);
    EventManager::OnReachedToBattle.add<&HorseEnemyController::ChangeDestination>(this);
}

void HorseEnemyController::onDisable() {
    // Mirrors the test in onEnable(), so canRun must hold the same value in both; otherwise the
    // handlers added there would stay registered.
    if (canRun) return;
    EventManager::OnMarchToBattle.remove<&HorseEnemyController::StartRunning>(this);
    EventManager::OnReachedToBattle.remove<&HorseEnemyController::ChangeDestination>(this);
}

void HorseEnemyController::start() {
    mountAI = gameObject().getComponent<horse::HorseAIFollower>();
    if (canRun) invoke("StartRunning", timeToRun);
    // Sprint is set up front, whichever way the run is started, while StartRunning() does the
    // enabling.
    if (auto* animal = gameObject().getComponent<horse::Animal>()) animal->SetSprint(true);
}

void HorseEnemyController::StartRunning() {
    // mountAI is filled in by start(), so a call before that enables just the Animal.
    if (mountAI) mountAI->setEnabled(true);
    if (auto* animal = gameObject().getComponent<horse::Animal>()) animal->setEnabled(true);
}

void HorseEnemyController::ChangeDestination() {
    if (mountAI) mountAI->SetTarget(changeTargetObject.get());
}

void HorseEnemyController::RunAfterPlayerDead() {
    // The wait of 8 seconds comes before the escape begins, not before the horse disappears.
    invoke("SetDestination", 8);
}

void HorseEnemyController::SetDestination() {
    if (mountAI) mountAI->SetTarget(runAfterDie.get());
    // The removal countdown begins here, so after RunAfterPlayerDead() the horse goes 8 +
    // destroyTime seconds later: 11 seconds with a destroyTime of 3.
    if (auto* destroyer = gameObject().getComponent<DestroyHorses>()) destroyer->DestroyObject();
    if (auto* marker = gameObject().getComponent<minimap::MiniMapMarker>()) marker->setEnabled(false);
}

void HorseEnemyController::describe(engine::TypeBuilder<HorseEnemyController>& t) {
    t.field("timeToRun", &HorseEnemyController::timeToRun)
        .field("canRun", &HorseEnemyController::canRun)
        .field("changeTargetObject", &HorseEnemyController::changeTargetObject)
        .field("runAfterDie", &HorseEnemyController::runAfterDie)
        .method("StartRunning", &HorseEnemyController::StartRunning)
        .method("RunAfterPlayerDead", &HorseEnemyController::RunAfterPlayerDead)
        .method("SetDestination", &HorseEnemyController::SetDestination)
        .method("ChangeDestination", &HorseEnemyController::ChangeDestination);
}
