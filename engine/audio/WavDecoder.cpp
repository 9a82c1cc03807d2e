/*
 * Turns the bytes of a RIFF/WAVE file into interleaved floats. DecodeWav walks the chunks until it
 * has both a format and the data, then converts value by value. ParseFormat vets the format
 * beforehand, so Sample can rely on a supported tag and width and does no checks of its own.
 * Header fields and integer samples are put together from single bytes in little-endian order,
 * whatever their alignment.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

enum : std::uint16_t { kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE };

// The tail shared by the sub-format GUIDs of PCM and float in the extensible format.
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Once ParseFormat has accepted it, tag is plain PCM or float, never the extensible marker, and
// blockAlign is the size in bytes of one frame over all channels.
struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<Format> ParseFormat(std::span<const std::uint8_t> chunk, std::string& error) {
    // The fixed fields read below end at byte 16.
    if (chunk.size() < 16) {
        error = "the fmt chunk is too short";
        return std::nullopt;
    }
    // A rate above the int range turns negative in the cast and is then refused by the range check
    // below.
    Format format{U16(&chunk[0]), U16(&chunk[2]), static_cast<int>(U32(&chunk[4])), U16(&chunk[12]),
                  U16(&chunk[14])};
    if (format.tag == kFormatExtensible) {
        // The sub-format GUID fills bytes 24 to 39: its first two bytes carry the real format tag,
        // and the other 14 must match the shared tail.
        if (chunk.size() < 40 || std::memcmp(&chunk[26], kGuidTail, sizeof kGuidTail) != 0) {
            error = "the extensible format names an unknown sub-format";
            return std::nullopt;
        }
        format.tag = U16(&chunk[24]);
    }
    const bool pcm = format.tag == kFormatPcm &&
                     (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.tag == kFormatFloat && (format.bits == 32 || format.bits == 64);
    if (!pcm && !floating) {
        error = "unsupported sample format " + std::to_string(format.tag) + " with " +
                std::to_string(format.bits) + " bits";
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > AudioClip::kMaxChannels) {
        error = "unsupported channel count " + std::to_string(format.channels);
        return std::nullopt;
    }
    if (format.sampleRate < 1 || format.sampleRate > AudioClip::kMaxFrequency) {
        error = "unsupported sample rate " + std::to_string(format.sampleRate);
        return std::nullopt;
    }
    // Two channels of 24 bits need a block of 6 bytes. DecodeWav steps through the data by sample
    // width alone, so a block with padding would put it out of step.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "the block size does not match the channels and sample size";
        return std::nullopt;
    }
    return format;
}

float Sample(const std::uint8_t* p, const Format& format) {
    switch (format.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and
            // 255 about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        case 24: {
            std::int32_t value = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, and taking away 16777216
            // gives -1.
            if (value & 0x800000)
                value -= 0x1000000;
            return static_cast<float>(value) / 8388608.0f;
        }
        case 32:
            if (format.tag == kFormatPcm)
                return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
            {
                float value;
                // Copied rather than read through a cast pointer, as the sample may lie at an
                // unaligned address.
                std::memcpy(&value, p, sizeof value);
                return std::isfinite(value) ? value : 0.0f;
            }
        // Only 64-bit float is left here, because ParseFormat lets no other width through.
        default: {
            double value;
            std::memcpy(&value, p, sizeof value);
            return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
        }
    }
}

}  // namespace

std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    // The RIFF size is often wrong in files written by streaming recorders; the chunks themselves
    // are trusted only as far as the bytes go.
    std::size_t offset = 12;
    // Stops as soon as both chunks are found, so whatever follows them is not examined.
    while (offset + 8 <= bytes.size() && !(format && data)) {
        const std::uint8_t* header = &bytes[offset];
        const std::size_t size = U32(header + 4);
        offset += 8;
        // The loop condition guarantees that offset is within the bytes, so the subtraction cannot
        // wrap. Comparing this way also avoids adding an untrusted size to offset.
        if (size > bytes.size() - offset) {
            error = "the " + std::string(reinterpret_cast<const char*>(header), 4) +
                    " chunk runs past the end of the file";
            return std::nullopt;
        }
        const auto body = bytes.subspan(offset, size);
        // The first chunk of each kind counts; repeats and unknown chunks are skipped. The data
        // chunk may come before the format, since its bytes are only converted after the loop.
        if (std::memcmp(header, "fmt ", 4) == 0 && !format) {
            format = ParseFormat(body, error);
            if (!format)
                return std::nullopt;
        } else if (std::memcmp(header, "data", 4) == 0 && !data) {
            data = body;
        }
        // A chunk of 5 bytes takes up 6. If the padding byte is missing at the end of the file,
        // offset passes the end by one and the loop condition stops there.
        offset += size + (size & 1);  // chunks are padded to an even length
    }
    if (!format || !data) {
        error = format ? "the file has no data chunk" : "the file has no fmt chunk";
        return std::nullopt;
    }
    // An incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
    const std::size_t frames = data->size() / static_cast<std::size_t>(format->blockAlign);
    if (frames == 0) {
        error = "the file holds no samples";
        return std::nullopt;
    }
    WavData wav{format->channels, format->sampleRate, {}};
    const std::size_t count = frames * static_cast<std::size_t>(format->channels);
    const std::size_t width = static_cast<std::size_t>(format->bits / 8);
    wav.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        wav.samples[i] = Sample(data->data() + i * width, *format);
    return wav;
}

}  // namespace engine
