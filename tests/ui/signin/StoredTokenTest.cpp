/*
 * Checks how the service token is kept between runs: sealed in the settings file, with its key in
 * a separate file. One test signs in and restarts the whole scene; the other calls StoredToken
 * directly and needs no Build, as SetUp already points the data paths at the temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/ui/support/ShellScene.h"
#include "ui/signin/StoredToken.h"

namespace shell_test {
namespace {

using velmora::StoredToken;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class TokenStorage : public ShellScene {};

TEST_F(TokenStorage, ASignedInUsersTokenSurvivesARestartButNotInTheClear) {
    Build();
    ASSERT_TRUE(SignInWithForm());
    const std::string token = state().UserToken();
    ASSERT_FALSE(token.empty());
    const std::string settings = ReadAll(engine::Settings::Shared().File());
    EXPECT_EQ(settings.find(token), std::string::npos);
    EXPECT_NE(settings.find(StoredToken::kSettingsKey), std::string::npos);
    struct stat info {};
    // The mask keeps the permission bits, which must be exactly read and write for the owner.
    ASSERT_EQ(::stat(StoredToken::KeyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A restart with the same data folder asks for Ada's list with her token again.
    TearDown();
    // The temporary folder is a member of the fixture, so its files outlive this TearDown and
    // SetUp.
    SetUp();
    Build();
    EXPECT_EQ(state().UserToken(), token);
    ASSERT_TRUE(StepUntil([&] { return set().homeScreen->ProjectTileList.size() == 2; }));
    EXPECT_EQ(state().UserId(), ids::kUserAda);
}

TEST_F(TokenStorage, AStoredTokenNeedsItsOwnKeyFile) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"key file removed", [] { std::filesystem::remove(StoredToken::KeyFile()); }},
        {"key file replaced", [] { std::ofstream(StoredToken::KeyFile(), std::ios::trunc) << std::string(32, 'k'); }},
        {"sealed value changed", [] { engine::Settings::Shared().SetString(StoredToken::kSettingsKey, "00ff"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a key file, so Save has to make a new one and no damage carries
        // over from the case before.
        std::filesystem::remove(StoredToken::KeyFile());
        ASSERT_TRUE(StoredToken::Save("a-service-token"));
        // Shows that the token loads before the damage, so the empty result afterwards comes from
        // the damage.
        ASSERT_EQ(StoredToken::Load(), "a-service-token");
        c.damage();
        EXPECT_EQ(StoredToken::Load(), "");
    }
    StoredToken::Clear();
    EXPECT_EQ(StoredToken::Load(), "");
}

}  // namespace
}  // namespace shell_test
