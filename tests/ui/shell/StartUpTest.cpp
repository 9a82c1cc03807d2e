/*
 * Checks what the shell does as it is built: asking for the microphone, checking the app's version
 * and setting up the project view's user button. Conditions are put in place before Build, since
 * that is when start-up reads them. The looping tests call TearDown and SetUp by hand to get a
 * fresh fixture for the next case. The version test finds the reply through the cache path that
 * the controller's address leads to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "engine/storage/Hash128.h"
#include "engine/storage/Paths.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/shell/UIController.h"

namespace shell_test {
namespace {

class StartUp : public ShellScene {
protected:
    // The read-only data folder with the app's version number.
    void WriteVersion(const std::string& text) {
        // The local variable hides the fixture's member of the same name even in its own
        // initialiser, so this-> is required.
        const std::filesystem::path folder = this->folder.path() / "readonly";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the folder is made known.
        std::ofstream(folder / "version.txt") << text;
        engine::Paths::SetReadOnlyDataPath(folder);
    }
    static std::filesystem::path CachedVersionPath() {
        const velmora::CachedAsset key{{"_AppCache", "VersionInfo"}, velmora::CachedAssetType::CachedResponses,
                                       engine::Hash128::Compute("VersionInfo")};
        // The cached file keeps the address's extension: ".5" of ".../2.5".
        return velmora::CacheManagerExtensions::GetCachedAssetPath(
            key, velmora::CacheManagerExtensions::AddressExtension(velmora::UIController::VersionAddress(2.5f)));
    }
    // A file that does not exist yet reads as an empty string, which lets the test poll this until
    // the reply is written.
    static std::string CachedVersionReply() {
        std::ifstream file(CachedVersionPath());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(StartUp, TheMicrophonePermissionIsAskedOnlyWhenNotHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        engine::Device::SetPermissionAnswer(engine::DevicePermission::Microphone, held);
        Build();
        Frames(3);
        EXPECT_EQ(engine::Device::PermissionRequestCount(engine::DevicePermission::Microphone), held ? 0 : 1);
        // Ends this case and opens a new fixture. The SetUp after the last case is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(StartUp, TheVersionCheckAsksAboutTheNumberOfVersionTxtAndLeavesOneCachedReply) {
    // The trailing line break is deliberate input: the address must still end in plain 2.5.
    WriteVersion("2.5\n");
    Build();
    ASSERT_TRUE(StepUntil([] { return !CachedVersionReply().empty(); }));
    // The fixture names the version it was asked about.
    EXPECT_NE(CachedVersionReply().find("2.5"), std::string::npos) << CachedVersionReply();
    EXPECT_EQ(velmora::UIController::VersionAddress(2.5f),
              service.ApiUrl() + "/version/checkVersionAvailability/2.5");
    // One reply under "_AppCache": the folder of the type holds the one entry of "VersionInfo".
    const std::filesystem::path typeFolder = CachedVersionPath().parent_path().parent_path().parent_path();
    // The walk also yields the folders in between, so just regular files are counted. A second
    // file would mean that another reply had been kept beside the first.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(typeFolder))
        entries += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1u);
}

TEST_F(StartUp, TheProjectViewsUserButtonIsOnlyUsableWhenNobodyIsStored) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a user stored" : "nobody stored");
        if (stored)
            StoreUser(ids::kUserAda, kAdaName);
        Build();
        ASSERT_TRUE(set().userButtonInProject);
        // Read straight after Build with no frame stepped, so the button's state must already be
        // settled by then. With a user stored it is not interactable.
        EXPECT_EQ(set().userButtonInProject->interactable(), !stored);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace shell_test
