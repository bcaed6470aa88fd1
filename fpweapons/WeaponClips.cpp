#include "fpweapons/WeaponClips.h"

#include "fpweapons/ClipTimer.h"
#include "platform/engine/GameObject.h"

WeaponClips::WeaponClips(engine::GameObject& owner) : timer_(owner.getComponent<ClipTimer>()) {}

bool WeaponClips::found() const {
    return static_cast<bool>(timer_);
}

void WeaponClips::play(const std::string& clip) {
    if (timer_) timer_->play(clip);
}

void WeaponClips::crossFade(const std::string& clip, float) {
    if (timer_) timer_->play(clip);
}

bool WeaponClips::isPlaying() const {
    return timer_ && timer_->isPlaying();
}

bool WeaponClips::isPlaying(const std::string& clip) const {
    return timer_ && timer_->isPlaying(clip);
}

void WeaponClips::stop() {
    if (timer_) timer_->stop();
}

float WeaponClips::length(const std::string& clip) const {
    return timer_ ? timer_->length(clip) : 0.0f;
}

void WeaponClips::setSpeed(const std::string& clip, float speed) {
    if (timer_) timer_->setSpeed(clip, speed);
}

std::string WeaponClips::defaultClip() const {
    return timer_ ? timer_->defaultClip : std::string();
}

void WeaponClips::setDefaultClip(const std::string& clip) {
    if (timer_) timer_->defaultClip = clip;
}

void WeaponClips::playDefault() {
    if (timer_) timer_->playDefault();
}
