#pragma once

#include "platform/anim/AssetRefs.h"
#include "platform/anim/BoundPose.h"
#include "platform/anim/PoseLayout.h"
#include "platform/anim/UpdateMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

// The simple per-object player: named clips played one at a time (or cross-faded), with no state
// machine. Weapons and props use it. Clips are the same assets as a controller's; curves on the
// empty path set the object's own local transform.
//
// In a scene file:
//   { "type": "ClipPlayer", "clips": ["RifleFire", "RifleReload"], "defaultClip": "RifleReady",
//     "playAutomatically": true, "speed": 1, "updateMode": "Normal" }
//
// A clip that does not loop stops at its end and its last pose stays on the parts. A clip fading out
// after a cross-fade counts as playing until its weight reaches zero. Clip events are sent to the
// object's behaviours like a controller's. The player steps in the animation phase of the frame
// (AnimationSystem). Unknown clip names are refused with a warning (once per name).
class ClipPlayer : public engine::Behaviour {
public:
    // The clips it can play, by name in scene files (the default clip joins them).
    std::vector<ClipRef> clips;
    // What play() with no name plays, and what plays when the object starts if playAutomatically.
    ClipRef defaultClip;
    bool playAutomatically = true;
    // Multiplies every clip's own speed.
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    // Plays the default clip; false when there is none.
    bool play();
    // Plays a clip at once, stopping the others. A clip that is already playing carries on from where
    // it is; otherwise it starts from its beginning. False for an unknown name.
    bool play(std::string_view clip);
    // Fades the clip in over `fadeLength` seconds while every other clip fades out; it starts from its
    // beginning unless already playing.
    bool crossFade(std::string_view clip, float fadeLength = 0.3f);
    // Whether any clip is playing (or fading out).
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;
    // Stops every clip (or one); the pose stays where it is.
    void stop();
    void stop(std::string_view clip);

    bool hasClip(std::string_view clip) const;
    // The clip's length in seconds (its own, whatever its speed); 0 for an unknown name.
    float clipLength(std::string_view clip) const;
    // A clip's own speed (1 by default); a clip plays at this × `speed`.
    void setClipSpeed(std::string_view clip, float clipSpeed);
    float clipSpeed(std::string_view clip) const;
    // Seconds into a clip (unwrapped), and setting it.
    float clipTime(std::string_view clip) const;
    void setClipTime(std::string_view clip, float seconds);
    // Makes a known clip (or one from the library, which then joins) the default; false if unknown.
    bool setDefaultClip(std::string_view clip);
    const std::string& defaultClipName() const { return defaultClip.name; }
    // The names of the clips it can play, in order.
    std::vector<std::string> clipNames() const;
    // Adds a clip made in code (under its own name) or from the library by name.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    bool addClip(std::string_view name);

    // One step now (the animation system does this every frame).
    void evaluate(float deltaTime);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<ClipPlayer>& t) {
        t.field("clips", &ClipPlayer::clips)
            .field("defaultClip", &ClipPlayer::defaultClip)
            .field("playAutomatically", &ClipPlayer::playAutomatically)
            .field("speed", &ClipPlayer::speed)
            .field("updateMode", &ClipPlayer::updateMode)
            .method("Play", &ClipPlayer::playByName)
            .method("CrossFade", &ClipPlayer::crossFadeByName)
            .method("Stop", &ClipPlayer::stopAll);
    }

private:
    struct Track {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<CurveBinding> bindings;
        float time = 0;
        float previous = 0;
        float speed = 1;
        float weight = 0;
        float target = 0;
        float fadeRate = 0;
        bool playing = false;
        bool fresh = false;
    };

    void playByName(std::string name) { play(name); }
    void crossFadeByName(std::string name) { crossFade(name); }
    void stopAll() { stop(); }

    void ensureBound();
    void rebuild();
    int trackIndex(std::string_view name) const;
    int trackFor(std::string_view name, const char* what) const;
    void warnOnce(const std::string& message) const;

    PoseLayout layout_;
    BoundPose pose_;
    std::vector<Track> tracks_;
    std::vector<int> channels_;
    mutable std::vector<std::string> warned_;
    bool bound_ = false;
    bool registered_ = false;
};

} // namespace anim
