/*
 * Drives the sign-in form by mouse and keyboard and checks what the shared state, the login screen
 * and the screen switching look like afterwards. Most tests run against the content-service
 * fixture; two put another address in serviceBase, which has to happen before Build because Build
 * copies it into the app configuration. After a refusal, Settled steps frames until the form is
 * usable again, and the Expect helpers then look at the message and the stored user.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/project/LoadManager.h"
#include "engine/storage/Hash128.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/signin/LoginScreen.h"
#include "ui/style/Palette.h"

namespace shell_test {
namespace {

using velmora::UIManager;

class SignIn : public ShellScene {
protected:
    // Looks the screen up through the current widget set on each call, so it needs a finished
    // Build and follows a rebuilt scene.
    velmora::LoginScreen& login() { return *set().loginScreen; }
    // Waits for the reply to be handled: the button usable again and no success showing.
    bool Settled() {
        // Returns false when the default ten seconds run out, so callers wrap it in ASSERT_TRUE
        // rather than check a form still waiting for its answer.
        return StepUntil([&] {
            return login().continueButton->interactable() && login().continueButton->gameObject().activeSelf() &&
                   !login().loginsuccessfullMessage->gameObject().activeSelf();
        });
    }
    void ExpectRefused() {
        EXPECT_EQ(login().loginMessage->text, velmora::LoginScreen::kRefusedMessage);
        EXPECT_EQ(login().loginMessage->color, velmora::Palette::Current().error);
        ExpectNothingStored();
    }
    void ExpectNothingStored() {
        // SignInWithForm takes a user id of 0 or more as signed in; the -4 expected here is on the
        // signed-out side of that limit.
        EXPECT_EQ(state().UserId(), -4);
        EXPECT_EQ(state().Username(), "");
        EXPECT_EQ(state().UserToken(), "");
        EXPECT_TRUE(login().continueButton->interactable());
    }
};

TEST_F(SignIn, APasswordStoresTheUserAndTheirTokenAndEndsHome) {
    Build();
    ASSERT_TRUE(SignInWithForm(kAdaEmail, kAdaPassword));
    EXPECT_EQ(state().UserId(), ids::kUserAda);
    EXPECT_EQ(state().Username(), kAdaName);
    EXPECT_FALSE(state().UserToken().empty());
    EXPECT_TRUE(ui().allMobileScreens[UIManager::kHome]->activeSelf());
    EXPECT_FALSE(ui().allMobileScreens[UIManager::kLogin]->activeSelf());
    EXPECT_EQ(login().loginMessage->text, "");
    // The list was rebuilt for Ada before the form let go.
    EXPECT_EQ(set().homeScreen->ProjectTileList.size(), 2u);
    // The form keeps its text until it is next opened.
    EXPECT_EQ(login().emailInput->text(), kAdaEmail);
}

TEST_F(SignIn, AOneTimeCodeCachesTheProjectWithTheTokenAndOpensIt) {
    Build();
    FillSignInForm(kAdaEmail, kAdaCode);
    // Waits for the user id alone, not for the form to settle as SignInWithForm does. The cache
    // file is checked right after this, without another frame, so the project must be cached
    // before the user id is stored.
    ASSERT_TRUE(StepUntil([&] { return state().UserId() == ids::kUserAda; }));
    // The path is derived from the project id, the asset name, the type and the hash, so this key
    // has to match the one the project is cached under.
    const velmora::CachedAsset key{{std::to_string(ids::kHarbourOffice), "Project"},
                                   velmora::CachedAssetType::CachedResponses, engine::Hash128::Compute("Project")};
    const std::string cached = velmora::CacheManagerExtensions::GetCachedAssetPath(key, "");
    // The office is not public: the prefetch succeeds only with Ada's token.
    EXPECT_TRUE(std::filesystem::exists(cached));
    EXPECT_EQ(state().ProjectId(), ids::kHarbourOffice);
    // Either sign counts, since the wait may end on a frame where just one of the two shows.
    ASSERT_TRUE(StepUntil([&] { return state().loadManager->IsLoading() || ui().allMobileScreens[UIManager::kLoading]->activeSelf(); }));
}

TEST_F(SignIn, AWrongPasswordShowsTheRedMessageAndStoresNothing) {
    Build();
    FillSignInForm(kAdaEmail, "not-her-password");
    ASSERT_TRUE(Settled());
    ExpectRefused();
}

TEST_F(SignIn, EmptyFieldsStillSendTheForm) {
    Build();
    FillSignInForm("", "");
    ASSERT_TRUE(Settled());
    ExpectRefused();
}

TEST_F(SignIn, ErrorEnvelopesAndRepliesWithoutDataStoreNothing) {
    test_support::LoopbackServer fake;
    std::string body;
    // The handler captures body by reference, so one route serves a different reply on each pass
    // of the loop below.
    fake.server().Post("/api/user/loginWithOtpOrPassword", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    fake.Start();
    serviceBase = fake.Url("");
    Build();
    const char* replies[] = {
        R"({"code":401,"data":{"token":"abc","projectID":1,"otpLogin":false,"userID":7,"userName":"Ada"},"message":"no"})",
        R"({"code":200,"message":"Signed in"})",
        R"({"code":200,"data":{"token":"","projectID":1,"otpLogin":false,"userID":7,"userName":"Ada"}})",
        "<html><body>Bad gateway</body></html>",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        body = reply;
        FillSignInForm(kAdaEmail, kAdaPassword);
        ASSERT_TRUE(Settled());
        ExpectRefused();
        // FillSignInForm begins with a click on the home screen's user button, so the next pass
        // needs the home screen back.
        ui().GoToScreen(velmora::ScreenType::Home);
    }
}

TEST_F(SignIn, AFailedPostShowsTheRedMessageOnlyWhileTheDeviceIsOnline) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "not reachable");
        {
            // A port that was just given up: nothing answers there.
            test_support::LoopbackServer gone;
            // Starting the server gives it a real port; leaving this block destroys it, and
            // serviceBase keeps the address.
            gone.Start();
            serviceBase = gone.Url("");
        }
        Build();
        std::vector<std::pair<std::string, bool>> unavailable;
        // The hub exists only after Build, so the listener is added here, before the form is sent.
        hub().OnInternetUnavailable.Add(
            [&](const std::string& text, bool closable) { unavailable.emplace_back(text, closable); });
        engine::Device::SetReachabilityOverride(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : engine::NetworkReachability::NotReachable);
        FillSignInForm(kAdaEmail, kAdaPassword);
        ASSERT_TRUE(Settled());
        // Holds in both passes: a post that fails leaves no user behind, whatever the device
        // reports.
        ExpectNothingStored();
        if (reachable) {
            EXPECT_EQ(login().loginMessage->text, velmora::LoginScreen::kRefusedMessage);
            EXPECT_TRUE(unavailable.empty());
        } else {
            ASSERT_EQ(unavailable.size(), 1u);
            EXPECT_FALSE(unavailable[0].first.empty());
            EXPECT_TRUE(unavailable[0].second);  // the panel with its close button
        }
        // Resets the fixture by hand between passes. The engine goes while the vector captured by
        // the listener still exists, and the last SetUp leaves a fresh state for the TearDown that
        // gtest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SignIn, GoBackHidesOnlyTheOverlayOverAnOpenProject) {
    Build();
    for (const bool projectOpen : {false, true}) {
        SCOPED_TRACE(projectOpen ? "project open" : "no project");
        ui().GoToScreen(velmora::ScreenType::Login);
        // Set by hand in place of loading a project. With false, GoBack must bring up the home
        // screen; with true, home must stay hidden.
        login().isProjectLoaded = projectOpen;
        // Puts text in the field so that the check for an empty one below shows that GoBack
        // cleared it.
        login().emailInput->SetText("typed");
        login().GoBack();
        EXPECT_FALSE(login().loginMainPanel->activeSelf());
        EXPECT_EQ(ui().allMobileScreens[UIManager::kHome]->activeSelf(), !projectOpen);
        EXPECT_EQ(login().emailInput->text(), "");
    }
}

}  // namespace
}  // namespace shell_test
