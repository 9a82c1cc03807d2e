#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/training/TrainingPanelView.h"
#include "collaboration/VoiceCommunication.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/web/WebPump.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "training/runner/AgentTrainingUI.h"
#include "ui/widgets/PanelTransition.h"

namespace panels_test {

using Medium = velmora::MixedJsonResponseClass::MediaFile;

// The training panel as the app assembles it, with the managers it talks to (hub, configuration,
// state holder, playspace, voice switch, panel animator), its data directory in a temporary
// folder and the storage addresses on the content-service fixture, which logs its requests.
// The runner's object is active, as with an open project. Frames are 1/20 s; web replies arrive
// in real time, so waits sleep between frames.
class PanelScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    PanelScene() : service_({"--request-log", (folder_.path() / "requests.log").string()}) {
        engine::Paths::UseDataRoot(folder_.path() / "data");
        engine_.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        engine_.AddHook(engine::FramePhase::Render, [this] { engine::Canvas::UpdateAll(scene()); });
        engine::SceneObject& managers = scene().CreateObject("Managers");
        hub_ = &managers.CreateChild("EventManager").AddComponent<velmora::EventManager>();
        api_ = &managers.CreateChild("APIManager").AddComponent<velmora::APIManager>();
        api_->GetAppConfig().SetContentServiceBase(service_.BaseUrl());
        auto& state = managers.CreateChild("VelmoraManager").AddComponent<velmora::VelmoraManager>();
        playspace_ = &managers.CreateChild("Playspace").AddComponent<velmora::PlayspaceManager>();
        state.playspaceManager = playspace_;
        voice_ = &managers.CreateChild("Voice").AddComponent<velmora::VoiceCommunication>();
        state.voiceCommunication = voice_;
        state.panelTransition =
            managers.CreateChild("PanelTransition").AddComponent<velmora::PanelTransition>();
        runner_ = &velmora::app::BuildTrainingPanel(scene(), *playspace_);
        hub_->OnInternetUnavailable.Add({this, &PanelScene::OnInternetUnavailable});
        Frame();
        // The playspace hides the panel when it starts; a loaded project shows it again.
        runner_->gameObject().SetActive(true);
        Frame();
    }
    ~PanelScene() override {
        hub_->OnInternetUnavailable.Remove({this, &PanelScene::OnInternetUnavailable});
        engine::Paths::UseDefaults();
    }

    engine::Scene& scene() { return engine_.scene(); }
    velmora::AgentTrainingUI& runner() { return *runner_; }
    void Frame() { engine_.Step(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test_support::StepUntil([this] { Frame(); }, done, seconds, std::chrono::milliseconds(2));
    }
    // Runs the runner's download routine over the media, for a node without media of its own.
    bool Download(const std::vector<Medium>& media) {
        runner().loadQueue.assign(media.begin(), media.end());
        engine::Task task = runner().StartTask(runner().DownloadMediaFiles({}));
        return StepUntil([&task] { return task.IsDone(); });
    }
    std::vector<std::string> Requests() const {
        return velmora::testing::ContentServiceProcess::RequestLogLines(
            (folder_.path() / "requests.log").string());
    }
    std::filesystem::path MediaFolder() const {
        return engine::Paths::PersistentDataPath() / "StreamingAssets";
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test_support::TempFolder folder_;
    velmora::testing::ContentServiceProcess service_;
    engine::Engine engine_;
    velmora::EventManager* hub_ = nullptr;
    velmora::APIManager* api_ = nullptr;
    velmora::PlayspaceManager* playspace_ = nullptr;
    velmora::VoiceCommunication* voice_ = nullptr;
    velmora::AgentTrainingUI* runner_ = nullptr;
    std::vector<std::string> unavailable_;

private:
    void OnInternetUnavailable(const std::string& message, bool /*closable*/) {
        unavailable_.push_back(message);
    }
};

// A medium as the role-play reply carries it.
inline Medium MediumOf(int id, int templateId, std::string path = "undefined", int contentType = 2,
                       std::string updatedOn = "2024-05-20T12:00:00Z") {
    Medium medium;
    medium.MediaFileID = id;
    medium.DisplayTemplateID = templateId;
    medium.DisplayTemplateCategory = 9;
    medium.MediaFilePath = std::move(path);
    medium.ContentTypeID = contentType;
    medium.UpdatedOn = std::move(updatedOn);
    medium.roles.push_back({id, 7, "All"});
    return medium;
}

}  // namespace panels_test
