/*
 * Checks the walk-through's stepping rules, first as plain functions and then in a small
 * hand-built scene. The table tests call the direction, step and archive-path functions with no
 * engine. The scene tests announce a space and a camera change through the event manager, then
 * move the camera and run frames, reading the reached cell from the manager and the grid point
 * from its detector. Data root and tweens are process-wide state, so teardown resets both. The
 * last test calls the manager's load directly and puts a real archive in the cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/ui/viewers/WalkthroughView.h"
#include "content_loading/records/SpawnableFiles.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "stage/camera/CameraManager.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TempFolder.h"
#include "viewers/walkthrough/PanoramaAngleDirection.h"
#include "viewers/walkthrough/PanoramaDetector.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using velmora::PanoramaAngleDirection;

struct DirectionCase {
    Vector3 move;
    PanoramaAngleDirection expected;
};

TEST(WalkTablesTest, MovesSortIntoEightSectorsByTheirHorizontalPart) {
    const DirectionCase cases[] = {
        {{2, 0, 0}, PanoramaAngleDirection::Right},
        {{1, 0, 1}, PanoramaAngleDirection::RightForward},
        {{0, 0, 2}, PanoramaAngleDirection::Forward},
        {{-1, 0, 1}, PanoramaAngleDirection::LeftForward},
        {{-2, 0, 0}, PanoramaAngleDirection::Left},
        {{-1, 0, -1}, PanoramaAngleDirection::LeftBack},
        {{0, 0, -2}, PanoramaAngleDirection::Back},
        {{1, 0, -1}, PanoramaAngleDirection::RightBack},
        {{1, 0, 0.41f}, PanoramaAngleDirection::Right},         // just under 22.5 degrees
        {{1, 0, 0.42f}, PanoramaAngleDirection::RightForward},  // just over
        {{1, 0, -0.41f}, PanoramaAngleDirection::Right},        // 337.5 and up wraps to Right
        {{0, 5, 0}, PanoramaAngleDirection::Right},             // straight up: no horizontal part
        {{-1.5f, 5, 0}, PanoramaAngleDirection::Left},          // above the point just left behind
        {{2, 9, 0}, PanoramaAngleDirection::Right},             // the height does not choose
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(velmora::ToString(c.expected));
        EXPECT_EQ(velmora::DirectionOf(c.move), c.expected);
    }
}

// World x and cell x have opposite signs, while world z and cell y share theirs: Right is +1 in
// the world and -1 in the cell. Diagonals are not normalised, so RightForward goes a full unit
// along both axes.
TEST(WalkTablesTest, StepsMoveTheGridPointAndTheCellAgainstEachOther) {
    struct Row {
        PanoramaAngleDirection direction;
        Vector3 world;
        Vector2 cell;
    };
    const Row rows[] = {
        {PanoramaAngleDirection::Right, {1, 0, 0}, {-1, 0}},
        {PanoramaAngleDirection::RightForward, {1, 0, 1}, {-1, 1}},
        {PanoramaAngleDirection::Forward, {0, 0, 1}, {0, 1}},
        {PanoramaAngleDirection::LeftForward, {-1, 0, 1}, {1, 1}},
        {PanoramaAngleDirection::Left, {-1, 0, 0}, {1, 0}},
        {PanoramaAngleDirection::LeftBack, {-1, 0, -1}, {1, -1}},
        {PanoramaAngleDirection::Back, {0, 0, -1}, {0, -1}},
        {PanoramaAngleDirection::RightBack, {1, 0, -1}, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(velmora::ToString(row.direction));
        const auto step = velmora::StepOf(row.direction);
        // An empty step has to stop the test here, because the next two checks dereference it.
        ASSERT_TRUE(step);
        EXPECT_EQ(step->worldOffset, row.world);
        EXPECT_EQ(step->cellOffset, row.cell);
    }
    // The vertical directions have no neighbour on the flat grid, so they give an empty result
    // instead of a zero offset.
    EXPECT_FALSE(velmora::StepOf(PanoramaAngleDirection::Up));
    EXPECT_FALSE(velmora::StepOf(PanoramaAngleDirection::Down));
}

// The number in the name is the update time as a Windows file time, in 100-nanosecond ticks since
// 1601: 1614852000 Unix seconds + 11644473600 = 13259325600, times ten million. A changed update
// time therefore names a different file. The extension comes from the storage path in lower case,
// so .PACK becomes .pack.
TEST(WalkTablesTest, ArchiveFilesAreNamedBySpacePanoramaAndFileTime) {
    const std::filesystem::path cache = "/cache/7";
    EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(cache, 12, "Kitchen", "2021-03-04T10:00:00Z",
                                                           "kitchen.PACK"),
              (cache / "Panoramas" / "SpawnableSpace12_Kitchen_132593256000000000.pack").string());
    // The storage path the sample writes: only its extension counts.
    EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(cache, 12, "Kitchen", "2021-03-04T10:00:00Z",
                                                           "/projects/1/panoramas/Kitchen.glb"),
              (cache / "Panoramas" / "SpawnableSpace12_Kitchen_132593256000000000.glb").string());
    // A name that would lead out of the Panoramas folder gives an empty path, as does a date that
    // cannot be parsed, so callers must check for empty.
    EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(cache, 12, "../Kitchen", "2021-03-04T10:00:00Z",
                                                           "k.glb"),
              "");
    EXPECT_EQ(velmora::SpawnableFiles::PanoramaArchivePath(cache, 12, "Kitchen", "not a date", "k.glb"), "");
}

// The detector and manager of the app's walk-through, with a camera rig held in free look and a
// space whose grid has a panorama at (0, 0) only; the camera is moved by hand.
class WalkStepTest : public ::testing::Test {
protected:
    // The order matters. The event manager must exist before its events are invoked, and the
    // free-look mode is set before the camera-change event because that event carries no mode. The
    // camera is left at its starting place, the origin, from which the tests' distances are
    // counted.
    void SetUp() override {
        engine::Paths::UseDataRoot(folder_.path());  // the project cache the loads look in
        engine::Scene& scene = engine_.scene();
        engine::SceneObject& managers = scene.CreateObject("Managers");
        managers.CreateChild("EventManager").AddComponent<velmora::EventManager>();
        managers.CreateChild("APIManager").AddComponent<velmora::APIManager>();
        auto& state = managers.CreateChild("VelmoraManager").AddComponent<velmora::VelmoraManager>();
        rig = &managers.CreateChild("CameraManager").AddComponent<velmora::CameraManager>();
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        rig->currentActiveCamera = camera;
        rig->cameraMode = velmora::CameraMode::FreeLookMode;
        state.cameraManager = *rig;
        manager = &velmora::app::BuildWalkthrough(scene);
        velmora::SpaceAssetData space;
        // This id and the update time below are part of the cached archive's file name; the
        // load-joining test repeats both to find the path.
        space.SectionObjectID = 4;
        space.UpdatedOn = "2021-03-04T10:00:00Z";
        velmora::Panorama lobby;
        lobby.Name = "Lobby";
        lobby.AssetBundle = "Lobby.glb";
        space.MediaFilePropertyBag.Panoramas = {lobby};
        velmora::EventManager::Instance()->OnSpaceLoadCompleteInvoke(space);
        velmora::EventManager::Instance()->OnCameraChangeInvoke();  // free look: the walk starts here
        engine_.Step(kFrame);
    }
    // The fixture's members are destroyed only after this runs, so tweens stop while the scene
    // they may act on still exists. Resetting the paths keeps later tests off this temporary
    // folder.
    void TearDown() override {
        engine::Tween::StopAll();
        engine::Paths::UseDefaults();
    }

    // Runs exactly one frame, so one call gives at most one step however far the camera goes.
    void MoveTo(const Vector3& position) {
        camera->transform().SetPosition(position);
        engine_.Step(kFrame);
    }
    // The point that distances are measured from. It moves in jumps of 1.5 along each axis and is
    // not the camera's own last position.
    Vector3 GridPoint() const { return manager->panoramaDetector->PreviousPosition(); }
    Vector2 Cell() const { return manager->currentPanoramaPositionId; }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Declared before the engine so that it is destroyed after it, and the folder outlasts
    // whatever still uses it.
    test_support::TempFolder folder_;
    engine::Engine engine_;
    velmora::CameraManager* rig = nullptr;
    engine::Camera* camera = nullptr;
    velmora::PanoramaManager* manager = nullptr;
};

TEST_F(WalkStepTest, ACameraJustBeyondTheRadiusSteps) {
    // Without this, the no-step check below would also pass with the detector switched off.
    ASSERT_TRUE(manager->panoramaDetector->IsEnabled());
    MoveTo({1.0f, 0, 0});
    EXPECT_EQ(Cell(), Vector2(0, 0)) << "exactly the radius away: no step";
    // The step puts the grid point at 1.5, ahead of the camera, which is then only 0.4999 away.
    // That gap keeps a camera near the boundary from stepping straight back.
    MoveTo({1.0001f, 0, 0});
    EXPECT_EQ(Cell(), Vector2(-1, 0));
    EXPECT_EQ(GridPoint(), Vector3(1.5f, 0, 0));
}

TEST_F(WalkStepTest, ADiagonalMoveStepsBothWaysAndAFarMoveStepsOncePerFrame) {
    MoveTo({1, 0, 1});
    EXPECT_EQ(Cell(), Vector2(-1, 1));
    EXPECT_EQ(GridPoint(), Vector3(1.5f, 0, 1.5f));
    // The camera is now 3 from the grid point at x 1.5. The first frame moves the point to 3,
    // leaving 1.5, still beyond the radius; the second moves it to 4.5, leaving 0, so the third
    // does nothing.
    camera->transform().SetPosition({1.5f + 3.0f, 0, 1.5f});
    engine_.Step(kFrame);
    EXPECT_EQ(Cell(), Vector2(-2, 1));
    engine_.Step(kFrame);
    EXPECT_EQ(Cell(), Vector2(-3, 1));
    engine_.Step(kFrame);
    EXPECT_EQ(Cell(), Vector2(-3, 1)) << "0 away from the third grid point";
}

// Height counts towards the distance but not the direction. From the origin the move is (0, 2, 0),
// which sorts to Right; from the new point at x 1.5 it is (-1.5, 2, 0), length 2.5, which sorts to
// Left and returns to the start.
TEST_F(WalkStepTest, ACameraStraightAboveAlternatesRightAndLeft) {
    camera->transform().SetPosition({0, 2, 0});
    const Vector2 expected[] = {{-1, 0}, {0, 0}, {-1, 0}, {0, 0}};
    for (const Vector2& cell : expected) {
        engine_.Step(kFrame);
        EXPECT_EQ(Cell(), cell);
    }
}

TEST_F(WalkStepTest, OrbitModeDoesNotWalkAndTakesTheSphereBack) {
    rig->cameraMode = velmora::CameraMode::OrbitMode;
    velmora::EventManager::Instance()->OnCameraChangeInvoke();
    // Five units would be well beyond the radius in free look, so an unchanged cell shows that the
    // mode stopped the walk.
    MoveTo({5, 0, 0});
    EXPECT_EQ(Cell(), Vector2(0, 0));
    EXPECT_FALSE(manager->panoramaObject->activeSelf());
    EXPECT_EQ(manager->panoramaObject->parent()->parent(), &manager->gameObject());
}

// Out of the lobby's cell and back in twice before its archive has loaded: the second entry
// joins the running load, so the archive is opened once and held once.
TEST_F(WalkStepTest, ASecondEntryWhileTheArchiveLoadsJoinsTheRunningLoad) {
    for (int frame = 0; frame < 3; ++frame)
        engine_.Step(kFrame);  // the walk's start found no archive and kept nothing
    velmora::Panorama& lobby = manager->currentSpace->MediaFilePropertyBag.Panoramas.front();
    const std::filesystem::path cached = lobby.CachedAssetBundlePath(4, "2021-03-04T10:00:00Z");
    // copy_file creates no folders and throws if the target's folder is missing, so that folder
    // must already exist by now.
    std::filesystem::copy_file(
        std::filesystem::path(VELMORA_SAMPLE_DIR) / "storage/projects/1/panoramas/Lobby.glb", cached);
    storage_test::LogCapture log;
    // Right leaves for cell (-1, 0), which has no panorama, and Left returns to the lobby. No
    // frame runs between the four calls, so the second entry comes while the first load is
    // pending.
    for (int entry = 0; entry < 2; ++entry) {
        manager->LoadPanorama(PanoramaAngleDirection::Right);
        manager->LoadPanorama(PanoramaAngleDirection::Left);
    }
    const engine::SceneObject& sphere = *manager->panoramaObject;
    const auto& material = *sphere.GetComponentInChildren<engine::MeshRenderer>(true)->material();
    // The wait's result is not used; if it ends without a texture, the assertion on the texture
    // below stops the test.
    test_support::StepUntil([&] { engine_.Step(kFrame); },
                            [&] { return material.GetTexture("_MainTex") != nullptr; }, 10);
    EXPECT_TRUE(sphere.activeSelf());
    EXPECT_EQ(sphere.name(), "Lobby");
    ASSERT_TRUE(material.GetTexture("_MainTex"));
    const auto starts = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
        return line.second.starts_with("Start loading panorama Lobby");
    });
    EXPECT_EQ(starts, 1);
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(manager->loadedAssetBundles.size(), 1u);
    EXPECT_EQ(manager->loadedAssetBundles.front().BundlePath, cached.string());
}

}  // namespace
