#include "actors/houseDamage.h"

#include "framework/EventManager.h"

void houseDamage::start() {
    invokeRepeating("StartDamage", 2, 4);
}

void houseDamage::StartDamage() {
    if (slide) slide->setValue(slide->value() - 1);
}

void houseDamage::update() {
    // A bar whose minimum is above 0 never shows 0 and never loses the level.
    if (slide && slide->value() == 0 && !once) {
        once = true;
        EventManager::OnLevelFailed.raise();
    }
}
