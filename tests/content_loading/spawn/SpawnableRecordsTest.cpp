/*
 * Checks the records for spawnable objects and spaces without a loader: how their cache file names
 * are formed, when they count as valid, and what they write to JSON. Names and validity belong
 * together, since a record becomes valid only when files exist at the paths it computes itself.
 * The tests therefore work in a temporary folder and create those files one after another,
 * checking validity in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content_loading/records/SpawnableObject.h"
#include "content_loading/records/SpawnableSpace.h"
#include "core/records/Project.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using velmora::SpawnableObject;
using velmora::SpawnableSpace;

constexpr const char* kMidnight2000 = "2000-01-01T00:00:00Z";
// This is the same moment as a Windows file time, in steps of 100 nanoseconds since 1601: 145731
// days of 86400 seconds, times 10000000.
constexpr const char* kFileTime2000 = "125911584000000000";

void Touch(const std::filesystem::path& path) {
    // An output stream does not create missing folders, and panorama files lie one folder deeper,
    // so the parents are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

engine::TexturePtr Pixel() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = {255, 255, 255, 255};
    return texture;
}

class SpawnableRecordsTest : public ::testing::Test {
protected:
    SpawnableObject Object(int id, std::string assetBundle, std::string buttonTexture) {
        SpawnableObject object;
        object.ObjectId = id;
        object.TimeStamp = kMidnight2000;
        object.AssetBundle = std::move(assetBundle);
        object.ButtonTexture = std::move(buttonTexture);
        object.projectCachePath = folder.path().string();
        return object;
    }

    storage_test::TempFolder folder;
    engine::Scene scene;
};

TEST_F(SpawnableRecordsTest, CacheFileNamesCarryClassIdFileTimeAndLowerCaseExtension) {
    SpawnableSpace space;
    space.FloorId = 3;
    space.TimeStamp = kMidnight2000;
    // Only the extension of this address reaches the cache name, in lower case: Space.PNG gives
    // .png.
    space.ButtonTexture = "https://host/thumbs/Space.PNG";
    space.AssetBundle = "space.Bundle";
    space.projectCachePath = folder.path().string();
    EXPECT_EQ(
        space.CachedThumbnailPath(),
        (folder.path() / ("SpawnableSpace3_Thumbnail_" + std::string(kFileTime2000) + ".png")).string());
    EXPECT_EQ(
        space.CachedArchivePath(),
        (folder.path() / ("SpawnableSpace3_AssetBundle_" + std::string(kFileTime2000) + ".bundle")).string());

    // With no button texture there is no extension to take, yet the thumbnail path is still
    // formed, just without one.
    const SpawnableObject object = Object(12, "chair.Bundle", "");
    EXPECT_EQ(object.CachedArchivePath(),
              (folder.path() / ("SpawnableObject12_AssetBundle_" + std::string(kFileTime2000) + ".bundle"))
                  .string());
    EXPECT_EQ(object.CachedThumbnailPath(),
              (folder.path() / ("SpawnableObject12_Thumbnail_" + std::string(kFileTime2000))).string());
}

TEST_F(SpawnableRecordsTest, UnnameableFilesGiveEmptyPaths) {
    struct Case {
        // The time stamp and the folder are both needed for a name, and lacking either gives an
        // empty path. The folder text here is only a flag: anything but "" stands for the
        // temporary folder.
        const char* timeStamp;
        const char* folder;
    } cases[] = {{"not a date", "x"}, {"", "x"}, {kMidnight2000, ""}};
    for (const Case& c : cases) {
        SpawnableObject object = Object(1, "a.glb", "a.png");
        object.TimeStamp = c.timeStamp;
        object.projectCachePath = *c.folder ? folder.path().string() : "";
        EXPECT_EQ(object.CachedArchivePath(), "") << c.timeStamp << " / " << c.folder;
    }
}

TEST_F(SpawnableRecordsTest, DownloadedNamesNeverLeaveTheProjectCacheFolder) {
    const std::string root = folder.path().string();
    for (const char* name : {"../escape", "a/b", "/etc/passwd", "x/../../y"}) {
        EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(root, 5, name, kMidnight2000, "pano.glb"), "")
            << name;
        EXPECT_EQ(velmora::SpawnableFiles::ScenarioThumbnailPath(root, 5, name, kMidnight2000, "t.png"), "")
            << name;
    }
    // An extension taken from a downloaded address holds no separator either.
    EXPECT_EQ(velmora::SpawnableFiles::ScenarioThumbnailPath(root, 5, "Fire", kMidnight2000, "a/../../b"),
              (folder.path() / ("SpawnableSpace5_Fire_" + std::string(kFileTime2000))).string());
    // Panorama archives go into a subfolder of their own, while scenario thumbnails lie directly
    // in the project's cache folder.
    EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(root, 5, "Lobby", kMidnight2000, "p.GLB"),
              (folder.path() / "Panoramas" / ("SpawnableSpace5_Lobby_" + std::string(kFileTime2000) + ".glb"))
                  .string());
}

TEST_F(SpawnableRecordsTest, ObjectBecomesValidOnceArchiveAndTextureAreThereAndAnnouncesItOnce) {
    SpawnableObject object = Object(12, "chair.glb", "chair.png");
    int announced = 0;
    object.OnLoadComplete.Add([&](const engine::TexturePtr& texture) {
        ++announced;
        EXPECT_TRUE(texture);
    });
    EXPECT_FALSE(object.IsValid());
    object.SetButtonTexture(Pixel());
    // The field is read here because IsValid() checks afresh. It shows what setting the texture
    // alone has left behind.
    EXPECT_FALSE(object.isValid);  // the archive file is still missing
    Touch(object.CachedArchivePath());
    // Nothing tells the object that the file has appeared, so this call finds it, turns the object
    // valid and raises the announcement.
    EXPECT_TRUE(object.IsValid());
    EXPECT_EQ(announced, 1);
    object.SetButtonTexture(Pixel());  // still valid: no second announcement
    EXPECT_EQ(announced, 1);

    SpawnableObject copy = object;  // a copy carries no subscribers
    // Resetting the flag makes Validate pass from invalid to valid again, the step that announces.
    // The count stays at 1 only because the copy has no subscribers.
    copy.isValid = false;
    copy.Validate();
    EXPECT_EQ(announced, 1);
}

TEST_F(SpawnableRecordsTest, SpaceNeedsButtonArchiveTextureScenarioThumbnailsAndPanoramas) {
    SpawnableSpace space;
    space.FloorId = 4;
    space.TimeStamp = kMidnight2000;
    space.AssetBundle = "space.glb";
    space.projectCachePath = folder.path().string();
    velmora::Scenario scenario;
    scenario.ScenarioObject = "Scenerio_FireDrill";
    scenario.Thumbnail = "fire.PNG";
    space.MetaData.Scenarios.push_back(scenario);
    velmora::Panorama panorama;
    panorama.Name = "Lobby";
    panorama.AssetBundle = "lobby.glb";
    space.MetaData.Panoramas.push_back(panorama);

    engine::SceneObject& button = scene.CreateObject("button");
    space.SetButtonGO(&button);
    space.SetButtonTexture(Pixel());
    Touch(space.CachedArchivePath());
    // One more file is added before each following check, so every failure is due to what is still
    // missing: first the scenario thumbnail, then the panorama archive.
    EXPECT_FALSE(space.Validate());
    Touch(velmora::SpawnableFiles::ScenarioThumbnailPath(folder.path(), 4, scenario.ScenarioObject,
                                                         space.TimeStamp, scenario.Thumbnail));
    EXPECT_FALSE(space.Validate());
    Touch(velmora::SpawnableFiles::PanoramaArchivePath(folder.path(), 4, panorama.Name, space.TimeStamp,
                                                       panorama.AssetBundle));
    EXPECT_TRUE(space.Validate());

    space.FloorId = -1;  // id -1 needs no button texture, but its files are named by id
    space._buttonTexture = nullptr;
    // The scenario and panorama files carry id 4 in their names and would not be found under -1.
    // The archive is created again below for the same reason.
    space.MetaData = {};
    Touch(space.CachedArchivePath());
    EXPECT_TRUE(space.Validate());
    space.SetButtonGO(nullptr);
    // Validate is not called in between, so taking the button away must update the field by
    // itself.
    EXPECT_FALSE(space.isValid);
}

TEST_F(SpawnableRecordsTest, RunTimeStateStaysOutOfTheJson) {
    velmora::Project project;
    ASSERT_TRUE(engine::json::Parse(
        R"({"data":{"objects":[{"ObjectId":81,"AssetBundle":"a.glb","TimeStamp":"2024-01-02","ObjectFamily":"Floor"}],
            "floors":[{"FloorId":9,"FloorName":"Lobby"}]}})",
        project));
    ASSERT_EQ(project.data.objects.size(), 1u);
    SpawnableObject& object = project.data.objects[0];
    EXPECT_EQ(object.Id(), 81);
    // Both fields get values other than their defaults, so their absence from the text cannot come
    // from a default being left out.
    object.isValid = true;
    object.projectCachePath = "/somewhere";
    const std::string text = engine::json::ToString(object);
    EXPECT_EQ(text.find("isValid"), std::string::npos);
    EXPECT_EQ(text.find("projectCachePath"), std::string::npos);
    EXPECT_NE(text.find("\"ObjectFamily\":\"Floor\""), std::string::npos);
    EXPECT_EQ(project.data.floors.at(0).Name(), "Lobby");
}

}  // namespace
