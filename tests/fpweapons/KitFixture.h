/*
 * Sets up a simulated world with a complete first-person rig and moves it forward in frames of
 * equal length. The constructor leaves the player inactive, a test then adds weapons and adjusts
 * fields, and wake() activates the whole tree. After that, hold() changes the input, and steps()
 * or seconds() let the rig react to it. The raw pointers refer to objects that live in the world
 * w, so they are of use only while those objects exist.
 */
#pragma once

#include "fpweapons/ClipTimer.h"
#include "fpweapons/KitSupport.h"
#include "fpweapons/RegisterFpweaponsTypes.h"
#include "fpweapons/camerarotate.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/playerrotate.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/thrower.h"
#include "fpweapons/weaponselector.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kittest {

// A mono clip of `seconds` (tiny sample rate: only its length matters here).
inline audio::ClipPtr clip(const std::string& name, float seconds = 0.1f) {
    // Rounding to the nearest count keeps a product just below a whole number from losing a
    // sample. At 1000 samples a second, 0.1 s gives 100 samples.
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * 1000)), 0.25f);
    return audio::AudioClip::fromFloats(name, 1000, 1, samples);
}

// A world with physics and the recording audio backend, stepped 1/50 s a frame (one physics step
// each), and the first-person rig built in code: a player on a floor with its camera, firer,
// inventory, melee hand and grenade launcher. Weapons are added under the camera before the rig
// wakes.
class Kit : public ::testing::Test {
protected:
    static constexpr float frame = 0.02f;

    // The systems are installed and the types registered before the first component is created.
    Kit() {
        physics::install(w.engine());
        auto backend = std::make_unique<audio::NullAudioBackend>();
        // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
        // Tests read the recorded plays through it.
        sound = backend.get();
        audio::install(w.engine(), std::move(backend));
        physics::registerPhysicsTypes();
        registerFpweaponsTypes();
        // A fixed seed makes random choices such as spread and hurt sounds the same on each run.
        kit::seedRandom(7);

        floor = &w.create("Floor");
        // The floor is 1 thick and centred at -0.5, so its top lies at y = 0.
        floor->transform().setPosition({0, -0.5f, 0});
        floor->addComponent<physics::BoxCollider>().size = {200, 1, 200};

        player = &w.create("playerController");
        // While the player is inactive its children do not wake either, which leaves time to fill
        // in the links.
        player->setActive(false);
        player->setLayer(8);
        mover = &player->addComponent<physics::CharacterMover>();
        mover->center = {0, 1, 0};
        mover->radius = 0.4f;
        rotate = &player->addComponent<playerrotate>();
        inventory = &player->addComponent<weaponselector>();
        control = &player->addComponent<playercontroller>();
        footsteps = &player->addComponent<audio::AudioSource>();
        oneShots = &player->addComponent<audio::AudioSource>();
        control->myAudioSource = footsteps;
        control->myAudioSource2 = oneShots;
        // Clears bits 8 and 2. Bit 8 is the player's own layer, so the player's queries pass over
        // its own body.
        control->mask = ~((1 << 8) | (1 << 2));

        view = &w.create("Main Camera", player);
        view->setTag("MainCamera");
        view->transform().setLocalPosition({0, 1.75f, 0});
        view->addComponent<render::Camera>();
        recoil = &view->addComponent<camerarotate>();
        control->mycamera = &view->transform();
        control->recoilCamera = view;

        firerObject = &w.create("Firer", view);
        firer = &firerObject->addComponent<raycastfire>();
        // The ray starts inside the player, so it needs the same exclusion of layer 8.
        firer->mask = ~((1 << 8) | (1 << 2));

        hand = &w.create("MeleeHand", view);
        // The hand stays hidden until a melee press shows it. Its 0.5 s strike sets how long the
        // weapon stays retracted.
        hand->setActive(false);
        auto& handClips = hand->addComponent<ClipTimer>();
        handClips.setClip("strike", 0.5f);
        handClips.defaultClip = "strike";

        launcher = &w.create("GrenadeThrower", view);
        launcher->setActive(false);
        auto& launcherClips = launcher->addComponent<ClipTimer>();
        launcherClips.setClip("throw", 0.6f);
        launcherClips.defaultClip = "throw";
        throwerComponent = &launcher->addComponent<thrower>();
        throwerComponent->throwAnim = "throw";
        throwerComponent->player = player;
        grenadeTemplate = &w.create("GrenadeTemplate");
        // The template stays inactive, and a throw puts a copy of it into the world.
        grenadeTemplate->setActive(false);
        throwerComponent->projectile = grenadeTemplate;
    }

    // A weapon of type W under the camera with a clip timer holding `clips` and every link set;
    // `setup` fills in the rest before the rig wakes.
    template <class W>
    W& addWeapon(const std::string& name, const std::map<std::string, float>& clips,
                 const std::function<void(W&)>& setup = {}) {
        // The view hangs under the inactive player, so the weapon does not wake while it is being
        // put together.
        engine::GameObject& g = w.create(name, view);
        auto& timer = g.addComponent<ClipTimer>();
        for (auto& [clipName, length] : clips)
            timer.setClip(clipName, length);
        W& weapon = g.addComponent<W>();
        weapon.rayfirer = firerObject;
        weapon.player = player;
        weapon.recoilCamera = view;
        weapon.meleeweapon = hand;
        weapon.grenadethrower = launcher;
        weapon.myAudioSource = &g.addComponent<audio::AudioSource>();
        weapon.fireAudioSource = &g.addComponent<audio::AudioSource>();
        // The setup runs after the links are set, so it can also undo one, for example by clearing
        // the player. A currentammo given here becomes the weapon's clip size when it wakes.
        if (setup) setup(weapon);
        // The order of the addWeapon calls fixes the selector index: the first weapon is 0 and
        // answers to key "1".
        inventory->weapons.emplace_back(&g);
        return weapon;
    }

    // Wakes the rig and lets the player settle on the floor.
    void wake(int frames = 5) {
        // Weapons and links belong before this call, because waking is when the components read
        // them.
        player->setActive(true);
        steps(frames);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            w.step(frame);
    }
    // Rounds to whole frames, so 0.3 s is 15 frames even if the float division lands just under
    // 15.
    void seconds(float s) { steps(static_cast<int>(std::lround(s / frame))); }
    // The button keeps its state over later frames until it is released by a call with false.
    void hold(const std::string& button, bool held = true) { w.input().setButton(button, held); }
    // The result is dereferenced unchecked, so the component's object must carry a ClipTimer, as
    // those built by addWeapon do.
    ClipTimer& clipsOf(engine::Component& c) { return *c.gameObject().getComponent<ClipTimer>(); }

    engine::testing::World w;
    audio::NullAudioBackend* sound = nullptr;
    engine::GameObject* floor = nullptr;
    engine::GameObject* player = nullptr;
    physics::CharacterMover* mover = nullptr;
    playerrotate* rotate = nullptr;
    weaponselector* inventory = nullptr;
    playercontroller* control = nullptr;
    audio::AudioSource* footsteps = nullptr;
    audio::AudioSource* oneShots = nullptr;
    engine::GameObject* view = nullptr;
    camerarotate* recoil = nullptr;
    engine::GameObject* firerObject = nullptr;
    raycastfire* firer = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* launcher = nullptr;
    thrower* throwerComponent = nullptr;
    engine::GameObject* grenadeTemplate = nullptr;
};

} // namespace kittest
