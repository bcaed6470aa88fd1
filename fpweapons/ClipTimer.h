#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

// Named clips with their lengths and nothing else: it says which clip plays and for how long, and
// moves no part. The kit's weapons run on it where an object has no real clip player (tests, props
// whose clips are only timing).
class ClipTimer : public engine::Behaviour {
public:
    // Parallel lists: clip names and their lengths in seconds at speed 1.
    std::vector<std::string> clipNames;
    std::vector<float> clipLengths;
    // The clip that play() without a name starts.
    std::string defaultClip;

    void play(const std::string& clip);
    void playDefault() { play(defaultClip); }
    void stop();
    bool isPlaying() const;
    bool isPlaying(const std::string& clip) const;
    // 0 for an unknown clip.
    float length(const std::string& clip) const;
    void setSpeed(const std::string& clip, float speed);
    float speed(const std::string& clip) const;
    // Adds or changes a clip (tests and code-built objects).
    void setClip(const std::string& clip, float length);

    static void describe(engine::TypeBuilder<ClipTimer>& t) {
        t.field("clipNames", &ClipTimer::clipNames)
            .field("clipLengths", &ClipTimer::clipLengths)
            .field("defaultClip", &ClipTimer::defaultClip)
            .method("Play", &ClipTimer::playDefault)
            .method("Stop", &ClipTimer::stop);
    }

private:
    int index(const std::string& clip) const;
    std::vector<float> speeds_;
    std::string playing_;
    double endsAt_ = -1;
};
