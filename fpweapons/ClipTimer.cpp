/*
 * Times named clips against the game clock without animating anything. play stores the clip's name
 * and its end time, and isPlaying compares that end with the current time, so no update is needed.
 */
#include "fpweapons/ClipTimer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

// Gives the first match, so a repeated name further down the list is never reached.
int ClipTimer::index(const std::string& clip) const {
    for (std::size_t i = 0; i < clipNames.size(); ++i)
        if (clipNames[i] == clip) return static_cast<int>(i);
    return -1;
}

void ClipTimer::play(const std::string& clip) {
    const int i = index(clip);
    // An unknown name also ends the clip that was playing.
    if (i < 0) {
        stop();
        return;
    }
    const float s = speed(clip);
    playing_ = clip;
    // A 2 s clip at speed 0.5 ends 4 s from now; a speed of 0 or less ends it at once. Later speed
    // changes do not move this end.
    endsAt_ = engine::time().time() + (s > 0 ? length(clip) / s : 0.0);
}

void ClipTimer::stop() {
    playing_.clear();
    endsAt_ = -1;
}

bool ClipTimer::isPlaying() const {
    return !playing_.empty() && engine::time().time() < endsAt_;
}

bool ClipTimer::isPlaying(const std::string& clip) const {
    return isPlaying() && playing_ == clip;
}

float ClipTimer::length(const std::string& clip) const {
    const int i = index(clip);
    return i >= 0 && static_cast<std::size_t>(i) < clipLengths.size()
               ? clipLengths[static_cast<std::size_t>(i)]
               : 0.0f;
}

void ClipTimer::setSpeed(const std::string& clip, float speed) {
    const int i = index(clip);
    if (i < 0) return;
    // Speeds are stored from the first change on; new entries start at 1.
    if (speeds_.size() < clipNames.size()) speeds_.resize(clipNames.size(), 1.0f);
    speeds_[static_cast<std::size_t>(i)] = speed;
}

float ClipTimer::speed(const std::string& clip) const {
    const int i = index(clip);
    return i >= 0 && static_cast<std::size_t>(i) < speeds_.size() ? speeds_[static_cast<std::size_t>(i)]
                                                                  : 1.0f;
}

void ClipTimer::setClip(const std::string& clip, float length) {
    const int i = index(clip);
    if (i >= 0) {
        if (clipLengths.size() <= static_cast<std::size_t>(i))
            clipLengths.resize(static_cast<std::size_t>(i) + 1, 0);
        clipLengths[static_cast<std::size_t>(i)] = length;
        return;
    }
    // Evens out the lists before adding: with 3 names and 1 length, two zeros are filled in, so
    // the new length lands beside its name.
    clipLengths.resize(clipNames.size(), 0);
    clipNames.push_back(clip);
    clipLengths.push_back(length);
}
