#pragma once

#include "app/CommandLine.h"
#include "engine/loop/Engine.h"

namespace velmora::app {

// The running client: the engine with the assembled scene and the frame loop.
class Application {
public:
    explicit Application(const CommandLine& options);
    int Run();

private:
    CommandLine options_;
    engine::Engine engine_;
};

}  // namespace velmora::app
