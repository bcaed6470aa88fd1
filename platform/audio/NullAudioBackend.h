#pragma once

#include "platform/audio/AudioBackend.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace audio {

// A backend that plays nothing and records everything: for tests and headless runs.
class NullAudioBackend : public AudioBackend {
public:
    struct Record {
        VoiceId id = 0;
        std::string clip;
        std::string source;
        float volume = 1;
        float gain = 1; // at the start
        bool spatial = false;
        bool oneShot = false;
        double startTime = 0;
        long long frame = 0;
        // Real seconds when it ended or was stopped; negative while it plays.
        double endTime = -1;
        bool stopped = false; // cut off rather than run to its end
    };

    const char* name() const override { return "null"; }
    // The time stamp used for endTime.
    void beginFrame(double realTime) override { clock_ = realTime; }
    void start(const VoiceStart& voice, const VoiceMix& mix) override;
    void update(VoiceId id, const VoiceMix& mix) override;
    void seek(VoiceId, double) override {}
    void stop(VoiceId id) override;
    void ended(VoiceId id) override;

    // Every voice started, in order.
    const std::vector<Record>& plays() const { return plays_; }
    // The voices started with this clip, in order.
    std::vector<const Record*> playsOf(std::string_view clip) const;
    // Voices started and not yet ended or stopped.
    std::size_t activeCount() const { return active_.size(); }
    bool isActive(VoiceId id) const { return active_.count(id) != 0; }
    // The latest mix of an active voice, or null.
    const VoiceMix* mixOf(VoiceId id) const;
    void clear();

private:
    void finish(VoiceId id, bool stopped);

    std::vector<Record> plays_;
    std::unordered_map<VoiceId, VoiceMix> active_;
    std::unordered_map<VoiceId, std::size_t> index_;
    double clock_ = 0;
};

} // namespace audio
