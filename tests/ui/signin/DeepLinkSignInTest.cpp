/*
 * Follows a sign-in link from its arrival to the stored user. A link carries either a token, which
 * is exchanged with the service before the home screen can name the user, or an address with a
 * code, which goes through the sign-in form. Both end at the same question, and nothing may be
 * stored until it is confirmed. Tests therefore deliver a link, wait for the question, check that
 * the state is still empty, and then click.
 */
#include <gtest/gtest.h>

#include "content_loading/project/LoadManager.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/home/HomeScreen.h"
#include "ui/signin/LoginScreen.h"

namespace shell_test {
namespace {

class DeepLinkSignIn : public ShellScene {
protected:
    velmora::HomeScreen& home() { return *set().homeScreen; }
    // Looks at the whole parent chain, so a panel left active under a hidden screen does not count
    // as asking.
    bool Asking() { return home().linkConfirmPanel->activeInHierarchy(); }
    // One frame is stepped after delivery. That is enough for a code link to ask; a token link
    // needs further waiting for the service.
    void Open(const std::string& link) {
        engine::DeepLink::Receive(link);
        Frame();
    }
    // A service token of Ada's, issued by the fixture to a form sign-in that is then forgotten.
    std::string IssuedToken() {
        Build();
        // EXPECT is used because ASSERT cannot return from a function that yields a value. Callers
        // notice a failed sign-in by an empty token.
        EXPECT_TRUE(SignInWithForm());
        const std::string token = state().UserToken();
        // Leaves the caller with a fresh fixture that is not built yet, so Build must be called
        // again. The token was copied out beforehand because the old state goes away here.
        TearDown();
        SetUp();
        return token;
    }
};

TEST_F(DeepLinkSignIn, ATokenLinkIsExchangedAndStoredOnlyOnceConfirmed) {
    Build();
    Open(std::string("velmora://login?token=") + kAdaDeviceToken);
    ASSERT_TRUE(StepUntil([&] { return Asking(); }));
    EXPECT_EQ(home().linkConfirmText->text, "Sign in as Ada Lindqvist?");
    // The name in the question proves that the exchange has already happened, yet neither the user
    // nor the token is stored.
    EXPECT_LT(state().UserId(), 0);
    EXPECT_EQ(state().UserToken(), "");

    Click(*home().linkConfirmButton);
    // No frames are stepped after the click, so closing the question and storing the user must
    // both be done within it.
    EXPECT_FALSE(Asking());
    EXPECT_EQ(state().UserId(), ids::kUserAda);
    EXPECT_EQ(state().UserEmail(), kAdaEmail);
    EXPECT_EQ(state().Username(), kAdaName);
    EXPECT_EQ(state().UserToken(), kAdaDeviceToken);
    // A device-login code opens no list at this service: the refusal signs Ada out again, saying so.
    ASSERT_TRUE(StepUntil([&] { return state().UserId() == -1; }));
    EXPECT_EQ(home().noticeText->text, velmora::HomeScreen::kSessionEnded);
    EXPECT_TRUE(home().noticeText->gameObject().activeSelf());
}

TEST_F(DeepLinkSignIn, ATokenLinkWithAServiceTokenOpensTheUsersList) {
    const std::string token = IssuedToken();
    ASSERT_FALSE(token.empty());
    Build();
    Open("velmora://login?token=" + token);
    ASSERT_TRUE(StepUntil([&] { return Asking(); }));
    Click(*home().linkConfirmButton);
    // Two tiles are the user's own list, so the token from the link was accepted for fetching
    // projects, unlike the device code in the test above.
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 2; }));
    EXPECT_EQ(state().UserId(), ids::kUserAda);
    EXPECT_EQ(state().UserToken(), token);
}

TEST_F(DeepLinkSignIn, CancellingStoresNothing) {
    Build();
    // Runs both kinds of link through one shell, so the second also shows that a cancelled
    // question does not block a later link.
    for (const std::string& link : {std::string("velmora://login?token=") + kAdaDeviceToken,
                                   std::string("velmora://login?e=ada%40velmora.test&o=") + kAdaCode}) {
        SCOPED_TRACE(link);
        Open(link);
        ASSERT_TRUE(StepUntil([&] { return Asking(); }));
        Click(*home().linkCancelButton);
        // Leaves time for a sign-in that went ahead in spite of the cancel to show itself.
        StepFor(0.3);
        EXPECT_FALSE(Asking());
        EXPECT_LT(state().UserId(), 0);
        EXPECT_EQ(state().UserToken(), "");
    }
}

TEST_F(DeepLinkSignIn, ACodeLinkSignsInThroughTheFormOnceConfirmed) {
    Build();
    Open(std::string("velmora://login?e=ada%40velmora.test&o=") + kAdaCode);
    // Asked without waiting on the service: the question shows the address from the link, as no
    // name is known yet.
    ASSERT_TRUE(Asking());
    EXPECT_EQ(home().linkConfirmText->text, "Sign in as ada@velmora.test?");
    // Time passes unanswered to show that the code is not used before the click.
    StepFor(0.3);
    EXPECT_LT(state().UserId(), 0);
    Click(*home().linkConfirmButton);
    ASSERT_TRUE(StepUntil([&] { return state().UserId() == ids::kUserAda; }));
    EXPECT_EQ(state().ProjectId(), ids::kHarbourOffice);
}

TEST_F(DeepLinkSignIn, LinksWithoutAUsableSignInAskNothing) {
    Build();
    // In order: an address without a code, a code without an address, neither, an empty token, a
    // token given twice, a token the service does not know, and a foreign scheme.
    for (const char* link : {"velmora://login?e=ada%40velmora.test", "velmora://login?o=482913",
                             "velmora://login", "velmora://login?token=", "velmora://login?token=a&token=b",
                             "velmora://login?token=unknown-token", "other://login?token=dl-ada-5f2c9e"}) {
        SCOPED_TRACE(link);
        Open(link);
        // The unknown token has to travel to the service and be refused, so an immediate check
        // would pass too early.
        StepFor(0.3);
        EXPECT_FALSE(Asking());
        EXPECT_LT(state().UserId(), 0);
    }
}

TEST_F(DeepLinkSignIn, ATokenWinsOverACodeAndIsExchangedOnlyByTheHomeScreen) {
    Build();
    // Only the shown set's home screen listens.
    EXPECT_EQ(engine::DeepLink::HandlerCount(), 1u);
    // The link holds one user's code and another's token. The question names the token's owner,
    // which shows which of the two was used.
    Open(std::string("velmora://login?e=bram%40velmora.test&o=771204&token=") + kAdaDeviceToken);
    ASSERT_TRUE(StepUntil([&] { return Asking(); }));
    EXPECT_EQ(home().linkConfirmText->text, "Sign in as Ada Lindqvist?");
}

TEST_F(DeepLinkSignIn, ALinkThatOpenedTheAppWaitsForTheHomeScreen) {
    // Delivered before anything is built, so the link has to be kept until the home screen
    // registers for it.
    engine::DeepLink::Receive(std::string("velmora://login?token=") + kAdaDeviceToken);
    Build();
    ASSERT_TRUE(StepUntil([&] { return Asking(); }));
}

TEST_F(DeepLinkSignIn, TheLinksTokenIsNeverLoggedOrShown) {
    // Fetched before the log capture starts, so that the lines captured belong to the link sign-in
    // and not to the form.
    const std::string token = IssuedToken();
    storage_test::LogCapture log;
    Build();
    Open("velmora://login?token=" + token);
    ASSERT_TRUE(StepUntil([&] { return Asking(); }));
    Click(*home().linkConfirmButton);
    ASSERT_TRUE(StepUntil([&] { return home().ProjectTileList.size() == 2; }));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.second.find(token), std::string::npos) << line.second;
    for (const std::string& text : ShownTexts())
        EXPECT_EQ(text.find(token), std::string::npos) << text;
    // Looks at file and folder names, not at contents: the token must not become part of a cache
    // path.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(token), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace shell_test
