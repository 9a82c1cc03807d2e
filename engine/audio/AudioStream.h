#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// Sound that arrives while it plays (decoded video sound and the like): interleaved float samples
// in the format of the audio device it was made for. A producer thread appends, the main thread
// reads what each frame needs; reading past what is buffered gives silence for the missing part.
class AudioStream {
public:
    AudioStream(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Appends whole frames (samples.size() a multiple of channels()).
    void Push(std::span<const float> samples);
    // Drops everything buffered (a seek or a stop).
    void Clear();
    // Frames buffered and not yet read.
    std::size_t BufferedFrames() const;
    // Moves up to frames × channels() values into out (sized to that), silence where the buffer
    // runs short; returns the frames that came from the buffer.
    std::size_t Read(std::span<float> out);

private:
    const int sampleRate_;
    const int channels_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::size_t readOffset_ = 0;  // values already read from the front of samples_
};

using AudioStreamPtr = std::shared_ptr<AudioStream>;

}  // namespace engine
