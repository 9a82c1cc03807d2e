/*
 * Tests when a project load begins, completes, fails and is torn down, without loading a space.
 * Some tests hold an empty project record, which completes inside the Open call and needs no
 * service; others fetch details and step the engine until the load ends. The recorded events show
 * the order, and the loader's completion flag keeps one load from completing twice.
 */
#include <gtest/gtest.h>

#include "tests/content_loading/integration/LoaderScene.h"

namespace {

using loader_test::ids::kHarbourOffice;
using loader_test::ids::kShowroom;
using velmora::UIManager;
using Events = std::vector<std::string>;

class ProjectLoadTest : public loader_test::LoaderScene {
protected:
    // A project record without sections, held by the state holder as the side-load start-up does.
    void HoldEmptyProject(int id) {
        // The section list stays empty, so the load has nothing to wait for. The id must match the
        // one given to Open, so that the held record is the project asked for.
        velmora::Project project;
        project.data.ProjectId = id;
        project.data.ProjectName = "Empty";
        state->SetProject(project);
    }
};

TEST_F(ProjectLoadTest, AProjectWithoutSectionsCompletesAtOnceAndOnlyOnce) {
    HoldEmptyProject(77);
    Open(77);
    // Compared without stepping the engine, so both events have to be raised before Open returns.
    EXPECT_EQ(events, (Events{"BeforeProjectLoad", "OnProjectLoadComplete"}));
    EXPECT_TRUE(loader->isProjectLoadingComplete);
    loader->ValidateProject(true);  // the latch holds for the load that set it
    EXPECT_EQ(Count("OnProjectLoadComplete"), 1);
}

// A load that follows a completed one without a teardown (another tile, a reload) completes too.
TEST_F(ProjectLoadTest, EveryLoadEndsWithItsOwnCompletion) {
    HoldEmptyProject(77);
    Open(77);
    HoldEmptyProject(78);
    Open(78);
    EXPECT_EQ(Count("BeforeProjectLoad"), 2);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 2);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(ProjectLoadTest, AProjectChosenByIdHasItsDetailsFetchedAndCompletesOnItsGalleryReply) {
    ASSERT_TRUE(service.Started()) << service.Error();
    SetOnline(true);
    Open(kShowroom);  // public: no token needed
    EXPECT_TRUE(Shows(UIManager::kLoading));
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    // No space event appears, although this project also has a space section: the gallery comes
    // first and completes the load.
    EXPECT_EQ(events, (Events{"BeforeProjectLoad", "OnProjectLoadComplete"}));
    EXPECT_EQ(loader->currentProject.data.ProjectId, kShowroom);
    EXPECT_EQ(state->GetProject().data.ProjectId, kShowroom);
    EXPECT_FALSE(loader->currentProject.data.projectSections.empty());
}

TEST_F(ProjectLoadTest, OfflineAndNotCachedFailsWithItsEventAndTheHomeScreen) {
    SetOnline(false);
    Open(kShowroom);
    // Checked without a step: the failure is known before Open returns, so the start event is not
    // raised.
    EXPECT_TRUE(Ended());
    EXPECT_EQ(events, (Events{"OnContentUnavailable"}));
    EXPECT_TRUE(Shows(UIManager::kHome));
    EXPECT_FALSE(Shows(UIManager::kLoading));
}

TEST_F(ProjectLoadTest, ARefusedDetailsFetchEndsOnTheHomeScreenWithoutCompletion) {
    ASSERT_TRUE(service.Started()) << service.Error();
    SetOnline(true);
    Open(kHarbourOffice);  // no token: the service refuses the details
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_TRUE(Shows(UIManager::kHome));
    EXPECT_EQ(Count("OnProjectLoadComplete"), 0);
    // The start event waits for the project's details, so a refused fetch ends the load before it
    // is raised.
    EXPECT_EQ(Count("BeforeProjectLoad"), 0);
}

TEST_F(ProjectLoadTest, HomeTearsDownOnceAndTheAbortedFetchDoesNothingLater) {
    ASSERT_TRUE(service.Started()) << service.Error();
    SetOnline(true);
    Open(kShowroom);
    EXPECT_TRUE(loader->IsLoading());
    hub->OnVelmoraHomeInvoke();
    // The teardown takes effect within the home event, before another frame runs.
    EXPECT_FALSE(loader->IsLoading());
    StepFor(0.5);  // the aborted fetch's reply would arrive here
    EXPECT_EQ(Count("OnProjectUnloaded"), 1);
    EXPECT_EQ(Count("OnProjectLoadComplete"), 0);
    EXPECT_EQ(Count("BeforeProjectLoad"), 0);
    // The teardown also resets the director's space id and the playspace's stored floor position
    // to these values.
    EXPECT_EQ(director->currentSpaceId, -2);
    EXPECT_EQ(playspace->LastMeepleFloorPosition, -999.0f);
    EXPECT_FALSE(loader->isProjectLoadingComplete);
    EXPECT_TRUE(Shows(UIManager::kHome));
}

TEST_F(ProjectLoadTest, UnloadClearsTheLatchSoTheNextLoadCompletesAgain) {
    HoldEmptyProject(77);
    Open(77);
    loader->UnloadProject(true);
    EXPECT_FALSE(playspace->Stage->activeSelf());
    Open(77);
    EXPECT_EQ(events, (Events{"BeforeProjectLoad", "OnProjectLoadComplete", "OnProjectUnloaded",
                              "BeforeProjectLoad", "OnProjectLoadComplete"}));
}

TEST_F(ProjectLoadTest, APrivateSessionReloadsTheProjectWithTheSessionStored) {
    HoldEmptyProject(77);
    Open(77);
    std::string seenSession;
    // Reads the session id while the reload is starting, which proves that it was stored before
    // the load began and not after.
    hub->BeforeProjectLoad.Add([&] { seenSession = playspace->PrivateSessionId; });
    events.clear();
    loader->UnloadProject(true, "session-1", "room-3", false);
    EXPECT_EQ(seenSession, "session-1");
    EXPECT_EQ(playspace->PreviousAudioChannel, "room-3");
    EXPECT_FALSE(playspace->backButton);
    // With a session id the unload call starts the next load itself, and no unload event is
    // recorded, unlike the plain teardown above.
    EXPECT_EQ(events, (Events{"BeforeProjectLoad", "OnProjectLoadComplete"}));
    EXPECT_FALSE(Shows(UIManager::kHome));
}

}  // namespace
