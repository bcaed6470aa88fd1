#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audio {

// Outcome of reading a WAV file: the clip, or null with a message saying what is wrong.
struct WavReadResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

// Reading and writing uncompressed WAV files: 16-bit PCM, mono or stereo. Anything else (other
// encodings, sample sizes or channel counts, truncated or inconsistent chunks, files over 64 MiB) is
// refused with a message, never read past its end.
class WavFile {
public:
    static constexpr std::size_t maximumFileSize = 64u << 20;

    // Parses WAV bytes; the clip takes `name`.
    static WavReadResult parse(std::span<const std::uint8_t> bytes, std::string name);
    // Reads a file; the clip is named after the file's stem.
    static WavReadResult read(const std::filesystem::path& path);

    // The bytes of a WAV file holding the clip.
    static std::vector<std::uint8_t> encode(const AudioClip& clip);
    // Writes the clip to `path` through a temporary file renamed into place, so a failed write leaves
    // any older file untouched. False with `error` set on failure.
    static bool write(const std::filesystem::path& path, const AudioClip& clip, std::string& error);
};

} // namespace audio
