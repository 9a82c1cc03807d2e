#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "engine/loop/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "engine/window/WindowCursor.h"
#include "engine/window/WindowInput.h"

namespace velmora::app {

class ProjectOpener;

// The running client: the engine with the assembled scene and the frame loop. Run() is the
// client's loop; tests drive the same scene frame by frame with StepFrame().
class Application {
public:
    explicit Application(const CommandLine& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    int Run();

    // One frame on the fixed 60 Hz clock: window events first, then the engine's step.
    void StepFrame();
    engine::Engine& engine() { return engine_; }
    bool HasWindow() const { return window_ != nullptr; }
    // Writes the last drawn frame as a PNG; false (with the reason) without a window.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // Stops feeding the window's own keyboard and pointer to the input: tests that inject their
    // events would otherwise see the display's pointer moving in between (another window opening
    // under it, say) and tap where it stands.
    void DetachWindowInput() { windowInput_.reset(); }

private:
    void OpenDisplay();
    // Window events; false once the window asked to close.
    bool PumpWindow();

    CommandLine options_;
    engine::Engine engine_;
    std::unique_ptr<engine::Window> window_;  // none when headless
    std::unique_ptr<engine::WindowInput> windowInput_;
    std::unique_ptr<engine::WindowCursor> windowCursor_;
    std::unique_ptr<engine::Graphics> graphics_;
    ProjectOpener* opener_ = nullptr;  // with --open-project
};

}  // namespace velmora::app
