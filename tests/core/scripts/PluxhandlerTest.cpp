#include "core/scripts/Pluxhandler.h"

#include <gtest/gtest.h>

#include "content_loading/project/LoadManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Paths.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using velmora::Pluxhandler;

class StartupScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::UseDataRoot(folder.path());
        engine::Device::Reset();
    }
    void TearDown() override { engine::Paths::UseDefaults(); }

    // One run of the app: a fresh scene with the state holder, the loader and the script.
    struct Run {
        engine::Engine engine;
        velmora::EventManager& hub = engine.scene().CreateObject("hub").AddComponent<velmora::EventManager>();
        velmora::APIManager& api = engine.scene().CreateObject("api").AddComponent<velmora::APIManager>();
        velmora::LoadManager& loader =
            engine.scene().CreateObject("loader").AddComponent<velmora::LoadManager>();
        velmora::VelmoraManager& state =
            engine.scene().CreateObject("state").AddComponent<velmora::VelmoraManager>();
        engine::SceneObject& prompt = engine.scene().CreateObject("Prompt");
        engine::SceneObject& splash = engine.scene().CreateObject("Splash");
        Pluxhandler* script = nullptr;
        int loads = 0;  // project loads started: each raises BeforeProjectLoad

        Run() {
            state.loadManager = loader;
            // The record of the project the script opens, so that opening it needs no fetch.
            velmora::Project project;
            project.data.ProjectId = 630;
            state.SetProject(project);
            hub.BeforeProjectLoad.Add([this] { ++loads; });
            prompt.SetActive(false);
            engine::SceneObject& holder = engine.scene().CreateObject("plux");
            holder.SetActive(false);
            script = &holder.AddComponent<Pluxhandler>();
            script->Prompt = prompt;
            script->Splash = splash;
            holder.SetActive(true);
        }
        void Seconds(float s) {
            for (float t = 0; t < s; t += 0.5f)
                engine.Step(0.5f);
        }
    };

    storage_test::TempFolder folder;
};

TEST_F(StartupScriptTest, OpensProject630AfterTheSplashAndShowsThePromptUntilDismissed) {
    {
        Run run;
        run.Seconds(4.5f);
        EXPECT_TRUE(run.splash.activeSelf());
        EXPECT_EQ(run.loads, 0);
        run.Seconds(1.0f);
        EXPECT_FALSE(run.splash.activeSelf());
        EXPECT_EQ(run.state.ProjectId(), 630);
        EXPECT_EQ(run.loads, 1);
        EXPECT_TRUE(run.prompt.activeSelf());
        run.script->setPromptView();
        run.script->btnClicked();
        EXPECT_EQ(run.loads, 2);
    }
    Run next;  // stored settings persist across runs
    next.Seconds(6.0f);
    EXPECT_FALSE(next.prompt.activeSelf());
}

TEST_F(StartupScriptTest, PermissionProbeLogsWhatItFinds) {
    engine::Device::SetPermissionAnswer(engine::DevicePermission::Camera, false);
    engine::Device::SetCaptureDevices({"Front"}, {"Built-in"});
    storage_test::LogCapture log;
    engine::Engine engine;
    engine.scene().CreateObject("probe").AddComponent<velmora::ExampleClass>();
    for (int i = 0; i < 4; ++i)
        engine.Step(0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Name: Front"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "webcam not found"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Name: Built-in"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Microphone found"), 1);
}

}  // namespace
