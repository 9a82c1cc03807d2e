#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/SceneAssembly.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/web/WebPump.h"

namespace velmora::app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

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
    BuildCoreManagers(engine_.scene());
}

int Application::Run() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    if (!options_.headless)
        engine::Log::Warning("This build has no window yet; running headless.");

    long frame = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine_.quitRequested() && !gStopRequested && (!options_.frames || frame < *options_.frames)) {
        if (options_.frames) {
            engine_.Step(kFrameSeconds);  // scripted runs step a fixed clock
        } else {
            std::this_thread::sleep_until(last + std::chrono::duration<float>(kFrameSeconds));
            const auto now = std::chrono::steady_clock::now();
            engine_.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        ++frame;
    }
    engine_.Quit();
    engine::Log::Info("Ran " + std::to_string(frame) + " frames");
    return 0;
}

}  // namespace velmora::app
