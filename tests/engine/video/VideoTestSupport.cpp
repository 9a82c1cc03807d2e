/*
 * Makes sample movies on disk and measures what playback gives back: frame indices read from
 * textures and tone power from recorded sound. Channel0 cuts a mono piece out of the interleaved
 * mix that VideoScene records, ready for PowerAt. VideoScene holds that mix and keeps the
 * recording device installed for as long as its engine lives.
 */
#include "tests/engine/video/VideoTestSupport.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"
#include "tools/sample-generator/SampleMovie.h"

namespace video_test {

namespace movie = velmora::sample::movie;

void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path WriteMovie(const std::filesystem::path& folder, const std::string& name, int frames,
                                 int width, int height) {
    const auto file = folder / name;
    WriteBytes(file, movie::Write(7, width, height, frames, 85));
    return file;
}

int FrameIndexOf(const engine::Texture& texture) {
    if (texture.width < movie::kIndexBits || texture.height < 8)
        return -1;
    return movie::ReadFrameIndex(texture.pixels.data(), texture.width, texture.height);
}

double PowerAt(std::span<const float> samples, int rate, double frequency) {
    // Goertzel recurrence over two running states. Dividing by the squared count makes results
    // comparable between lengths: a sine of amplitude A gives about A * A / 4. The samples must
    // not be empty.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return (previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious) /
           static_cast<double>(samples.size() * samples.size());
}

std::vector<float> Channel0(const std::vector<float>& interleaved, int channels, int rate, double from,
                            double to) {
    std::vector<float> out;
    const auto first = static_cast<std::size_t>(from * rate);
    // Clamped to the frames recorded so far. At 48000 a second, 0.5 to 1.0 takes frames 24000 to
    // 47999.
    const auto last = std::min(static_cast<std::size_t>(to * rate), interleaved.size() / channels);
    for (std::size_t i = first; i < last; ++i)
        out.push_back(interleaved[i * channels]);
    return out;
}

VideoScene::DeviceInstall::DeviceInstall(std::vector<float>& out) {
    engine::AudioDevice::Use(std::make_unique<RecordingDevice>(kRate, kChannels, out));
}

VideoScene::DeviceInstall::~DeviceInstall() {
    // Runs after the engine is destroyed and before output is, since members go in reverse order
    // of declaration; the device writes into output by reference.
    engine::AudioDevice::Use(nullptr);
}

VideoScene::VideoScene() {
    engine.scene().CreateObject("ears").AddComponent<engine::AudioListener>();
}

VideoScene::~VideoScene() = default;

void VideoScene::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i)
        engine.Step(seconds);
}

}  // namespace video_test
