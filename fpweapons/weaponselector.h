#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

// The first-person inventory: the weapons carried, which one is in hand, the reserve ammunition of
// each, the grenades, the crosshair and the ammunition display.
//
// Switching (number keys 1–9, "Q"/"E" or the wheel for the previous and next, or the on-screen
// buttons through selectWeapon / NextWeapon / PreviousWeapon) is allowed while `canswitch` is set:
// the weapon in hand gets "doRetract" (its hide clip), is hidden 0.15 s later, and the new one is
// shown and gets "doNormal". While `hideweapons` is set (on a ladder) the weapon in hand is put away.
class weaponselector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> weapons;
    int currentWeapon = 0;
    int grenade = 3;
    // Seconds since level load of the last throw.
    float lastGrenade = 0;
    bool canswitch = true;
    // Cartridges in the clip of the weapon in hand, written by it every frame.
    int currentammo = 0;
    // The reserve table: one entry per weapon (a melee weapon keeps -1: no ammunition).
    std::vector<int> weaponAmmo;
    bool hideweapons = false;
    float switchDelay = 0.15f;
    engine::Ref<engine::GameObject> crosshair;
    // "clip / reserve"; empty for a weapon without ammunition.
    engine::Ref<ui::Text> ammoText;
    engine::Ref<ui::Text> grenadeText;
    engine::Ref<ui::Text> weaponNameText;
    // The on-screen weapon buttons, one per weapon in list order: the one in hand takes
    // `slotSelectedColor`, the others `slotColor`.
    std::vector<engine::Ref<ui::Image>> slotImages;
    engine::Color slotColor{0.42f, 0.26f, 0.12f, 0.9f};
    engine::Color slotSelectedColor{0.95f, 0.66f, 0.25f, 1};

    // Adds `amount` to the current weapon's reserve entry.
    void InitCurrentWeaponAmmo(int amount);
    // Sets the current weapon's reserve entry.
    void UpdateCurrentWeaponAmmo(int amount);
    void showAIM(bool show);
    // Takes out the weapon at `index` (ignored while switching is not allowed, for the weapon in hand
    // or for an index outside the list).
    void selectWeapon(int index);
    void NextWeapon();
    void PreviousWeapon();
    // A pick-up: adds to the reserve of the weapon at `index` (the one in hand for -1); when that is
    // the weapon in hand it hears "pickAmmo" with the new total.
    void pickUpAmmo(int index, int amount);
    void pickUpGrenades(int amount);
    bool switching() const { return switching_; }
    engine::GameObject* currentWeaponObject() const;
    int reserveOf(int index) const;
    // The display text: "clip / reserve", or empty for a weapon without ammunition.
    std::string ammoDisplay() const;

    void awake() override;
    void update() override;

    static void describe(engine::TypeBuilder<weaponselector>& t);

private:
    engine::Routine switchTo(int index);
    void takeOut(int index);
    int& entry(int index);
    bool switching_ = false;
    bool hidden_ = false;
};
