/*
 * Writes a weapon object's name into a text label, after cutting out the marks that instantiated
 * copies carry.
 */
#include "actors/CurrentWeaponUI.h"

#include "platform/ui/Text.h"

std::string CurrentWeaponUI::withoutCloneMarks(std::string name) {
    static constexpr std::string_view mark = "(Clone)";
    // Erasing leaves `at` just past the cut, so back-to-back marks are found too:
    // "Colt(Clone)(Clone)" is cut twice at 4 and gives "Colt".
    for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at))
        name.erase(at, mark.size());
    return name;
}

void CurrentWeaponUI::UIWeaponName(engine::GameObject* weaponName) {
    ui::Text* label = WeaponName.get();
    if (!label || !weaponName) return;
    label->text = withoutCloneMarks(weaponName->name());
}

void CurrentWeaponUI::describe(engine::TypeBuilder<CurrentWeaponUI>& t) {
    t.field("WeaponName", &CurrentWeaponUI::WeaponName)
        .method("UIWeaponName", &CurrentWeaponUI::UIWeaponName);
}
