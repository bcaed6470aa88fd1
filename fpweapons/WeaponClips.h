#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {
class GameObject;
}
class ClipTimer;
namespace anim {
class ClipPlayer;
}

// The clip player of a weapon, the melee hand or the thrower, as the kit uses it: play a named clip,
// cross-fade to one, whether any clip plays, the default clip, clip lengths and speed. The one place
// the kit meets a clip player: the object's animation clip player, or, on an object without one, its
// clip timer (named lengths only, for objects whose clips are pure timing).
class WeaponClips {
public:
    WeaponClips() = default;
    // The clip player on `owner`, if it has one.
    explicit WeaponClips(engine::GameObject& owner);

    bool found() const;
    void play(const std::string& clip);
    void crossFade(const std::string& clip, float seconds = 0.1f);
    bool isPlaying() const;
    bool isPlaying(const std::string& clip) const;
    void stop();
    // Seconds at speed 1; 0 for an unknown clip.
    float length(const std::string& clip) const;
    void setSpeed(const std::string& clip, float speed);
    std::string defaultClip() const;
    void setDefaultClip(const std::string& clip);
    void playDefault();

private:
    engine::Ref<anim::ClipPlayer> player_;
    engine::Ref<ClipTimer> timer_;
};
