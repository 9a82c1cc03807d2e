// A 2048 by 1024 video frame decoded into its texture on the 360 sphere, against the 30 fps
// interval: one frame after a seek (decode, convert, copy, draw) and playback with a new picture
// every frame (the worker decoding ahead); headless (the null renderer) and, when a display is
// available, OpenGL (the texture uploaded each frame). The counter interval_ratio is the 30 fps
// interval divided by the time a frame takes: above 1 the frame fits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"
#include "tests/support/TempFolder.h"
#include "tools/sample-generator/SampleMovie.h"

namespace {

namespace movie = velmora::sample::movie;

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
constexpr int kFrames = 30;
constexpr double kFrameMs = 1000.0 / movie::kFramesPerSecond;
constexpr double kIntervalSeconds = 1.0 / 30.0;

// The movie is written once per run into a temporary folder.
const std::string& MoviePath() {
    static test_support::TempFolder folder;
    static const std::string path = [] {
        const auto file = folder.path() / "equirect-2048.mp4";
        const auto bytes = movie::Write(21, kWidth, kHeight, kFrames, 85);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }();
    return path;
}

// The sphere seen from its centre, textured with the player's picture.
void BuildSphere(engine::Scene& scene, const engine::TexturePtr& texture) {
    scene.CreateObject("camera").AddComponent<engine::Camera>();
    auto material = std::make_shared<engine::Material>();
    material->shader = "Unlit/Texture";
    material->SetTexture("_MainTex", texture);
    auto& renderer = scene.CreateObject("sphere").AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::CreateInsideOutSphere(10.0f));
    renderer.materials.push_back(material);
}

// The sample movie in the player and the sphere showing it; false, the benchmark skipped, when the
// movie does not open.
bool OpenMovie(benchmark::State& state, engine::VideoPlayer& player, engine::Scene& scene) {
    if (!player.SetMediaPath(MoviePath())) {
        state.SkipWithError(player.errorText().c_str());
        return false;
    }
    BuildSphere(scene, player.texture());
    return true;
}

// The main thread mostly waits for the decoder, so the ratio is taken on the wall clock.
class IntervalRatio {
public:
    void Report(benchmark::State& state) const {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_ - paused_;
        if (state.iterations() > 0 && elapsed.count() > 0.0)
            state.counters["interval_ratio"] =
                kIntervalSeconds / (elapsed.count() / static_cast<double>(state.iterations()));
    }
    void Pause() { pausedAt_ = std::chrono::steady_clock::now(); }
    void Resume() { paused_ += std::chrono::steady_clock::now() - pausedAt_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point pausedAt_;
    std::chrono::steady_clock::duration paused_{};
};

// Each iteration seeks to another frame and waits until it is in the texture and drawn.
void SeekedFrames(benchmark::State& state, engine::Graphics& graphics) {
    engine::VideoPlayer player;
    engine::Scene scene;
    if (!OpenMovie(state, player, scene))
        return;
    int frame = 0;
    IntervalRatio ratio;
    for (auto _ : state) {
        frame = (frame + 7) % kFrames;
        player.Seek(frame * kFrameMs);
        player.Update(0.0f);
        graphics.RenderFrame(scene);
    }
    ratio.Report(state);
}

// Each iteration plays on by one frame of the movie, so each shows a newly decoded picture; the
// worker decodes ahead meanwhile. The movie starts over at its end.
void PlaybackFrames(benchmark::State& state, engine::Graphics& graphics) {
    engine::VideoPlayer player;
    engine::Scene scene;
    if (!OpenMovie(state, player, scene))
        return;
    player.Play();
    IntervalRatio ratio;
    for (auto _ : state) {
        player.Update(static_cast<float>(kFrameMs / 1000.0));
        graphics.RenderFrame(scene);
        if (player.HasEnded()) {
            state.PauseTiming();
            ratio.Pause();
            player.Play();
            ratio.Resume();
            state.ResumeTiming();
        }
    }
    ratio.Report(state);
}

template <void (*Run)(benchmark::State&, engine::Graphics&)>
void Headless(benchmark::State& state) {
    engine::Graphics graphics(std::make_unique<engine::NullRenderBackend>());
    Run(state, graphics);
}

template <void (*Run)(benchmark::State&, engine::Graphics&)>
void OpenGL(benchmark::State& state) {
    if (!engine::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run for the OpenGL frame time");
        return;
    }
    std::string error;
    auto window = engine::Window::Open({"video bench", 1280, 720, true}, error);
    auto backend = window ? engine::GLRenderBackend::Create({}, error) : nullptr;
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        engine::Graphics graphics(std::move(backend));
        Run(state, graphics);
    }
    engine::Device::Reset();
}

BENCHMARK(Headless<SeekedFrames>)
    ->Name("BM_SeekedFrameIntoTexture_Headless")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Headless<PlaybackFrames>)
    ->Name("BM_PlaybackFrame_Headless")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(OpenGL<SeekedFrames>)
    ->Name("BM_SeekedFrameIntoTexture_OpenGL")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(OpenGL<PlaybackFrames>)
    ->Name("BM_PlaybackFrame_OpenGL")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
