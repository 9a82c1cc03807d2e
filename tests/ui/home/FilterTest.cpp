/*
 * Checks that the home screen's search field narrows the project tiles by a case-insensitive
 * substring match. A local server replies with four fixed projects; each test builds the shell,
 * waits for four tiles, changes the search text and compares the names of the active tiles.
 */
#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"

namespace shell_test {
namespace {

// Four projects whose names differ in case and in where the searched text stands.
constexpr const char* kList = R"({"code":200,"message":"","UserName":"","data":[
    {"ProjectId":1,"ProjectName":"Harbour Office"},
    {"ProjectId":2,"ProjectName":"Riverside Clinic"},
    {"ProjectId":3,"ProjectName":"OFFICE annex"},
    {"ProjectId":4,"ProjectName":"Lobby"}]})";

class Filter : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        fake.server().Get(R"(/api/project/.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kList, "application/json");
        });
        fake.Start();
        // The address must be set before Build so that the shell fetches its list from the local
        // server.
        serviceBase = fake.Url("");
    }
    velmora::HomeScreen& home() { return *set().homeScreen; }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& [tile, name] : home().ProjectTileList) {
            // Filtered tiles stay in the list and are only inactive, so names come back in list
            // order.
            if (tile && tile->gameObject().activeSelf())
                names.push_back(name);
        }
        return names;
    }

    test_support::LoopbackServer fake;
};

TEST_F(Filter, ShowsTheTilesWhoseNameHoldsTheSearchInAnyCase) {
    Build();
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 4; }));
    struct Case {
        const char* search;
        std::vector<std::string> shown;
    };
    // The search may span a space, as "e a" does in "OFFICE annex". The empty search comes after
    // "zzz" has hidden everything, so it also shows that tiles return.
    const std::vector<Case> cases = {
        {"office", {"Harbour Office", "OFFICE annex"}},
        {"FiC", {"Harbour Office", "OFFICE annex"}},
        {"clinic", {"Riverside Clinic"}},
        {"r", {"Harbour Office", "Riverside Clinic"}},
        {"e a", {"OFFICE annex"}},
        {"zzz", {}},
        {"", {"Harbour Office", "Riverside Clinic", "OFFICE annex", "Lobby"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        home().searchInput->SetText(c.search);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(Filter, TypingInTheSearchFieldFiltersAndGoingHomeClearsIt) {
    Build();
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 4; }));
    // The click gives the field the focus, so that the typed text goes there.
    Click(*home().searchInput);
    Type("lobby");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Lobby"});
    hub().OnVelmoraHomeInvoke();
    EXPECT_EQ(home().searchInput->text(), "");
    EXPECT_EQ(Shown().size(), 4u);
}

}  // namespace
}  // namespace shell_test
