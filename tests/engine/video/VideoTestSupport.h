#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/loop/Engine.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace video_test {

using test_support::TempFolder;

// A device that plays sound into memory: the mix a real output would have been given.
class RecordingDevice : public engine::AudioDevice {
public:
    RecordingDevice(int rate, int channels, std::vector<float>& out)
        : AudioDevice(rate, channels), out_(out) {}
    bool IsAudible() const override { return true; }

protected:
    void Output(std::span<const float> samples) override {
        out_.insert(out_.end(), samples.begin(), samples.end());
    }

private:
    std::vector<float>& out_;
};

// Writes a sample movie (index-stamped frames at 10 a second, the tone sequence) into the folder.
std::filesystem::path WriteMovie(const std::filesystem::path& folder, const std::string& name, int frames,
                                 int width = 160, int height = 96);
void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// The frame index stamped on the picture; -1 for a picture too small to carry one.
int FrameIndexOf(const engine::Texture& texture);
// Power of one frequency in mono samples (Goertzel).
double PowerAt(std::span<const float> samples, int rate, double frequency);
// The channel 0 samples of an interleaved range [from, to) seconds.
std::vector<float> Channel0(const std::vector<float>& interleaved, int channels, int rate, double from,
                            double to);

// An engine whose audio device records the mix; the device is in place before any player is
// made, so players take its format. Frames step by kFrame seconds.
class VideoScene {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr float kFrame = 1.0f / 30.0f;

    VideoScene();
    ~VideoScene();
    void Step(int frames = 1, float seconds = kFrame);
    // Steps until the condition holds or the frames run out; true when it held.
    template <typename Condition>
    bool StepUntil(Condition condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    std::vector<float> output;

private:
    struct DeviceInstall {
        explicit DeviceInstall(std::vector<float>& out);
        ~DeviceInstall();
    } device_{output};

public:
    engine::Engine engine;
};

}  // namespace video_test
