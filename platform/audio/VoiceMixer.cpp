/*
 * Holds a list of voices and sums them into an output buffer, reading each at its own fractional
 * position in its clip. A voice leaves the list either at once through stop(), or through
 * collect() after it has been released and mix() or seek() has marked it done. Calls that change a
 * voice ignore an unknown id.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::start(VoiceId id, ClipPtr clip, const VoiceMix& mix) {
    // mix() relies on clips having frames: with a length of 0, wrapping a loop would yield no
    // valid position.
    if (!clip || clip->frames() == 0) return;
    voices_.push_back(Voice{id, std::move(clip), mix});
}

void VoiceMixer::update(VoiceId id, const VoiceMix& mix) {
    if (Voice* v = find(id)) v->mix = mix;
}

void VoiceMixer::seek(VoiceId id, double seconds) {
    if (Voice* v = find(id)) {
        double frames = static_cast<double>(v->clip->frames());
        v->cursor = std::clamp(seconds * v->clip->sampleRate(), 0.0, frames);
        // Recomputed on each seek, so moving back makes a played-out voice sound again. A looping
        // voice placed at the end is wrapped by mix().
        v->done = v->cursor >= frames && !v->mix.loop;
    }
}

void VoiceMixer::stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it != voices_.end()) voices_.erase(it);
}

void VoiceMixer::release(VoiceId id) {
    if (Voice* v = find(id)) {
        v->released = true;
        // A voice the engine thinks has ended must not wrap around if its loop flag changed late.
        v->mix.loop = false;
    }
}

bool VoiceMixer::isSounding(VoiceId id) const {
    const Voice* v = find(id);
    return v && !v->done;
}

void VoiceMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    for (Voice& v : voices_) {
        // A skipped voice keeps its cursor, so it resumes where it was paused.
        if (v.done || v.mix.paused || v.mix.pitch <= 0) continue;
        const AudioClip& clip = *v.clip;
        const double length = static_cast<double>(clip.frames());
        // Clip frames to advance per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output
        // gives 0.5 * 2 = 1.
        const double step = static_cast<double>(clip.sampleRate()) / outputRate_ * v.mix.pitch;
        const float pan = std::clamp(v.mix.pan, -1.0f, 1.0f);
        // Only the side opposite the pan gets quieter: pan 0.5 halves the left and leaves the
        // right at full gain.
        const float left = v.mix.gain * std::min(1.0f, 1.0f - pan);
        const float right = v.mix.gain * std::min(1.0f, 1.0f + pan);
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= length) {
                if (!v.mix.loop) {
                    v.done = true;
                    break;
                }
                // Keeps the overshoot so that loops stay in time: at length 100, a cursor of 100.5
                // continues at 0.5.
                v.cursor = std::fmod(v.cursor, length);
            }
            auto index = static_cast<std::size_t>(v.cursor);
            float t = static_cast<float>(v.cursor - static_cast<double>(index));
            // The last frame blends into the first when looping, and otherwise into itself, which
            // keeps the read inside the clip.
            std::size_t next = index + 1 < clip.frames() ? index + 1 : (v.mix.loop ? 0 : index);
            float l = clip.sample(index, 0) + (clip.sample(next, 0) - clip.sample(index, 0)) * t;
            float r = clip.sample(index, 1) + (clip.sample(next, 1) - clip.sample(index, 1)) * t;
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
            v.cursor += step;
        }
    }
    // Clipping waits until all voices are summed, so opposite peaks can still cancel.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::size_t VoiceMixer::collect() {
    auto before = voices_.size();
    // Both flags are needed: a voice only done may still be sought back, and one only released is
    // still sounding its tail.
    std::erase_if(voices_, [](const Voice& v) { return v.done && v.released; });
    return before - voices_.size();
}

} // namespace audio
