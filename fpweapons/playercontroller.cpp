/*
 * Moves, sounds and animates the first-person player and keeps its health, frame by frame. update
 * turns input into moveDirection on one of two paths, ladder or ground and air, and a shared tail
 * then handles death, camera height, animators, the move, landing and regeneration. moveDirection
 * outlives the frame, since its y part carries the jump and fall speed onwards. The ladder's
 * trigger events write the climb fields, and update passes the facing on to playerrotate and a
 * hide flag to weaponselector.
 */
#include "fpweapons/playercontroller.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/playerrotate.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Value.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <utility>

void playercontroller::describe(engine::TypeBuilder<playercontroller>& t) {
    t.field("respondstoInput", &playercontroller::respondstoInput)
        .field("runButton", &playercontroller::runButton)
        .field("mycamera", &playercontroller::mycamera)
        .field("recoilCamera", &playercontroller::recoilCamera)
        .field("weaponroot", &playercontroller::weaponroot)
        .field("head", &playercontroller::head)
        .field("healthtext", &playercontroller::healthtext)
        .field("painflashtexture", &playercontroller::painflashtexture)
        .field("Deadplayer", &playercontroller::Deadplayer)
        .field("mask", &playercontroller::mask)
        .field("normalspeed", &playercontroller::normalspeed)
        .field("runspeed", &playercontroller::runspeed)
        .field("crouchspeed", &playercontroller::crouchspeed)
        .field("speed", &playercontroller::speed)
        .field("gravity", &playercontroller::gravity)
        .field("jumpHeight", &playercontroller::jumpHeight)
        .field("jumpinterval", &playercontroller::jumpinterval)
        .field("nextjump", &playercontroller::nextjump)
        .field("climbspeed", &playercontroller::climbspeed)
        .field("normalHeight", &playercontroller::normalHeight)
        .field("crouchHeight", &playercontroller::crouchHeight)
        .field("camerahighposition", &playercontroller::camerahighposition)
        .field("cameralowposition", &playercontroller::cameralowposition)
        .field("cameranextposition", &playercontroller::cameranextposition)
        .field("cameranewpositionY", &playercontroller::cameranewpositionY)
        .field("maxhitpoints", &playercontroller::maxhitpoints)
        .field("hitpoints", &playercontroller::hitpoints)
        .field("regen", &playercontroller::regen)
        .field("hurtsounds", &playercontroller::hurtsounds)
        .field("falldamage", &playercontroller::falldamage)
        .field("falltreshold", &playercontroller::falltreshold)
        .field("airTime", &playercontroller::airTime)
        .field("prevGrounded", &playercontroller::prevGrounded)
        .field("myAudioSource", &playercontroller::myAudioSource)
        .field("myAudioSource2", &playercontroller::myAudioSource2)
        .field("walkloop", &playercontroller::walkloop)
        .field("runloop", &playercontroller::runloop)
        .field("crouchloop", &playercontroller::crouchloop)
        .field("climbloop", &playercontroller::climbloop)
        .field("jumpclip", &playercontroller::jumpclip)
        .field("landclip", &playercontroller::landclip)
        .field("climbladder", &playercontroller::climbladder)
        .field("ladderposition", &playercontroller::ladderposition)
        .field("ladderforward", &playercontroller::ladderforward)
        .field("climbdirection", &playercontroller::climbdirection)
        .field("canclimb", &playercontroller::canclimb)
        .field("crouching", &playercontroller::crouching)
        .field("running", &playercontroller::running)
        .field("canrun", &playercontroller::canrun)
        .field("canrun2", &playercontroller::canrun2)
        .field("dampTime", &playercontroller::dampTime)
        .method("Damage", &playercontroller::Damage)
        .method("crouchcheck", &playercontroller::crouchcheck);
}

void playercontroller::awake() {
    // A separate object holds the walking heading, so the player's own rotation is not touched for
    // it. It belongs to this component, and onDestroy removes it.
    reference = &engine::GameObject::create(gameObject().name() + " reference");
    weaponanimator = KitAnimator(weaponroot.get());
    headanimator = KitAnimator(head.get());
    controller = gameObject().getComponent<physics::CharacterMover>();
    rotatescript = gameObject().getComponent<playerrotate>();
    inventory = gameObject().getComponent<weaponselector>();
    // Both links are required: the mover carries the player and the view gives the walking
    // heading. When both are missing, the log names only the mover.
    if (!controller || !mycamera) {
        kit::logSceneFault("playercontroller", "Awake",
                           !controller ? "the player has no capsule mover" : "mycamera is not set");
        faulty_ = true;
        setEnabled(false);
    }
}

void playercontroller::onDestroy() {
    if (reference) engine::destroy(reference.get());
}

void playercontroller::start() {
    speed = normalspeed;
    // A fade to 0 over 0 seconds, so play does not open with the pain overlay showing.
    if (painflashtexture) painflashtexture->crossFadeAlpha(0, 0, true);
    cameranextposition = camerahighposition;
}

// 1000 points read as 100, 25 points (2.5) as 2 and 35 points (3.5) as 4. A living player with 5
// points or fewer reads 0.
int playercontroller::healthNumber(float points) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(points) / 10.0));
}

void playercontroller::loopFootstep(const audio::ClipPtr& clip) {
    if (!myAudioSource) return;
    // This runs every frame, so the same clip must be left playing. On a change the source is
    // stopped, which lets the isPlaying test below start the new loop.
    if (myAudioSource->clip != clip) {
        myAudioSource->clip = clip;
        myAudioSource->stop();
    }
    myAudioSource->loop = true;
    if (!myAudioSource->isPlaying()) myAudioSource->play();
}

void playercontroller::footsteps(float ratio) {
    if (!myAudioSource) return;
    // The ratio is measured speed over chosen speed: at a speed of 4, anything slower than 0.4
    // units per second counts as standing still.
    if (ratio < 0.1f) {
        myAudioSource->pause();
        return;
    }
    const audio::ClipPtr current = myAudioSource->clip;
    audio::ClipPtr next = walkloop;
    // update copies speed straight from the configured speeds, so comparing the floats exactly
    // works.
    if (speed == runspeed)
        next = current == walkloop || current == crouchloop ? runloop : current;
    else if (speed == crouchspeed)
        next = current == walkloop || current == runloop ? crouchloop : current;
    // Covers an unset run or crouch loop, and a source that has no clip yet.
    if (!next) next = walkloop;
    loopFootstep(next);
}

void playercontroller::update() {
    if (faulty_ || !controller || !mycamera) return;
    const engine::Time& clock = engine::time();
    const engine::Input& input = engine::input();
    const float dt = clock.deltaTime();
    const double now = clock.time();
    engine::Transform& self = transform();

    // 1. Walking directions from the view's yaw.
    if (reference) reference->transform().setEulerAngles({0, mycamera->eulerAngles().y, 0});
    // The reference carries yaw alone, so looking up or down does not tilt the walking direction.
    forward = reference ? reference->transform().forward() : self.forward();
    // forward turned a quarter turn about the vertical axis: (0, 0, 1) gives (1, 0, 0).
    right = {forward.z, 0, -forward.x};

    // 2. Raw input and the capsule's velocity in the player's own axes.
    const float h = input.getAxisRaw("Horizontal");
    const float v = input.getAxisRaw("Vertical");
    localvelocity = self.inverseTransformDirection(controller->velocity());
    // speed still holds the value chosen in the last update. The fallback to 1 avoids dividing by
    // zero.
    const float moving = glm::length(localvelocity) / (speed != 0 ? speed : 1);

    // A player standing at the foot of a ladder keeps walking normally, and so can step away.
    // canclimb was last set on the ground, where crouching turns it off.
    if (climbladder && !controller->isGrounded() && canclimb) {
        // 3. On a ladder.
        if (inventory) inventory->hideweapons = true;
        // Time on the ladder does not count as falling, so only a drop after leaving it can hurt.
        airTime = 0;
        crouching = false;
        if (moving >= 0.1f)
            loopFootstep(climbloop);
        else if (myAudioSource)
            myAudioSource->stop();
        const engine::Vector3 toLadder = ladderposition - self.position();
        // Within 0.05 units of the hold point there is no pull, which also keeps a zero vector out
        // of normalize.
        addVector = glm::length(toLadder) > 0.05f ? glm::normalize(toLadder) : engine::Vector3(0);
        if (rotatescript) {
            rotatescript->climbing = true;
            rotatescript->ladderforward = ladderforward;
        }
        engine::Vector3 climb = v * climbdirection;
        // Drops the length of climbdirection but keeps the sign of v, so pulling back climbs down
        // at the same pace.
        if (glm::length(climb) > 0) climb = glm::normalize(climb);
        // Replaces all three parts, so any fall speed built up before grabbing the ladder is gone.
        moveDirection = (climb + addVector) * climbspeed;
    } else {
        // 4. Walking, running, crouching, jumping and falling.
        if (inventory) inventory->hideweapons = false;
        if (rotatescript) rotatescript->climbing = false;
        targetVelocity = h * right + v * forward;
        // Without this, walking diagonally would be about 1.41 times as fast as walking straight.
        if (glm::length(targetVelocity) > 0) targetVelocity = glm::normalize(targetVelocity);
        if (controller->isGrounded()) {
            airTime = 0;
            // The toggle comes first, so the capsule, the flags and the camera target below follow
            // it in the same frame.
            if (input.getButtonDown("Crouch")) crouchcheck();
            const float height = crouching ? crouchHeight : normalHeight;
            controller->height = height;
            // Half the height keeps the capsule's bottom at the object's origin: a height of 2 is
            // centred at 1, a height of 1 at 0.5.
            controller->center = {0, height / 2, 0};
            canrun = canrun2 = canclimb = !crouching;
            cameranextposition = crouching ? cameralowposition : camerahighposition;
            if (input.getButton("Jump") && now > nextjump) {
                nextjump = static_cast<float>(now + jumpinterval);
                // Used as an upward speed, not a distance: 2 against a gravity of 20 rises for
                // about 0.1 seconds.
                moveDirection.y = jumpHeight;
                if (myAudioSource && jumpclip) myAudioSource->playOneShot(jumpclip);
                weaponanimator.setBool("jump", true);
                headanimator.setBool("jump", true);
                // A jump from a crouch also stands up if there is head room. The capsule takes its
                // new height in the next grounded frame.
                if (crouching) crouchcheck();
            } else {
                weaponanimator.setBool("jump", false);
                headanimator.setBool("jump", false);
            }
            footsteps(moving);
        } else {
            airTime += dt;
            // Changes a speed, which the move below multiplies by dt again. With a gravity of 20,
            // one second in the air adds 20 units per second downwards.
            moveDirection.y -= gravity * dt;
            // A jump needs jumpinterval seconds on the ground after landing.
            nextjump = static_cast<float>(now + jumpinterval);
            if (myAudioSource) myAudioSource->pause();
        }
        // Tests measured velocity, not the stick, so pushing against a wall or walking backwards
        // does not count as running.
        running = input.getButton(runButton) && canrun && canrun2 && localvelocity.z > 0.5f;
        speed = running ? runspeed : crouching ? crouchspeed : normalspeed;
        // Both branches leave y alone, so a player without input still falls and lands.
        if (respondstoInput) {
            targetVelocity *= speed;
            moveDirection.x = targetVelocity.x;
            moveDirection.z = targetVelocity.z;
        } else {
            moveDirection.x = moveDirection.z = 0;
        }
    }

    // 5. Death: the body template takes the player's place.
    if (hitpoints <= 0) {
        // The body takes its pose from this object, so it is spawned before the destroy call. The
        // return skips the rest of the frame for a player that is going away.
        if (Deadplayer) kit::spawn(Deadplayer.get(), self.position(), self.rotation());
        engine::destroy(&gameObject());
        return;
    }

    // 6 and 8. The camera eases to its standing or crouching height.
    render::Camera* camera = render::Camera::main();
    if (camera) {
        engine::Transform& view = camera->transform();
        engine::Vector3 local = view.localPosition();
        // Covers a share of the remaining distance each frame: at a dt of 0.02 that is 8 percent,
        // so going from 1.75 to 0.9 starts with a step of 0.068.
        cameranewpositionY = engine::math::lerp(local.y, cameranextposition, 4 * dt);
        local.y = cameranewpositionY;
        view.setLocalPosition(local);
    }

    // 7. The state machines of the weapons' root and the head.
    const bool grounded = controller->isGrounded();
    for (KitAnimator* a : {&weaponanimator, &headanimator}) {
        a->setBool("grounded", grounded);
        a->setFloat("speed", glm::length(localvelocity), dampTime, 0.1f);
    }

    // 9. Move.
    controller->move(moveDirection * dt);

    // 10. Take-off and landing.
    const bool groundedNow = controller->isGrounded();
    // prevGrounded is the state after the last update's move, so each change gives one take-off or
    // one landing.
    if (prevGrounded && !groundedNow) {
        if (myAudioSource2 && jumpclip) myAudioSource2->playOneShot(jumpclip);
    } else if (!prevGrounded && groundedNow) {
        // airTime still holds the whole fall, as the grounded branch clears it only in the next
        // update. With the defaults, 3 seconds cost 60 points and 2 seconds cost nothing.
        if (airTime > falltreshold) Damage(airTime * falldamage * 2);
        if (myAudioSource2 && landclip && !(myAudioSource && myAudioSource->isPlaying()) && now > nextcheck)
            myAudioSource2->playOneShot(landclip);
        // Set at each landing, heard or not, so a quick series of short drops does not repeat the
        // sound.
        nextcheck = now + 0.8;
    }
    prevGrounded = groundedNow;

    // 11. Regeneration.
    if (hitpoints < maxhitpoints) hitpoints += regen * dt;

    // 12. The health number and the pain overlay.
    if (healthtext) {
        std::string text = std::to_string(healthNumber(hitpoints));
        if (healthtext->text != text) healthtext->text = std::move(text);
    }
    // 750 points fade the overlay towards an alpha of 0.25, and 1000 towards 0.
    if (painflashtexture) painflashtexture->crossFadeAlpha(1 - hitpoints / 1000, 0.5f, false);
}

void playercontroller::crouchcheck() {
    // The same test guards both directions, so under a low ceiling a crouching player stays
    // crouched.
    if (!physics::Physics::raycast(transform().position(), {0, 1, 0}, 2.2f, mask)) crouching = !crouching;
}

void playercontroller::Damage(float damage) {
    if (recoilCamera) recoilCamera->sendMessage("dorecoil", engine::Value(damage / 3));
    const bool busy = myAudioSource && myAudioSource->isPlaying();
    if (!busy && hitpoints >= 0 && !hurtsounds.empty()) {
        // Slot 0 holds the clip played last, so it is never chosen twice in a row. With one clip
        // there is no choice: that one plays.
        const int n = static_cast<int>(hurtsounds.size());
        const int i = n >= 2 ? kit::randomIndex(1, n) : 0;
        if (myAudioSource2 && hurtsounds[static_cast<std::size_t>(i)]) {
            myAudioSource2->pitch = 0.9f + 0.1f * kit::random01();
            myAudioSource2->playOneShot(hurtsounds[static_cast<std::size_t>(i)]);
        }
        // Done even when the chosen slot is unset. With a single clip it swaps the slot with
        // itself.
        std::swap(hurtsounds[static_cast<std::size_t>(i)], hurtsounds[0]);
    }
    // Points come off whether or not a sound played. They may drop below zero, which the death
    // test in update allows for.
    hitpoints -= damage;
}
