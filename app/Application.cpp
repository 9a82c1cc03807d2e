#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/ProjectOpener.h"
#include "app/SceneAssembly.h"
#include "app/ui/ShellAssembly.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/device/Device.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/Paths.h"
#include "engine/web/WebPump.h"
#include "engine/window/GLRenderBackend.h"
#include "engine/window/WindowInput.h"

namespace velmora::app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The phone widget set is a portrait column, the tablet set a landscape grid with side panels.
constexpr int kPhoneWindowWidth = 480;
constexpr int kPhoneWindowHeight = 854;
constexpr int kTabletWindowWidth = 1280;
constexpr int kTabletWindowHeight = 720;

std::atomic<bool> gStopRequested{false};

void RequestStop(int) {
    gStopRequested = true;
}

}  // namespace

Application::Application(const CommandLine& options) : options_(options) {
    if (!options_.dataDir.empty())
        engine::Paths::UseDataRoot(options_.dataDir);
    engine::Log::SetFile(engine::Paths::PersistentDataPath() / "velmora.log");
    engine_.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
    OpenDisplay();
    engine::Input::Install(engine_);
    engine::Fingers::Install(engine_);
    engine::Tween::Install(engine_);
    ApplyShellOptions(options_.tablet, options_.link);
    BuildCoreManagers(engine_.scene());
    BuildShell(engine_.scene(), *VelmoraManager::Instance());
    if (options_.openProject)
        opener_ = &BuildProjectOpener(engine_.scene(), *options_.openProject, std::cout);
}

Application::~Application() {
    engine::AudioDevice::Use(nullptr);  // before the window shuts SDL down
}

// A window with the OpenGL renderer, or the null renderer when headless or when no window opens.
void Application::OpenDisplay() {
    std::unique_ptr<engine::RenderBackend> backend;
    engine::Window::Options shape;
    shape.width = options_.tablet ? kTabletWindowWidth : kPhoneWindowWidth;
    shape.height = options_.tablet ? kTabletWindowHeight : kPhoneWindowHeight;
    // Headless runs lay the interface out on the screen the window would have had.
    engine::Device::SetScreenSize(shape.width, shape.height);
    if (!options_.headless) {
        std::string error;
        window_ = engine::Window::Open(shape, error);
        if (window_)
            backend = engine::GLRenderBackend::Create([this] { window_->SwapBuffers(); }, error);
        if (!backend) {
            engine::Log::Warning("No window (" + error + "); running headless.");
            window_.reset();
        } else {
            windowInput_ = std::make_unique<engine::WindowInput>(*window_);
            windowCursor_ = std::make_unique<engine::WindowCursor>(*window_);
            if (auto device = engine::SdlAudioDevice::Open())
                engine::AudioDevice::Use(std::move(device));
        }
    }
    if (!backend)
        backend = std::make_unique<engine::NullRenderBackend>();
    // The sun and the ambient term together stay below full white, so light surfaces facing up
    // keep their texture instead of washing out.
    backend->lighting.color = {0.72f, 0.70f, 0.64f, 1.0f};
    backend->lighting.ambient = {0.30f, 0.31f, 0.34f, 1.0f};
    graphics_ = std::make_unique<engine::Graphics>(std::move(backend));
    graphics_->Attach(engine_);
}

bool Application::SaveScreenshot(const std::string& path, std::string& error) {
    return graphics_->SaveScreenshot(path, error);
}

bool Application::PumpWindow() {
    if (!window_)
        return true;
    window_->PumpEvents();
    if (window_->closeRequested())
        return false;
    windowCursor_->Apply();
    return true;
}

void Application::StepFrame() {
    PumpWindow();
    engine_.Step(kFrameSeconds);
}

int Application::Run() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    long frame = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine_.quitRequested() && !gStopRequested && (!options_.frames || frame < *options_.frames)) {
        if (!PumpWindow())
            break;
        if (options_.frames) {
            engine_.Step(kFrameSeconds);  // scripted runs step a fixed clock
        } else {
            std::this_thread::sleep_until(last + std::chrono::duration<float>(kFrameSeconds));
            const auto now = std::chrono::steady_clock::now();
            engine_.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        ++frame;
        // Headless, the run ends once the project load has ended and was reported; a window stays
        // on the loaded space.
        if (opener_ && opener_->Finished() && !options_.frames && !window_)
            break;
    }
    if (!options_.screenshot.empty()) {
        std::string error;
        if (SaveScreenshot(options_.screenshot, error))
            engine::Log::Info("Screenshot written to " + options_.screenshot);
        else
            engine::Log::Warning("No screenshot written to " + options_.screenshot + ": " + error);
    }
    engine_.Quit();
    engine::AudioDevice::Use(nullptr);  // before the window shuts SDL down
    engine::Log::Info("Ran " + std::to_string(frame) + " frames");
    return opener_ && !opener_->Succeeded() ? 1 : 0;
}

}  // namespace velmora::app
