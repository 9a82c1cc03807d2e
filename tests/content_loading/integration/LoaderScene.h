/*
 * Builds a complete project-loading scene and drives it frame by frame, so that a test can open a
 * project, step the engine and compare the names of the events raised. SetUp puts the managers
 * into one engine scene and joins the loader, state holder, space manager and playspace. Open
 * passes a project id through the state holder to the loader. Web replies are polled at the start
 * of a frame, so a load that waits for one needs StepUntil or StepFor to move on. The events list
 * is shared by the recording handlers and the tests, which may clear it to look at a later load
 * alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "collaboration/NetworkDirector.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/storage/Paths.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebPump.h"
#include "engine/web/WebRequest.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/interactables/TargetManager.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"
#include "ui/UIManager.h"
#include "tests/support/StepUntil.h"

namespace loader_test {

namespace ids = velmora::sample::ids;

// The layers and the tag that the space loader gives floors, as the app defines them.
inline constexpr int kDollhouseLayer = 8;
inline void DefineFloorLayers() {
    engine::Layers::Define(kDollhouseLayer, "Dollhouse");
    engine::Layers::Define(9, "FloorLayer");
    engine::Layers::Define(10, "MeeplePlacementSurface");
    engine::Tags::Define("Floor");
}

// The loader's scene on a stepped engine: hub, configuration, downloader, director, UI root,
// target registry, stage with the three model containers, space and load managers and the state
// holder, with the data directories in a temporary folder and the content service on loopback.
// Every hub event of a load is recorded by name, in order.
class LoaderScene : public ::testing::Test {
protected:
    // Paths and device state are process-wide, so they are set before any component is created.
    // The pointers into the scene are filled here too, so a derived fixture has to call this
    // before it touches one of them.
    void SetUp() override {
        engine::Paths::UseDataRoot(folder.path());
        engine::Device::Reset();
        DefineFloorLayers();
        // Hands over web replies before the components update, so a callback's changes are seen by
        // the same frame's update. Without this hook a stepped engine would not poll for replies,
        // and waits for a download would run to their time limit.
        engine.AddHook(engine::FramePhase::BeforeUpdate, &engine::WebPump::Poll);
        engine::Scene& scene = engine.scene();
        auto& managers = scene.CreateObject("Managers");
        hub = &managers.AddComponent<velmora::EventManager>();
        api = &managers.AddComponent<velmora::APIManager>();
        downloads = &managers.AddComponent<velmora::DownloadManager>();
        director = &managers.AddComponent<velmora::NetworkDirector>();
        ui = &managers.AddComponent<velmora::UIManager>();
        targets = &managers.AddComponent<velmora::TargetManager>();
        // One bare object stands in for each screen, enough for the active flag that Shows reads.
        for (std::size_t i = 0; i < ui->allMobileScreens.size(); ++i)
            ui->allMobileScreens[i] = &scene.CreateObject("Panel" + std::to_string(i));
        auto& stage = scene.CreateObject("Stage");
        playspace = &stage.AddComponent<velmora::PlayspaceManager>();
        playspace->Stage = stage;
        spaces = &scene.CreateObject("Spaces").AddComponent<velmora::SpaceManager>();
        loader = &scene.CreateObject("Loader").AddComponent<velmora::LoadManager>();
        loader->dollHouseContainer = &stage.CreateChild("DollhouseContainer");
        loader->realscaleContainer = &stage.CreateChild("RealscaleContainer");
        loader->spawnableContainer = &stage.CreateChild("SpawnableContainer");
        // The same constant that DefineFloorLayers registered, so the loader puts floors on a
        // layer that has a name.
        loader->dollHouseLayerId = kDollhouseLayer;
        state = &managers.AddComponent<velmora::VelmoraManager>();
        state->loadManager = loader;
        state->spaceManager = spaces;
        state->playspaceManager = playspace;
        // The service's address is known only at run time, so it is written into the configuration
        // before a test can make a request.
        api->GetAppConfig().SetContentServiceBase(service.BaseUrl());
        RecordHubEvents();
    }
    // Undoes the process-wide settings while the temporary folder still exists, since the
    // fixture's members are destroyed after this returns. A reachability set by SetOnline would
    // otherwise reach the next test.
    void TearDown() override {
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    // Subscribed at the end of SetUp, so these handlers precede those a test adds. The payloads
    // are dropped and only names kept, which lets one vector show the order across events of
    // different signatures.
    void RecordHubEvents() {
        Record(hub->BeforeProjectLoad, "BeforeProjectLoad");
        Record(hub->OnProjectUnloaded, "OnProjectUnloaded");
        Record(hub->BeforeLoadSpace, "BeforeLoadSpace");
        Record(hub->OnSpaceDownloadCancel, "OnSpaceDownloadCancel");
        Record(hub->OnOrbitMode, "OnOrbitMode");
        Record(hub->OnFreeLookMode, "OnFreeLookMode");
        hub->OnProjectLoadComplete.Add(
            [this](const velmora::Project&) { events.push_back("OnProjectLoadComplete"); });
        hub->OnContentUnavailable.Add(
            [this](const std::string&) { events.push_back("OnContentUnavailable"); });
        hub->OnSpaceDownloadStart.Add([this](const velmora::SpaceAssetData&, const velmora::ArchiveRequestPtr&) {
            events.push_back("OnSpaceDownloadStart");
        });
        RecordSpace(hub->OnSpaceDownloadComplete, "OnSpaceDownloadComplete");
        RecordSpace(hub->OnSpaceLoadComplete, "OnSpaceLoadComplete");
        RecordSpace(hub->OnSpaceAssetbundleLoadComplete, "OnSpaceAssetbundleLoadComplete");
    }
    void Record(engine::Event<>& event, std::string name) {
        // The name is captured by value because the handler outlives this call.
        event.Add([this, name] { events.push_back(name); });
    }
    void RecordSpace(engine::Event<const velmora::SpaceAssetData&>& event, std::string name) {
        event.Add([this, name](const velmora::SpaceAssetData&) { events.push_back(name); });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    void SetOnline(bool online) {
        engine::Device::SetReachabilityOverride(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }
    // Each step advances the engine by a fixed 16 ms, about 60 frames a second. False means that
    // the time ran out before the condition held.
    bool StepUntil(const std::function<bool()>& done, double seconds = 15) {
        return test_support::StepUntil([this] { engine.Step(0.016f); }, done, seconds);
    }
    // The condition never holds, so the whole time is stepped. Tests use it to show that nothing
    // arrives late.
    void StepFor(double seconds) {
        StepUntil([] { return false; }, seconds);
    }
    bool Shows(std::size_t panel) const { return ui->allMobileScreens[panel]->activeSelf(); }

    // Signs in with the sample account's form and hands the reply's token to the state holder.
    bool SignIn(const std::string& email, const std::string& password) {
        engine::WebForm form;
        form.AddField("email", email);
        form.AddField("password", password);
        std::string token;
        bool ended = false;
        // Both the reply and the error callback set the flag, so a refused sign-in ends the wait
        // at once with an empty token instead of using up the 15 seconds.
        downloads->StartTask(downloads->Post(
            api->GetAppConfig().loginAPI.ApiOTPLogin(), form,
            [&](const velmora::WebRequestPtr& request) {
                // With exceptions turned off, a malformed body yields a discarded value. It is not
                // an object, so the token stays empty and the sign-in reports failure.
                const auto reply = nlohmann::json::parse(request->Text(), nullptr, false);
                if (reply.is_object() && reply.contains("data") && reply["data"].contains("token"))
                    token = reply["data"]["token"].get<std::string>();
                ended = true;
            },
            {}, [&](velmora::DownloadErrors, const std::string&) { ended = true; }));
        if (!StepUntil([&] { return ended; }) || token.empty())
            return false;
        state->SetUserToken(token);
        return true;
    }
    bool SignInAda() { return SignIn("ada@velmora.test", "harbour-light-7"); }

    // Opens a project chosen by id, as a home tile does.
    void Open(int projectId) {
        state->SetProjectId(projectId);
        loader->LoadProject();
    }
    // Says only that the project load is over, by success or failure. A space may still be
    // loading, so tests that need one also ask the space manager.
    bool Ended() const { return !loader->IsLoading(); }

    // Members are destroyed in reverse order: the engine with its scene goes before the service it
    // talks to, and the data folder goes last.
    storage_test::TempFolder folder;
    velmora::testing::ContentServiceProcess service;
    engine::Engine engine;
    // These point at components owned by the engine's scene and must not be deleted here.
    velmora::EventManager* hub = nullptr;
    velmora::APIManager* api = nullptr;
    velmora::DownloadManager* downloads = nullptr;
    velmora::NetworkDirector* director = nullptr;
    velmora::UIManager* ui = nullptr;
    velmora::TargetManager* targets = nullptr;
    velmora::PlayspaceManager* playspace = nullptr;
    velmora::SpaceManager* spaces = nullptr;
    velmora::LoadManager* loader = nullptr;
    velmora::VelmoraManager* state = nullptr;
    std::vector<std::string> events;
};

}  // namespace loader_test
