/*
 * Keeps sound output in step with the engine clock and holds one mix per engine frame. The frame
 * count, the mix and presenting all pass through BeginFrame, so whichever is asked first in a new
 * frame resets the shared state and later calls find it ready.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"

namespace engine {
namespace {

constexpr int kNullRate = 48000;
constexpr int kNullChannels = 2;

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>(kNullRate, kNullChannels);
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *Installed();
}

void AudioDevice::Use(std::unique_ptr<AudioDevice> device) {
    Installed() = device ? std::move(device) : std::make_unique<AudioDevice>(kNullRate, kNullChannels);
}

void AudioDevice::BeginFrame() {
    const long frame = Time::frameCount();
    const double now = Time::unscaledTimeAsDouble();
    if (frame == frame_ && now == frameTime_)
        return;
    frame_ = frame;
    frameTime_ = now;
    // Counting from the clock rather than adding up each frame's share keeps the total exact.
    const double before = std::max(now - static_cast<double>(Time::unscaledDeltaTime()), 0.0);
    // At 44100 Hz with frames of 0.0625 s, each lasts 2756.25 output frames; the differences of
    // floors give 2756, 2756, 2756 and 2757, which add up to exactly 11025.
    frames_ = static_cast<std::size_t>(std::floor(now * sampleRate_) - std::floor(before * sampleRate_));
    presented_ = false;
    mix_.clear();
}

std::size_t AudioDevice::FramesThisFrame() {
    BeginFrame();
    return frames_;
}

std::span<float> AudioDevice::MixBuffer() {
    BeginFrame();
    // Empty means that no one has asked for the mix since BeginFrame cleared it; later callers add
    // to the same buffer.
    if (mix_.empty())
        mix_.assign(frames_ * static_cast<std::size_t>(channels_), 0.0f);
    return mix_;
}

void AudioDevice::Present() {
    BeginFrame();
    if (presented_ || !IsAudible())
        return;
    presented_ = true;
    Output(MixBuffer());
}

}  // namespace engine
