/*
 * Plays the two-tap placement of a shared collection in AR: aim and tap for the first anchor, aim
 * and tap for the second, then check the resulting pose. The AnchoringTestScene base supplies the
 * objects under test and counters such as placementStarts and planesDetected. The tests drive them
 * with hub events, taps and stepped frames, because a tap made before the floor is detected does
 * nothing. A finished placement sets isAnchorindDone; while that is set, entering AR restores the
 * stored pose, and a reset clears it and opens a new placement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ar/ARPlaneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/stage/anchoring/AnchoringTestScene.h"

namespace velmora::test {
namespace {

class AnchoringTest : public AnchoringTestScene {
protected:
    // A table top 0.5 m above the floor, 1 m square around (2, 0): a second detected plane.
    void AddRaisedPlane() {
        // The corners are offsets from the centre, so the top spans x 1.5 to 2.5 and z -0.5 to
        // 0.5. A tap at (2, 0) lands on it at height 0.5, while (0, 0) and (2, -2) still land on
        // the floor.
        anchors->PlaneManager()->AddPlane({2.0f, 0.5f, 0.0f}, engine::IdentityRotation(),
                                          {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    }
    // A new placement on a shared collection put somewhere else first.
    void StartPlacement() {
        // Left set by the previous row, this flag would make entering AR restore the old pose
        // instead of starting a placement.
        anchors->isAnchorindDone = false;
        // No case expects this position or a yaw of 45, so a pose that was never written cannot
        // pass.
        shared->transform().SetPositionAndRotation({9, 9, 9}, engine::Euler({0, 45, 0}));
        EnterAR();
        AddRaisedPlane();
    }
    // Heading in degrees: facing +Z is 0, +X is 90, -Z is 180 and -X is 270.
    float Yaw() const { return shared->transform().eulerAngles().y; }
};

TEST_F(AnchoringTest, TwoTapsSetTheSharedCollectionOnTheFloor) {
    struct Case {
        const char* name;
        Vector2 first;
        Vector2 second;
        bool midpoint = false;
        Vector3 position;
        float yaw;
    };
    // The Vector2 taps are floor x and z. The yaw is the direction from the first tap to the
    // second: from (1, 2) to (1, 0.5) runs along -Z, giving 180. In midpoint mode the position
    // lies halfway, so (-1, 1) and (1, 1) give (0, 0, 1), with the yaw still taken from first to
    // second.
    const Case cases[] = {
        {"the first tap is the origin", {0, -1}, {0, 1}, false, {0, 0, -1}, 0},
        {"facing the second tap", {0, -1}, {-1, -1}, false, {0, 0, -1}, 270},
        {"facing back", {1, 2}, {1, 0.5f}, false, {1, 0, 2}, 180},
        {"midpoint", {-1, 1}, {1, 1}, true, {0, 0, 1}, 90},
        // The table top is 0.5 m up: a tap there is levelled to the first tap's height.
        {"second tap higher, levelled", {0, 0}, {2, 0}, false, {0, 0, 0}, 90},
        {"first tap higher, levelled", {2, 0}, {2, -2}, false, {2, 0.5f, 0}, 180},
        {"midpoint of a levelled pair", {0, 0}, {2, 0}, true, {1, 0, 0}, 90},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        anchors->MidpointMode = row.midpoint;
        StartPlacement();
        TapAt(row.first);
        EXPECT_TRUE(anchors->firstAnchorDone);
        EXPECT_FALSE(anchors->isAnchorindDone);
        TapAt(row.second);
        ASSERT_TRUE(anchors->isAnchorindDone);
        ExpectNear(shared->transform().position(), row.position);
        // Shifting both sides by half a degree keeps a heading just below 360 equal to 0: 359.999
        // becomes 0.499 after the fmod, against an expected 0.5.
        EXPECT_NEAR(std::fmod(Yaw() + 0.5f, 360.0f), row.yaw + 0.5f, 1e-2f);
        EXPECT_NEAR(shared->transform().forward().y, 0.0f, 1e-5f) << "the model stands upright";
        EXPECT_NEAR(anchors->SecondAnchor->transform().position().y,
                    anchors->FirstAnchor->transform().position().y, 1e-5f);
        ExpectNear(anchors->GetSharedCollPos(), shared->transform().position());
    }
}

TEST_F(AnchoringTest, APlacementEndsWithDetectionOffAndTheTrackablesHidden) {
    EnterAR();
    EXPECT_EQ(placementStarts, 1);
    EXPECT_TRUE(anchors->FirstAnchor->activeSelf()) << "the first marker previews where the centre aims";
    TapAt({0, 0});
    EXPECT_TRUE(anchors->SecondAnchor->activeSelf());
    TapAt({0, 1});
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(anchors->IsPlacing());
    EXPECT_FALSE(anchors->FirstAnchor->activeSelf());
    EXPECT_FALSE(anchors->SecondAnchor->activeSelf());
    EXPECT_FALSE(anchors->PlaneManager()->IsEnabled());
    EXPECT_FALSE(anchors->PointCloudManager()->IsEnabled());
    for (const auto& plane : anchors->PlaneManager()->trackables())
        EXPECT_FALSE(plane->gameObject().activeSelf());
    for (auto* renderer :
         anchors->SessionOrigin()->trackablesParent->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_TRUE(Logged("Anchoring done -> True"));
    // Finishing a placement clears this flag, which lets the next placement raise the
    // planes-detected event again.
    EXPECT_FALSE(anchors->isPlaneDetected);
}

TEST_F(AnchoringTest, ReenteringARRestoresTheAnchoredPoseWithoutANewPlacement) {
    EnterAR();
    TapAt({1, 1});
    TapAt({2, 1});
    const Vector3 position = shared->transform().position();
    const float yaw = Yaw();
    shared->transform().SetPositionAndRotation({0, 0, 0}, engine::IdentityRotation());  // as orbit mode does

    // The two taps left isAnchorindDone set, so this entry brings back the stored pose and
    // placementStarts stays at 1.
    hub().OnARModeInvoke();
    EXPECT_EQ(placementStarts, 1);
    EXPECT_FALSE(anchors->IsPlacing());
    ExpectNear(shared->transform().position(), position);
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
}

TEST_F(AnchoringTest, ResetAnchorStartsANewPlacementWithAFreshFloor) {
    EnterAR();
    TapAt({1, 1});
    TapAt({2, 1});
    // Unlike re-entering AR, this discards the finished anchoring and the detected planes, so the
    // floor has to be found again before taps count.
    playspace->ResetAnchorMobile();
    EXPECT_FALSE(anchors->isAnchorindDone);
    EXPECT_TRUE(anchors->IsPlacing());
    EXPECT_EQ(anchors->PlaneManager()->trackableCount(), 0u) << "the session was reset";
    // The cast drops any fraction of a frame; the two extra frames carry the run past the
    // detection delay.
    Frames(static_cast<int>(kDetectionDelay / kFrame) + 2);
    EXPECT_EQ(anchors->PlaneManager()->trackableCount(), 1u);
    EXPECT_TRUE(anchors->PointCloudManager()->IsEnabled());
    // These taps face -Z, yaw 180, whereas the first placement faced +X, yaw 90. The final check
    // therefore cannot pass on the old pose.
    TapAt({0, 0});
    TapAt({0, -1});
    EXPECT_TRUE(anchors->isAnchorindDone);
    EXPECT_NEAR(Yaw(), 180.0f, 1e-2f);
}

TEST_F(AnchoringTest, PlanesDetectedIsRaisedOncePerPlacement) {
    EnterAR();
    EXPECT_EQ(planesDetected, 1);
    Frames(3);
    EXPECT_EQ(planesDetected, 1);
    // Restarted before completing: the flag is only cleared by a completed placement.
    hub().OnStartAnchorPlacementInvoke();
    Frames(static_cast<int>(kDetectionDelay / kFrame) + 2);
    EXPECT_EQ(planesDetected, 1);
    // Completing the placement clears the flag at last, so the detection that follows the reset
    // raises the count from 1 to 2.
    TapAt({0, 0});
    TapAt({1, 0});
    playspace->ResetAnchorMobile();
    Frames(static_cast<int>(kDetectionDelay / kFrame) + 2);
    EXPECT_EQ(planesDetected, 2);
}

TEST_F(AnchoringTest, TapsWhereTheCentreFindsNoPlaneAreIgnored) {
    hub().OnARModeInvoke();
    TapAt({0, 0});  // the floor is not detected yet
    EXPECT_FALSE(anchors->firstAnchorDone);
    EXPECT_FALSE(anchors->FirstAnchor->activeSelf());
    Frames(static_cast<int>(kDetectionDelay / kFrame) + 2);
    TapAt({10, 10});  // outside the room
    EXPECT_FALSE(anchors->firstAnchorDone);
    TapAt({0, 0});
    EXPECT_TRUE(anchors->firstAnchorDone);
    ExpectNear(anchors->FirstAnchor->transform().position(), {0, 0, 0});
}

// A second tap on (or right above) the first gives no direction: it is ignored and the
// placement waits for a tap at least a centimetre away.
TEST_F(AnchoringTest, ASecondTapOnTheFirstIsIgnored) {
    EnterAR();
    TapAt({0.5f, 0.5f});
    // Moved away after the first tap, so the pose checked at the end must have been written by the
    // tap that was accepted.
    shared->transform().SetPositionAndRotation({9, 9, 9}, engine::IdentityRotation());
    struct Case {
        const char* name;
        Vector2 second;
        bool taken;
    };
    // All rows belong to one placement, and their order matters: the refused taps at 0 and 0.005 m
    // must leave it waiting, so that the last one, 0.02 m away along +Z, can still complete it
    // with yaw 0.
    for (const Case& row :
         {Case{"the same point", {0.5f, 0.5f}, false}, Case{"half a centimetre away", {0.505f, 0.5f}, false},
          Case{"two centimetres away", {0.5f, 0.52f}, true}}) {
        SCOPED_TRACE(row.name);
        TapAt(row.second);
        EXPECT_EQ(anchors->secondAnchorDone, row.taken);
        EXPECT_EQ(anchors->isAnchorindDone, row.taken);
    }
    ExpectNear(shared->transform().position(), {0.5f, 0, 0.5f});
    EXPECT_NEAR(Yaw(), 0.0f, 1e-2f);
    // A direction of zero length could turn into a NaN rotation, which is what refusing close taps
    // prevents.
    EXPECT_FALSE(std::isnan(shared->transform().rotation().w));
}

TEST_F(AnchoringTest, TapsOverTheUiAreIgnored) {
    engine::SceneObject& canvas = scene().CreateObject("Hud");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform& button = engine::RectTransform::Create(canvas, "ResetButton", {100, 60});
    // Anchors and pivot at zero pin the 100 x 60 button to the canvas's bottom left corner, so a
    // tap at (50, 30) hits its middle and the other taps below miss it.
    button.SetAnchors({0, 0}, {0, 0});
    button.SetPivot({0, 0});
    button.gameObject().AddComponent<engine::Image>();
    engine::Canvas::UpdateAll(scene());
    EnterAR();

    // The aim is the same for the next two taps; they differ just in screen position. The first
    // being ignored is thus due to the button, not to a missing plane.
    AimAt({0, 0});
    Tap({50, 30});
    EXPECT_FALSE(anchors->firstAnchorDone);
    Tap({400, 300});
    EXPECT_TRUE(anchors->firstAnchorDone);
    AimAt({0, 1});
    Tap({50, 30});
    EXPECT_FALSE(anchors->secondAnchorDone);
    Tap({700, 500});
    EXPECT_TRUE(anchors->isAnchorindDone);
}

TEST_F(AnchoringTest, CleanUpHidesEveryTrackableAndStopsDetection) {
    EnterAR();
    // Called in the middle of a placement, with no tap made. The plane is hidden but stays in the
    // list, in contrast to a session reset, which empties it.
    anchors->CleanUpArObjects();
    EXPECT_FALSE(anchors->PlaneManager()->IsEnabled());
    EXPECT_FALSE(anchors->PointCloudManager()->IsEnabled());
    ASSERT_EQ(anchors->PlaneManager()->trackableCount(), 1u);
    EXPECT_FALSE(anchors->PlaneManager()->trackables().front()->gameObject().activeSelf());
    EXPECT_FALSE(anchors->PointCloudManager()->trackables().front()->gameObject().activeSelf());
}

TEST_F(AnchoringTest, StopAnchorPlacementEndsThePlacement) {
    EnterAR();
    // Stopping abandons the placement without completing it: the preview marker disappears and a
    // later tap must not finish the anchoring.
    hub().OnStopAnchorPlacementInvoke();
    EXPECT_FALSE(anchors->IsPlacing());
    EXPECT_FALSE(anchors->FirstAnchor->activeSelf());
    TapAt({0, 0});
    EXPECT_FALSE(anchors->isAnchorindDone);
}

TEST_F(AnchoringTest, TheProjectParsedIsKept) {
    Project project;
    project.data.ProjectId = 12;
    hub().OnProjectParseCompleteInvoke(project);
    EXPECT_EQ(anchors->GetCurrentProject().data.ProjectId, 12);
}

class UnsupportedAnchoringTest : public AnchoringTestScene {
protected:
    // Passing false builds the base scene as a device without AR support, which IsARSupported then
    // reports.
    UnsupportedAnchoringTest() : AnchoringTestScene(false) {}
};

TEST_F(UnsupportedAnchoringTest, ARModeDoesNothingOnADeviceWithoutAR) {
    EXPECT_FALSE(anchors->IsARSupported());
    hub().OnARModeInvoke();
    EXPECT_EQ(placementStarts, 0);
    EXPECT_FALSE(anchors->IsPlacing());
    EXPECT_FALSE(anchors->Session()->IsEnabled());
}

// Covers the state before AR mode is first entered: support is reported, yet the session,
// detection, AR camera and both markers are off until a placement needs them.
TEST_F(AnchoringTest, StartLeavesTheSessionDetectionAndCameraOff) {
    EXPECT_TRUE(anchors->IsARSupported());
    EXPECT_FALSE(anchors->Session()->IsEnabled());
    EXPECT_FALSE(anchors->PlaneManager()->IsEnabled());
    EXPECT_FALSE(anchors->PointCloudManager()->IsEnabled());
    EXPECT_FALSE(anchors->ArCamera->gameObject().activeSelf());
    EXPECT_FALSE(anchors->FirstAnchor->activeSelf());
    EXPECT_FALSE(anchors->SecondAnchor->activeSelf());
}

}  // namespace
}  // namespace velmora::test
