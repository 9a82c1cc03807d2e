/*
 * Checks a build made for one project: the key is exchanged for a project id and a token, the
 * splash goes away, and the reply is cached with the token blanked. A build without a key must not
 * contain the controller at all.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "engine/storage/Hash128.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/signin/SideLoadProjectController.h"

namespace shell_test {
namespace {

class SideLoad : public ShellScene {};

TEST_F(SideLoad, SetsTheProjectIdAndTokenAndCachesTheReplyWithoutTheToken) {
    // Set before Build, which decides from it whether the controller is created.
    projectKey = ids::kKioskProjectKey;
    Build();
    auto* controller = scene().FindObjectOfType<velmora::SideLoadProjectController>(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(StepUntil([&] { return state().ProjectId() == ids::kLobbyKiosk; }));
    EXPECT_FALSE(state().UserToken().empty());
    EXPECT_FALSE(controller->splashScreen->activeSelf());
    const velmora::CachedAsset key{{"_UserCache", "Project"}, velmora::CachedAssetType::CachedResponses,
                                   engine::Hash128::Compute("SideLoadProject")};
    std::ifstream file(velmora::CacheManagerExtensions::GetCachedAssetPath(key, ""));
    const std::string cached{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A missing file reads as an empty string, in which no token would be found either, so this
    // keeps the next check from passing on nothing.
    ASSERT_FALSE(cached.empty());
    EXPECT_EQ(cached.find(state().UserToken()), std::string::npos);
    // The field itself stays in the cached reply and just its value is emptied.
    EXPECT_NE(cached.find("\"token\":\"\""), std::string::npos);
}

TEST_F(SideLoad, ABuildWithoutAProjectKeyHasNoSplash) {
    Build();
    EXPECT_EQ(scene().FindObjectOfType<velmora::SideLoadProjectController>(true), nullptr);
}

}  // namespace
}  // namespace shell_test
