#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/device/Device.h"
#include "tests/viewers/support/ViewerScene.h"

namespace viewer_test {

using app_test::ViewerScene;
using engine::SceneObject;
namespace ids = velmora::sample::ids;

// The office open for the video and contact viewers: "OnInternetUnavailable" is written down
// too, and a URL launcher records every address it is started with.
class ViewerAppScene : public ViewerScene {
protected:
    // The addresses the launcher was started with, oldest first.
    std::vector<std::string> Opened() const {
        std::ifstream in(openedFile_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Waits (the launcher runs on its own) until `count` addresses were recorded.
    bool WaitForOpened(std::size_t count) {
        return StepUntil([&] { return Opened().size() >= count; }, 5);
    }

private:
    void Started() override {
        openedFile_ = folder_.path() / "opened.txt";
        const std::filesystem::path launcher = folder_.path() / "record-url";
        {
            std::ofstream script(launcher);
            script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << openedFile_.string() << "'\n";
        }
        std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
        engine::Device::SetUrlLauncher(launcher.string());
    }

    void Listen() override {
        ViewerScene::Listen();
        hub().OnInternetUnavailable.Add(
            [this](const std::string&, bool) { events.push_back("OnInternetUnavailable"); });
    }

    std::filesystem::path openedFile_;
};

}  // namespace viewer_test
