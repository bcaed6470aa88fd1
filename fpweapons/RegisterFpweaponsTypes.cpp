/*
 * Registers the weapon kit's component classes with the engine, each under a string equal to its
 * class name. Derived weapons come after the shared bases they build on.
 */
#include "fpweapons/RegisterFpweaponsTypes.h"

#include "fpweapons/ClipTimer.h"
#include "fpweapons/DBshotgun.h"
#include "fpweapons/DualRevolvers.h"
#include "fpweapons/Grenade.h"
#include "fpweapons/Hatchet.h"
#include "fpweapons/Sawnoffs.h"
#include "fpweapons/SmokePuff.h"
#include "fpweapons/ammopickup.h"
#include "fpweapons/arrow.h"
#include "fpweapons/bow.h"
#include "fpweapons/camerarotate.h"
#include "fpweapons/genericShooter.h"
#include "fpweapons/ladder.h"
#include "fpweapons/longRifle.h"
#include "fpweapons/meleestrike.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/playerrotate.h"
#include "fpweapons/rangetarget.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/revolver.h"
#include "fpweapons/sharpsShooter.h"
#include "fpweapons/thrower.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Layers.h"

void registerFpweaponsTypes() {
    engine::Layers::define(30, "FirstPersonWeapon");
    // The string is separate from the type, so renaming a class leaves the registered name as it
    // was until the string is changed too.
    engine::registerType<ClipTimer>("ClipTimer");
    engine::registerType<raycastfire>("raycastfire");
    engine::registerType<weaponselector>("weaponselector");
    engine::registerType<camerarotate>("camerarotate");
    engine::registerType<playerrotate>("playerrotate");
    engine::registerType<ladder>("ladder");
    engine::registerType<ammopickup>("ammopickup");
    engine::registerType<playercontroller>("playercontroller");
    engine::registerType<thrower>("thrower");
    engine::registerType<arrow>("arrow");
    engine::registerType<Grenade>("Grenade");
    engine::registerType<rangetarget>("rangetarget");
    engine::registerType<SmokePuff>("SmokePuff");
    engine::registerType<meleestrike>("meleestrike");
    engine::registerType<WeaponBase>("WeaponBase");
    // Firearm leaves startReload() pure virtual, so it cannot be instantiated; it serves as the
    // base whose fields and methods the guns take over.
    engine::registerType<Firearm>("Firearm");
    // Comes before DualRevolvers, whose describe() names it as its base.
    engine::registerType<PairedFirearm>("PairedFirearm");
    engine::registerType<longRifle>("longRifle");
    engine::registerType<revolver>("revolver");
    // Adds its own muzzles, reload sounds and clips to the fields described by Firearm.
    engine::registerType<DBshotgun>("DBshotgun");
    engine::registerType<sharpsShooter>("sharpsShooter");
    engine::registerType<genericShooter>("genericShooter");
    engine::registerType<Sawnoffs>("Sawnoffs");
    engine::registerType<DualRevolvers>("DualRevolvers");
    engine::registerType<bow>("bow");
    // Builds on WeaponBase directly, so it has none of Firearm's ammunition, aiming or recoil
    // fields.
    engine::registerType<Hatchet>("Hatchet");
}
