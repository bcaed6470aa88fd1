/*
 * Checks that clips survive being encoded to WAV bytes and parsed back, both in memory and through
 * files. Damaged input is made by encoding a good clip and overwriting header fields at fixed
 * offsets, and each fault must give its own error text. The file tests also cover the temporary
 * file that a write goes through, which must vanish on success and must not cost the old file on
 * failure.
 */
#include "platform/audio/WavFile.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using audio::AudioClip;
using audio::WavFile;

namespace {

std::vector<std::uint8_t> wavBytes(const AudioClip& clip) {
    return WavFile::encode(clip);
}

// WAV numbers are little-endian, so the lowest byte goes first: 3 is stored as 3, 0, 0, 0. The
// bytes are overwritten in place, so the buffer must already reach past them.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Eight samples in two channels make four frames. Both ends of the 16-bit range are included,
// where a sign or scaling mistake would show.
AudioClip stereoClip() {
    return AudioClip("Stereo", 22050, 2, {0, 1, -1, 32767, -32768, 1234, 7, -7});
}

} // namespace

TEST(WavFile, RoundTripKeepsEverySampleRateAndChannelCount) {
    for (const AudioClip& clip : {AudioClip("Mono", 22050, 1, {0, 100, -100, 32767, -32768}), stereoClip()}) {
        auto result = WavFile::parse(wavBytes(clip), clip.name());
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.clip->sampleRate(), clip.sampleRate());
        EXPECT_EQ(result.clip->channels(), clip.channels());
        EXPECT_EQ(result.clip->samples(), clip.samples());
        EXPECT_EQ(result.clip->name(), clip.name());
    }
}

TEST(WavFile, WriteThenReadAFileNamesTheClipAfterTheFile) {
    engine::testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(WavFile::write(dir.path() / "Gunshot.wav", stereoClip(), error)) << error;
    // A finished write leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Gunshot.wav.tmp"));
    auto result = WavFile::read(dir.path() / "Gunshot.wav");
    ASSERT_TRUE(result) << result.error;
    // The clip is named after the file without its extension, not after the clip that was written.
    EXPECT_EQ(result.clip->name(), "Gunshot");
    EXPECT_EQ(result.clip->frames(), 4u);
    EXPECT_FLOAT_EQ(result.clip->length(), 4.0f / 22050.0f);
}

TEST(WavFile, SkipsUnknownChunksIncludingOddSizedOnes) {
    auto bytes = wavBytes(stereoClip());
    // Insert a 3-byte "LIST" chunk (padded to 4) between the format and data chunks.
    std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header, 8 of chunk header and 16
    // of format. The new chunk states a size of 3 but fills 4 bytes, so a reader that skips just 3
    // would lose its place.
    bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
    // The size at offset 4 counts everything after the first 8 bytes, so it must grow with the
    // inserted chunk.
    put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
    auto result = WavFile::parse(bytes, "x");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.clip->samples(), stereoClip().samples());
}

TEST(WavFile, CorruptOrUnsupportedDataGivesAClearError) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    // Offsets into the encoded header: 16 is the format chunk's size, 20 the encoding, 22 the
    // channel count, 24 the sample rate, 32 the block alignment, 34 the bits per sample and 40 the
    // data size. Stereo 16-bit frames take 4 bytes, so an alignment of 3 contradicts the other
    // fields. Changing the channels or bits breaks that agreement too, yet the expected error
    // names the field that was changed.
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "not a WAV file"},
        {"not RIFF", [](auto& b) { std::memcpy(b.data(), "RIFX", 4); }, "not a WAV file"},
        {"truncated data", [](auto& b) { b.resize(b.size() - 3); }, "runs past the end"},
        {"huge chunk size", [](auto& b) { put32(b, 40, 0xfffffff0u); }, "runs past the end"},
        {"float encoding", [](auto& b) { put16(b, 20, 3); }, "unsupported encoding 3"},
        {"8-bit samples", [](auto& b) { put16(b, 34, 8); }, "unsupported sample size"},
        {"three channels", [](auto& b) { put16(b, 22, 3); }, "unsupported channel count 3"},
        {"zero rate", [](auto& b) { put32(b, 24, 0); }, "implausible sample rate"},
        {"wrong block align", [](auto& b) { put16(b, 32, 3); }, "block alignment"},
        {"no data chunk", [](auto& b) { std::memcpy(b.data() + 36, "junk", 4); }, "no data chunk"},
        {"no format chunk", [](auto& b) { std::memcpy(b.data() + 12, "junk", 4); }, "no format chunk"},
        {"short format", [](auto& b) { put32(b, 16, 8); }, "format chunk is too short"},
    };
    for (const Case& c : cases) {
        // Every case damages a fresh copy, so faults do not add up.
        auto bytes = wavBytes(stereoClip());
        c.damage(bytes);
        auto result = WavFile::parse(bytes, "x");
        EXPECT_FALSE(result) << c.what;
        // Compares part of the message, so the wording around it can change without breaking the
        // test.
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(WavFile, MissingFileNamesThePath) {
    auto result = WavFile::read("/nonexistent/Nothing.wav");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("/nonexistent/Nothing.wav"), std::string::npos) << result.error;
}

TEST(WavFile, FailedWriteLeavesTheOldFileAlone) {
    engine::testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(WavFile::write(dir.path() / "Keep.wav", stereoClip(), error));
    // A folder where the temporary file should go makes the write fail before the rename.
    std::filesystem::create_directory(dir.path() / "Keep.wav.tmp");
    AudioClip other("Other", 8000, 1, {1, 2, 3});
    EXPECT_FALSE(WavFile::write(dir.path() / "Keep.wav", other, error));
    EXPECT_FALSE(error.empty());
    // The old samples must still be there, which shows that the target is not touched until the
    // new data has been written in full.
    auto result = WavFile::read(dir.path() / "Keep.wav");
    ASSERT_TRUE(result);
    EXPECT_EQ(result.clip->samples(), stereoClip().samples());
}
