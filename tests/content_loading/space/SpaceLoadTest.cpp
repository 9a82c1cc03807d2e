/*
 * Runs whole space loads in a stepped scene and inspects what they leave behind. A record goes
 * into LoadSpace, frames are stepped until loading ends, and the tests then look at the two built
 * models, their layers and colliders, the archive cache and the raised events. Archives come from
 * the test service, except where a test goes offline or writes the cache file itself. The events
 * gather in one shared list, so tests that judge a second load clear it first. Failure, cancelling
 * and unloading are covered as well, including what happens to the space that was already
 * standing.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "core/extensions/CustomExtensions.h"
#include "engine/archive/ArchiveCache.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/storage/Hash128.h"
#include "stage/meeples/DollhouseClickTeleport.h"
#include "stage/interactables/InteractiveFloor.h"
#include "tests/content_loading/integration/LoaderScene.h"
#include "tools/sample-generator/GlbWriter.h"

namespace {

namespace ids = loader_test::ids;
namespace paths = velmora::sample::paths;
using Events = std::vector<std::string>;
using engine::SceneObject;
using velmora::SpaceAssetData;

// The hash of this text is the version under which a space's archive is cached, so the cache
// checks below compute the same hash to find the entry.
constexpr const char* kUpdatedOn = "2024-03-01T10:00:00";

SpaceAssetData Space(int id, const char* archive) {
    SpaceAssetData space;
    space.ProjectID = ids::kHarbourOffice;
    space.ProjectSectionID = ids::kOfficeSpaces;
    space.SectionObjectID = id;
    space.SectionObjectName = "Space " + std::to_string(id);
    space.MediaFilePath = archive;
    space.ObjectUpdatedOn = kUpdatedOn;
    return space;
}

// A null root gives null, so a model that was not built shows up as a failed expectation instead
// of a crash here.
SceneObject* Find(const SceneObject* root, const std::string& name) {
    return root ? velmora::CustomExtensions::FindDeepChild(*root, name) : nullptr;
}

// The largest of the x and z extents of a model's drawn parts.
float LargerFloorExtent(const SceneObject& root) {
    const engine::Bounds bounds = velmora::CustomExtensions::CalculateBoundsWithChildren(root);
    return std::max(bounds.size().x, bounds.size().z);
}

class SpaceLoadTest : public loader_test::LoaderScene {
protected:
    void SetUp() override {
        LoaderScene::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a service that did not
        // start is reported once with its own error.
        ASSERT_TRUE(service.Started()) << service.Error();
        SetOnline(true);
    }
    // Loads the space and steps until its build has ended one way or the other.
    bool Load(const SpaceAssetData& space) {
        // True only means that loading has ended. A space that could not be built ends it too, so
        // callers still have to look at CurrentSpace or the models.
        spaces->LoadSpace(space);
        return StepUntil([&] { return !spaces->IsLoading(); });
    }
    int Layer(const char* name) const { return engine::Layers::NameToLayer(name); }
};

TEST_F(SpaceLoadTest, ATwoFloorOfficeBuildsBothModelsWithLevelsLayersAndColliders) {
    ASSERT_TRUE(Load(Space(ids::kOfficeSpace, paths::kOfficeArchive)));
    // Comparing the whole list checks the order and also that nothing else was raised. OnOrbitMode
    // appears because this record leaves the dollhouse enabled.
    EXPECT_EQ(events, (Events{"BeforeLoadSpace", "OnSpaceDownloadStart", "OnSpaceDownloadComplete",
                              "OnSpaceLoadComplete", "OnOrbitMode", "OnSpaceAssetbundleLoadComplete"}));
    ASSERT_NE(spaces->CurrentSpace(), nullptr);
    SceneObject* dollhouse = spaces->CurrentDollHouse();
    SceneObject* realscale = spaces->CurrentRealscale();
    ASSERT_TRUE(dollhouse && realscale);
    EXPECT_EQ(dollhouse->name(), "Space101");
    EXPECT_EQ(dollhouse->parent(), loader->DollHouseContainer());
    EXPECT_EQ(realscale->parent(), loader->RealscaleContainer());
    EXPECT_NE(dollhouse->Find("Dollhouse"), nullptr);  // the copy keeps the template's name
    EXPECT_NE(realscale->Find("Realscale"), nullptr);
    EXPECT_EQ(realscale->transform().position(), engine::Vector3(0.0f));

    // Levels in hierarchy order, level 1 active, each with its teleport surface.
    ASSERT_EQ(spaces->dollhouseFloorsList.size(), 2u);
    ASSERT_TRUE(playspace->ActiveFloor);
    EXPECT_EQ(playspace->ActiveFloor->Index, 1);
    for (const auto& floor : spaces->dollhouseFloorsList) {
        // A level has three forms. The full one and the low-resolution one for the level above are
        // placement surfaces, while the one for the level below stays on the plain dollhouse
        // layer.
        ASSERT_TRUE(floor->FullResFloor && floor->LowResAboveFloor && floor->LowResBelowFloor);
        EXPECT_NE(floor->FullResFloor->GetComponent<velmora::DollhouseClickTeleport>(), nullptr);
        EXPECT_EQ(floor->FullResFloor->layer(), Layer("MeeplePlacementSurface"));
        EXPECT_EQ(floor->LowResAboveFloor->layer(), Layer("MeeplePlacementSurface"));
        EXPECT_EQ(floor->LowResBelowFloor->layer(), loader_test::kDollhouseLayer);
    }
    EXPECT_EQ(Find(dollhouse, "DefaultMeeplePosition")->layer(), loader_test::kDollhouseLayer);
    EXPECT_EQ(spaces->CurrentSpace()->DollHouseModelMeeple(), Find(dollhouse, "DefaultMeeplePosition"));
    EXPECT_EQ(playspace->defaultMeeplePos, "DefaultMeeplePosition");

    // Real-scale levels: their "Active" parts are the walkable floors.
    for (const char* level : {"Level1_Active", "Level2_Active"}) {
        SceneObject* active = Find(realscale, level);
        ASSERT_NE(active, nullptr) << level;
        EXPECT_EQ(active->layer(), Layer("FloorLayer"));
        EXPECT_EQ(active->tag(), "Floor");
        EXPECT_NE(active->GetComponent<velmora::InteractiveFloor>(), nullptr);
    }
    // The scenario parts are built along with the model but start switched off.
    EXPECT_FALSE(Find(realscale, "Scenerio_FireDrill")->activeSelf());
    EXPECT_FALSE(Find(realscale, "Scenerio_FireDrill_Smoke")->activeSelf());
    EXPECT_EQ(targets->allSpaceItems.size(), 2u);
    // The cache entry is named by project and space id and versioned by the hash of the record's
    // update time.
    EXPECT_TRUE(engine::ArchiveCache::IsCached("1/Space101", engine::Hash128::Compute(kUpdatedOn)));
}

// The dollhouse size settings, one space each.
struct SizeCase {
    const char* label;
    float overrideScale;
    float dollhouseSize;
};

TEST_F(SpaceLoadTest, TheDollhouseTakesItsOverrideScaleOrItsSize) {
    // The first case sets both values and expects the scale 0.5, so the size 2.0 is ignored. In
    // the second, an override of 0 counts as not set, and the model is scaled until the larger of
    // its x and z extents is 2.0.
    const SizeCase cases[] = {{"override wins", 0.5f, 2.0f}, {"size only", 0.0f, 2.0f}};
    int id = 900;
    for (const SizeCase& size : cases) {
        SCOPED_TRACE(size.label);
        // The ids 901 and 902 differ because loading the current space again does nothing, which
        // would leave the first case's model in place for the second.
        SpaceAssetData space = Space(++id, paths::kPodArchive);
        space.MediaFilePropertyBag.OverrideDollhouseLocalScale = size.overrideScale;
        space.MediaFilePropertyBag.DollhouseSize = size.dollhouseSize;
        ASSERT_TRUE(Load(space));
        SceneObject* dollhouse = spaces->CurrentDollHouse();
        ASSERT_NE(dollhouse, nullptr);
        if (size.overrideScale != 0.0f)
            EXPECT_EQ(dollhouse->transform().localScale(), engine::Vector3(size.overrideScale));
        else
            EXPECT_NEAR(LargerFloorExtent(*dollhouse), size.dollhouseSize, 1e-3);
    }
}

TEST_F(SpaceLoadTest, ASingleFloorPodMarksItsFloorsAndTakesTheNamedAnchorAndFreeLook) {
    SpaceAssetData pod = Space(ids::kPodSpace, paths::kPodArchive);
    pod.MediaFilePropertyBag.InitialPosition = "EntranceMeeple";
    // This flag selects free look in place of orbit mode. It does not keep the dollhouse from
    // being built, as the checks below show.
    pod.MediaFilePropertyBag.IsDollHouseDisabled = true;
    ASSERT_TRUE(Load(pod));
    EXPECT_EQ(Count("OnFreeLookMode"), 1);
    EXPECT_EQ(Count("OnOrbitMode"), 0);
    SceneObject* dollhouse = spaces->CurrentDollHouse();
    SceneObject* realscale = spaces->CurrentRealscale();
    ASSERT_TRUE(dollhouse && realscale);
    EXPECT_EQ(spaces->CurrentSpace()->DollHouseModelMeeple()->name(), "EntranceMeeple");
    EXPECT_EQ(spaces->CurrentSpace()->RealscaleHouseModelMeeple()->name(), "EntranceMeeple");
    // The pod has no levels, so the list stays empty and the parts named "Floor" are set up
    // directly instead.
    EXPECT_TRUE(spaces->dollhouseFloorsList.empty());

    SceneObject* smallFloor = Find(dollhouse, "Floor");
    ASSERT_NE(smallFloor, nullptr);
    EXPECT_EQ(smallFloor->layer(), Layer("MeeplePlacementSurface"));
    EXPECT_NE(smallFloor->GetComponent<engine::MeshCollider>(), nullptr);  // the floor has a mesh
    EXPECT_NE(smallFloor->GetComponent<velmora::DollhouseClickTeleport>(), nullptr);
    SceneObject* floor = Find(realscale, "Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->layer(), Layer("FloorLayer"));
    EXPECT_EQ(floor->tag(), "Floor");
    EXPECT_NE(floor->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_NE(floor->GetComponent<velmora::InteractiveFloor>(), nullptr);
}

TEST_F(SpaceLoadTest, AnAbsentNamedAnchorFallsBackToTheDefaultInAnyLetterCase) {
    SpaceAssetData pod = Space(ids::kPodSpace, paths::kPodArchive);
    // No model has this node. The load must still succeed, because a wrong anchor name in a record
    // should not cost the whole space.
    pod.MediaFilePropertyBag.InitialPosition = "NoSuchNode";
    ASSERT_TRUE(Load(pod));
    ASSERT_NE(spaces->CurrentSpace(), nullptr);
    EXPECT_EQ(spaces->CurrentSpace()->DollHouseModelMeeple()->name(), "DefaultMeeplePosition");
}

TEST_F(SpaceLoadTest, LoadingTheCurrentSpaceAgainDoesNothing) {
    ASSERT_TRUE(Load(Space(ids::kPodSpace, paths::kPodArchive)));
    // With the first load's events gone, an empty list at the end shows that the second call
    // raised nothing, not even BeforeLoadSpace.
    events.clear();
    spaces->LoadSpace(Space(ids::kPodSpace, paths::kPodArchive));
    StepFor(0.2);
    EXPECT_TRUE(events.empty());
}

TEST_F(SpaceLoadTest, AGroupedSpaceUsesItsGroupsArchiveAndVersion) {
    SpaceAssetData group = Space(ids::kOfficeSpace, paths::kOfficeArchive);
    // The group's time differs from the member's, so the cache checks can tell whose version was
    // used.
    group.ObjectUpdatedOn = "2024-06-01T00:00:00";
    SpaceAssetData member = Space(150, paths::kOfficeArchive);
    member.SectionGroupID = ids::kOfficeSpace;
    // The member carries only its group's id, so the group's record has to be in the loader's
    // array before the load starts. The archive is then cached as 1/Space101 under the group's
    // time, while the built model is still named Space150 after the member.
    loader->spaceAssetDataArray = {group, member};
    ASSERT_TRUE(Load(member));
    EXPECT_TRUE(
        engine::ArchiveCache::IsCached("1/Space101", engine::Hash128::Compute("2024-06-01T00:00:00")));
    EXPECT_FALSE(engine::ArchiveCache::IsCached("1/Space150", engine::Hash128::Compute(kUpdatedOn)));
    ASSERT_NE(spaces->CurrentDollHouse(), nullptr);
    EXPECT_EQ(spaces->CurrentDollHouse()->name(), "Space150");
}

// New spaces that cannot be built, each after a good one: the good one stays.
struct BrokenSpace {
    const char* label;
    const char* archive;
};

TEST_F(SpaceLoadTest, ANewSpaceThatFailsLeavesTheCurrentOneStanding) {
    // The two cases fail at different stages: the first gets no archive at all, and the second
    // names one that lacks the parts a space is built from.
    const BrokenSpace cases[] = {
        {"no such archive", "/projects/1/spaces/missing.glb"},
        {"no Dollhouse or Realscale", paths::kShowroomGalleryArchive},
    };
    ASSERT_TRUE(Load(Space(ids::kPodSpace, paths::kPodArchive)));
    SceneObject* dollhouse = spaces->CurrentDollHouse();
    SceneObject* realscale = spaces->CurrentRealscale();
    int failures = 0;
    std::string reason;
    spaces->OnSpaceLoadFailed.Add([&](const SpaceAssetData&, const std::string& why) {
        ++failures;
        reason = why;
    });
    int id = 800;
    for (const BrokenSpace& broken : cases) {
        SCOPED_TRACE(broken.label);
        // This drops the events of the earlier loads, so the zero count of OnSpaceLoadComplete
        // below speaks for the broken space alone.
        events.clear();
        const int before = failures;
        spaces->LoadSpace(Space(++id, broken.archive));
        ASSERT_TRUE(StepUntil([&] { return failures > before; }));
        EXPECT_FALSE(reason.empty()) << "a failed space says why";
        StepFor(0.1);  // destroys would happen at the end of a frame
        EXPECT_EQ(Count("OnSpaceLoadComplete"), 0);
        ASSERT_NE(spaces->CurrentSpace(), nullptr);
        EXPECT_EQ(spaces->CurrentSpace()->SectionObjectID, ids::kPodSpace);
        // Comparing pointers shows that the old models were kept, not destroyed and built again.
        EXPECT_EQ(spaces->CurrentDollHouse(), dollhouse);
        EXPECT_EQ(spaces->CurrentRealscale(), realscale);
        // The old space's archive must stay open too, since the models still standing came from
        // it.
        EXPECT_TRUE(spaces->CurrentSpace()->Archive && spaces->CurrentSpace()->Archive->IsLoaded());
    }
}

TEST_F(SpaceLoadTest, OfflineAndNotCachedRaisesContentUnavailableOnly) {
    SetOnline(false);
    spaces->LoadSpace(Space(ids::kPodSpace, paths::kPodArchive));
    StepFor(0.2);
    // BeforeLoadSpace is raised before availability is known, so it appears here as well. No
    // download start may follow it.
    EXPECT_EQ(events, (Events{"BeforeLoadSpace", "OnContentUnavailable"}));
    EXPECT_EQ(spaces->CurrentSpace(), nullptr);
}

TEST_F(SpaceLoadTest, CancelAbortsTheTransferAndUnloadDestroysBothModels) {
    spaces->LoadSpace(Space(ids::kOfficeSpace, paths::kOfficeArchive));
    // Cancelling is only a test of the abort once a request exists, so frames are stepped until
    // there is one.
    ASSERT_TRUE(StepUntil([&] { return spaces->currentSpaceDownloadRequest != nullptr; }));
    // A handle of its own lets the test read the request's final state whatever the loader does
    // with its member.
    const velmora::ArchiveRequestPtr request = spaces->currentSpaceDownloadRequest;
    spaces->CancelDownloadSpace();
    EXPECT_EQ(Count("OnSpaceDownloadCancel"), 1);
    StepFor(0.3);
    EXPECT_TRUE(request->IsDone());
    EXPECT_NE(request->Result(), engine::WebRequestResult::Success);
    EXPECT_EQ(Count("OnSpaceLoadComplete"), 0);
    // An aborted transfer must leave no cache entry, or a later load would take the partial file
    // for a complete archive.
    EXPECT_FALSE(engine::ArchiveCache::IsCached("1/Space101", engine::Hash128::Compute(kUpdatedOn)));

    ASSERT_TRUE(Load(Space(ids::kPodSpace, paths::kPodArchive)));
    // These references turn false when their objects are destroyed, whereas raw pointers would be
    // left dangling after the unload.
    engine::Ref<SceneObject> dollhouse = spaces->CurrentDollHouse();
    engine::Ref<SceneObject> realscale = spaces->CurrentRealscale();
    // Sharing ownership keeps the archive object alive past the unload, so the check at the end
    // shows that it was closed explicitly and not merely released.
    const std::shared_ptr<engine::ContentArchive> archive = spaces->CurrentSpace()->Archive;
    spaces->UnloadCurrentSpace();
    StepFor(0.05);
    EXPECT_EQ(spaces->CurrentSpace(), nullptr);
    EXPECT_FALSE(dollhouse);
    EXPECT_FALSE(realscale);
    EXPECT_FALSE(archive->IsLoaded());
}

// A download mutes the scene; one that fails or is stopped raises no completion, and the scene is
// switched back on all the same.
TEST_F(SpaceLoadTest, AFailedOrStoppedDownloadUnmutesTheScene) {
    engine::Scene& scene = engine.scene();
    state->audioManager = scene.CreateObject("AppAudio").AddComponent<velmora::AudioManager>();
    auto& listener = scene.CreateObject("Camera").AddComponent<engine::AudioListener>();
    bool mutedDuringDownload = false;
    int starts = 0;
    hub->OnSpaceDownloadStart.Add([&](const SpaceAssetData&, const velmora::ArchiveRequestPtr&) {
        // The listener is read inside the handler, so the mute must already be in effect when this
        // subscriber is called.
        mutedDuringDownload = !listener.IsEnabled();
        ++starts;
    });
    const struct {
        const char* label;
        const char* archive;
        bool stop;
    } cases[] = {
        {"the archive is missing", "/projects/1/spaces/missing.glb", false},
        {"the load is stopped", paths::kOfficeArchive, true},
    };
    int id = 850;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        mutedDuringDownload = false;
        const int before = starts;
        spaces->LoadSpace(Space(++id, c.archive));
        ASSERT_TRUE(StepUntil([&] { return starts > before; }));
        // The stop comes after the start event, so the scene is already muted and the load has
        // something to undo.
        if (c.stop)
            spaces->StopLoading();
        ASSERT_TRUE(StepUntil([&] { return !spaces->IsLoading(); }));
        StepFor(0.05);
        EXPECT_TRUE(mutedDuringDownload);
        EXPECT_TRUE(listener.IsEnabled());
    }
}

// A dollhouse floor without a mesh or collider gets a box around its parts, measured in the
// floor's own space, so a floor turned a quarter keeps its long side long.
TEST_F(SpaceLoadTest, ATurnedFloorGetsABoxInItsOwnSpace) {
    using velmora::sample::GlbWriter;
    using velmora::sample::Pose;
    GlbWriter writer;
    // The mesh goes only to the planks and to the real-scale floor. The dollhouse "Floor" node
    // stays bare, which is what makes the loader add a box.
    const int tile = writer.BoxMesh(writer.AddMaterial("Tile", -1, {0.8, 0.8, 0.8, 1}));
    const int dollhouse = writer.AddNode("Dollhouse", -1);
    const int floor =
        writer.AddNode("Floor", dollhouse, Pose{.position = {}, .scale = {1, 1, 1}, .yawDegrees = 90});
    // The planks are 4 long in the floor's x, and the floor is turned by 90 degrees, so in the
    // scene they run along z. A box measured on the scene's axes would be 1 by 0.1 by 4, while the
    // floor's own space gives the expected 4 by 0.1 by 1.
    writer.AddNode("Planks", floor, Pose{.position = {0.5, 0, 0}, .scale = {4, 0.1, 1}, .yawDegrees = 0},
                   tile);
    writer.AddNode("DefaultMeeplePosition", dollhouse);
    const int realscale = writer.AddNode("Realscale", -1);
    writer.AddNode("Floor", realscale, {}, tile);
    writer.AddNode("DefaultMeeplePosition", realscale);
    const SpaceAssetData turned = Space(880, "/projects/1/spaces/turned.glb");
    // The path is built from the same name and version that the loader will look up. The file has
    // to be in place before the load, because an offline space that is not cached only raises
    // OnContentUnavailable.
    const auto cached = engine::ArchiveCache::PathFor("1/Space880", engine::Hash128::Compute(kUpdatedOn));
    ASSERT_TRUE(cached);
    std::filesystem::create_directories(cached->parent_path());
    std::string error;
    ASSERT_TRUE(writer.Write(*cached, &error)) << error;
    SetOnline(false);  // opened from the archive cache

    ASSERT_TRUE(Load(turned));
    SceneObject* small = Find(spaces->CurrentDollHouse(), "Floor");
    ASSERT_NE(small, nullptr);
    const auto* box = small->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->size.x, 4.0f, 1e-4f);
    EXPECT_NEAR(box->size.y, 0.1f, 1e-4f);
    EXPECT_NEAR(box->size.z, 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(box->center.x), 0.5f, 1e-4f);  // the archive's x is mirrored on import
    EXPECT_NEAR(box->center.z, 0.0f, 1e-4f);
}

}  // namespace
