/*
 * Sends each request to the animation clip player if the object has one, and otherwise to the clip
 * timer. With neither, the actions do nothing and the queries return false, 0 or an empty string,
 * so callers can skip the check with found.
 */
#include "fpweapons/WeaponClips.h"

#include "fpweapons/ClipTimer.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"

// Both components are looked up once, here; one added to the owner later is not noticed.
WeaponClips::WeaponClips(engine::GameObject& owner)
    : player_(owner.getComponent<anim::ClipPlayer>()), timer_(owner.getComponent<ClipTimer>()) {}

bool WeaponClips::found() const {
    return player_ || timer_;
}

void WeaponClips::play(const std::string& clip) {
    if (clip.empty()) return;
    if (player_) {
        // A clip still playing would carry on from where it is; the kit means "from the start".
        if (player_->isPlaying(clip)) player_->stop(clip);
        player_->play(clip);
    } else if (timer_) {
        timer_->play(clip);
    }
}

// The timer has no blend, so it ignores the seconds and simply plays the clip.
void WeaponClips::crossFade(const std::string& clip, float seconds) {
    if (clip.empty()) return;
    if (player_)
        player_->crossFade(clip, seconds);
    else if (timer_)
        timer_->play(clip);
}

bool WeaponClips::isPlaying() const {
    if (player_) return player_->isPlaying();
    return timer_ && timer_->isPlaying();
}

bool WeaponClips::isPlaying(const std::string& clip) const {
    if (player_) return player_->isPlaying(clip);
    return timer_ && timer_->isPlaying(clip);
}

// Unlike the other calls, this one reaches both players, not just the preferred one.
void WeaponClips::stop() {
    if (player_) player_->stop();
    if (timer_) timer_->stop();
}

float WeaponClips::length(const std::string& clip) const {
    if (player_) return player_->clipLength(clip);
    return timer_ ? timer_->length(clip) : 0.0f;
}

void WeaponClips::setSpeed(const std::string& clip, float speed) {
    if (player_)
        player_->setClipSpeed(clip, speed);
    else if (timer_)
        timer_->setSpeed(clip, speed);
}

std::string WeaponClips::defaultClip() const {
    if (player_) return player_->defaultClipName();
    return timer_ ? timer_->defaultClip : std::string();
}

void WeaponClips::setDefaultClip(const std::string& clip) {
    if (player_)
        player_->setDefaultClip(clip);
    else if (timer_)
        timer_->defaultClip = clip;
}

// Without a default clip the name is empty, and play ignores it.
void WeaponClips::playDefault() {
    play(defaultClip());
}
