/*
 * Signs a user in through the form, signs out through the panel's own button, and checks that the
 * stored user, the token and the cached project list are gone. One test signs out with the service
 * running and stops it afterwards; the other stops it first, so nothing can be fetched to replace
 * what was dropped. Both wait for the two-tile list before acting, because there must be something
 * to forget.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/ProjectListKey.h"
#include "ui/signin/LoginScreen.h"
#include "ui/signin/StoredToken.h"

namespace shell_test {
namespace {

using velmora::UIManager;

class SignOut : public ShellScene {
protected:
    velmora::HomeScreen& home() { return *set().homeScreen; }
    // Entries whose tile is empty are passed over, so the names are those of tiles that still
    // exist.
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const auto& [tile, name] : home().ProjectTileList) {
            if (tile)
                names.push_back(name);
        }
        return names;
    }
    static bool ListCached() {
        return std::filesystem::exists(
            velmora::CacheManagerExtensions::GetCachedAssetPath(velmora::ProjectListKey::Key(), ""));
    }
    // Needs a signed-in user, for whom the user button opens the sign-out panel. The button is
    // found by object name among the panel's children. A failed ASSERT here leaves this helper but
    // not the calling test.
    void ConfirmSignOut() {
        Click(*home().userButton);
        ASSERT_TRUE(set().loginScreen->LogoutPanel->activeInHierarchy());
        const engine::SceneObject* card = set().loginScreen->LogoutPanel.Get();
        engine::Button* leave = nullptr;
        for (engine::Button* button : card->GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject().name() == "LogoutButton")
                leave = button;
        }
        ASSERT_NE(leave, nullptr);
        Click(*leave);
    }
};

TEST_F(SignOut, ForgetsTheUserTheTokenAndTheirListEvenOffline) {
    Build();
    ASSERT_TRUE(SignInWithForm());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; })) << "Ada's list did not arrive";
    // Gives the empty check after sign-out an address to clear.
    state().SetUserEmail(kAdaEmail);
    ASSERT_FALSE(velmora::StoredToken::Load().empty());
    ASSERT_TRUE(ListCached());

    ConfirmSignOut();
    EXPECT_EQ(state().UserId(), -1);
    EXPECT_EQ(state().Username(), "");
    EXPECT_EQ(state().UserEmail(), "");
    EXPECT_EQ(state().UserToken(), "");
    EXPECT_EQ(velmora::StoredToken::Load(), "");
    EXPECT_TRUE(ui().allMobileScreens[UIManager::kHome]->activeSelf());
    EXPECT_FALSE(home().username->gameObject().activeSelf());
    // The public list takes the place of Ada's.
    ASSERT_TRUE(StepUntil([&] { return TileNames() == std::vector<std::string>{"Velmora Showroom"}; }))
        << "the public list did not arrive";

    // Offline, Ada's list and name do not come back.
    service.Stop();
    // Asks for the list again with the service stopped, then allows a second in which an old
    // cached copy would show up. The loop accepts an empty list as well as the public one.
    home().GetAllProjectsForUser();
    StepFor(1.0);
    for (const std::string& name : TileNames())
        EXPECT_EQ(name, "Velmora Showroom");
    EXPECT_EQ(state().Username(), "");
}

TEST_F(SignOut, LeavesNoStoredListOrTokenBehindWhenTheServiceIsAlreadyGone) {
    Build();
    ASSERT_TRUE(SignInWithForm());
    ASSERT_TRUE(StepUntil([&] { return TileNames().size() == 2; }));
    // Stopping before the sign-out means no public list can arrive, so the tiles must end up
    // empty.
    service.Stop();
    ConfirmSignOut();
    StepFor(0.5);
    EXPECT_EQ(state().ProjectJson(), "");
    EXPECT_FALSE(ListCached());
    EXPECT_EQ(velmora::StoredToken::Load(), "");
    EXPECT_TRUE(TileNames().empty());
}

}  // namespace
}  // namespace shell_test
