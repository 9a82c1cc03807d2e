#include <gtest/gtest.h>

#include <filesystem>

#include <stdexcept>

#include "engine/archive/ContentArchive.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content_loading/integration/LoaderScene.h"
#include "tools/sample-generator/SampleIds.h"

namespace {

namespace fs = std::filesystem;
using velmora::SpawnableObject;

constexpr int kArmchair = 12;
constexpr int kLamp = 13;

SpawnableObject Object(int id, const char* archive) {
    SpawnableObject object;
    object.ObjectId = id;
    object.ObjectName = "Object " + std::to_string(id);
    object.AssetBundle = archive;
    object.TimeStamp = "2024-02-03T04:05:06";
    return object;
}

// A project without sections whose "objects" are an armchair and a lamp, opened so that the
// loader holds its record; only the armchair's archive is in the project cache folder.
class SpawnableObjectLoadTest : public loader_test::LoaderScene {
protected:
    void SetUp() override {
        LoaderScene::SetUp();
        velmora::Project project;
        project.data.ProjectId = 55;
        project.data.objects = {Object(kArmchair, "armchair.GLB"), Object(kLamp, "desk-lamp.glb")};
        state->SetProject(project);
        Open(55);
        const fs::path sample = fs::path(velmora::testing::ContentServiceProcess::DefaultRoot()) / "storage" /
                                "projects" / "1" / "objects" / "armchair.glb";
        const std::string cached = Entry(kArmchair).CachedArchivePath();
        ASSERT_FALSE(cached.empty());
        EXPECT_EQ(fs::path(cached).filename().extension(), ".glb");
        fs::copy_file(sample, cached);
    }
    SpawnableObject& Entry(int id) {
        for (SpawnableObject& object : loader->currentProject.data.objects) {
            if (object.Id() == id)
                return object;
        }
        throw std::out_of_range("no object " + std::to_string(id));
    }
    // Loads the object and steps until its onComplete has run (or a short time has passed).
    int Load(int id) {
        int completions = 0;
        loader->LoadSpawnableObject(Object(id, ""), [&] { ++completions; });
        StepUntil([&] { return completions > 0; }, 2);
        return completions;
    }
};

TEST_F(SpawnableObjectLoadTest, ACachedObjectIsBuiltUnderTheSpawnableContainerWithColliders) {
    EXPECT_EQ(Load(kArmchair), 1);
    engine::SceneObject* root = Entry(kArmchair).SpawnableObjectGO();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "SpawnableObject12");
    EXPECT_EQ(root->parent(), loader->SpawnableContainer());
    EXPECT_TRUE(root->activeSelf());
    ASSERT_EQ(root->childCount(), 1u);  // only the first template is copied
    EXPECT_EQ(root->GetChild(0)->transform().position(), engine::Vector3(0.0f));
    const auto renderers = root->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (engine::MeshRenderer* renderer : renderers)
        EXPECT_NE(renderer->gameObject().GetComponent<engine::BoxCollider>(), nullptr) << renderer->name();
    ASSERT_EQ(targets->allSpawnableItems.size(), 1u);
    EXPECT_EQ(targets->allSpawnableItems[0].Get(), root);
    // The archive is closed right after the build; the object stays.
    ASSERT_EQ(loader->loadedArchives.size(), 1u);
    EXPECT_FALSE(loader->loadedArchives[0]->IsLoaded());
    loader->UnloadAllLoadedArchives(true);
    StepFor(0.05);
    EXPECT_TRUE(loader->loadedArchives.empty());
    EXPECT_NE(Entry(kArmchair).SpawnableObjectGO(), nullptr);
}

TEST_F(SpawnableObjectLoadTest, AnObjectWithoutItsCacheFileCompletesUnbuilt) {
    EXPECT_EQ(Load(kLamp), 1);
    EXPECT_EQ(Entry(kLamp).SpawnableObjectGO(), nullptr);
    EXPECT_TRUE(targets->allSpawnableItems.empty());
}

TEST_F(SpawnableObjectLoadTest, AnObjectTheProjectDoesNotListNeverCompletes) {
    EXPECT_EQ(Load(999), 0);
    EXPECT_TRUE(loader->loadedArchives.empty());
}

TEST_F(SpawnableObjectLoadTest, ATeardownStopsARunningCatalogueLoad) {
    int completions = 0;
    loader->LoadSpawnableObject(Object(kArmchair, ""), [&] { ++completions; });
    loader->UnloadProject(true);
    StepFor(0.3);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Entry(kArmchair).SpawnableObjectGO(), nullptr);
}

// A catalogue object's archive comes from the storage address (or the full address the record
// gives) into its cache file on first use, and from there on from the device.
TEST_F(SpawnableObjectLoadTest, AnArchiveIsFetchedOnFirstUseAndThenOpensOffline) {
    ASSERT_TRUE(service.Started()) << service.Error();
    SetOnline(true);
    const struct {
        const char* label;
        std::string assetBundle;
    } sources[] = {
        {"a storage path", velmora::sample::paths::kDeskLampArchive},
        {"a full address", service.StorageUrl() + velmora::sample::paths::kDeskLampArchive},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.label);
        velmora::Project project;
        project.data.ProjectId = 56;
        project.data.objects = {Object(kLamp, source.assetBundle.c_str())};
        state->SetProject(project);
        Open(56);
        fs::remove(Entry(kLamp).CachedArchivePath());
        EXPECT_EQ(Load(kLamp), 1);
        EXPECT_NE(Entry(kLamp).SpawnableObjectGO(), nullptr);
        EXPECT_TRUE(fs::is_regular_file(Entry(kLamp).CachedArchivePath()));
    }
    SetOnline(false);
    Open(56);
    EXPECT_EQ(Load(kLamp), 1);
    EXPECT_NE(Entry(kLamp).SpawnableObjectGO(), nullptr) << "the fetched file opens offline";
}

TEST_F(SpawnableObjectLoadTest, OfflineAndNotCachedCompletesUnbuilt) {
    SetOnline(false);
    EXPECT_EQ(Load(kLamp), 1);
    EXPECT_EQ(Entry(kLamp).SpawnableObjectGO(), nullptr);
    EXPECT_FALSE(fs::exists(Entry(kLamp).CachedArchivePath()));
}

// The project record may be replaced while a catalogue load waits; the load then finds its
// entry again, or ends without building when the new record does not list it.
TEST_F(SpawnableObjectLoadTest, ReplacingTheProjectRecordDuringALoadIsSafe) {
    int completions = 0;
    loader->LoadSpawnableObject(Object(kArmchair, ""), [&] { ++completions; });
    velmora::Project other;
    other.data.ProjectId = 57;
    other.data.objects = {Object(kLamp, "desk-lamp.glb")};
    state->SetProject(other);
    loader->LoadAllAssets();  // the record is taken anew, the running load keeps waiting
    StepUntil([&] { return completions > 0; }, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(targets->allSpawnableItems.empty());
}

}  // namespace
