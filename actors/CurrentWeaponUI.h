#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace ui {
class Text;
}

// The current-weapon label.
class CurrentWeaponUI : public engine::Behaviour {
public:
    engine::Ref<ui::Text> WeaponName;

    // Shows the weapon object's name without "(Clone)"; nothing without a label or a weapon.
    void UIWeaponName(engine::GameObject* weaponName);

    // `name` with every "(Clone)" taken out.
    static std::string withoutCloneMarks(std::string name);

    static void describe(engine::TypeBuilder<CurrentWeaponUI>& t);
};
