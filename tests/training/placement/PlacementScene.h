#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "collaboration/NetworkDirector.h"
#include "collaboration/SocketNetworkManager.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/records/Project.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebPump.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tests/tools/content-service/SignInToken.h"
#include "tools/sample-generator/SampleIds.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"

namespace placement_test {

namespace ids = velmora::sample::ids;
using engine::Vector3;

inline constexpr const char* kAdaEmail = "ada@velmora.test";
inline constexpr const char* kAdaPassword = "harbour-light-7";
inline constexpr int kProject = ids::kHarbourOffice;  // Ada's
inline constexpr int kFloor = 3;
inline constexpr int kSection = 45;

// The placement store with the managers it talks to (hub, configuration, state holder with Ada's
// service token, playspace with a loaded space's real-scale model, relay client, command director, slide
// deck, active camera), its data directory in a temporary folder, against the content-service fixture, which
// logs its requests and keeps its placements in a data folder of its own across restarts. Frames are 1/60 s;
// web replies arrive in real time, so waits sleep between frames.
class PlacementScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Marks the test's own reads of the fixture's list, which are no requests of the client.
    static constexpr const char* kTestRead = "&reader=test";
    static bool IsClientPlacementRequest(const std::string& line) {
        return line.find("/PersistentStorage/") != std::string::npos &&
               line.find(kTestRead) == std::string::npos;
    }

    PlacementScene() {
        engine::Paths::UseDataRoot(folder_.path() / "data");
        engine::Device::SetScreenSize(1280, 720);
        StartService();
        engine_.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        engine::SceneObject& managers = scene().CreateObject("Managers");
        hub_ = &managers.CreateChild("EventManager").AddComponent<velmora::EventManager>();
        api_ = &managers.CreateChild("APIManager").AddComponent<velmora::APIManager>();
        state_ = &managers.CreateChild("VelmoraManager").AddComponent<velmora::VelmoraManager>();
        playspace_ = &managers.CreateChild("Playspace").AddComponent<velmora::PlayspaceManager>();
        state_->playspaceManager = playspace_;
        events_ = &managers.CreateChild("EventSystem").AddComponent<engine::EventSystem>();
        relay_ = &managers.CreateChild("Relay").AddComponent<velmora::SocketNetworkManager>();
        director_ = &managers.CreateChild("Director").AddComponent<velmora::NetworkDirector>();
        anchors_ = &scene().CreateObject("GlobalAnchorManager").AddComponent<velmora::GlobalAnchorManager>();
        deck_ = &scene().CreateObject("SlideDeck").AddComponent<velmora::SlideDeckManager>();
        runner_ = &scene().CreateObject("Runner").AddComponent<velmora::AgentTrainingUI>();

        // The real-scale model stands away from the origin, turned and scaled, so that a position
        // local to it differs from the world position.
        model_ = &scene().CreateObject("RealScaleModel");
        model_->transform().SetPosition(Vector3(4.0f, 0.0f, -2.0f));
        model_->transform().SetRotation(engine::AngleAxis(90.0f, Vector3(0.0f, 1.0f, 0.0f)));
        model_->transform().SetLocalScale(Vector3(2.0f));
        // The loaded space whose real-scale model it is.
        spaces_ = &managers.CreateChild("SpaceManager").AddComponent<velmora::SpaceManager>();
        state_->spaceManager = spaces_;
        spaces_->currentSpace = std::make_shared<velmora::SpaceAssetData>();
        spaces_->currentSpace->_realscaleHouseModel = model_;
        playspace_->currentFloorId = kFloor;

        engine::SceneObject& cameraObject = scene().CreateObject("Camera");
        camera_ = &cameraObject.AddComponent<engine::Camera>();
        cameras_ = &managers.CreateChild("CameraManager").AddComponent<velmora::CameraManager>();
        state_->cameraManager = cameras_;
        cameras_->currentActiveCamera = camera_;

        state_->SetProjectIdOnly(kProject);
        ConnectToService();
        Frame();
    }
    ~PlacementScene() override {
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    // ---- The fixture ----
    void StartService() {
        service_.emplace(std::vector<std::string>{"--request-log", RequestLog(), "--data", ServiceData()});
        ASSERT_TRUE(service_->Started()) << service_->Error();
    }
    // Stops the fixture and starts it again on the same data folder (on a new port, with new tokens).
    void RestartService() {
        service_.reset();
        StartService();
        ConnectToService();
    }
    // Points the client at the fixture and signs Ada in.
    void ConnectToService() {
        api_->GetAppConfig().SetContentServiceBase(service_->BaseUrl());
        const std::string token = velmora::testing::SignInToken(*service_, kAdaEmail, kAdaPassword);
        ASSERT_FALSE(token.empty()) << "Ada did not sign in";
        state_->SetUserToken(token);
    }
    std::string RequestLog() const { return (folder_.path() / "requests.log").string(); }
    std::string ServiceData() const { return (folder_.path() / "service-data").string(); }
    // The placement requests the fixture has logged so far: "GET" or "POST", oldest first, with the
    // count of those carrying Ada's token.
    std::vector<std::string> PlacementRequests() const {
        std::vector<std::string> kinds;
        for (const std::string& line :
             velmora::testing::ContentServiceProcess::RequestLogLines(RequestLog())) {
            if (!IsClientPlacementRequest(line))
                continue;
            kinds.push_back(line.substr(0, line.find(' ')));
        }
        return kinds;
    }
    bool AllPlacementRequestsCarryTheToken() const {
        const std::string token = " token=" + state_->UserToken();
        for (const std::string& line :
             velmora::testing::ContentServiceProcess::RequestLogLines(RequestLog())) {
            if (IsClientPlacementRequest(line) && line.find(token) == std::string::npos)
                return false;
        }
        return true;
    }
    // The fixture's stored list of the project, as a client would load it.
    nlohmann::json ServiceList() const {
        httplib::Client client("127.0.0.1", service_->Port());
        const auto reply =
            client.Get("/api/PersistentStorage/GetLocationRecord?projectId=" + std::to_string(kProject) +
                       "&partitionId=velmora" + kTestRead + "&token=" + state_->UserToken());
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["data"] : nlohmann::json();
    }

    // ---- Frames ----
    engine::Scene& scene() { return engine_.scene(); }
    void Frame() { engine_.Step(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return test_support::StepUntil([this] { Frame(); }, done, seconds, std::chrono::milliseconds(2));
    }
    // Frames until the fixture has logged this many placement requests, then a few more so that
    // their replies are in.
    bool WaitForRequests(std::size_t count) {
        const bool reached = StepUntil([&] { return PlacementRequests().size() >= count; });
        SettleFrames();
        return reached;
    }
    void SettleFrames() {
        for (int i = 0; i < 30; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // ---- Placements ----
    static std::string PanelId(int section = kSection) {
        return std::to_string(kProject) + "_" + std::to_string(kFloor) + "_" + std::to_string(section) +
               "_SlidePanel";
    }
    static velmora::PanelLocationData::Data Placement(const std::string& id, const Vector3& location,
                                                      float scale) {
        return velmora::PanelLocationData::Data(
            id, id, "velmora", kProject, kFloor, kSection,
            velmora::PanelLocationData::Location(location.x, location.y, location.z), scale, scale, scale);
    }
    // Raises the hub's project-load event, which starts the store's load on the playspace.
    void FinishProjectLoad() {
        velmora::Project project;
        project.data.ProjectName = "Harbour Office";
        hub_->OnProjectLoadCompleteInvoke(project);
    }
    // Saves as the director's local apply does: the routine runs on the director.
    void Save(const velmora::PanelLocationData::Data& data) {
        director_->StartTask(anchors_->SavePanelPosition(data));
    }
    velmora::GlobalAnchorManager& anchors() { return *anchors_; }

    test_support::TempFolder folder_;
    std::optional<velmora::testing::ContentServiceProcess> service_;
    engine::Engine engine_;
    velmora::EventManager* hub_ = nullptr;
    velmora::APIManager* api_ = nullptr;
    velmora::VelmoraManager* state_ = nullptr;
    velmora::PlayspaceManager* playspace_ = nullptr;
    engine::EventSystem* events_ = nullptr;
    velmora::SocketNetworkManager* relay_ = nullptr;
    velmora::NetworkDirector* director_ = nullptr;
    velmora::GlobalAnchorManager* anchors_ = nullptr;
    velmora::SlideDeckManager* deck_ = nullptr;
    velmora::AgentTrainingUI* runner_ = nullptr;
    velmora::SpaceManager* spaces_ = nullptr;
    engine::SceneObject* model_ = nullptr;
    engine::Camera* camera_ = nullptr;
    velmora::CameraManager* cameras_ = nullptr;
};

// Component-wise closeness of two vectors.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
                   << ", " << expected.y << ", " << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace placement_test
