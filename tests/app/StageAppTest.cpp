#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallManager.h"
#include "stage/walls/WallToolPanel.h"
#include "tests/app/AppStageScene.h"
#include "tools/sample-generator/SampleIds.h"

namespace app_test {
namespace {

using velmora::CameraMode;

// The app's scene headless, on the office opened by the project opener.
class StageAppTest : public AppStageScene {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenOffice()); }

    // The camera that draws: the one enabled camera of the scene.
    void ExpectOnlyCameraDrawing(const engine::Camera* camera) {
        const auto cameras = engine::Camera::allCameras();
        ASSERT_EQ(cameras.size(), 1u);
        EXPECT_EQ(cameras[0], camera);
        EXPECT_EQ(ActiveCamera(), camera);
    }
    const engine::VirtualCameraBase* ShownVirtualCamera() {
        return rig().cameraBrainOrbitMode->ActiveVirtualCamera();
    }
    // The point of the real-scale model that a dollhouse point stands for.
    Vector3 RealscalePointOf(const Vector3& dollhousePoint) {
        return Dollhouse()->transform().InverseTransformPoint(dollhousePoint);
    }
    // The real-scale model's own coordinates of a world point.
    Vector3 InRealscale(const Vector3& world) {
        return Realscale()->transform().InverseTransformPoint(world);
    }

    // Drags the roaming meeple from its dock onto a dollhouse point and lets it go; returns the
    // point of the dollhouse floor below the meeple as it was let go.
    std::optional<Vector3> DropMeepleOn(const Vector3& floorPoint) {
        SceneObject& meeple = *playspace().RoamingMeeple;
        const Vector2 grab = ScreenPointOf(meeple.transform().TransformPoint({0, 0, -0.03f}));
        DragTo(grab, ScreenPointOf(floorPoint));
        const Vector3 head = meeple.transform().TransformPoint({0, 0, -0.05f});
        const auto below = engine::Physics::Raycast(head, -engine::kUp, 1.0f, kMeeplePlacementMask);
        Release();
        return below ? std::optional(below->point) : std::nullopt;
    }

    // The anchoring: the first tap with the centre aimed at `first`; then the AR camera flies
    // right (its fly camera's D key) and the second tap takes where the centre aims then. The two
    // taps are far apart on the screen, so they never make a double tap. Returns the second point.
    Vector3 AnchorAt(const Vector3& first) {
        AimArCameraAt(first);
        Frame();
        Tap({200, 200});
        HoldKey(engine::KeyCode::D, 9);
        const std::optional<Vector3> second = ArCentreOnFloor();
        EXPECT_TRUE(second);
        Tap({900, 500});
        return second.value_or(Vector3(0.0f));
    }
    // The AR camera 0.9 m behind and 0.7 m above the table's centre, looking at it.
    void LookAtTheTable() {
        const engine::Transform& table = playspace().TableTopRoot()->transform();
        const Vector3 eye = table.position() - Shared()->transform().forward() * 0.9f + Vector3(0, 0.7f, 0);
        ArCamera()->transform().SetPosition(eye);
        ArCamera()->transform().SetRotation(engine::LookRotation(table.position() - eye, engine::kUp));
        Frame();
    }
};

TEST_F(StageAppTest, TheOfficeOpensInOrbitWithTheGeneratorsMarkersConverted) {
    struct Interactable {
        int id;
        const char* real;
        const char* twin;
        const char* family;
        velmora::ObjectType type;
    };
    const Interactable interactables[] = {
        {10101, "Chair$Interactable#1@Chairs", "Chair$Interactable#1", "Floor", velmora::ObjectType::OnFloor},
        {10102, "Sofa$FloorInteractable#2@Sofas", "Sofa$FloorInteractable#2", "Floor",
         velmora::ObjectType::OnFloor},
        {10103, "Lamp$TableInteractable#3", "Lamp$TableInteractable#3", "Table",
         velmora::ObjectType::OnTable},
    };
    const velmora::FurnitureReferenceManger& registry = *velmora::FurnitureReferenceManger::Instance();
    // The interactables and the training station, which has no dollhouse twin.
    EXPECT_EQ(registry.FurnitureList.size(), std::size(interactables) + 1);
    const auto* station = registry.Find(velmora::sample::ids::kStationId);
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->Realsize);
    EXPECT_TRUE(station->Realsize->trainingModel);
    EXPECT_EQ(station->Realsize->trainableId, velmora::sample::ids::kTrainingProduct);
    EXPECT_FALSE(station->Dollhouse);
    for (const Interactable& row : interactables) {
        SCOPED_TRACE(row.real);
        const auto* pair = registry.Find(row.id);
        ASSERT_NE(pair, nullptr);
        ASSERT_TRUE(pair->Realsize && pair->Dollhouse);
        EXPECT_EQ(pair->Realsize->gameObject().name(), row.real);
        EXPECT_EQ(pair->Realsize->familyName, row.family);
        EXPECT_EQ(pair->Realsize->objectType, row.type);
        EXPECT_EQ(pair->Realsize->gameObject().parent()->name(), std::string(row.real) + "_parent");
        EXPECT_TRUE(pair->Realsize->gameObject().IsChildOf(*Realscale()));
        EXPECT_EQ(pair->Dollhouse->gameObject().name(), row.twin);
        EXPECT_EQ(pair->Dollhouse->gameObject().parent()->name(), std::string(row.twin) + "_dparent");
        EXPECT_TRUE(pair->Dollhouse->gameObject().IsChildOf(*Dollhouse()));
    }
    ASSERT_EQ(playspace().Positions.size(), 3u);
    EXPECT_EQ(playspace().GetPositionByInt(ids::kTrainingPositionNumber)->name(), ids::kTrainingPositionNode);
    EXPECT_EQ(playspace().GetPositionByInt(2)->name(), "PanelSpot$position#2");
    ASSERT_TRUE(playspace().ObjectReference[ids::kValveRef]);
    ASSERT_TRUE(playspace().UiReference[ids::kWelcomePanelRef]);
    EXPECT_EQ(playspace().AutoStartTraining, ids::kRolePlaySection);
    ASSERT_TRUE(playspace().defaultMeepleNode);
    ASSERT_EQ(spaces().dollhouseFloorsList.size(), 2u);

    // Orbit: the brain shows the orbit camera over the dollhouse on its ring; the real-scale
    // model and the AR camera are off.
    EXPECT_EQ(rig().cameraMode, CameraMode::OrbitMode);
    ExpectOnlyCameraDrawing(OrbitBrainCamera());
    EXPECT_EQ(ShownVirtualCamera(), rig().virtualCameraOrbitMode.Get());
    EXPECT_FALSE(ArCamera()->gameObject().activeSelf());
    EXPECT_TRUE(playspace().Stage->activeInHierarchy());
    EXPECT_TRUE(Dollhouse()->activeInHierarchy());
    EXPECT_FALSE(Realscale()->activeInHierarchy());
    EXPECT_TRUE(playspace().RoamingMeeple->activeInHierarchy());
    const Vector3 ring = playspace().dollhouseRing->transform().position();
    const Vector3 dollhouse = Dollhouse()->transform().position();
    EXPECT_NEAR(dollhouse.x, ring.x, 1e-4f);
    EXPECT_NEAR(dollhouse.z, ring.z, 1e-4f);
    EXPECT_NEAR(dollhouse.y, ring.y, 0.01f) << "the dollhouse stands on the table";
    const Vector2 centre = ScreenPointOf(dollhouse);
    EXPECT_TRUE(OnScreen(centre)) << "the orbit camera looks at the dollhouse";

    // The roaming meeple waits on the table top beside the dollhouse, not in the air past its rim.
    const auto* table = Named(playspace().TableTopRoot(), "TableTop")->GetComponent<engine::Renderer>();
    const engine::Bounds top = table->bounds();
    const SceneObject& meeple = *playspace().RoamingMeeple;
    // The figure stands along its local z: its x and y sizes are its footprint.
    const Vector3 figure = meeple.GetComponent<engine::BoxCollider>()->size * meeple.transform().lossyScale();
    const Vector3 foot = meeple.transform().position() - top.center;
    const float reach = glm::length(Vector2(foot.x, foot.z)) + 0.5f * std::max(figure.x, figure.y);
    EXPECT_LT(reach, 0.5f * top.size().x) << "the meeple's footprint lies on the table";
    EXPECT_NEAR(foot.y, 0.0f, 0.01f);
}

TEST_F(StageAppTest, ADoubleTapOnADollhouseFloorTeleportsThereAndFliesIntoFreeLook) {
    const Vector2 at = ScreenPointOf(OnDollhouseFloor(1, -4, 0));
    ASSERT_TRUE(OnScreen(at));
    const std::optional<Vector3> hit = DollhouseFloorHit(at);
    ASSERT_TRUE(hit);
    const Vector3 tapped = RealscalePointOf(*hit);
    int freeLookEvents = 0;
    engine::Delegate<void()> countFreeLook = [&] { ++freeLookEvents; };
    hub().OnFreeLookMode.Add(countFreeLook);

    DoubleTap(at);
    EXPECT_TRUE(rig().isMoving) << "the flight into the dollhouse has started";
    ASSERT_TRUE(FramesUntil([&] { return rig().cameraMode == CameraMode::FreeLookMode; }, 120));
    Frames(30);
    hub().OnFreeLookMode.Remove(countFreeLook);
    EXPECT_EQ(freeLookEvents, 1);
    EXPECT_FALSE(rig().isMoving);

    // The tapped point of the office is where the viewer stands: at the shared collection's
    // origin, with the free-look camera behind it at its height above that floor.
    ExpectNear(InRealscale(Shared()->transform().position()), tapped, 1e-3f);
    ExpectOnlyCameraDrawing(OrbitBrainCamera());
    EXPECT_EQ(ShownVirtualCamera(), rig().virtualCameraFreeLook.Get());
    const Vector3 eye = InRealscale(ActiveCamera()->transform().position());
    EXPECT_NEAR(eye.y - tapped.y, rig().defaultNonARCamOffset.y, 1e-3f);
    EXPECT_NEAR(eye.x, tapped.x, 1e-3f);
    EXPECT_LT(std::abs(eye.z), 4.0f) << "inside the office";
    EXPECT_TRUE(Realscale()->activeInHierarchy());
    EXPECT_FALSE(Dollhouse()->activeInHierarchy());
    EXPECT_FALSE(playspace().Stage->activeSelf());
    EXPECT_FALSE(playspace().RoamingMeeple->activeInHierarchy());
}

// The mouse alone: in orbit a drag orbits round the dollhouse and a Ctrl-drag (a pinch) zooms
// the lens; in free look a drag looks round and a double tap on the floor walks there.
TEST_F(StageAppTest, TheMouseOrbitsAndZoomsTheDollhouseAndLooksAndWalksInFreeLook) {
    engine::Transform& orbit = rig().virtualCameraOrbitMode->transform();
    const Vector3 centre = Dollhouse()->transform().position();
    const float radius = glm::distance(orbit.position(), centre);
    const float yaw = Yaw(orbit);
    DragTo({200, 420}, {420, 420});  // below the scenario buttons
    Release();
    EXPECT_GT(std::abs(Yaw(orbit) - yaw), 5.0f) << "the drag turned the orbit";
    EXPECT_NEAR(glm::distance(orbit.position(), centre), radius, 0.01f) << "round the dollhouse";
    EXPECT_NEAR(glm::distance(ActiveCamera()->transform().position(), orbit.position()), 0.0f, 1e-3f);

    const float fieldOfView = rig().virtualCameraOrbitMode->lens.fieldOfView;
    engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
    DragTo({700, 460}, {1000, 640});
    Release();
    engine::Input::FeedKey(engine::KeyCode::LeftControl, false);
    Frame();
    EXPECT_LT(rig().virtualCameraOrbitMode->lens.fieldOfView, fieldOfView - 1.0f) << "spread fingers zoom in";

    hub().OnFreeLookModeInvoke();  // the HUD's free-look button
    Frames(2);
    ExpectOnlyCameraDrawing(OrbitBrainCamera());
    engine::Transform& freeLook = rig().virtualCameraFreeLook->transform();
    const float lookYaw = Yaw(freeLook);
    DragTo({640, 500}, {400, 500});  // to the left: into the room from the start by the east wall
    Release();
    EXPECT_GT(std::abs(Yaw(freeLook) - lookYaw), 5.0f) << "the drag turned the view";

    Frames(40);  // past the multi-tap time of the drag's press
    const Vector2 floorAt{ScreenCentre().x, ScreenCentre().y - 30};
    const engine::Ray ray = ActiveCamera()->ScreenPointToRay({floorAt.x, floorAt.y, 0});
    const auto floor = engine::Physics::Raycast(ray.origin, ray.direction, 100, kFloorMask);
    ASSERT_TRUE(floor) << "the office floor lies below the view";
    const Vector3 start = freeLook.position();
    ASSERT_GT(glm::distance(Vector3(floor->point.x, start.y, floor->point.z), start), 1.5f);
    DoubleTap(floorAt);
    const Vector3 walking = freeLook.position();
    Frames(12);
    const Vector3 walked = freeLook.position() - walking;
    EXPECT_NEAR(walked.y, 0.0f, 1e-4f) << "at the same height";
    EXPECT_NEAR(glm::length(walked), 12 * 3.0f / 60, 1e-3f) << "at 3 m/s";
    const Vector3 towards = glm::normalize(Vector3(floor->point.x - start.x, 0, floor->point.z - start.z));
    EXPECT_GT(glm::dot(glm::normalize(walked), towards), 0.999f);
}

TEST_F(StageAppTest, AMeepleDroppedOnTheDollhouseTeleportsTheViewerThere) {
    const Vector3 home = playspace().RoamingMeeple->transform().position();
    const Vector3 aimed = OnDollhouseFloor(1, 3, -1);
    const std::optional<Vector3> below = DropMeepleOn(aimed);
    ASSERT_TRUE(below) << "the meeple was let go over the ground floor";
    EXPECT_LT(glm::distance(*below, aimed), 0.01f) << "the meeple followed the finger";

    EXPECT_EQ(rig().cameraMode, CameraMode::FreeLookMode);
    const Vector3 target = RealscalePointOf(*below);
    const Vector3 standing = InRealscale(Shared()->transform().position());
    EXPECT_NEAR(standing.x, target.x, 0.01f);
    EXPECT_NEAR(standing.z, target.z, 0.01f);
    // The drop keeps the meeple's own height, the dollhouse's base: the ground floor's base.
    EXPECT_NEAR(standing.y, 0.0f, 0.01f);
    EXPECT_TRUE(playspace().CurrentMeeple->activeSelf());
    EXPECT_LT(glm::distance(playspace().RoamingMeeple->transform().position(), home), 1e-4f)
        << "released, the meeple is back at its dock";
    Frames(5);
    ExpectOnlyCameraDrawing(OrbitBrainCamera());
    EXPECT_EQ(ShownVirtualCamera(), rig().virtualCameraFreeLook.Get());
    EXPECT_TRUE(Realscale()->activeInHierarchy());
}

TEST_F(StageAppTest, AFloorSwitchShowsTheUpperFloorWhereTheGroundFloorStood) {
    const auto& floors = spaces().dollhouseFloorsList;
    ASSERT_EQ(floors.size(), 2u);
    const Vector3 groundTop = OnDollhouseFloor(1, 0, 0);

    playspace().SwitchFloors(floors[1]);
    Frame();
    EXPECT_EQ(playspace().ActiveFloor, floors[1]);
    EXPECT_TRUE(floors[1]->FullResFloor->activeInHierarchy());
    EXPECT_FALSE(floors[0]->FullResFloor->activeInHierarchy());
    EXPECT_NEAR(OnDollhouseFloor(2, 0, 0).y, groundTop.y, 1e-4f) << "lowered by one storey";
    EXPECT_FALSE(playspace().CurrentMeeple->activeSelf()) << "the viewer's marker stays on the ground floor";

    // A double tap on the upper floor puts the viewer on the upper storey.
    const Vector2 at = ScreenPointOf(OnDollhouseFloor(2, -4, 1));
    ASSERT_TRUE(OnScreen(at));
    DoubleTap(at);
    ASSERT_TRUE(FramesUntil([&] { return rig().cameraMode == CameraMode::FreeLookMode; }, 120));
    const Vector3 standing = InRealscale(Shared()->transform().position());
    EXPECT_NEAR(standing.y, 3.05f, 0.01f) << "on the upper slab";
    EXPECT_NEAR(standing.x, -4.0f, 0.05f);
    EXPECT_NEAR(standing.z, 1.0f, 0.05f);

    hub().OnOrbitModeInvoke();
    playspace().SwitchFloors(floors[0]);
    Frame();
    EXPECT_TRUE(floors[0]->FullResFloor->activeInHierarchy());
    EXPECT_FALSE(floors[1]->FullResFloor->activeInHierarchy());
    EXPECT_NEAR(OnDollhouseFloor(1, 0, 0).y, groundTop.y, 1e-4f);
    EXPECT_FALSE(playspace().CurrentMeeple->activeSelf()) << "the viewer stands upstairs";
}

TEST_F(StageAppTest, AnchoringInARPlacesTheModelWhereTheCentreAimedAndReentryKeepsThePose) {
    int placementStarts = 0;
    engine::Delegate<void()> countPlacementStarts = [&] { ++placementStarts; };
    hub().OnStartAnchorPlacement.Add(countPlacementStarts);
    ASSERT_TRUE(EnterARAndWaitForTheFloor());
    EXPECT_EQ(placementStarts, 1);
    EXPECT_EQ(rig().cameraMode, CameraMode::ARMode);
    ExpectOnlyCameraDrawing(ArCamera());
    EXPECT_EQ(anchors().PlaneManager()->trackableCount(), 1u);
    EXPECT_FALSE(playspace().Stage->activeInHierarchy()) << "hidden while the anchor is placed";
    EXPECT_FALSE(Realscale()->activeInHierarchy());

    const Vector3 first{-0.5f, 0.0f, 0.5f};
    const Vector3 second = AnchorAt(first);
    EXPECT_GT(second.x - first.x, 1.0f) << "the fly camera moved right";
    ASSERT_TRUE(anchors().IsAnchoringDone());
    const engine::Transform& shared = Shared()->transform();
    ExpectNear(shared.position(), first, 1e-3f);
    EXPECT_NEAR(Yaw(shared), 90.0f, 0.1f) << "facing the second tap";
    EXPECT_TRUE(playspace().Stage->activeInHierarchy());
    EXPECT_TRUE(Realscale()->activeInHierarchy());
    EXPECT_TRUE(Dollhouse()->activeInHierarchy());
    EXPECT_FALSE(anchors().FirstAnchor->activeSelf());
    EXPECT_FALSE(anchors().PlaneManager()->IsEnabled());
    ExpectOnlyCameraDrawing(ArCamera());
    const Vector3 anchoredPosition = shared.position();
    const engine::Quaternion anchoredRotation = shared.rotation();

    // Free look from AR: the brain draws alone; orbit puts the collection back at the origin.
    hub().OnFreeLookModeInvoke();
    Frame();
    ExpectOnlyCameraDrawing(OrbitBrainCamera());
    hub().OnOrbitModeInvoke();
    Frame();
    ExpectNear(shared.position(), Vector3(0.0f));

    // Back in AR the anchored pose returns without a new placement.
    hub().OnARModeInvoke();
    Frames(3);
    EXPECT_EQ(placementStarts, 1);
    EXPECT_FALSE(anchors().IsPlacing());
    ExpectNear(shared.position(), anchoredPosition);
    EXPECT_NEAR(glm::dot(shared.rotation(), anchoredRotation), 1.0f, 1e-5f);
    ExpectOnlyCameraDrawing(ArCamera());
    EXPECT_TRUE(playspace().Stage->activeInHierarchy());
    EXPECT_TRUE(Realscale()->activeInHierarchy());
    hub().OnStartAnchorPlacement.Remove(countPlacementStarts);
}

TEST_F(StageAppTest, TeleportsInARMoveTheViewerAndKeepTheAnchor) {
    ASSERT_TRUE(EnterARAndWaitForTheFloor());
    AnchorAt({0.5f, 0.0f, 0.0f});
    ASSERT_TRUE(anchors().IsAnchoringDone());
    const Vector3 anchoredPosition = Shared()->transform().position();
    const engine::Quaternion anchoredRotation = Shared()->transform().rotation();
    LookAtTheTable();
    const auto expectAnchorKept = [&] {
        EXPECT_EQ(rig().cameraMode, CameraMode::ARMode);
        ExpectOnlyCameraDrawing(ArCamera());
        ExpectNear(Shared()->transform().position(), anchoredPosition);
        EXPECT_NEAR(glm::dot(Shared()->transform().rotation(), anchoredRotation), 1.0f, 1e-5f);
    };

    {
        SCOPED_TRACE("a double tap on the dollhouse's upper floor");
        const Vector2 at = ScreenPointOf(OnDollhouseFloor(2, 4, 1));
        ASSERT_TRUE(OnScreen(at));
        DoubleTap(at);
        Frames(30);
        expectAnchorKept();
        const Vector3 standing = InRealscale(Shared()->transform().position());
        EXPECT_NEAR(standing.x, 4.0f, 0.05f);
        EXPECT_NEAR(standing.y, 3.05f, 0.01f) << "on the upper slab";
        EXPECT_NEAR(standing.z, 1.0f, 0.05f);
        EXPECT_TRUE(Realscale()->activeInHierarchy());
        EXPECT_TRUE(playspace().Stage->activeInHierarchy());
    }
    Frames(40);  // past the multi-tap time
    {
        SCOPED_TRACE("a meeple drop");
        const std::optional<Vector3> below = DropMeepleOn(OnDollhouseFloor(1, -4, -1));
        ASSERT_TRUE(below);
        Frames(30);
        expectAnchorKept();
        const Vector3 standing = InRealscale(Shared()->transform().position());
        const Vector3 target = RealscalePointOf(*below);
        EXPECT_NEAR(standing.x, target.x, 0.01f);
        EXPECT_NEAR(standing.z, target.z, 0.01f);
    }
}

// The wall tool's panel, clicked as a person would in free look: "Draw walls" on, the view aimed
// at each corner in turn with "Place" clicked, "Draw walls" off, then "Clear walls".
TEST_F(StageAppTest, TheWallPanelDrawsLabelledSnappedWallsInFreeLookAndClearsThem) {
    auto* panel = scene().FindObjectOfType<velmora::WallToolPanel>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->panel->activeInHierarchy()) << "not in orbit";
    hub().OnFreeLookModeInvoke();
    Frames(2);
    ASSERT_TRUE(panel->panel->activeInHierarchy());
    velmora::WallManager& tool = *velmora::WallManager::Instance();

    // A drag that begins on the panel stays the panel's: the view does not turn.
    const engine::Quaternion view = rig().virtualCameraFreeLook->transform().rotation();
    const Vector2 place = CentreOf(panel->placeButton->gameObject());
    DragTo(place, place - Vector2(400, 0));
    Release();
    EXPECT_NEAR(glm::dot(rig().virtualCameraFreeLook->transform().rotation(), view), 1.0f, 1e-6f);
    Frames(40);  // past the multi-tap time
    ClickOn(panel->drawToggle->gameObject());
    ASSERT_TRUE(tool.CanCreateWall());
    // The last corner is a little off the right angle: the wall snaps to the model's axes.
    const Vector3 corners[] = {{2.5f, kFloorTop, -1.5f}, {2.5f, kFloorTop, 0.5f}, {0.0f, kFloorTop, 0.6f}};
    for (const Vector3& corner : corners) {
        LookAtInRealscale(corner);
        ClickOn(panel->placeButton->gameObject());
    }
    LookAtInRealscale({0.5f, kFloorTop, -1.0f});  // the live marker, drawing a third wall
    ASSERT_EQ(tool.m_WallList.size(), 3u);
    ClickOn(panel->drawToggle->gameObject());
    EXPECT_FALSE(tool.CanCreateWall());
    Frames(2);

    struct Expected {
        const char* label;
        float yaw;
    };
    const Expected expected[] = {{"2.0 m", 0.0f}, {"2.5 m", 270.0f}};
    ASSERT_EQ(tool.m_WallList.size(), std::size(expected)) << "the unfinished wall is dropped";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].label);
        const velmora::Wall& wall = *tool.m_WallList[i];
        ExpectNear(InRealscale(wall.transform().position()), corners[i], 0.01f);
        EXPECT_NEAR(Yaw(wall.transform()), expected[i].yaw, 0.01f);
        ASSERT_TRUE(wall.m_WallMeasurementTextFront && wall.m_WallMeasurementTextBack);
        EXPECT_EQ(wall.m_WallMeasurementTextFront->text, expected[i].label);
        EXPECT_EQ(wall.m_WallMeasurementTextBack->text, expected[i].label);
        EXPECT_TRUE(wall.m_WallMeasurementTextFront->gameObject().activeInHierarchy());
        EXPECT_TRUE(wall.Collider()->IsEnabled()) << "finished walls take taps";
        EXPECT_TRUE(wall.gameObject().IsChildOf(*Realscale()));
    }

    ClickOn(panel->clearButton->gameObject());
    Frames(2);
    EXPECT_TRUE(tool.m_WallList.empty());
    EXPECT_FALSE(panel->drawToggle->isOn());
    EXPECT_TRUE(scene().FindObjectsOfType<velmora::Wall>(true).empty());
    hub().OnOrbitModeInvoke();
    EXPECT_FALSE(panel->panel->activeInHierarchy());
}

}  // namespace
}  // namespace app_test
