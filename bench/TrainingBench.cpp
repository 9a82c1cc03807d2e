// Benchmarks of the training runner: a section start to its first panel when the reply and the
// node's media are stored already (the app's headless scene against the content-service fixture,
// which only answers the revalidation), beside plain reads of those two files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tests/tools/content-service/SignInToken.h"
#include "tools/sample-generator/SampleIds.h"
#include "training/runner/AgentTrainingUI.h"

namespace {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
using velmora::AgentTrainingUI;

// The header of the first panel of the sample's role play (after its entry node).
constexpr const char* kFirstHeader = "Greeting a visitor";
constexpr auto kPatience = std::chrono::seconds(10);

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The app's scene, headless, signed in as Ada against the fixture; the first start of the
// section fetches and stores the reply and the picture, later starts find both stored.
class TrainingScene {
public:
    TrainingScene() : folder_(fs::temp_directory_path() / "velmora-training-bench") {
        fs::remove_all(folder_);
        velmora::app::CommandLine options;
        options.headless = true;
        options.dataDir = folder_.string();
        app_ = std::make_unique<velmora::app::Application>(options);
        velmora::APIManager::Instance()->GetAppConfig().SetContentServiceBase(service_.BaseUrl());
        for (int frame = 0; frame < 60; ++frame)
            app_->StepFrame();
        velmora::VelmoraManager::Instance()->SetUserToken(
            velmora::testing::SignInToken(service_, "ada@velmora.test", "harbour-light-7"));
        velmora::VelmoraManager::Instance()->SetUserId(ids::kUserAda);
        ready_ = StartToFirstPanel();
    }
    ~TrainingScene() {
        app_.reset();
        engine::Device::Reset();
        engine::Paths::UseDefaults();
        fs::remove_all(folder_);
    }

    bool ready() const { return service_.Started() && ready_; }

    // A PRELOAD step of the role-play section at its entry node; frames until the first panel shows.
    bool StartToFirstPanel() {
        AgentTrainingUI& runner = *AgentTrainingUI::Instance();
        runner.ShowSectionObject(velmora::TrainingDataContainerClass(
            0, ids::kStationId, ids::kTrainingGuid, {}, std::nullopt,
            velmora::TrainingSectionTypes::CONVERSATION, ids::kRolePlaySection, "", ids::kTrainingProduct, 0,
            velmora::TrainingDisplayTemplate::PRELOAD, -1));
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!FirstPanelShown()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            app_->StepFrame();
        }
        return true;
    }
    // Ends the training and clears the header, so the next start is seen afresh.
    void Close() {
        AgentTrainingUI& runner = *AgentTrainingUI::Instance();
        runner.CloseAll();
        if (runner.m_Header)
            runner.m_Header->text = "";
        app_->StepFrame();
    }

private:
    static bool FirstPanelShown() {
        const AgentTrainingUI& runner = *AgentTrainingUI::Instance();
        return runner.m_MainPanel && runner.m_MainPanel->activeSelf() && runner.m_Header &&
               runner.m_Header->text == kFirstHeader;
    }

    fs::path folder_;
    velmora::testing::ContentServiceProcess service_;
    std::unique_ptr<velmora::app::Application> app_;
    bool ready_ = false;
};

void BM_SectionStartToFirstPanelFromStore(benchmark::State& state) {
    TrainingScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the first panel of the sample's role play never showed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        scene.Close();
        state.ResumeTiming();
        if (!scene.StartToFirstPanel()) {
            state.SkipWithError("the first panel did not show again");
            return;
        }
    }
}
BENCHMARK(BM_SectionStartToFirstPanelFromStore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes read plainly: the section's reply and the picture of its first panel.
void BM_PlainReadOfReplyAndPicture(benchmark::State& state) {
    const fs::path sample = VELMORA_SAMPLE_DIR;
    const fs::path reply =
        sample / "service/replies/rolePlay" / (std::to_string(ids::kRolePlaySection) + ".json");
    const fs::path picture =
        sample / ("images" + std::string(velmora::sample::paths::kTrainingFolder) + "visitor.jpg");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFile(reply));
        benchmark::DoNotOptimize(ReadFile(picture));
    }
}
BENCHMARK(BM_PlainReadOfReplyAndPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
