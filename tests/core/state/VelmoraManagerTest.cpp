#include "core/state/VelmoraManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using velmora::EventManager;
using velmora::VelmoraManager;

class VelmoraManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::UseDataRoot(folder.path()); }
    void TearDown() override { engine::Paths::UseDefaults(); }

    storage_test::TempFolder folder;
    engine::Engine engine;
    EventManager& hub = engine.scene().CreateObject("EventManager").AddComponent<EventManager>();
    velmora::APIManager& api = engine.scene().CreateObject("APIManager").AddComponent<velmora::APIManager>();
    VelmoraManager& state = engine.scene().CreateObject("VelmoraManager").AddComponent<VelmoraManager>();
};

TEST_F(VelmoraManagerTest, AFirstRunHasNobodySignedIn) {
    EXPECT_EQ(state.UserId(), -4);
    EXPECT_EQ(state.Username(), "");
    EXPECT_EQ(state.UserEmail(), "");
    EXPECT_EQ(state.ProjectJson(), "");
}

TEST_F(VelmoraManagerTest, StoredSettingsAreOnStorageWhenTheSetterReturns) {
    state.SetUserId(12);
    state.SetUsername("Ada");
    // A fresh reader of the settings file, as the next run would be.
    const engine::Settings nextRun(engine::Paths::PersistentDataPath() / engine::Settings::kFileName);
    EXPECT_EQ(nextRun.GetInt("userid"), 12);
    EXPECT_EQ(nextRun.GetString("username"), "Ada");

    state.SetUserId(-1);  // sign-out
    state.SetUsername("");
    EXPECT_EQ(state.UserId(), -1);
    EXPECT_LT(state.UserId(), 0);  // the next project list asks for the public projects
}

TEST_F(VelmoraManagerTest, ProjectCachePathFollowsSetProjectIdOnly) {
    api.appConfig.loacalCacheSubdir = "ProjectCache";
    const std::string cacheDir =
        engine::Paths::Join(engine::Paths::PersistentDataPath().string(), "ProjectCache");
    state.SetProjectId(7);
    EXPECT_EQ(state.ProjectCachePath(), engine::Paths::Join(cacheDir, "7"));
    state.SetProjectIdOnly(8);
    EXPECT_EQ(state.ProjectCachePath(), engine::Paths::Join(cacheDir, "7"));
    state.UpdateProjectCachePath();
    EXPECT_EQ(state.ProjectCachePath(), engine::Paths::Join(cacheDir, "8"));
}

TEST_F(VelmoraManagerTest, OnlyTheARModeEventSetsTheARFlag) {
    const std::function<void()> clearing[] = {
        [&] { hub.OnOrbitModeInvoke(); },           [&] { hub.OnFreeLookModeInvoke(); },
        [&] { hub.OnProjectUnloadedInvoke(); },     [&] { hub.OnVelmoraHomeInvoke(); },
        [&] { hub.OnStartPrivateSessionInvoke(); }, [&] { hub.OnEndPrivateSessionInvoke(); },
    };
    for (const auto& raise : clearing) {
        hub.OnARModeInvoke();
        EXPECT_TRUE(state.IsARMode());
        raise();
        EXPECT_FALSE(state.IsARMode());
    }
}

TEST_F(VelmoraManagerTest, ALoadedProjectBecomesTheOpenProject) {
    velmora::Project project;
    project.data.ProjectId = 5;
    project.data.ProjectName = "Harbour Office";
    hub.OnProjectLoadCompleteInvoke(project);
    EXPECT_EQ(state.ProjectName(), "Harbour Office");
    EXPECT_EQ(state.GetProject().data.ProjectId, 5);
    hub.OnProjectUnloadedInvoke();  // unloading keeps the last project's values
    EXPECT_EQ(state.ProjectName(), "Harbour Office");
}

TEST_F(VelmoraManagerTest, ADisabledStateHolderIgnoresTheHub) {
    state.SetEnabled(false);
    hub.OnARModeInvoke();
    EXPECT_FALSE(state.IsARMode());
}

}  // namespace
