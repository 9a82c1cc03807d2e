/*
 * Builds the whole file in memory: a 44-byte header, then the samples, appended in file order
 * through two small byte helpers.
 */
#include "tools/sample-generator/WavWriter.h"

#include <string_view>

namespace velmora::sample {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// RIFF numbers are little-endian.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Emits the lowest byte first, so 0x1234 in 2 bytes becomes 34, 12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    constexpr int kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto blockAlign = static_cast<std::uint32_t>(channels * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutLittle(out, 36 + dataSize, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittle(out, 16, 4);  // size of the format chunk
    PutLittle(out, 1, 2);   // integer PCM
    PutLittle(out, static_cast<std::uint32_t>(channels), 2);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz mono gives 88200.
    PutLittle(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, 8 * kBytesPerSample, 2);
    PutText(out, "data");
    PutLittle(out, dataSize, 4);
    // Going through uint16_t keeps the two's complement bits, so -2 is stored as FE, FF.
    for (const std::int16_t sample : samples)
        PutLittle(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace velmora::sample
