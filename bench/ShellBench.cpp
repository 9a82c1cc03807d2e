// Benchmarks of the interface shell, in the app's headless scene and offline: building the home
// list of 500 projects and one filter keystroke over it, against a frame of the empty shell.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/ui/InputField.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/home/HomeScreen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kProjects = 500;

// The app's scene on its home screen, headless, with no network.
class ShellScene {
public:
    ShellScene() : folder_(fs::temp_directory_path() / "velmora-shell-bench") {
        fs::remove_all(folder_);
        velmora::app::CommandLine options;
        options.headless = true;
        options.dataDir = folder_.string();
        app_ = std::make_unique<velmora::app::Application>(options);
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
        for (int frame = 0; frame < 120; ++frame)  // start-up and its panels settle
            app_->StepFrame();
    }
    ~ShellScene() {
        app_.reset();
        engine::Device::Reset();
        fs::remove_all(folder_);
    }
    velmora::app::Application& app() { return *app_; }
    velmora::HomeScreen& home() { return *velmora::UIManager::Instance()->CurrentPlatformUI()->homeScreen; }

    // kProjects projects named "Project 0" to "Project 499", without thumbnails to fetch.
    static void StoreProjects() {
        velmora::UserProjects projects;
        for (int id = 0; id < kProjects; ++id) {
            velmora::UserProjects::ProjectInfo info;
            info.ProjectId = id + 1;
            info.ProjectName = "Project " + std::to_string(id);
            projects.data.push_back(std::move(info));
        }
        velmora::VelmoraManager::Instance()->SetUserProjects(projects);
    }

private:
    fs::path folder_;
    std::unique_ptr<velmora::app::Application> app_;
};

void BM_FrameOfTheEmptyShell(benchmark::State& state) {
    ShellScene shell;
    for (auto _ : state)
        shell.app().StepFrame();
}
BENCHMARK(BM_FrameOfTheEmptyShell)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tiles made and the next frame laid out, as a list reply does.
void BM_HomeListOf500Projects(benchmark::State& state) {
    ShellScene shell;
    ShellScene::StoreProjects();
    for (auto _ : state) {
        shell.home().UpdateProjectListMobile();
        shell.app().StepFrame();
    }
}
BENCHMARK(BM_HomeListOf500Projects)->Unit(benchmark::kMillisecond)->UseRealTime();

// One typed character filters the 500 tiles ("Project 4" keeps 111), and the frame lays them out.
void BM_FilterKeystrokeOver500Projects(benchmark::State& state) {
    ShellScene shell;
    ShellScene::StoreProjects();
    shell.home().UpdateProjectListMobile();
    shell.app().StepFrame();
    engine::InputField& search = *shell.home().searchInput;
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        search.SetText(narrow ? "Project 4" : "Project ");  // filters, as typing does
        shell.app().StepFrame();
    }
}
BENCHMARK(BM_FilterKeystrokeOver500Projects)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
