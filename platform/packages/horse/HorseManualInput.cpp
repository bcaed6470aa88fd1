/*
 * Copies the rider's axes and sprint control to the animal on the same object at every update, and
 * does nothing when there is none. The left shift key sprints as well, whatever sprintInput names.
 */
#include "platform/packages/horse/HorseManualInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/horse/Animal.h"

namespace horse {

void HorseManualInput::update() {
    Animal* animal = gameObject().getComponent<Animal>();
    if (!animal) return;
    const engine::Input& in = engine::input();
    animal->SetInput(in.getAxis(forwardInput), in.getAxis(turnInput));
    animal->SetSprint(in.getButton(sprintInput) || in.getKey("LeftShift"));
}

// The animal keeps its last input, so without this a released horse would ride on.
void HorseManualInput::onDisable() {
    if (Animal* animal = gameObject().getComponent<Animal>()) {
        animal->SetInput(0, 0);
        animal->SetSprint(false);
    }
}

void HorseManualInput::describe(engine::TypeBuilder<HorseManualInput>& t) {
    t.field("forwardInput", &HorseManualInput::forwardInput)
        .field("turnInput", &HorseManualInput::turnInput)
        .field("sprintInput", &HorseManualInput::sprintInput);
}

} // namespace horse
