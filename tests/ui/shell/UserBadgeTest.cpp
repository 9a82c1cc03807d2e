/*
 * Covers the user button and what surrounds it: the initials badge, the signed-in and signed-out
 * pictures, where a click leads, and the name on the sign-out panel. The tests write the stored
 * user through state(), then raise a hub event or click, and read the widgets back. Changing the
 * stored name is not enough for the badge; the login or logout event follows it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/project/ProjectScreen.h"
#include "ui/signin/LoginScreen.h"

namespace shell_test {
namespace {

using velmora::ScreenType;
using velmora::UIManager;

class UserBadge : public ShellScene {
protected:
    velmora::HomeScreen& home() { return *set().homeScreen; }
    // Returns a reference to the sprite held by the button's Image, so the button must exist.
    // Callers whose screen may lack one check first.
    const engine::SpritePtr& FaceOf(const velmora::UserDetails& screen) {
        return screen.userButton->GetComponent<engine::Image>()->sprite;
    }
};

TEST_F(UserBadge, TheBadgeShowsTheStoredNamesFirstTwoLettersUpperCased) {
    struct Case {
        const char* name;
        const char* badge;
        bool signedIn;
    };
    // Two letters are taken where there are two, so "ada lindqvist" gives "AD", while the single
    // letter "b" gives "B" and must not read past its end.
    const Case cases[] = {
        {"ada lindqvist", "AD", true},
        {"b", "B", true},
        {"", "", false},         // an empty name is nobody: the signed-out picture, no badge
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().SetUsername(c.name);
        hub().OnUserLoggedInInvoke();
        EXPECT_EQ(home().username->gameObject().activeSelf(), c.signedIn);
        EXPECT_EQ(home().username->text, c.badge);
        EXPECT_EQ(FaceOf(home()), c.signedIn ? ui().outlineSprite : ui().userSprite);
    }
}

TEST_F(UserBadge, SigningOutShowsTheSignedOutPictureOnEveryUserButton) {
    StoreUser(ids::kUserAda, kAdaName);
    Build();
    // Confirms that the stored user was picked up on building, so the pictures checked below
    // really have to change.
    ASSERT_EQ(home().username->text, "AD");
    state().SetUsername("");
    hub().OnUserLoggedOutInvoke();
    // The casts give both screens one common type, which a braced list needs in a range loop.
    for (const velmora::UserDetails* screen :
         {static_cast<velmora::UserDetails*>(&home()), static_cast<velmora::UserDetails*>(set().projectScreen.Get())}) {
        // A screen is allowed to have no user button and is then passed over.
        if (!screen->userButton)
            continue;
        EXPECT_EQ(FaceOf(*screen), ui().userSprite);
    }
    EXPECT_FALSE(home().username->gameObject().activeSelf());
}

TEST_F(UserBadge, TheUserButtonOpensSignInSignOutOrGoesHome) {
    struct Case {
        int userId;
        bool onHome;
        bool form, logout, home;
    };
    // Both negative ids count as nobody and lead to the form. A stored user gets the sign-out
    // panel on home, but is taken home from elsewhere. The rows share one built shell, so the last
    // one also shows that the sign-out panel opened before it is closed.
    const Case cases[] = {
        {-4, true, true, false, false},  // never signed in
        {-1, true, true, false, false},  // signed out
        {ids::kUserAda, true, false, true, false},
        // Elsewhere (a project open): the project is left and the home panel shows.
        {ids::kUserAda, false, false, false, true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.userId) + (c.onHome ? " on home" : " elsewhere"));
        state().SetUserId(c.userId);
        ui().GoToScreen(c.onHome ? ScreenType::Home : ScreenType::None);
        // Off the home panel its button is out of reach: the project view's takes the same road.
        if (c.onHome)
            Click(*home().userButton);
        else
            home().OnUserButtonClick();
        velmora::LoginScreen& login = *set().loginScreen;
        EXPECT_EQ(login.loginMainPanel->activeSelf(), c.form || c.logout);
        // A child panel can keep its own active flag while its parent is hidden, so the form and
        // the sign-out card count as showing when the main panel is active too.
        EXPECT_EQ(login.loginPanel->activeSelf() && login.loginMainPanel->activeSelf(), c.form);
        EXPECT_EQ(login.LogoutPanel->activeSelf() && login.loginMainPanel->activeSelf(), c.logout);
        // Checked just for the row that has to travel there; the other rows start on the home
        // panel.
        if (c.home) {
            EXPECT_TRUE(ui().allMobileScreens[UIManager::kHome]->activeSelf());
        }
    }
}

TEST_F(UserBadge, TheSignOutPanelNamesTheStoredUserInQuotes) {
    Build();
    velmora::LoginScreen& login = *set().loginScreen;
    // A marker text: with an empty stored name the call must leave it alone, rather than write a
    // pair of empty quotes.
    login.loginUserName->text = "earlier";
    state().SetUsername("");
    login.SetUserNameinLogout();
    EXPECT_EQ(login.loginUserName->text, "earlier");
    state().SetUsername(kAdaName);
    login.SetUserNameinLogout();
    EXPECT_EQ(login.loginUserName->text, "\"Ada Lindqvist\"");
}

}  // namespace
}  // namespace shell_test
