/*
 * Checks where the home screen gets its project list: from the service, from the cached reply or
 * from the JSON held in the state, and what it shows when none of them helps. Tests set
 * serviceBase before Build, start a fetch with GetAllProjectsForUser or a hub event, and step
 * frames until tiles, state or events show the outcome. Some call TearDown and SetUp themselves to
 * get a fresh shell within one test.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "content_loading/project/LoadManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"

namespace shell_test {
namespace {

class ProjectList : public ShellScene {
protected:
    velmora::HomeScreen& home() { return *set().homeScreen; }
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        // Skips entries whose tile no longer exists but, unlike a check of the active state, still
        // counts hidden tiles.
        for (const auto& [tile, name] : home().ProjectTileList) {
            if (tile)
                names.push_back(name);
        }
        return names;
    }
    // Waits for exactly these names in this order; false means they did not appear in time.
    bool ShowsList(const std::vector<std::string>& names) {
        return StepUntil([&] { return TileNames() == names; });
    }
    // Subscribes on the current hub, so it has to be called again after each rebuild of the shell.
    void RecordUnavailable() {
        hub().OnInternetUnavailable.Add(
            [this](const std::string& text, bool closable) { unavailable.emplace_back(text, closable); });
    }
    // A port that was just given up: the service there cannot be reached.
    static std::string GoneService() {
        test_support::LoopbackServer gone;
        gone.Start();
        return gone.Url("");
    }

    const std::vector<std::string> kPublic{"Velmora Showroom"};
    const std::vector<std::string> kAdas{"Harbour Office", "Riverside Clinic"};
    std::vector<std::pair<std::string, bool>> unavailable;
};

TEST_F(ProjectList, TheStoredUserIdChoosesTheList) {
    test_support::LoopbackServer fake;
    // The server answers on its own threads while the test reads and clears the list, so both
    // sides take this lock.
    std::mutex mutex;
    std::vector<std::string> asked;
    const auto record = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        asked.push_back(request.path);
        response.set_content(R"({"code":200,"data":[],"message":"","UserName":""})", "application/json");
    };
    fake.server().Get(R"(/api/project/.*)", record);
    fake.Start();
    serviceBase = fake.Url("");
    struct Case {
        int userId;
        std::string path;
    };
    // Both negative ids lead to the public list, while 12 becomes part of the path.
    const Case cases[] = {
        {-4, "/api/project/getAllPublicProjects/v1"},  // never signed in
        {-1, "/api/project/getAllPublicProjects/v1"},  // signed out
        {12, "/api/project/getProjectsForUser/12/v1"},
    };
    Build();
    // The fetch made at start-up has to end first, or its request could land in the list after the
    // clear and be taken for the first case's.
    ASSERT_TRUE(StepUntil([&] { return home().isProjectListUpdated; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        state().SetUserId(c.userId);
        {
            const std::lock_guard lock(mutex);
            asked.clear();
        }
        const engine::Task fetch = home().GetAllProjectsForUser();
        ASSERT_TRUE(StepUntil([&] { return fetch.IsDone(); }));
        const std::lock_guard lock(mutex);
        EXPECT_EQ(asked.front(), c.path);
    }
    // An empty list still counts as built.
    EXPECT_TRUE(home().isProjectListUpdated);
    EXPECT_TRUE(home().emptyListPanel->activeSelf());
}

TEST_F(ProjectList, OfflineTheCachedReplyShowsAsASuccess) {
    Build();
    ASSERT_TRUE(ShowsList(kPublic));
    // With the state's JSON emptied, the service stopped and the tiles destroyed, only the cached
    // reply can bring the list back.
    state().SetProjectJson("");
    service.Stop();
    home().DestroyProjectButtons();
    const engine::Task fetch = home().GetAllProjectsForUser();
    ASSERT_TRUE(StepUntil([&] { return fetch.IsDone(); }));
    EXPECT_EQ(TileNames(), kPublic);
    EXPECT_NE(state().ProjectJson().find("Velmora Showroom"), std::string::npos);
}

TEST_F(ProjectList, BothListsShareOneCacheEntry) {
    Build();
    ASSERT_TRUE(ShowsList(kPublic));
    ASSERT_TRUE(SignInWithForm());
    ASSERT_TRUE(ShowsList(kAdas));
    service.Stop();
    // The user is back to the never signed in id, yet Ada's projects are expected: the cached
    // reply is not kept per user.
    state().SetUserId(-4);
    state().SetProjectJson("");
    const engine::Task fetch = home().GetAllProjectsForUser();
    ASSERT_TRUE(StepUntil([&] { return fetch.IsDone(); }));
    // Offline, the last list fetched shows, whichever it was.
    EXPECT_EQ(TileNames(), kAdas);
}

TEST_F(ProjectList, WhenTheServiceCannotBeReachedTheStoredListShows) {
    Build();
    ASSERT_TRUE(SignInWithForm());
    ASSERT_TRUE(ShowsList(kAdas));
    // Copied before TearDown, because the state it comes from belongs to the shell being torn
    // down.
    const std::string stored = state().ProjectJson();
    TearDown();
    SetUp();
    // Another machine's start: the same stored user and list, no cached reply, no service.
    std::filesystem::remove_all(engine::Paths::CachePath());
    serviceBase = GoneService();
    Build();
    // The list is put back after Build, and the explicit fetch that follows can then fall back on
    // it.
    state().SetProjectJson(stored);
    home().GetAllProjectsForUser();
    ASSERT_TRUE(ShowsList(kAdas));
    EXPECT_EQ(state().UserId(), ids::kUserAda);
    EXPECT_TRUE(state().loadManager->OfflineMode());
}

TEST_F(ProjectList, AFetchWithNothingToShowOpensTheNoInternetPanel) {
    struct Case {
        const char* name;
        engine::NetworkReachability reachability;
        bool closable;
    };
    const Case cases[] = {
        // The network is up but the service is not: the panel can be closed to try again later.
        {"service gone", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {"no network", engine::NetworkReachability::NotReachable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceBase = GoneService();
        // Set before Build so that the start-up fetch already sees this network state.
        engine::Device::SetReachabilityOverride(c.reachability);
        Build();
        // The start-up fetch may report before this subscription exists, so another fetch follows
        // to raise the event again.
        RecordUnavailable();
        home().GetAllProjectsForUser();
        ASSERT_TRUE(StepUntil([&] { return !unavailable.empty(); }));
        EXPECT_EQ(unavailable.front().first, velmora::HomeScreen::kNotConnected);
        EXPECT_EQ(unavailable.front().second, c.closable);
        EXPECT_TRUE(set().noInternetPanel->activeInHierarchy());
        unavailable.clear();
        TearDown();
        // After the last case this also leaves a shell for the TearDown that the test framework
        // runs itself.
        SetUp();
    }
}

TEST_F(ProjectList, AReplyThatIsNotTheListReplacesNeitherTheStoredListNorTheTiles) {
    test_support::LoopbackServer fake;
    std::string body = R"({"code":200,"data":[{"ProjectId":3,"ProjectName":"Velmora Showroom"}],"message":""})";
    // The handler holds body by reference, so assigning to it in the loop changes the next reply.
    fake.server().Get(R"(/api/project/.*)", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    fake.Start();
    serviceBase = fake.Url("");
    Build();
    ASSERT_TRUE(ShowsList(kPublic));
    const std::string stored = state().ProjectJson();
    // Kept to compare identity: a tile rebuilt with the same name would pass a check by name but
    // not this one.
    const velmora::ProjectButtonController* tile = home().ProjectTileList.front().first.Get();
    // In turn: data that is an object instead of an array, an error code inside the body, a page
    // that is not JSON, and JSON cut off midway.
    for (const char* reply : {R"({"code":200,"data":{"ProjectId":3}})", R"({"code":500,"message":"down"})",
                              "<html>maintenance</html>", R"({"code":200,"data":[{"ProjectId":)"}) {
        SCOPED_TRACE(reply);
        body = reply;
        home().GetAllProjectsForUser();
        // Nothing is expected to change, so there is no condition to wait for and a fixed time has
        // to do.
        StepFor(0.3);
        EXPECT_EQ(state().ProjectJson(), stored);
        ASSERT_EQ(home().ProjectTileList.size(), 1u);
        EXPECT_EQ(home().ProjectTileList.front().first.Get(), tile);
    }
}

TEST_F(ProjectList, AStoredUserTheServiceRefusesIsSignedOutWithAMessage) {
    // A user stored by an earlier run whose token the service no longer knows.
    StoreUser(ids::kUserAda, kAdaName);
    Build();
    // The id ends at -1, signed out, and not at -4; the public list then loads for that id.
    ASSERT_TRUE(StepUntil([&] { return state().UserId() == -1; }));
    EXPECT_EQ(state().Username(), "");
    EXPECT_EQ(home().noticeText->text, velmora::HomeScreen::kSessionEnded);
    EXPECT_TRUE(home().noticeText->gameObject().activeInHierarchy());
    ASSERT_TRUE(ShowsList(kPublic));
}

TEST_F(ProjectList, ComingBackOnlineFetchesTheListOnlyWhenNoneWasBuilt) {
    Build();
    ASSERT_TRUE(ShowsList(kPublic));
    // Started after the first list is up, so the start-up fetch is not counted.
    storage_test::LogCapture log;
    hub().OnConnectedBackToInternetInvoke();
    StepFor(0.2);
    EXPECT_EQ(log.Count(engine::LogType::Log, "GetAllProjectsForUser -> -4"), 0);
    // Clearing the flag puts the screen in the state of never having built a list, and the same
    // event now fetches once.
    home().isProjectListUpdated = false;
    hub().OnConnectedBackToInternetInvoke();
    StepFor(0.2);
    EXPECT_EQ(log.Count(engine::LogType::Log, "GetAllProjectsForUser -> -4"), 1);
}

TEST_F(ProjectList, ATapOnATileOpensItsProject) {
    Build();
    ASSERT_TRUE(ShowsList(kPublic));
    Frames(2);
    Click(*home().ProjectTileList.front().first);
    EXPECT_EQ(state().ProjectId(), ids::kShowroom);
    // A quick load could begin and end between two polls, so a closed home screen counts as well
    // as a load in progress.
    ASSERT_TRUE(StepUntil([&] { return state().loadManager->IsLoading() || !home().homeScreenPanel->activeSelf(); }));
}

}  // namespace
}  // namespace shell_test
