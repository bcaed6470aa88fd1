/*
 * Converts between clips and the bytes of RIFF/WAVE files. Reading checks the file's size, loads
 * it whole and passes it to the parser, which walks the chunks and builds a clip once a format and
 * a data chunk have been found. Writing encodes the clip in memory behind a 44-byte header, then
 * saves it under a temporary name and renames it. The parser reports bad input as a message beside
 * a null clip.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace audio {
namespace {

// WAV numbers are little-endian. Building them byte by byte works on any host and at any
// alignment: bytes 0x44 0xAC give 0xAC44, or 44100.
std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t read32(const std::uint8_t* p) {
    // Each byte is widened before the shift, because a high byte shifted by 24 as a plain int
    // could run into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
// Copies exactly four characters without the terminator, so shorter names need padding, as in "fmt
// ".
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

WavReadResult fail(std::string message) {
    return WavReadResult{nullptr, std::move(message)};
}

} // namespace

WavReadResult WavFile::parse(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() > maximumFileSize) return fail("file is larger than 64 MiB");
    // The length test comes first, so the two comparisons stay within the bytes.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file (no RIFF/WAVE header)");

    // The RIFF size may be stale in files written by careless tools; the real bytes bound the walk.
    std::size_t end = std::min<std::size_t>(bytes.size(), std::size_t{8} + read32(bytes.data() + 4));
    // Chunks start after the 12-byte header. With a RIFF size of 36 in a 50-byte file, the end is
    // 8 + 36 = 44 and the last 6 bytes are ignored.
    std::size_t at = 12;
    bool haveFormat = false;
    int channels = 0, sampleRate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    // Each chunk opens with a 4-byte tag and a 4-byte size; a remainder too short for both ends
    // the walk without an error.
    while (at + 8 <= end) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = read32(chunk + 4);
        // The loop condition guarantees that this subtraction cannot wrap, whereas adding a huge
        // size to the position could overflow a 32-bit size_t.
        if (size > end - at - 8)
            return fail("chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                        "' runs past the end of the file");
        const std::uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below take 16 bytes; a longer format chunk is accepted and its extra
            // bytes are skipped.
            if (size < 16) return fail("format chunk is too short");
            std::uint16_t encoding = read16(body);
            channels = read16(body + 2);
            std::uint32_t rate = read32(body + 4);
            std::uint16_t blockAlign = read16(body + 12);
            std::uint16_t bits = read16(body + 14);
            if (encoding != 1)
                return fail("unsupported encoding " + std::to_string(encoding) + " (only PCM)");
            if (bits != 16)
                return fail("unsupported sample size of " + std::to_string(bits) + " bits (only 16)");
            if (channels != 1 && channels != 2)
                return fail("unsupported channel count " + std::to_string(channels) +
                            " (mono or stereo only)");
            if (rate < 1000 || rate > 384000) return fail("implausible sample rate " + std::to_string(rate));
            // Two bytes per sample, so mono needs 2 and stereo 4.
            if (blockAlign != channels * 2) return fail("block alignment does not match the channel count");
            sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only the place is noted here, since the format may come later in the file. If there
            // are several data chunks, the last one counts.
            data = body;
            dataSize = size;
        }
        // A chunk of size 5 takes 8 + 5 + 1 = 14 bytes. If the final pad byte is absent, the
        // position lands past the end and the loop stops.
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    if (!haveFormat) return fail("no format chunk");
    if (!data) return fail("no data chunk");

    std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
    // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames, so 4
    // samples.
    std::size_t count = dataSize / frameBytes * channels;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(read16(data + 2 * i));
    return WavReadResult{
        std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples)), {}};
}

WavReadResult WavFile::read(const std::filesystem::path& path) {
    std::error_code ec;
    // The error code overload reports a file that is absent without throwing, and knowing the size
    // first means an oversized file is refused before memory is reserved for it.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot open " + path.string() + ": " + ec.message());
    if (size > maximumFileSize) return fail(path.string() + ": file is larger than 64 MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A short read counts as failure, which catches a file that shrank after its size was taken.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return fail("cannot read " + path.string());
    WavReadResult result = parse(bytes, path.stem().string());
    // The parser knows only bytes, so the path is added to its message here.
    if (!result) result.error = path.string() + ": " + result.error;
    return result;
}

std::vector<std::uint8_t> WavFile::encode(const AudioClip& clip) {
    const auto& samples = clip.samples();
    auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    auto channels = static_cast<std::uint16_t>(clip.channels());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the
    // samples. Sample data is always even in length, so no pad byte follows.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(clip.sampleRate()));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, static_cast<std::uint32_t>(clip.sampleRate()) * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataSize);
    for (std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::write(const std::filesystem::path& path, const AudioClip& clip, std::string& error) {
    std::vector<std::uint8_t> bytes = encode(clip);
    std::filesystem::path temporary = path;
    // Adding a suffix keeps the temporary file in the target's folder, so the rename need not
    // cross file systems.
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create " + temporary.string();
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check brings out errors, such as a full disk, that buffered writes
        // would hide until closing.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            // Closed first because some platforms refuse to delete an open file.
            out.close();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before remove() reuses the error code and overwrites the reason.
        error = "cannot move " + temporary.string() + " to " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace audio
