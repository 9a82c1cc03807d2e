/*
 * Builds immutable sound clips from raw samples, from WAV bytes in memory or from a WAV file.
 * Loading a file reads all of it and passes the bytes to the in-memory decoder, whose result goes
 * through the same checking factory as raw samples. Failure is a null clip, with the reason passed
 * on where the caller gave a string for it.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Larger files are refused rather than read whole into memory.
constexpr std::uintmax_t kMaxWavFileBytes = 256u * 1024u * 1024u;

void SetError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

}  // namespace

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> data) {
    // The channel check comes before the modulo, which would otherwise divide by zero. With 2
    // channels, 6 values make 3 frames and 7 values are refused.
    if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency ||
        data.empty() || data.size() % static_cast<std::size_t>(channels) != 0)
        return nullptr;
    // The constructor is private, so std::make_shared could not reach it.
    return AudioClipPtr(new AudioClip(std::move(name), channels, frequency, std::move(data)));
}

AudioClipPtr AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes, std::string* error) {
    std::string reason;
    std::optional<WavData> wav = DecodeWav(bytes, reason);
    if (!wav) {
        SetError(error, std::move(reason));
        return nullptr;
    }
    // DecodeWav has already applied the same channel and rate limits and refused empty sound, so
    // Create accepts what arrives here.
    return Create(std::move(name), wav->channels, wav->sampleRate, std::move(wav->samples));
}

AudioClipPtr AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        SetError(error, "cannot read " + path.string() + ": " + code.message());
        return nullptr;
    }
    // Tested before the buffer below is allocated, since that takes the file's full size.
    if (size > kMaxWavFileBytes) {
        SetError(error, path.string() + " is too large for a sound clip");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, "cannot read " + path.string());
        return nullptr;
    }
    std::string reason;
    AudioClipPtr clip = FromWav(path.stem().string(), bytes, &reason);
    if (!clip)
        SetError(error, path.string() + ": " + reason);
    return clip;
}

}  // namespace engine
