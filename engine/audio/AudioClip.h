#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Decoded sound: interleaved float samples in [-1, 1] with their channel count and rate.
class AudioClip {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxFrequency = 768000;

    // A clip of the given samples (frames × channels values); null when the channel count or
    // frequency is out of range, or there is not at least one whole frame and only whole frames.
    static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> data);
    // Decodes a RIFF/WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits, or IEEE
    // float of 32 or 64 bits, plain or in the extensible format. Anything else, or a malformed or
    // truncated file, gives null and the reason in error.
    static AudioClipPtr FromWav(std::string name, std::span<const std::uint8_t> bytes,
                                std::string* error = nullptr);
    // Reads and decodes a WAVE file; the clip is named after the file's stem.
    static AudioClipPtr LoadWav(const std::filesystem::path& path, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames: samples per channel.
    std::size_t samples() const { return data_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
        : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine
