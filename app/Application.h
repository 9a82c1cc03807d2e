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

// The running client: the engine with the assembled scene and the frame loop.
class Application {
public:
    explicit Application(const CommandLine& options);
    int Run();

private:
    void OpenDisplay();
    void SaveScreenshot();

    CommandLine options_;
    engine::Engine engine_;
    std::unique_ptr<engine::Window> window_;  // none when headless
    std::unique_ptr<engine::WindowInput> windowInput_;
    std::unique_ptr<engine::WindowCursor> windowCursor_;
    std::unique_ptr<engine::Graphics> graphics_;
    ProjectOpener* opener_ = nullptr;  // with --open-project
};

}  // namespace velmora::app
