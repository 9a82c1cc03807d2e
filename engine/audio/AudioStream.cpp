/*
 * Queues interleaved samples between a producer and a reader, with one mutex guarding both the
 * buffer and the read offset. Reading only moves the offset; the space is reclaimed by a later
 * Push or by Clear.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace engine {

void AudioStream::Push(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    // Compact once the read part outweighs what is left, so the buffer does not grow forever.
    if (readOffset_ > 0 && readOffset_ >= samples_.size() - readOffset_) {
        samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(readOffset_));
        readOffset_ = 0;
    }
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void AudioStream::Clear() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    readOffset_ = 0;
}

std::size_t AudioStream::BufferedFrames() const {
    std::lock_guard lock(mutex_);
    return (samples_.size() - readOffset_) / static_cast<std::size_t>(channels_);
}

std::size_t AudioStream::Read(std::span<float> out) {
    std::lock_guard lock(mutex_);
    const std::size_t available = samples_.size() - readOffset_;
    const std::size_t taken = std::min(available, out.size());
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(readOffset_), taken, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(taken), out.end(), 0.0f);
    readOffset_ += taken;
    return taken / static_cast<std::size_t>(channels_);
}

}  // namespace engine
