#include <gtest/gtest.h>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/storage/Hash128.h"
#include "tests/content_loading/integration/LoaderScene.h"
#include "tests/support/LoopbackServer.h"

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

// The README's promise: with the project cached and the service stopped while the network stays
// up, the project opens from the cache.
TEST_F(ProjectOpenIntegrationTest, ACachedProjectOpensWhileTheServiceIsStoppedAndTheNetworkIsUp) {
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    loader->UnloadProject(true);
    StepFor(0.05);
    service.Stop();
    state->SetProject({});
    events.clear();
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    EXPECT_EQ(Count("OnContentUnavailable"), 0);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 1);
    ExpectOfficeOpen();
}

// Opening the project again while its first space still stands (no teardown in between) ends
// like any other load.
TEST_F(ProjectOpenIntegrationTest, OpeningAgainWhileTheFirstSpaceStandsEnds) {
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    events.clear();
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    EXPECT_EQ(Count("OnProjectLoadComplete"), 1);
    EXPECT_EQ(Count("BeforeLoadSpace"), 0) << "the standing space is not loaded again";
    EXPECT_FALSE(loader->IsLoading());
    ExpectOfficeOpen();
}

// A subscriber that leaves for home while the space is being announced: the space is gone and
// nothing more is said of it.
TEST_F(ProjectOpenIntegrationTest, ATeardownWhileTheSpaceIsAnnouncedRaisesNothingMore) {
    hub->OnSpaceLoadComplete.Add([this](const velmora::SpaceAssetData&) { hub->OnVelmoraHomeInvoke(); });
    Open(ids::kHarbourOffice);
    ASSERT_TRUE(StepUntil([&] { return Count("OnProjectUnloaded") > 0; }));
    StepFor(0.1);
    EXPECT_EQ(Count("OnOrbitMode"), 0);
    EXPECT_EQ(Count("OnFreeLookMode"), 0);
    EXPECT_EQ(Count("OnSpaceAssetbundleLoadComplete"), 0);
    EXPECT_EQ(spaces->CurrentSpace(), nullptr);
    EXPECT_TRUE(Shows(UIManager::kHome));
}

// A service that answers with a success status but an unusable body, once: the project does not
// open then, and the cached copies it would have replaced still open it offline.
TEST_F(ProjectOpenIntegrationTest, AHostileReplyServedOnceLeavesTheProjectOpenableOffline) {
    ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
    loader->UnloadProject(true);
    StepFor(0.05);
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const struct {
        const char* label;
        std::string body;
    } hostile[] = {
        {"error envelope", R"({"code":500,"data":null,"message":"down for maintenance"})"},
        {"HTML", "<html><body>Sign in to the hotel network</body></html>"},
        {"truncated", R"({"code":200,"data":{"ProjectId":1,"projectSect)"},
        {"nested 10,000 deep", deep},
    };
    // The project's details stay good, so that the space section's reply meets the liar too.
    const velmora::CachedAsset detailsKey({"1", "Project"}, velmora::CachedAssetType::CachedResponses,
                                          engine::Hash128::Compute("Project"));
    const std::string details =
        storage_test::ReadAll(velmora::CacheManagerExtensions::GetCachedAssetPath(detailsKey, ""));
    ASSERT_FALSE(details.empty());
    for (const auto& reply : hostile) {
        SCOPED_TRACE(reply.label);
        test_support::LoopbackServer liar;
        liar.server().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
            const bool isDetails = request.path.find("projectDetailsbyprojectid") != std::string::npos;
            response.set_content(isDetails ? details : reply.body, "application/json");
        });
        liar.Start();
        api->GetAppConfig().SetContentServiceBase(liar.Url(""));
        state->SetProject({});
        events.clear();
        Open(ids::kHarbourOffice);
        ASSERT_TRUE(StepUntil([&] { return Ended() && !spaces->IsLoading(); }));
        EXPECT_EQ(Count("OnProjectLoadComplete"), 0);
        EXPECT_EQ(Count("BeforeLoadSpace"), 0);
        EXPECT_TRUE(Shows(UIManager::kHome));

        api->GetAppConfig().SetContentServiceBase(service.BaseUrl());
        SetOnline(false);
        events.clear();
        ASSERT_TRUE(OpenAndWait(ids::kHarbourOffice));
        ExpectOfficeOpen();
        loader->UnloadProject(true);
        StepFor(0.05);
        SetOnline(true);
    }
}

}  // namespace
