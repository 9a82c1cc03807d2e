// Frame time of the showcase scene (the sample space's dollhouse and a panel of every UI widget),
// a whole engine frame with layout and drawing: headless (the null renderer's draw lists) and,
// when a display is available, OpenGL.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/Window.h"
#include "tests/visual/ShowcaseScene.h"

namespace {

using velmora::showcase::ShowcaseScene;

void RunFrames(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend) {
    engine::Engine engine;
    engine::Graphics graphics(std::move(backend));
    ShowcaseScene::Light(graphics.backend());
    std::string error;
    const auto showcase = ShowcaseScene::Build(engine.scene(), ShowcaseScene::SampleSpace(), error);
    if (!showcase) {
        state.SkipWithError(error.c_str());
        return;
    }
    graphics.Attach(engine);
    engine.Step(1.0f / 60.0f);  // the first frame starts the components and uploads to the GPU
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.counters["draw_items"] = static_cast<double>(graphics.backend().stats().drawItems);
    state.counters["ui_quads"] = static_cast<double>(graphics.backend().stats().uiQuads);
}

void BM_ShowcaseFrameHeadless(benchmark::State& state) {
    engine::Device::SetScreenSize(ShowcaseScene::kScreenWidth, ShowcaseScene::kScreenHeight);
    RunFrames(state, std::make_unique<engine::NullRenderBackend>());
    engine::Device::Reset();
}
BENCHMARK(BM_ShowcaseFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrameOpenGL(benchmark::State& state) {
    if (!engine::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run for the OpenGL frame time");
        return;
    }
    std::string error;
    auto window = engine::Window::Open(
        {"showcase bench", ShowcaseScene::kScreenWidth, ShowcaseScene::kScreenHeight, true}, error);
    auto backend = window ? engine::GLRenderBackend::Create({}, error) : nullptr;
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunFrames(state, std::move(backend));
    engine::Device::Reset();
}
BENCHMARK(BM_ShowcaseFrameOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
