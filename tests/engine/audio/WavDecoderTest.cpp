/*
 * Builds small WAV files in memory, field by field, and checks what engine::AudioClip makes of
 * them. The Put helpers append little-endian fields to a buffer, Fmt and ExtensibleFmt lay out the
 * body of a format chunk, and Riff and Wav wrap chunk bodies into a complete file. Table-driven
 * tests pass such files to FromWav and compare the decoded floats or a part of the error text.
 * WavFileTest writes them to a temporary directory to go through LoadWav, and the last test hands
 * sample values straight to Create.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v, low byte first as RIFF requires; the casts drop the rest. 0x1234
// is stored as 0x34, 0x12.
void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}
void PutChunk(Bytes& out, const char* tag, const Bytes& body) {
    PutTag(out, tag);
    // The size field holds the unpadded length, while an odd body gets a zero byte after it so
    // that the next chunk starts at an even offset. A body of 3 bytes is written with size 3 and
    // takes up 4.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
}

// Lays out the 16-byte body of a plain format chunk. Byte rate and block size are derived from the
// arguments, so 44100 Hz with 2 channels of 16 bits gives 176400 bytes a second and 4 bytes a
// frame. A test that needs contradicting fields has to patch the result.
Bytes Fmt(std::uint16_t tag, int channels, int rate, int bits) {
    Bytes fmt;
    Put16(fmt, tag);
    Put16(fmt, static_cast<std::uint32_t>(channels));
    Put32(fmt, static_cast<std::uint32_t>(rate));
    Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(fmt, static_cast<std::uint32_t>(channels * bits / 8));
    Put16(fmt, static_cast<std::uint32_t>(bits));
    return fmt;
}

// The extensible form: the real format tag sits at the start of the sub-format GUID.
Bytes ExtensibleFmt(std::uint16_t subFormat, int channels, int rate, int bits, bool knownGuid = true) {
    Bytes fmt = Fmt(0xFFFE, channels, rate, bits);
    // 22 counts the bytes after this field: 2 for the valid bits, 4 for the channel mask and 16
    // for the GUID. The whole body comes to 40 bytes.
    Put16(fmt, 22);
    Put16(fmt, static_cast<std::uint32_t>(bits));
    Put32(fmt, 3);
    Put16(fmt, subFormat);
    // knownGuid changes just the last byte, so the unknown form still starts with a supported
    // format tag and differs only in the rest of the GUID.
    const std::uint8_t tail[14] = {
        0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, knownGuid ? std::uint8_t{0x71} : std::uint8_t{0}};
    fmt.insert(fmt.end(), tail, tail + 14);
    return fmt;
}

// Chunks keep the order given, so a test can put an unknown one first or leave a required one out.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const auto& [tag, chunk] : chunks)
        PutChunk(body, tag, chunk);
    Bytes out;
    PutTag(out, "RIFF");
    // Counts the WAVE tag and the chunks but not the 8 bytes of RIFF tag and size, so it equals
    // the file length minus 8.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Wav(const Bytes& fmt, const Bytes& data) {
    return Riff({{"fmt ", fmt}, {"data", data}});
}

// Copies the values as they lie in memory, which matches the file format on a little-endian host.
template <typename T>
Bytes Raw(std::initializer_list<T> values) {
    Bytes out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}

struct DecodeCase {
    const char* name;
    Bytes file;
    int channels;
    // Interleaved: both channels of the first frame, then both of the next.
    std::vector<float> expected;
};

TEST(WavDecoder, DecodesEverySupportedSampleFormat) {
    // Integer samples are scaled by half their range: 8-bit ones are unsigned around 128, so 64
    // gives (64 - 128) / 128 = -0.5, and the 24-bit bytes 00 00 40 are 0x400000 / 8388608 = 0.5.
    // Infinity and NaN come out as 0.
    const DecodeCase cases[] = {
        {"pcm8", Wav(Fmt(1, 1, 8000, 8), {0, 128, 255, 64}), 1, {-1.0f, 0.0f, 127.0f / 128.0f, -0.5f}},
        {"pcm16 stereo",
         Wav(Fmt(1, 2, 44100, 16), Raw<std::int16_t>({-32768, 16384, 0, 32767})),
         2,
         {-1.0f, 0.5f, 0.0f, 32767.0f / 32768.0f}},
        {"pcm24",
         Wav(Fmt(1, 1, 48000, 24), {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}),
         1,
         {-1.0f, 0.5f, -1.0f / 8388608.0f}},
        {"pcm32", Wav(Fmt(1, 1, 48000, 32), Raw<std::int32_t>({INT32_MIN, 1 << 30})), 1, {-1.0f, 0.5f}},
        {"float32",
         Wav(Fmt(3, 1, 48000, 32), Raw<float>({0.25f, -0.75f, std::numeric_limits<float>::infinity()})),
         1,
         {0.25f, -0.75f, 0.0f}},
        {"float64", Wav(Fmt(3, 1, 48000, 64), Raw<double>({0.125, std::nan("")})), 1, {0.125f, 0.0f}},
        {"extensible pcm16", Wav(ExtensibleFmt(1, 1, 22050, 16), Raw<std::int16_t>({8192})), 1, {0.25f}},
        {"extensible float", Wav(ExtensibleFmt(3, 1, 22050, 32), Raw<float>({-0.5f})), 1, {-0.5f}},
        // Unknown chunks are skipped with their padding; a partial last frame is dropped.
        {"extra chunks",
         Riff({{"LIST", {1, 2, 3}}, {"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {0, 64, 0x7F}}}),
         1,
         {0.5f}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const engine::AudioClipPtr clip = engine::AudioClip::FromWav(c.name, c.file, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        // Stops the test on a wrong count, because the loop below indexes the clip by the expected
        // size.
        ASSERT_EQ(clip->data().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(clip->data()[i], c.expected[i]) << "sample " << i;
    }
}

TEST(WavDecoder, ClipKnowsItsLength) {
    Bytes data(2 * 2 * 11025, 0);  // half a second of 16-bit stereo at 22050 Hz
    const auto clip = engine::AudioClip::FromWav("half", Wav(Fmt(1, 2, 22050, 16), data));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 22050);
    // samples() counts frames, not single values: 44100 bytes at 4 bytes a frame are 11025, and
    // 11025 / 22050 Hz is 0.5 s.
    EXPECT_EQ(clip->samples(), 11025u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

struct MalformedCase {
    const char* name;
    Bytes file;
    const char* reason;  // a part of the error text
};

// Replaces the tags at offsets 0 and 8 of a good file and leaves the size between them alone. Both
// arguments must have at least four characters, since four are copied.
Bytes WithRiffHeader(const char* riff, const char* wave) {
    Bytes file = Wav(Fmt(1, 1, 8000, 16), {0, 0});
    std::memcpy(file.data(), riff, 4);
    std::memcpy(file.data() + 8, wave, 4);
    return file;
}

TEST(WavDecoder, RefusesMalformedFilesWithAReason) {
    // The data chunk still announces 6 bytes after 3 of them are cut off.
    Bytes truncated = Wav(Fmt(1, 1, 8000, 16), {0, 0, 0, 0, 0, 0});
    truncated.resize(truncated.size() - 3);
    // 14 bytes end just before the bits-per-sample field.
    Bytes shortFmt = Fmt(1, 1, 8000, 16);
    shortFmt.resize(14);
    // Byte 12 is the low byte of the block size, which is 4 for 16-bit stereo; 3 contradicts the
    // other fields.
    Bytes badAlign = Fmt(1, 2, 8000, 16);
    badAlign[12] = 3;
    // Each file is wrong in the one way its reason names. Nine channels get 18 bytes, a whole
    // frame, so that the data size is not at fault, while "no samples" has 2 bytes where a stereo
    // frame needs 4.
    const MalformedCase cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"eleven bytes", Bytes(11, 0), "not a RIFF/WAVE"},
        {"RIFX", WithRiffHeader("RIFX", "WAVE"), "not a RIFF/WAVE"},
        {"AVI", WithRiffHeader("RIFF", "AVI "), "not a RIFF/WAVE"},
        {"no fmt", Riff({{"data", {0, 0}}}), "no fmt chunk"},
        {"no data", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}}), "no data chunk"},
        {"short fmt", Wav(shortFmt, {0, 0}), "too short"},
        {"adpcm", Wav(Fmt(2, 1, 8000, 4), {0, 0}), "unsupported sample format"},
        {"12 bits", Wav(Fmt(1, 1, 8000, 12), {0, 0}), "unsupported sample format"},
        {"float16", Wav(Fmt(3, 1, 8000, 16), {0, 0}), "unsupported sample format"},
        {"no channels", Wav(Fmt(1, 0, 8000, 16), {0, 0}), "channel count"},
        {"nine channels", Wav(Fmt(1, 9, 8000, 16), Bytes(18, 0)), "channel count"},
        {"zero rate", Wav(Fmt(1, 1, 0, 16), {0, 0}), "sample rate"},
        {"block size", Wav(badAlign, {0, 0, 0, 0}), "block size"},
        {"unknown guid", Wav(ExtensibleFmt(1, 1, 8000, 16, false), {0, 0}), "sub-format"},
        {"truncated data", truncated, "past the end"},
        {"no samples", Wav(Fmt(1, 2, 8000, 16), {0, 0}), "no samples"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::AudioClip::FromWav(c.name, c.file, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(WavDecoder, EveryTruncationOfAGoodFileIsRefusedOrDecodedSafely) {
    // The data size is even, so no padding ends the file and even the longest prefix lacks a byte
    // of the last sample.
    const Bytes file =
        Riff({{"LIST", {1, 2, 3}}, {"fmt ", ExtensibleFmt(1, 2, 8000, 24)}, {"data", Bytes(60, 7)}});
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::span<const std::uint8_t> part(file.data(), size);
        EXPECT_FALSE(engine::AudioClip::FromWav("part", part)) << size;
    }
    // The complete file decodes, so the refusals above come from the missing bytes alone.
    EXPECT_TRUE(engine::AudioClip::FromWav("whole", file));
}

class WavFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, which keeps the fixtures of different tests apart.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a test reads the file.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return dir / name;
    }
    std::filesystem::path dir;
};

TEST_F(WavFileTest, LoadsAFileNamedAfterItsStem) {
    const auto path = Write("pop.wav", Wav(Fmt(1, 1, 8000, 16), Raw<std::int16_t>({16384, -16384})));
    std::string error;
    const auto clip = engine::AudioClip::LoadWav(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "pop");
    EXPECT_EQ(clip->samples(), 2u);
}

TEST_F(WavFileTest, MissingOrMalformedFilesNameThePathInTheError) {
    std::string error;
    EXPECT_FALSE(engine::AudioClip::LoadWav(dir / "absent.wav", &error));
    EXPECT_NE(error.find("absent.wav"), std::string::npos);
    // Four bytes are too few for a RIFF header. The message must join the file name and the
    // decoder's reason, so text left from the first failure cannot match.
    const auto path = Write("bad.wav", {'R', 'I', 'F', 'F'});
    EXPECT_FALSE(engine::AudioClip::LoadWav(path, &error));
    EXPECT_NE(error.find("bad.wav: not a RIFF/WAVE"), std::string::npos) << error;
}

// Two values make one stereo frame, three leave half a frame over. Empty data, zero channels and a
// zero rate are refused too.
TEST(AudioClipCreate, RefusesShapesThatAreNotWholeFrames) {
    EXPECT_TRUE(engine::AudioClip::Create("ok", 2, 48000, {0, 0}));
    EXPECT_FALSE(engine::AudioClip::Create("partial", 2, 48000, {0, 0, 0}));
    EXPECT_FALSE(engine::AudioClip::Create("empty", 1, 48000, {}));
    EXPECT_FALSE(engine::AudioClip::Create("channels", 0, 48000, {0}));
    EXPECT_FALSE(engine::AudioClip::Create("rate", 1, 0, {0}));
}

}  // namespace
