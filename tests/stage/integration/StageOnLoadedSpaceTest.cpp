/*
 * Runs the app's stage and camera rig on a space loaded by the content loader, and checks that
 * they work together from markers to teleport. Each test opens the sample office through
 * OpenOffice, which signs in, loads the space and lets it settle. Later steps find objects in the
 * loaded dollhouse, project them to the screen with the rig's active camera and feed mouse input
 * there. Teleports are judged by the position of the real-scale model, since it is the model that
 * is moved to suit the viewer.
 */
#include <gtest/gtest.h>

#include "app/CameraRigAssembly.h"
#include "app/StageAssembly.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/content_loading/integration/LoaderScene.h"
#include "tools/sample-generator/SampleIds.h"
#include "viewers/hover/AnnotationController.h"
#include "viewers/hover/AnnotationManager.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
namespace ids = velmora::sample::ids;

// A layer index, not a mask: FloorHit shifts 1 by it, giving 1 << 10 = 1024.
constexpr int kMeeplePlacementLayer = 10;

// The loader's scene with the stage as the app builds it in place of the loader's stand-in
// playspace, the camera rig (its main camera raycasting the stage for pointer events), the hover
// annotation registry, an event system reading the mouse and an 800 x 600 screen.
class StageOnLoadedSpaceTest : public loader_test::LoaderScene {
protected:
    // The base set-up comes first because it provides the engine, loader, state and playspace used
    // below. Input and finger state is static, so it is reset before being installed in this
    // test's engine; otherwise a button left down by an earlier test could carry over.
    void SetUp() override {
        LoaderScene::SetUp();
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::Device::SetScreenSize(800, 600);
        engine::Input::Install(engine);
        engine::Fingers::Install(engine);
        engine::Scene& scene = engine.scene();
        playspace->SetEnabled(false);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        annotations = &scene.CreateObject("Annotations").AddComponent<velmora::AnnotationManager>();
        stage = &velmora::app::BuildStage(scene, *loader, *state);
        rig = &velmora::app::BuildCameraRig(scene, *state);
        // The rig's output camera gets the raycaster, so pointer events can reach colliders in the
        // stage as well as UI.
        rig->cameraBrainOrbitMode->gameObject().AddComponent<engine::PhysicsRaycaster>();
        registry = velmora::FurnitureReferenceManger::Instance();
    }
    // Clears the static input state before the base class takes the scene down, so nothing carries
    // over to the next test.
    void TearDown() override {
        engine::Input::Reset();
        engine::Fingers::Reset();
        LoaderScene::TearDown();
    }

    // Waits for the load to end, within a limit of 30, and confirms that the office is the current
    // space before any test looks into it. The short run at the end gives the stage and rig a few
    // frames to react to the loaded space.
    void OpenOffice() {
        ASSERT_TRUE(SignInAda());
        Open(ids::kHarbourOffice);
        ASSERT_TRUE(StepUntil([&] { return Ended(); }, 30));
        ASSERT_TRUE(spaces->currentSpace);
        ASSERT_EQ(spaces->currentSpace->SectionObjectID, ids::kOfficeSpace);
        StepFor(0.1);
    }

    SceneObject* Dollhouse() { return spaces->CurrentDollHouse(); }
    SceneObject* Realscale() { return spaces->CurrentRealscale(); }
    SceneObject* Named(SceneObject* root, const std::string& name) {
        return velmora::PlayspaceManager::GetChildByName(root, name);
    }
    // Drops the depth, so the result is meaningful for points in front of the active camera.
    Vector2 ScreenPointOf(const Vector3& world) {
        const Vector3 screen = rig->currentActiveCamera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A point on the top of a level's floor, at a position of the level's model space.
    Vector3 OnFloor(int level, float x, float z) {
        // Half the box height above its centre is the top face, and x and z count from that
        // centre. TransformPoint then applies the dollhouse's scale and placement. The level must
        // exist and carry a box collider, since neither is checked.
        SceneObject* active = Named(Dollhouse(), "Level" + std::to_string(level) + "_Active");
        const auto* box = active->GetComponent<engine::BoxCollider>();
        return active->transform().TransformPoint(box->center + Vector3(x, box->size.y * 0.5f, z));
    }
    // Casts through a screen point at the placement layer alone, so furniture on other layers
    // cannot block the ray. Returns no value when nothing on that layer lies within 500 units.
    std::optional<Vector3> FloorHit(const Vector2& at) {
        const engine::Ray ray = rig->currentActiveCamera->ScreenPointToRay({at.x, at.y, 0});
        const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, 500, 1 << kMeeplePlacementLayer);
        return hit ? std::optional(hit->point) : std::nullopt;
    }
    void Frame() { engine.Step(0.02f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Press(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(0, true);
        Frame();
    }
    // Two frames: the first sees the release, the second runs with the button already up.
    void Lift() {
        engine::Input::FeedMouseButton(0, false);
        Frame();
        Frame();
    }

    velmora::AnnotationManager* annotations = nullptr;
    velmora::PlayspaceManager* stage = nullptr;
    velmora::CameraManager* rig = nullptr;
    velmora::FurnitureReferenceManger* registry = nullptr;
};

TEST_F(StageOnLoadedSpaceTest, TheOfficesMarkersBecomeTheGeneratorsInteractablesAnchorsAndSettings) {
    OpenOffice();
    // One row per object that exists both at real size and in the dollhouse. The name of the real
    // one may carry an @ part that its twin lacks, as with Chair$Interactable#1@Chairs, so both
    // names are listed.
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
    // The interactables and the training station, which has no dollhouse twin.
    EXPECT_EQ(registry->FurnitureList.size(), std::size(interactables) + 1);
    // The station is the fourth entry and the one without a twin, so it is checked apart from the
    // rows below, which require both halves.
    const auto* station = registry->Find(velmora::sample::ids::kStationId);
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->Realsize);
    EXPECT_TRUE(station->Realsize->trainingModel);
    EXPECT_EQ(station->Realsize->trainableId, velmora::sample::ids::kTrainingProduct);
    EXPECT_FALSE(station->Dollhouse);
    for (const Interactable& row : interactables) {
        SCOPED_TRACE(row.real);
        const auto* pair = registry->Find(row.id);
        ASSERT_NE(pair, nullptr);
        ASSERT_TRUE(pair->Realsize && pair->Dollhouse);
        EXPECT_EQ(pair->Realsize->gameObject().name(), row.real);
        EXPECT_EQ(pair->Realsize->familyName, row.family);
        EXPECT_EQ(pair->Realsize->objectType, row.type);
        // Each object is wrapped in a parent named after it, with _parent at real size and
        // _dparent in the dollhouse. The suffixes tell the two wrappers apart even when the
        // objects share a name, as the lamp does.
        EXPECT_EQ(pair->Realsize->gameObject().parent()->name(), std::string(row.real) + "_parent");
        EXPECT_TRUE(pair->Realsize->gameObject().IsChildOf(*Realscale()));
        EXPECT_EQ(pair->Dollhouse->gameObject().name(), row.twin);
        EXPECT_EQ(pair->Dollhouse->gameObject().parent()->name(), std::string(row.twin) + "_dparent");
        EXPECT_TRUE(pair->Dollhouse->gameObject().IsChildOf(*Dollhouse()));
    }
    // Three positions: the training position and the panel spots 1 and 2. They are looked up by
    // the number in their marker, not by their place in the list.
    ASSERT_EQ(stage->Positions.size(), 3u);
    EXPECT_EQ(stage->GetPositionByInt(ids::kTrainingPositionNumber)->name(), ids::kTrainingPositionNode);
    EXPECT_EQ(stage->GetPositionByInt(1)->name(), "PanelSpot$position#1");
    EXPECT_EQ(stage->GetPositionByInt(2)->name(), "PanelSpot$position#2");
    ASSERT_TRUE(stage->ObjectReference[ids::kValveRef]);
    EXPECT_EQ(stage->ObjectReference[ids::kValveRef]->name(), std::string("MainValve$") + ids::kValveRef);
    ASSERT_TRUE(stage->UiReference[ids::kWelcomePanelRef]);
    EXPECT_EQ(stage->AutoStartTraining, ids::kRolePlaySection);
    ASSERT_EQ(stage->MrModeElementsDictionary[ids::kOfficeSpace].size(), 1u);
    EXPECT_EQ(stage->MrModeElementsDictionary[ids::kOfficeSpace][0]->name(), "CeilingGrid$mrhidden");
    ASSERT_EQ(annotations->AllAnnotatedObjects.size(), 2u);
    // The checks rely on list order, with the desk at 0 and the plant at 1. The size is asserted
    // first so that both indexes exist.
    const auto* desk = annotations->AllAnnotatedObjects[0]->GetComponent<velmora::AnnotationController>();
    const auto* plant = annotations->AllAnnotatedObjects[1]->GetComponent<velmora::AnnotationController>();
    EXPECT_EQ(desk->annotationTitle, "Reception Desk");
    EXPECT_EQ(desk->annotationPosition, velmora::AnnotationPosition::Up);
    EXPECT_EQ(plant->annotationTitle, "Plant");
    EXPECT_EQ(plant->annotationPosition, velmora::AnnotationPosition::Left);
    ASSERT_TRUE(stage->defaultMeepleNode);
    EXPECT_EQ(stage->defaultMeepleNode->name(), "DefaultMeeplePosition");
    // Starting state after a load: the dollhouse stage is showing and the rig orbits it. The
    // teleport tests below begin from here.
    EXPECT_TRUE(stage->Stage->activeSelf());
    EXPECT_EQ(rig->cameraMode, velmora::CameraMode::OrbitMode);
}

TEST_F(StageOnLoadedSpaceTest, ADoubleTapOnTheOfficeFliesIntoTheRoomTapped) {
    OpenOffice();
    const Vector2 at = ScreenPointOf(OnFloor(1, -4, 0));
    // Makes sure that the chosen spot falls within the 800 pixel width; a tap off the screen would
    // say nothing about teleporting.
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, 800);
    const std::optional<Vector3> hit = FloorHit(at);
    ASSERT_TRUE(hit);
    // Worked out before the taps, while the camera still has the view that the ray was cast from.
    const Vector3 expected = stage->CalculateTeleportLocation(*hit);
    // Press, a release lasting one frame, then a second press at the same point. The teleport is
    // checked while that press is still held, so it is the second press that sets it off and not
    // the lift.
    Press(at);
    engine::Input::FeedMouseButton(0, false);
    Frame();
    Press(at);
    EXPECT_LT(glm::length(Realscale()->transform().position() - expected), 1e-3f);
    // The model is already in its final place while the camera is still flying, so the position
    // alone does not show arrival. The mode change awaited below does.
    EXPECT_TRUE(rig->isMoving);
    Lift();
    ASSERT_TRUE(StepUntil([&] { return rig->cameraMode == velmora::CameraMode::FreeLookMode; }, 10));
    // Arrived, the viewer stands where the tap put it, not at the free-look start node.
    EXPECT_LT(glm::length(Realscale()->transform().position() - expected), 1e-3f);
    EXPECT_TRUE(Realscale()->activeInHierarchy());
    EXPECT_FALSE(stage->Stage->activeSelf());
}

TEST_F(StageOnLoadedSpaceTest, AMeepleDroppedOnTheUpperFloorTakesTheViewerThere) {
    OpenOffice();
    ASSERT_EQ(spaces->dollhouseFloorsList.size(), 2u);
    // The list counts from 0 and Index from 1, so entry 1 is the floor with Index 2.
    const std::shared_ptr<velmora::DollhouseFloor> upper = spaces->dollhouseFloorsList[1];
    ASSERT_EQ(upper->Index, 2);
    stage->SwitchFloors(upper);
    EXPECT_EQ(stage->ActiveFloor, upper);
    // The upper floor lies 3 m up, so the offset is -3, which brings it down to the height where
    // the lower one was.
    EXPECT_FLOAT_EQ(stage->CurrentFloorOffset, -3.0f);
    EXPECT_TRUE(upper->FullResFloor->activeSelf());
    EXPECT_FALSE(spaces->dollhouseFloorsList[0]->FullResFloor->activeSelf());
    Frames(3);

    SceneObject& meeple = *stage->RoamingMeeple;
    const Vector3 home = meeple.transform().position();
    // Aims slightly off the meeple's origin, 0.03 along its negative local Z, and projects that
    // point so the press lands on the figure.
    const Vector2 grab = ScreenPointOf(meeple.transform().TransformPoint({0, 0, -0.03f}));
    const Vector2 drop = ScreenPointOf(OnFloor(2, -3, -1));
    Press(grab);
    // Moves the pointer in ten equal parts with a frame after each, so the drag sees a continuous
    // path: step 5 is halfway and step 10 is exactly the drop point.
    for (int step = 1; step <= 10; ++step) {
        engine::Input::FeedMouseMove(grab + (drop - grab) * (static_cast<float>(step) / 10.0f));
        Frame();
    }
    const Vector3 dropped = meeple.transform().position();
    EXPECT_GT(glm::length(dropped - home), 0.1f);
    const float k = *stage->ScaleRatio();
    // The dollhouse was lowered by 3 real metres, so that height is added back in dollhouse units,
    // 3 / k. If k were 20, for example, this would be 0.15. The position has to be read before the
    // lift, because letting go sends the meeple home.
    const Vector3 expected = stage->CalculateTeleportLocation({dropped.x, dropped.y + 3.0f / k, dropped.z});
    Lift();

    EXPECT_LT(glm::length(Realscale()->transform().position() - expected), 1e-3f);
    // The viewer stands on the upper floor: its slab top is 3.05 m up the real-scale model.
    EXPECT_NEAR(Realscale()->transform().position().y + 3.05f, 0.05f, 0.01f);
    EXPECT_FLOAT_EQ(stage->LastMeepleFloorPosition, 3.0f);
    EXPECT_TRUE(stage->CurrentMeeple->activeSelf());
    // The roaming meeple is back where it was picked up, ready for another drag, while
    // CurrentMeeple is the one left showing.
    EXPECT_LT(glm::length(meeple.transform().position() - home), 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return rig->cameraMode == velmora::CameraMode::FreeLookMode; }, 2));
}

}  // namespace
