/*
 * Keeps a growing log of the voices started, and beside it the latest mix of each voice still
 * active. An index leads from a voice id to its log entry, so the end of a voice is written into
 * the record made at its start.
 */
#include "platform/audio/NullAudioBackend.h"

namespace audio {

void NullAudioBackend::start(const VoiceStart& voice, const VoiceMix& mix) {
    Record r;
    r.id = voice.id;
    r.clip = voice.clip ? voice.clip->name() : std::string();
    r.source = voice.sourceName;
    r.volume = voice.volume;
    r.gain = mix.gain;
    r.spatial = voice.spatial;
    r.oneShot = voice.oneShot;
    r.startTime = voice.startTime;
    r.frame = voice.frame;
    // Positions are kept rather than pointers because push_back may move the records. Taken before
    // the push, the size is the new record's position.
    index_[voice.id] = plays_.size();
    plays_.push_back(std::move(r));
    active_[voice.id] = mix;
}

void NullAudioBackend::update(VoiceId id, const VoiceMix& mix) {
    if (auto it = active_.find(id); it != active_.end()) it->second = mix;
}

void NullAudioBackend::stop(VoiceId id) {
    finish(id, true);
}
void NullAudioBackend::ended(VoiceId id) {
    finish(id, false);
}

void NullAudioBackend::finish(VoiceId id, bool stopped) {
    // A voice that is no longer active is left alone, so a second stop cannot overwrite the first
    // end time.
    if (active_.erase(id) == 0) return;
    if (auto it = index_.find(id); it != index_.end()) {
        plays_[it->second].endTime = clock_;
        plays_[it->second].stopped = stopped;
    }
}

// The pointers lead into the log itself, so the next start() or clear() may invalidate them.
std::vector<const NullAudioBackend::Record*> NullAudioBackend::playsOf(std::string_view clip) const {
    std::vector<const Record*> out;
    for (const Record& r : plays_)
        if (r.clip == clip) out.push_back(&r);
    return out;
}

const VoiceMix* NullAudioBackend::mixOf(VoiceId id) const {
    auto it = active_.find(id);
    return it == active_.end() ? nullptr : &it->second;
}

// Active voices stay active; when one ends later, finish() finds no index entry and records
// nothing.
void NullAudioBackend::clear() {
    plays_.clear();
    index_.clear();
}

} // namespace audio
