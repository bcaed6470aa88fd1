/*
 * Plays named clips on one object by keeping a track for each, with its time, weight and fade.
 * Tracks are built on first use and rebuilt when a clip is added, keeping their play state by
 * name. play, crossFade and stop change track state; evaluate advances the playing tracks, sends
 * their due events, then blends the tracks that have weight into pose_ and writes it to the parts.
 * Enabling registers the player with the animation system and disabling removes it.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace anim {

void ClipPlayer::ensureBound() {
    if (!bound_) rebuild();
}

// Track and channel indices are made anew here, so an index taken before a rebuild must not be
// used after it.
void ClipPlayer::rebuild() {
    // bind takes the parts' current values as the bind pose, so the effect of a half-played clip
    // has to be undone first.
    if (bound_) pose_.restoreBindPose();
    bound_ = true;
    std::vector<Track> old = std::move(tracks_);
    tracks_.clear();
    auto addTrack = [&](const ClipRef& ref) {
        if (!ref.clip) return;
        const std::string name = ref.name.empty() ? ref.clip->name() : ref.name;
        // The first clip of a name wins, so the default clip joins only when its name is not
        // listed already.
        if (trackIndex(name) >= 0) return;
        Track t;
        t.name = name;
        t.clip = ref.clip;
        for (const Track& o : old)
            if (o.name == name) {
                t = o;
                // The copied track brings its time, weight and speed along, but the clip comes
                // from the current reference.
                t.clip = ref.clip;
            }
        tracks_.push_back(std::move(t));
    };
    for (const ClipRef& ref : clips)
        addTrack(ref);
    addTrack(defaultClip);
    layout_ = PoseLayout();
    channels_.clear();
    // The fresh layout numbers its channels anew, so carried-over tracks need new bindings too.
    for (Track& t : tracks_)
        t.bindings = layout_.bind(*t.clip, [](const std::string&) { return true; });
    for (std::size_t c = 0; c < layout_.channels().size(); ++c)
        channels_.push_back(static_cast<int>(c));
    pose_.bind(gameObject(), layout_);
}

void ClipPlayer::warnOnce(const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    if (warned_.size() < 64) warned_.push_back(message);
    engine::Log::logWarning("ClipPlayer on '" + gameObject().name() + "': " + message);
}

int ClipPlayer::trackIndex(std::string_view name) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].name == name) return static_cast<int>(i);
    return -1;
}

int ClipPlayer::trackFor(std::string_view name, const char* what) const {
    const_cast<ClipPlayer*>(this)->ensureBound();
    const int i = trackIndex(name);
    if (i < 0) warnOnce(std::string(what) + ": no clip \"" + std::string(name) + "\"");
    return i;
}

bool ClipPlayer::play() {
    ensureBound();
    if (defaultClip.name.empty() && !defaultClip.clip) return false;
    return play(defaultClip.name.empty() ? defaultClip.clip->name() : defaultClip.name);
}

bool ClipPlayer::play(std::string_view clip) {
    const int i = trackFor(clip, "play");
    if (i < 0) return false;
    for (std::size_t k = 0; k < tracks_.size(); ++k) {
        Track& t = tracks_[k];
        if (static_cast<int>(k) == i) continue;
        t.playing = false;
        t.weight = t.target = t.fadeRate = 0;
    }
    Track& t = tracks_[static_cast<std::size_t>(i)];
    if (!t.playing) {
        t.time = t.previous = 0;
        t.fresh = true;
    }
    t.playing = true;
    t.weight = t.target = 1;
    t.fadeRate = 0;
    return true;
}

bool ClipPlayer::crossFade(std::string_view clip, float fadeLength) {
    const int i = trackFor(clip, "crossFade");
    if (i < 0) return false;
    // Written as a negation so that NaN, like zero and negative lengths, goes to play and does not
    // reach the divisions below.
    if (!(fadeLength > 0)) return play(clip);
    for (std::size_t k = 0; k < tracks_.size(); ++k) {
        Track& t = tracks_[k];
        if (static_cast<int>(k) == i || t.weight <= 0) continue;
        t.target = 0;
        // The rate follows the current weight: 0.6 over 0.3 seconds falls by 2 per second and
        // arrives at zero on time.
        t.fadeRate = t.weight / fadeLength;
    }
    Track& t = tracks_[static_cast<std::size_t>(i)];
    if (!t.playing) {
        t.time = t.previous = 0;
        t.fresh = true;
        t.weight = 0;
    }
    t.playing = true;
    t.target = 1;
    // The rate is that of a full fade from zero, so a clip already at 0.4 reaches 1 after 0.18 of
    // 0.3 seconds.
    t.fadeRate = 1.0f / fadeLength;
    return true;
}

bool ClipPlayer::isPlaying() const {
    const_cast<ClipPlayer*>(this)->ensureBound();
    for (const Track& t : tracks_)
        if (t.playing) return true;
    return false;
}

bool ClipPlayer::isPlaying(std::string_view clip) const {
    const_cast<ClipPlayer*>(this)->ensureBound();
    const int i = trackIndex(clip);
    return i >= 0 && tracks_[static_cast<std::size_t>(i)].playing;
}

void ClipPlayer::stop() {
    ensureBound();
    for (Track& t : tracks_) {
        t.playing = false;
        t.weight = t.target = t.fadeRate = 0;
    }
}

void ClipPlayer::stop(std::string_view clip) {
    const int i = trackFor(clip, "stop");
    if (i < 0) return;
    Track& t = tracks_[static_cast<std::size_t>(i)];
    t.playing = false;
    t.weight = t.target = t.fadeRate = 0;
}

bool ClipPlayer::hasClip(std::string_view clip) const {
    const_cast<ClipPlayer*>(this)->ensureBound();
    return trackIndex(clip) >= 0;
}

float ClipPlayer::clipLength(std::string_view clip) const {
    const int i = trackFor(clip, "clipLength");
    return i < 0 ? 0.0f : tracks_[static_cast<std::size_t>(i)].clip->length();
}

void ClipPlayer::setClipSpeed(std::string_view clip, float clipSpeed) {
    const int i = trackFor(clip, "setClipSpeed");
    if (i >= 0) tracks_[static_cast<std::size_t>(i)].speed = std::isfinite(clipSpeed) ? clipSpeed : 1.0f;
}

float ClipPlayer::clipSpeed(std::string_view clip) const {
    const int i = trackFor(clip, "clipSpeed");
    return i < 0 ? 1.0f : tracks_[static_cast<std::size_t>(i)].speed;
}

float ClipPlayer::clipTime(std::string_view clip) const {
    const int i = trackFor(clip, "clipTime");
    return i < 0 ? 0.0f : tracks_[static_cast<std::size_t>(i)].time;
}

void ClipPlayer::setClipTime(std::string_view clip, float seconds) {
    const int i = trackFor(clip, "setClipTime");
    if (i < 0 || !std::isfinite(seconds)) return;
    Track& t = tracks_[static_cast<std::size_t>(i)];
    // The next step looks for events from the new time on, so those in the span jumped over are
    // not sent.
    t.time = t.previous = seconds;
}

bool ClipPlayer::setDefaultClip(std::string_view clip) {
    ensureBound();
    int i = trackIndex(clip);
    if (i < 0 && !addClip(clip)) return false;
    // addClip rebuilds the tracks, so the index is looked up again.
    i = trackIndex(clip);
    defaultClip.name = tracks_[static_cast<std::size_t>(i)].name;
    defaultClip.clip = tracks_[static_cast<std::size_t>(i)].clip;
    return true;
}

std::vector<std::string> ClipPlayer::clipNames() const {
    const_cast<ClipPlayer*>(this)->ensureBound();
    std::vector<std::string> out;
    for (const Track& t : tracks_)
        out.push_back(t.name);
    return out;
}

void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    ensureBound();
    // Braced initialisers run left to right, so the name is read before the pointer is moved away.
    clips.push_back({clip->name(), std::move(clip)});
    rebuild();
}

bool ClipPlayer::addClip(std::string_view name) {
    auto clip = AnimationLibrary::current().clip(name);
    if (!clip) return false;
    ensureBound();
    clips.push_back({std::string(name), clip});
    rebuild();
    return true;
}

void ClipPlayer::evaluate(float deltaTime) {
    ensureBound();
    if (!std::isfinite(deltaTime)) deltaTime = 0;
    bool sample = false;
    engine::GameObject& object = gameObject();
    for (std::size_t k = 0; k < tracks_.size(); ++k) {
        // Stopped tracks do not advance. With none playing, sample stays false and the parts are
        // not written, so other code can move them.
        if (!tracks_[k].playing) continue;
        sample = true;
        {
            Track& t = tracks_[k];
            if (t.fadeRate > 0) {
                // From 0.5 towards 1 at rate 2, a step of 0.1 seconds gives 0.7. min and max land
                // exactly on the target, which the equality test below relies on.
                t.weight = t.target > t.weight ? std::min(t.target, t.weight + t.fadeRate * deltaTime)
                                               : std::max(t.target, t.weight - t.fadeRate * deltaTime);
                if (t.weight == t.target) t.fadeRate = 0;
            }
            t.previous = t.time;
            t.time += deltaTime * t.speed * speed;
        }
        // A copy, because an event handler may add a clip and so rebuild tracks_. Its shared
        // pointer also keeps the clip alive while due points at its events.
        Track snapshot = tracks_[k];
        const float len = snapshot.clip->length();
        const bool ended = !snapshot.clip->loop() && snapshot.time >= len;
        if (!snapshot.clip->events().empty()) {
            // Events are gathered first and sent afterwards, so no handler runs while the clip is
            // being scanned.
            std::vector<const ClipEvent*> due;
            snapshot.clip->forEachEvent(snapshot.previous, ended ? len : snapshot.time, snapshot.fresh,
                                        [&](const ClipEvent& e) { due.push_back(&e); });
            tracks_[k].fresh = false;
            for (const ClipEvent* e : due) {
                if (e->argument.isNone())
                    object.sendMessage(e->function);
                else
                    object.sendMessage(e->function, e->argument);
            }
        }
        // The handlers may have replaced the tracks, so the index is checked and the track fetched
        // again.
        if (k >= tracks_.size()) break;
        Track& t = tracks_[k];
        t.fresh = false;
        if (ended && t.playing) {
            // The weight is kept, so the blend below still includes the clip on the step where it
            // ends.
            t.time = len;
            t.playing = false;
        }
        if (t.weight <= 0 && t.target <= 0) t.playing = false;
    }
    if (!sample) return;
    pose_.begin();
    pose_.clear(channels_);
    // Weights need not add up to 1: a lone clip faded in to 0.4 is mixed with 0.6 of the bind
    // pose.
    for (const Track& t : tracks_)
        if (t.weight > 0) pose_.accumulate(*t.clip, t.bindings, t.clip->wrap(t.time), t.weight);
    pose_.merge(channels_, 1);
    pose_.write();
}

void ClipPlayer::awake() {
    ensureBound();
}

void ClipPlayer::onEnable() {
    install(engine::Engine::current()).add(*this);
    registered_ = true;
}

void ClipPlayer::start() {
    if (playAutomatically && (defaultClip.clip || !defaultClip.name.empty())) play();
}

void ClipPlayer::onDisable() {
    if (registered_)
        if (auto* system = AnimationSystem::find()) system->remove(*this);
    registered_ = false;
}

void ClipPlayer::onDestroy() {
    // Does nothing further if the player was disabled before, since registered_ is then false.
    onDisable();
}

} // namespace anim
