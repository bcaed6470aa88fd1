/*
 * Keeps one weapon of the list active and holds the reserve and grenade counts that outlast each
 * switch. Input and outside callers go through selectWeapon, which starts switchTo; that routine
 * ends in takeOut, which also brings back a weapon that was put away. While switching_ or hidden_
 * is set, new selections are refused. update then copies the resulting state to the display.
 */
#include "fpweapons/weaponselector.h"

#include "fpweapons/KitSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Value.h"

#include <string>

void weaponselector::describe(engine::TypeBuilder<weaponselector>& t) {
    t.field("weapons", &weaponselector::weapons)
        .field("currentWeapon", &weaponselector::currentWeapon)
        .field("grenade", &weaponselector::grenade)
        .field("lastGrenade", &weaponselector::lastGrenade)
        .field("canswitch", &weaponselector::canswitch)
        .field("currentammo", &weaponselector::currentammo)
        .field("weaponAmmo", &weaponselector::weaponAmmo)
        .field("hideweapons", &weaponselector::hideweapons)
        .field("switchDelay", &weaponselector::switchDelay)
        .field("crosshair", &weaponselector::crosshair)
        .field("ammoText", &weaponselector::ammoText)
        .field("grenadeText", &weaponselector::grenadeText)
        .field("weaponNameText", &weaponselector::weaponNameText)
        .field("slotImages", &weaponselector::slotImages)
        .field("slotColor", &weaponselector::slotColor)
        .field("slotSelectedColor", &weaponselector::slotSelectedColor)
        .method("InitCurrentWeaponAmmo", &weaponselector::InitCurrentWeaponAmmo)
        .method("UpdateCurrentWeaponAmmo", &weaponselector::UpdateCurrentWeaponAmmo)
        .method("showAIM", &weaponselector::showAIM)
        .method("selectWeapon", &weaponselector::selectWeapon)
        .method("NextWeapon", &weaponselector::NextWeapon)
        .method("PreviousWeapon", &weaponselector::PreviousWeapon)
        .method("pickUpGrenades", &weaponselector::pickUpGrenades);
}

// Grows the table to one entry per weapon before indexing, with new entries at 0. An index outside
// it gets a shared spare integer, reset on each such call, so what is written there is dropped.
// Don't hold the returned reference across a resize of the table.
int& weaponselector::entry(int index) {
    if (weaponAmmo.size() < weapons.size()) weaponAmmo.resize(weapons.size(), 0);
    static int none = 0;
    if (index < 0 || static_cast<std::size_t>(index) >= weaponAmmo.size()) {
        none = 0;
        return none;
    }
    return weaponAmmo[static_cast<std::size_t>(index)];
}

// Unlike entry, this never grows the table. A missing entry reads as 0, which means an empty
// reserve, whereas a negative value means a weapon that uses no ammunition.
int weaponselector::reserveOf(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < weaponAmmo.size()
               ? weaponAmmo[static_cast<std::size_t>(index)]
               : 0;
}

void weaponselector::InitCurrentWeaponAmmo(int amount) {
    entry(currentWeapon) += amount;
}

void weaponselector::UpdateCurrentWeaponAmmo(int amount) {
    entry(currentWeapon) = amount;
}

void weaponselector::showAIM(bool show) {
    if (crosshair && crosshair->activeSelf() != show) crosshair->setActive(show);
}

engine::GameObject* weaponselector::currentWeaponObject() const {
    if (currentWeapon < 0 || static_cast<std::size_t>(currentWeapon) >= weapons.size()) return nullptr;
    return weapons[static_cast<std::size_t>(currentWeapon)].get();
}

void weaponselector::awake() {
    kit::noteLevelLoaded();
    if (weaponAmmo.size() < weapons.size()) weaponAmmo.resize(weapons.size(), 0);
    // An index outside the list falls back to the first slot. With an empty list it becomes 0 too,
    // and currentWeaponObject still returns null.
    if (currentWeapon < 0 || static_cast<std::size_t>(currentWeapon) >= weapons.size()) currentWeapon = 0;
    // Only the weapon in hand is out; the others wake when they are taken out.
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i]) weapons[i]->setActive(static_cast<int>(i) == currentWeapon);
}

void weaponselector::selectWeapon(int index) {
    if (!canswitch || switching_ || hidden_ || index == currentWeapon) return;
    // An empty slot is refused just like an index outside the list, so a switch starts only
    // towards a weapon that exists.
    if (index < 0 || static_cast<std::size_t>(index) >= weapons.size() ||
        !weapons[static_cast<std::size_t>(index)])
        return;
    startRoutine(switchTo(index));
}

void weaponselector::NextWeapon() {
    if (weapons.empty()) return;
    selectWeapon((currentWeapon + 1) % static_cast<int>(weapons.size()));
}

void weaponselector::PreviousWeapon() {
    if (weapons.empty()) return;
    const int n = static_cast<int>(weapons.size());
    // Adding n first keeps the left side of the remainder from going negative: with 4 weapons and
    // index 0, (0 + 4 - 1) % 4 gives 3, the last one.
    selectWeapon((currentWeapon + n - 1) % n);
}

engine::Routine weaponselector::switchTo(int index) {
    // Set before the wait, so a request made during the delay cannot start a second switch.
    switching_ = true;
    if (engine::GameObject* old = currentWeaponObject()) old->broadcastMessage("doRetract");
    co_await engine::WaitForSeconds{switchDelay};
    // The old weapon is looked up again because it may have been destroyed during the wait. This
    // must come before currentWeapon changes, or the lookup would find the new weapon.
    if (engine::GameObject* old = currentWeaponObject()) old->setActive(false);
    currentWeapon = index;
    showAIM(false);
    // takeOut activates whatever currentWeapon points to and uses its argument just for the
    // reserve, so currentWeapon has to be set first.
    takeOut(index);
    switching_ = false;
}

void weaponselector::takeOut(int index) {
    engine::GameObject* weapon = currentWeaponObject();
    if (!weapon) return;
    weapon->setActive(true);
    weapon->broadcastMessage("doNormal");
    // Ammunition picked up for this weapon while it was put away reaches it now.
    const int reserve = reserveOf(index);
    // The message carries the total reserve, not an increase. A negative entry sends nothing.
    if (reserve >= 0) weapon->broadcastMessage("pickAmmo", engine::Value(reserve));
}

void weaponselector::pickUpAmmo(int index, int amount) {
    if (index < 0) index = currentWeapon;
    if (index < 0 || static_cast<std::size_t>(index) >= weapons.size()) return;
    // Taken by reference so that the addition below lands in the table itself.
    int& reserve = entry(index);
    if (reserve < 0) return; // a weapon without ammunition
    reserve += amount;
    if (index == currentWeapon)
        if (engine::GameObject* weapon = currentWeaponObject())
            weapon->broadcastMessage("pickAmmo", engine::Value(reserve));
}

void weaponselector::pickUpGrenades(int amount) {
    grenade += amount;
}

std::string weaponselector::ammoDisplay() const {
    const int reserve = reserveOf(currentWeapon);
    if (reserve < 0) return std::string();
    return std::to_string(currentammo) + " / " + std::to_string(reserve);
}

void weaponselector::update() {
    const engine::Input& input = engine::input();
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Key "1" selects index 0. Keys beyond the end of the list are ignored by selectWeapon.
    for (int i = 0; i < 9; ++i)
        if (input.getKeyDown(digits[i])) selectWeapon(i);
    const float wheel = input.getAxis("Mouse ScrollWheel");
    if (input.getKeyDown("E") || wheel > 0) NextWeapon();
    if (input.getKeyDown("Q") || wheel < 0) PreviousWeapon();

    // A ladder puts the weapon away; leaving it takes the weapon out again.
    if (hideweapons && !hidden_ && !switching_) {
        // Putting away skips "doRetract" and the delay, and keeps currentWeapon so the same weapon
        // can return. A switch already running finishes first, and hidden_ makes this happen once
        // per change.
        if (engine::GameObject* weapon = currentWeaponObject()) weapon->setActive(false);
        showAIM(false);
        hidden_ = true;
    } else if (!hideweapons && hidden_) {
        hidden_ = false;
        takeOut(currentWeapon);
    }

    if (ammoText) {
        // The ammunition text is blank while the weapon is put away; the grenade count below stays
        // visible. Each text is assigned only when it differs.
        std::string text = hidden_ ? std::string() : ammoDisplay();
        if (ammoText->text != text) ammoText->text = std::move(text);
    }
    if (grenadeText) {
        std::string text = std::to_string(grenade);
        if (grenadeText->text != text) grenadeText->text = std::move(text);
    }
    if (weaponNameText) {
        engine::GameObject* weapon = currentWeaponObject();
        const std::string& name = weapon ? weapon->name() : std::string();
        if (weaponNameText->text != name) weaponNameText->text = name;
    }
    // Colours are set on every update, so the buttons follow currentWeapon however it was changed.
    for (std::size_t i = 0; i < slotImages.size(); ++i)
        if (slotImages[i])
            slotImages[i]->color = static_cast<int>(i) == currentWeapon ? slotSelectedColor : slotColor;
}
