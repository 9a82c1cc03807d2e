/*
 * Builds a two-level dollhouse space on the assembled stage and checks what teleports and floor
 * switches do to it. A tapped world point goes in through the playspace manager, and the tests
 * read back the real-scale model's position, the recorded meeple height and which objects are
 * active. Floor switches are judged by the dollhouse node's height, the active floor and the
 * button colours. The last tests change the camera mode first, since it decides whether the shared
 * collection may move.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "tests/stage/playspace/StageTestScene.h"

namespace velmora::test {
namespace {

// A dollhouse at scale 0.02 of a real-scale model at scale 1 (k = 50) with two levels under
// "Dollhouse/AllLevels": level 1 at height 0 and level 2 at 0.3 m of model space, each with its
// active part, low-resolution stand-ins and a floor button (selection mark, state image).
class TeleportAndFloorsTest : public StageTestScene {
protected:
    // The space must come first, because it creates the dollhouse node that the levels hang under.
    // Level 1 is made the active floor before the space is announced, so the tests start with
    // offset 0 and floor 1 showing.
    TeleportAndFloorsTest() {
        NewSpace(12, 0.02f);
        SceneObject& levels = Node(*dollhouseModel, "AllLevels");
        for (int index : {1, 2}) {
            SceneObject& level =
                Node(levels, "Floor#" + std::to_string(index), {0, index == 1 ? 0.0f : 0.3f, 0});
            // The box is 0.1 thick and centred 0.05 below its node, so its top face lies exactly
            // at the level's height.
            SceneObject& active = DollhouseFloorNode(level, "Active", {10, 0.1f, 10});
            SceneObject& above = Node(level, "InactiveAbove");
            SceneObject& below = Node(level, "InactiveBelow");
            auto floor = AddLevel(index, level, active, above, below);
            SceneObject& button = scene().CreateObject("FloorButton" + std::to_string(index));
            // Child order matters: the mark must be child 0 and the image child 1, because the
            // helpers below fetch them by position.
            button.CreateChild("Selected");
            button.CreateChild("Image").AddComponent<engine::Image>();
            floor->ButtonReference = button;
            floors.push_back(floor);
        }
        playspace->ActiveFloor = floors[0];
        Announce();
    }

    // This is the inner node that a floor switch lowers. DollhousePoint works from the scaled root
    // above it, so the points it returns do not shift with the floor.
    engine::Transform& Dollhouse() { return dollhouseModel->transform(); }
    // The world point of the dollhouse at a dollhouse-model position.
    Vector3 DollhousePoint(const Vector3& local) {
        return spaces->currentSpace->DollHouseModelGO()->transform().TransformPoint(local);
    }
    // Takes the level number, which counts from 1, while the list counts from 0.
    engine::Color ButtonColor(int index) {
        return floors[index - 1]->ButtonReference->GetChild(1)->GetComponent<engine::Image>()->color;
    }
    bool Selected(int index) { return floors[index - 1]->ButtonReference->GetChild(0)->activeSelf(); }

    std::vector<std::shared_ptr<DollhouseFloor>> floors;
};

TEST_F(TeleportAndFloorsTest, ATapTwoCentimetresEastOfTheDollhousePlacesTheModelOneMetreWest) {
    const Vector3 origin = spaces->currentSpace->DollHouseModelGO()->transform().position();
    // 0.02 m east times 50 is 1 m, and the model moves the opposite way, to x = -1.
    playspace->TeleportToLocationOnTap(origin + Vector3(0.02f, 0, 0), -1);
    ExpectNear(RealscaleRoot().position(), {-1, 0, 0});
    // -0.04 m times 50 is -2 m, negated to 2. The model already stands at x = -1 here, so the
    // result does not build on its current position.
    ExpectNear(playspace->CalculateTeleportLocation(origin + Vector3(0, 0, -0.04f)), {0, 0, 2});
}

TEST_F(TeleportAndFloorsTest, TheTappedPlacesCounterpartComesToTheSharedCollectionsOrigin) {
    struct Case {
        Vector3 position;
        float yaw;
        Vector3 tapped;  // dollhouse-model position
    };
    // The rows go from no offset, through a shift and a raised quarter turn, to an oblique angle,
    // so an error in the order of rotating and shifting shows up.
    const Case cases[] = {
        {{0, 0, 0}, 0, {3, 0, 1}},
        {{2, 0, -1}, 0, {-4, 0, 2}},
        {{2, 0.5f, -1}, 90, {1, 0, 1}},
        {{-3, 0, 4}, 30, {5, 0, -2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.yaw);
        playspace->SharedCollection->transform().SetPosition(row.position);
        playspace->SharedCollection->transform().SetEulerAngles({0, row.yaw, 0});
        // Taken after the collection is posed, because the world point is worked out from the
        // transforms as they stand at the call.
        const Vector3 point = DollhousePoint(row.tapped);
        playspace->TeleportToLocation(playspace->CalculateTeleportLocation(point), -1);
        // Both models are one model at two scales: the same model position names the same place.
        const Vector3 counterpart = RealscaleRoot().TransformPoint(row.tapped);
        // In the first row the tap is 0.06 east and 0.02 north of the root, so the model goes to
        // (-3, 0, -1) and its point (3, 0, 1) lands on the origin. The tolerance is wider because
        // rounding in the dollhouse point grows fiftyfold.
        ExpectNear(counterpart, playspace->SharedCollection->transform().position(), 2e-3f);
        playspace->SharedCollection->transform().SetPosition({0, 0, 0});
        playspace->SharedCollection->transform().SetEulerAngles({0, 0, 0});
    }
}

TEST_F(TeleportAndFloorsTest, WithoutModelRootsTheLocationIsZero) {
    playspace->DollhouseModelContainer = nullptr;
    // The input is non-zero, so a zero result cannot be the argument passed through.
    ExpectNear(playspace->CalculateTeleportLocation({1, 2, 3}), {0, 0, 0});
}

TEST_F(TeleportAndFloorsTest, TheFloorIndexRecordsTheMeeplesFloorOrMinus999) {
    // The unknown indices come after a valid one, so -999 must overwrite the recorded 0.3 and not
    // merely be left from the start.
    const std::pair<int, float> cases[] = {{1, 0.0f}, {2, 0.3f}, {-1, -999.0f}, {7, -999.0f}};
    for (const auto& [index, height] : cases) {
        SCOPED_TRACE(index);
        playspace->TeleportToLocation({1, 0, 1}, index);
        EXPECT_FLOAT_EQ(playspace->LastMeepleFloorPosition, height);
    }
}

TEST_F(TeleportAndFloorsTest, OnALoweredFloorATapCountsAsOneOffsetHigher) {
    playspace->SwitchFloors(floors[1]);
    // The offset is the negated height of the floor: level 2 at 0.3 is brought down to where level
    // 1 stood.
    EXPECT_FLOAT_EQ(playspace->CurrentFloorOffset, -0.3f);
    EXPECT_FLOAT_EQ(floors[1]->CurrentDelta, -0.3f);
    ExpectNear(Dollhouse().localPosition(), {0, -0.3f, 0});

    const Vector3 tapped = DollhousePoint({1, 0, 2});
    // The offset is in model units; at scale 0.02 it is 0.3 / 50 = 0.006 m in the world.
    const Vector3 asIf = playspace->CalculateTeleportLocation(tapped + Vector3(0, 0.3f / 50.0f, 0));
    playspace->TeleportToLocationOnTap(tapped, 2);
    ExpectNear(RealscaleRoot().position(), asIf);
    EXPECT_TRUE(playspace->CurrentMeeple->activeSelf());  // placed on the floor shown
}

TEST_F(TeleportAndFloorsTest, SwitchingFloorsShowsOneFloorAndColoursItsButton) {
    // Set before the switch, since the switch is what colours the buttons.
    api->GetAppConfig().secondaryColor = {0.2f, 0.4f, 0.6f, 1.0f};
    playspace->SwitchFloors(floors[1]);
    EXPECT_EQ(playspace->ActiveFloor, floors[1]);
    EXPECT_TRUE(floors[1]->FullResFloor->activeSelf());
    EXPECT_FALSE(floors[0]->FullResFloor->activeSelf());
    for (const auto& floor : floors) {
        EXPECT_FALSE(floor->LowResAboveFloor->activeSelf());
        EXPECT_FALSE(floor->LowResBelowFloor->activeSelf());
    }
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(ButtonColor(2), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // The inactive button takes the configuration's neutral seventeenth colour.
    ASSERT_GE(api->GetAppConfig().UserColors().size(), 17u);
    // Index 16 is the seventeenth entry; the assertion above ends the test before a shorter list
    // could be read past its end.
    EXPECT_EQ(ButtonColor(1), api->GetAppConfig().UserColors()[16]);
}

TEST_F(TeleportAndFloorsTest, AShorterColourListGivesItsLastEntryToInactiveButtons) {
    // With three entries there is no index 16, so the grey at index 2 is used.
    api->GetAppConfig().userColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}};
    playspace->SwitchFloors(floors[1]);
    EXPECT_EQ(ButtonColor(1), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(TeleportAndFloorsTest, SwitchingReachesTheDollhouseWhileItIsHidden) {
    playspace->DollhouseModelContainer->SetActive(false);  // AR before anchoring
    playspace->SwitchFloors(floors[1]);
    ExpectNear(Dollhouse().localPosition(), {0, -0.3f, 0});
    // activeSelf is the node's own flag, so it stays true although the inactive container hides
    // the node.
    EXPECT_TRUE(dollhouseModel->activeSelf());
}

TEST_F(TeleportAndFloorsTest, WithoutTheDollhouseNodeNothingIsHalfSwitched) {
    // Renaming is enough to lose the node, because the switch looks it up by name.
    dollhouseModel->SetName("Model");
    // Must exist before the switch, as it collects only lines logged during its lifetime.
    LogCapture log;
    playspace->SwitchFloors(floors[1]);
    EXPECT_EQ(playspace->ActiveFloor, floors[0]);
    EXPECT_FLOAT_EQ(playspace->CurrentFloorOffset, 0.0f);
    EXPECT_TRUE(floors[1]->FullResFloor->activeSelf());
    EXPECT_TRUE(log.Has("SwitchFloors"));
}

TEST_F(TeleportAndFloorsTest, SwitchingToTheActiveFloorOnlyRevisitsTheMeeple) {
    floors[1]->FullResFloor->SetActive(false);
    playspace->LastMeepleFloorPosition = 0.3f;  // on floor 2
    // Shown by hand, so that finding it hidden proves the switch re-checked it against floor 1 at
    // height 0.
    playspace->CurrentMeeple->SetActive(true);
    playspace->SwitchFloors(floors[0]);
    EXPECT_FALSE(floors[1]->FullResFloor->activeSelf());
    EXPECT_FALSE(playspace->CurrentMeeple->activeSelf());
}

TEST_F(TeleportAndFloorsTest, AMeepleOnNoKnownFloorShowsOnlyOnTheGroundFloor) {
    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), -1);
    // -999 matches neither floor's height, so being visible on floor 1 is a case of its own and
    // not a height match.
    EXPECT_FLOAT_EQ(playspace->LastMeepleFloorPosition, -999.0f);
    EXPECT_TRUE(playspace->CurrentMeeple->activeSelf());  // floor 1, index 1
    playspace->SwitchFloors(floors[1]);
    EXPECT_FALSE(playspace->CurrentMeeple->activeSelf());
    playspace->SwitchFloors(floors[0]);
    EXPECT_TRUE(playspace->CurrentMeeple->activeSelf());
    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), 2);
    EXPECT_FALSE(playspace->CurrentMeeple->activeSelf());  // placed on floor 2, floor 1 shown
}

TEST_F(TeleportAndFloorsTest, ATapTeleportShowsTheFirstRemoteMarkerAndBearsAnEmptyHolder) {
    // Makes sure the first teleport really meets a holder without children; the marker added
    // afterwards is then its first child.
    ASSERT_EQ(holder->childCount(), 0u);
    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), 1);
    SceneObject& marker = holder->CreateChild("Marker");
    marker.SetActive(false);
    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), 1);
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(TeleportAndFloorsTest, TheCameraTeleportLeavesTheModelAtHeightZero) {
    hub->OnFreeLookModeInvoke();
    Frame();
    ASSERT_NE(ActiveCamera(), nullptr);
    playspace->TeleportCamera({2, 5, 3});
    // The requested height of 5 is dropped; only x and z are taken, each added to the camera's own
    // position.
    EXPECT_FLOAT_EQ(RealscaleRoot().localPosition().y, 0.0f);
    const Vector3 camera = ActiveCamera()->transform().position();
    EXPECT_NEAR(RealscaleRoot().position().x, 2 + camera.x, 1e-4f);
    EXPECT_NEAR(RealscaleRoot().position().z, 3 + camera.z, 1e-4f);
}

TEST_F(TeleportAndFloorsTest, AnARTeleportKeepsTheAnchoredPose) {
    SceneObject& origin = scene().CreateObject("AROrigin");
    // The object stays inactive until the component is disabled, so the component is never enabled
    // on an active object. Its two flags are then set by hand to stand for finished anchoring.
    origin.SetActive(false);
    auto& anchoring = origin.AddComponent<ARAnchorPlacementManager>();
    anchoring.SetEnabled(false);
    origin.SetActive(true);
    anchoring.isARSupported = true;
    anchoring.isAnchorindDone = true;
    hub->OnARModeInvoke();
    ASSERT_EQ(rig->cameraMode, CameraMode::ARMode);
    engine::Transform& shared = playspace->SharedCollection->transform();
    // A pose away from the origin and turned, so that any reset of the collection would be
    // noticed.
    shared.SetPosition({2, 0, 1});
    shared.SetEulerAngles({0, 30, 0});
    const engine::Quaternion anchored = shared.rotation();

    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), 1);
    ExpectNear(shared.position(), {2, 0, 1});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // its absolute value is compared.
    EXPECT_NEAR(glm::abs(glm::dot(shared.rotation(), anchored)), 1.0f, 1e-5f);
    // With the collection fixed, the model alone moves to bring the tapped place to it.
    ExpectNear(RealscaleRoot().TransformPoint({1, 0, 1}), shared.position(), 2e-3f);

    // Outside AR the free-look reset puts the viewer back at the origin.
    hub->OnOrbitModeInvoke();
    playspace->TeleportToLocationOnTap(DollhousePoint({1, 0, 1}), 1);
    ExpectNear(shared.position(), {0, 0, 0});
}

}  // namespace
}  // namespace velmora::test
