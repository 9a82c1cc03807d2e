#include <gtest/gtest.h>

#include "engine/archive/ArchiveRequest.h"
#include "tests/content_loading/integration/LoaderScene.h"

namespace {

namespace ids = loader_test::ids;
using Events = std::vector<std::string>;
using velmora::UIManager;

// The whole road of a space-first project: sign-in, details, first section, space archive.
class ProjectOpenIntegrationTest : public loader_test::LoaderScene {
protected:
    void SetUp() override {
        LoaderScene::SetUp();
        ASSERT_TRUE(service.Started()) << service.Error();
        SetOnline(true);
        ASSERT_TRUE(SignInAda());
    }
    bool OpenAndWait(int projectId) {
        Open(projectId);
        return StepUntil([&] { return Ended() && !spaces->IsLoading(); });
    }
    // What a space-first project shows once it has opened: the office with both models.
    void ExpectOfficeOpen() {
        ASSERT_NE(spaces->CurrentSpace(), nullptr);
        EXPECT_EQ(spaces->CurrentSpace()->SectionObjectID, ids::kOfficeSpace);
        EXPECT_NE(spaces->CurrentDollHouse(), nullptr);
        EXPECT_NE(spaces->CurrentRealscale(), nullptr);
        EXPECT_EQ(spaces->dollhouseFloorsList.size(), 2u);
        EXPECT_EQ(loader->spaceAssetDataArray.size(), 2u);
        EXPECT_TRUE(loader->isProjectLoadingComplete);
        EXPECT_FALSE(Shows(UIManager::kHome));
    }
};

TEST_F(ProjectOpenIntegrationTest, ASpaceFirstProjectRaisesTheHubEventsInOrder) {
    // The playspace's handler, subscribed before the load, sees the space before the project.
    hub->OnSpaceLoadComplete.Add([this](const velmora::SpaceAssetData&) { events.push_back("stage"); });
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    EXPECT_EQ(events, (Events{"BeforeProjectLoad", "BeforeLoadSpace", "OnSpaceDownloadStart",
                              "OnSpaceDownloadComplete", "OnSpaceLoadComplete", "stage",
                              "OnProjectLoadComplete", "OnOrbitMode", "OnSpaceAssetbundleLoadComplete"}));
    ExpectOfficeOpen();
    EXPECT_EQ(loader->currentProject.data.ProjectName, "Harbour Office");
}

TEST_F(ProjectOpenIntegrationTest, TheSameProjectOpensAgainFromTheCacheWithTheServiceStopped) {
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    loader->UnloadProject(true);
    StepFor(0.05);
    EXPECT_EQ(spaces->CurrentSpace(), nullptr);
    service.Stop();
    SetOnline(false);
    state->SetProject({});  // the record comes from the cached details reply
    events.clear();
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    EXPECT_EQ(Count("OnContentUnavailable"), 0);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 1);
    EXPECT_EQ(Count("OnSpaceLoadComplete"), 1);
    ExpectOfficeOpen();
}

TEST_F(ProjectOpenIntegrationTest, ATeardownDuringTheSpaceDownloadAbortsItAndLateRepliesDoNothing) {
    Open(ids::kHarbourOffice);
    ASSERT_TRUE(StepUntil([&] { return spaces->IsLoading(); }));
    hub->OnVelmoraHomeInvoke();
    EXPECT_FALSE(spaces->IsLoading());
    EXPECT_FALSE(loader->IsLoading());
    StepFor(1.0);
    EXPECT_EQ(Count("OnSpaceLoadComplete"), 0);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 0);
    EXPECT_EQ(Count("OnProjectUnloaded"), 1);
    EXPECT_EQ(spaces->CurrentSpace(), nullptr);
    EXPECT_EQ(loader->DollHouseContainer()->childCount(), 0u);
    EXPECT_TRUE(Shows(UIManager::kHome));
}

TEST_F(ProjectOpenIntegrationTest, ACancelOfTheSpaceDownloadTearsTheProjectDownOnce) {
    Open(ids::kHarbourOffice);
    ASSERT_TRUE(StepUntil([&] { return spaces->currentSpaceDownloadRequest != nullptr; }));
    const velmora::ArchiveRequestPtr request = spaces->currentSpaceDownloadRequest;
    spaces->CancelDownloadSpace();
    StepFor(0.5);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Count("OnSpaceDownloadCancel"), 1);
    EXPECT_EQ(Count("OnProjectUnloaded"), 1);
    EXPECT_EQ(Count("OnSpaceLoadComplete"), 0);
    EXPECT_TRUE(Shows(UIManager::kHome));
}

TEST_F(ProjectOpenIntegrationTest, AnotherSpaceFirstProjectOpensWithItsOwnSpace) {
    ASSERT_TRUE(OpenAndWait(ids::kRiversideClinic));
    ASSERT_NE(spaces->CurrentSpace(), nullptr);
    EXPECT_EQ(spaces->CurrentSpace()->SectionObjectID, ids::kClinicSpace);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 1);
}

}  // namespace
