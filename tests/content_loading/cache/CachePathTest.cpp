/*
 * Pins down where cached files live on disk and when they count as present, without any network
 * traffic. The fixture moves the data root into a temporary folder; tests then build keys, turn
 * them into paths through CacheManagerExtensions and compare those with paths spelled out under
 * the same root. An asset key supplies a folder, a type, a sub name and a version hash, which
 * become path levels in that order, and an empty name drops its level. The closing tests read a
 * file through its handler and check when the cache component is ready.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content_loading/cache/CacheConfig.h"
#include "content_loading/cache/CacheManager.h"
#include "content_loading/cache/CacheManagerExtensions.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/cache/CachedAssetHandler.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Hash128.h"
#include "engine/storage/Paths.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using storage_test::ReadAll;
using storage_test::WriteAll;

// The data root is process-wide state, so the fixture overrides it for one test and restores it
// afterwards. The destructor body runs before folder_ is destroyed, which means the paths stop
// pointing at the temporary folder before it goes away.
class CachePathTest : public ::testing::Test {
protected:
    CachePathTest() { engine::Paths::UseDataRoot(folder_.path()); }
    ~CachePathTest() override { engine::Paths::UseDefaults(); }

    // Asks Paths on each call, so the result follows the root set in the constructor.
    std::string Root() const { return engine::Paths::CachePath().string(); }

    // The version folder of a fresh key does not exist yet, so the parents are created before the
    // write.
    static void Touch(const std::string& path, const std::string& bytes = "x") {
        fs::create_directories(fs::path(path).parent_path());
        WriteAll(path, bytes);
    }

    storage_test::TempFolder folder_;
};

// Uses the same Compute call as the keys do, so the text "Gallery" gives the same folder name here
// as in a key built from it.
std::string H(std::string_view versionText) {
    return engine::Hash128::Compute(versionText).ToString();
}

struct LayoutCase {
    // An empty folder or sub name is legal and leaves no empty level: the Video360s row has
    // neither and starts directly with the type name.
    const char* folder;
    const char* subName;
    CachedAssetType type;
    const char* versionText;
    const char* address;
    // Spelled out by hand, so the expected layout does not depend on the code under test. The
    // letter case of an extension is kept: ".JPG" stays ".JPG".
    const char* expected;  // below the cache root; H stands for the version hash
};

// The layout of the cache tree, with addresses as the download manager meets them.
const LayoutCase kLayout[] = {
    {"1234", "Gallery56", CachedAssetType::CachedResponses, "Gallery",
     "http://host/api/project/getGalleryDataForProject/1234/56?&engineVersionID=3&token=abc",
     "1234/CachedResponses/Gallery56/H/__data"},
    {"1234", "ProjectThumbnail", CachedAssetType::ProjectTextures, "2024-01-02T03:04:05",
     "http://host/images/org/logo.JPG?w=400", "1234/ProjectTextures/ProjectThumbnail/H/__data.JPG"},
    {"", "", CachedAssetType::Video360s, "v1", "http://host/storage/tour.mp4", "Video360s/H/__data.mp4"},
    {"12", "Videos34/Video56", CachedAssetType::Videos, "t", "http://host/storage/v.MOV",
     "12/Videos/Videos34/Video56/H/__data.MOV"},
    {"_AppCache", "VelmoraInfo", CachedAssetType::CachedResponses, "VelmoraInfo",
     "https://status.host/checkServerStatus", "_AppCache/CachedResponses/VelmoraInfo/H/__data"},
    {"_UserCache", "", CachedAssetType::TourAnnotationThumbnails, "TourAnnotation",
     "http://host/images/a.b/photo.png?w=128", "_UserCache/TourAnnotationThumbnails/H/__data.png"},
    // A "." directly before the query leaves a bare "." (the file name ends in a dot).
    {"7", "", CachedAssetType::ContactThumbnails, "x", "http://host/images/file.?x=1",
     "7/ContactThumbnails/H/__data."},
    // The extension comes from the path only: a "." inside the query never reaches the file name.
    {"1234", "Pano56", CachedAssetType::CachedResponses, "Pano", "http://host/api/x/1234/56?a=1.5",
     "1234/CachedResponses/Pano56/H/__data"},
    // The video addresses carry the token after the path with no "?": the path ends there too.
    {"3", "Videos9", CachedAssetType::CachedResponses, "Videos",
     "http://host/api/project/getVideoDataForProject/3/9&token=eyJhbGc.eyJzdWIi.c2ln",
     "3/CachedResponses/Videos9/H/__data"},
    {"3", "", CachedAssetType::Videos, "t", "http://host/storage/clip.mp4&token=a.b.c",
     "3/Videos/H/__data.mp4"},
    {"1", "", CachedAssetType::CachedResponses, "t", "http://host/api/list?&token=secret.value",
     "1/CachedResponses/H/__data"},
    {"1", "", CachedAssetType::VideoThumbnails, "t", "http://host/api/next?to=/a/b.exe",
     "1/VideoThumbnails/H/__data"},
    {"1", "", CachedAssetType::SpaceThumbnails, "t", "http://host.example.com", "1/SpaceThumbnails/H/__data"},
    {"1", "", CachedAssetType::SpaceThumbnails, "t", "http://host/img/thumb.", "1/SpaceThumbnails/H/__data"},
    {"1", "", CachedAssetType::TourAnnotationContents, "t", "http://host/m/clip.mp4#t=3",
     "1/TourAnnotationContents/H/__data.mp4"},
};

// Two rows look alike but differ: "file.?x=1" keeps its bare dot, while "thumb." with no query
// ends up with no extension at all.
TEST_F(CachePathTest, PathsFollowTheLayout) {
    for (const LayoutCase& c : kLayout) {
        SCOPED_TRACE(c.address);
        const CachedAsset key({c.folder, c.subName}, c.type, engine::Hash128::Compute(c.versionText));
        std::string expected = c.expected;
        // Adding 1 steps over the slash, so only the letter H is swapped for the 32 digits:
        // "Video360s/H/__data.mp4" becomes "Video360s/<hash>/__data.mp4". A new row must contain
        // "/H/", because a failed search plus 1 wraps to 0 and would overwrite the first character
        // instead.
        expected.replace(expected.find("/H/") + 1, 1, H(c.versionText));
        const std::string extension = CacheManagerExtensions::AddressExtension(c.address);
        EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, extension), Root() + "/" + expected);
        // A default-built CacheConfig has to agree with the static helper, or the two entry points
        // would look for one asset in different places.
        EXPECT_EQ(CacheConfig().GetCachedAssetPath(key, extension), Root() + "/" + expected);
    }
}

// Here the extension is passed in directly, without AddressExtension, so the path builder itself
// must drop the query and add a missing dot: ".png?w=128" ends as ".png" and "mp4" as ".mp4".
TEST_F(CachePathTest, ExtensionArgumentIsCutAtTheQueryAndGetsADot) {
    const CachedAsset key({"", ""}, CachedAssetType::Videos, engine::Hash128::Compute("v"));
    const std::string folder = Root() + "/Videos/" + H("v") + "/";
    EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, ".png?w=128"), folder + "__data.png");
    EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, "mp4"), folder + "__data.mp4");
    EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, ".?x=1"), folder + "__data.");
    EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, ""), folder + "__data");
    // An extension that would add a folder level is refused.
    EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, ".png/../../x"), "");
}

// The hash is a folder name on disk. If the same text gave another value later, files stored
// earlier would no longer be found. At four bits a digit, 128 bits make 32 digits.
TEST_F(CachePathTest, HashIsThirtyTwoLowerCaseHexDigitsAndStable) {
    const std::string hash = H("Gallery");
    ASSERT_EQ(hash.size(), 32U);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(hash, engine::Hash128::Compute("Gallery").ToString());
    EXPECT_NE(hash, H("Spaces"));
}

TEST_F(CachePathTest, NamesThatWouldLeaveTheCacheAreRefused) {
    // The rows cover climbing out at the start, at the end and from the middle of a name, an
    // absolute path, an empty level inside a name, and a lone dot.
    const struct {
        const char* folder;
        const char* subName;
    } refused[] = {{"..", ""}, {"1", ".."}, {"1", "a/../../b"}, {"/etc", ""}, {"1", "a//b"}, {".", "x"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.subName);
        const CachedAsset key({c.folder, c.subName}, CachedAssetType::CachedResponses,
                              engine::Hash128::Compute("v"));
        // An empty string is the sign of refusal, so callers have to test for it before using the
        // path. The presence check must answer false for such a key.
        EXPECT_EQ(CacheManagerExtensions::GetCachedAssetPath(key, ""), "");
        EXPECT_FALSE(CacheManagerExtensions::IsAssetCached(key, ""));
    }
    EXPECT_EQ(CacheManagerExtensions::GetCachedArchivePath({"../Space1", engine::Hash128::Compute("v")}), "");
    // Unlike an asset key, whose folder and sub name may both be empty, an archive key needs a
    // name.
    EXPECT_EQ(CacheManagerExtensions::GetCachedArchivePath({"", engine::Hash128::Compute("v")}), "");
    EXPECT_FALSE(CacheManagerExtensions::IsArchiveCached({"12/../../x", engine::Hash128::Compute("v")}));
}

TEST_F(CachePathTest, PresenceFollowsTheFileAndVersionsStandSideBySide) {
    const CachedAsset first({"9", "ProjectThumbnail"}, CachedAssetType::ProjectTextures,
                            engine::Hash128::Compute("2024-01-01"));
    // Only the hash differs between the two keys, so the files share every level except the
    // version folder and neither write replaces the other.
    CachedAsset second = first;
    second.Hash = engine::Hash128::Compute("2024-02-01");
    EXPECT_FALSE(CacheManagerExtensions::IsAssetCached(first, ".png"));

    Touch(CacheManagerExtensions::GetCachedAssetPath(first, ".png"), "old");
    Touch(CacheManagerExtensions::GetCachedAssetPath(second, ".png"), "new");
    EXPECT_TRUE(CacheManagerExtensions::IsAssetCached(first, ".png"));
    EXPECT_TRUE(CacheManagerExtensions::IsAssetCached(second, ".png"));
    // The extension is part of the file name, so the stored ".png" does not answer a lookup for
    // ".jpg" under the same key.
    EXPECT_FALSE(CacheManagerExtensions::IsAssetCached(first, ".jpg"));
    EXPECT_EQ(storage_test::FileNames(Root() + "/9/ProjectTextures/ProjectThumbnail").size(), 2U);
    EXPECT_EQ(ReadAll(CacheManagerExtensions::GetCachedAssetPath(first, ".png")), "old");

    // A folder at the file's place is no cached file.
    const CachedAsset folderKey({"9", "Folder"}, CachedAssetType::Videos, engine::Hash128::Compute("v"));
    // Creates a folder at the full file path, so the path exists but is not a regular file.
    fs::create_directories(CacheManagerExtensions::GetCachedAssetPath(folderKey, ""));
    EXPECT_FALSE(CacheManagerExtensions::IsAssetCached(folderKey, ""));
}

// An archive path has no type level and no extension. The name may hold several levels:
// "12/Space7" becomes two folders above the version folder.
TEST_F(CachePathTest, ArchivePathMirrorsTheArchiveCache) {
    const engine::Hash128 version = engine::Hash128::Compute("2024-03-04T05:06:07");
    const std::string path = CacheManagerExtensions::GetCachedArchivePath({"12/Space7", version});
    EXPECT_EQ(path, Root() + "/12/Space7/" + version.ToString() + "/__data");
    EXPECT_FALSE(CacheManagerExtensions::IsArchiveCached({"12/Space7", version}));
    Touch(path);
    EXPECT_TRUE(CacheManagerExtensions::IsArchiveCached({"12/Space7", version}));
    // Another version of a stored archive is a miss, since the hash picks the folder.
    EXPECT_FALSE(CacheManagerExtensions::IsArchiveCached({"12/Space7", engine::Hash128::Compute("other")}));
}

TEST_F(CachePathTest, OnlyRepliesAreOnlinePriority) {
    // Walks the enum by number, so renumbering the types or giving a second one online priority
    // fails here. The trailing type number in the message tells which value broke.
    for (int type = 0; type <= 9; ++type) {
        const CachedAsset key({"", ""}, static_cast<CachedAssetType>(type), {});
        EXPECT_EQ(key.IsOnlinePriority(), type == 5) << type;
        EXPECT_FALSE(CachedAssetTypeName(key.AssetType).empty());
    }
}

TEST_F(CachePathTest, HandlerReadsTheFileOnEveryAccess) {
    const std::string path = (folder_.path() / "reply.json").string();
    // The file starts with the three-byte UTF-8 byte order mark. Text drops it so that a parser
    // sees "{" first, while Bytes returns all 10 bytes as stored.
    WriteAll(path, "\xEF\xBB\xBF{\"a\":1}");
    const CachedAssetHandler handler(path);
    EXPECT_EQ(handler.Text(), "{\"a\":1}");
    EXPECT_EQ(handler.Bytes(), "\xEF\xBB\xBF{\"a\":1}");
    // The handler was built before this write, so getting the new content shows that it holds the
    // path and not a copy of the data.
    WriteAll(path, "changed");
    EXPECT_EQ(handler.Text(), "changed");

    // Capturing starts just before the file is removed, so the single error counted below comes
    // from the failed read, which otherwise yields an empty string.
    storage_test::LogCapture log;
    fs::remove(path);
    EXPECT_EQ(handler.Bytes(), "");
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    EXPECT_EQ(CachedAssetHandler().Path, "");
}

TEST(CacheManagerTest, LogsAMissingConfiguration) {
    storage_test::LogCapture log;
    engine::Engine engine;
    auto& object = engine.scene().CreateObject("Cache");
    // Adding the component without a configuration is allowed: it reports the problem once in the
    // log and stays not ready.
    const CacheManager& withoutConfig = object.AddComponent<CacheManager>();
    EXPECT_FALSE(withoutConfig.IsReady());
    EXPECT_EQ(log.Count(engine::LogType::Error, "CacheManager: Cache Config is null"), 1);

    auto& other = engine.scene().CreateObject("Cache2");
    const auto config = std::make_shared<const CacheConfig>();
    const CacheManager& withConfig = other.AddComponent<CacheManager>(config);
    EXPECT_TRUE(withConfig.IsReady());
    // Compares shared pointers, so the component must hand back the very object it was given.
    EXPECT_EQ(withConfig.CacheConfig(), config);
    // Still 1, the error from the first component: the configured one logged nothing.
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    EXPECT_EQ(config->DefaultCachePath(), engine::Paths::CachePath().string());
}

}  // namespace
}  // namespace velmora
