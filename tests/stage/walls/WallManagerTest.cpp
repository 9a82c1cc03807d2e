/*
 * Drives the wall-drawing tool through simulated mouse clicks and camera moves, then checks the
 * walls, markers and labels it leaves behind. The usual path is StartDrawing, then PlaceAt once
 * per corner: the first placement creates a wall that stretches to the live marker, and a later
 * one fixes that wall and begins the next. While drawing is on, the wall list therefore holds one
 * more wall than has been finished. "Draw walls" is a toggle, so the click that starts drawing
 * also ends it, and StartDrawing must be called with drawing off. Snapping is tested both through
 * the scene, with the model turned, and directly on the static yaw function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "stage/walls/WallMarker.h"
#include "tests/stage/walls/WallTestScene.h"

namespace velmora::test {
namespace {

// Adding 360 before fmod brings angles down to -360 into range, so -90 gives 270. Results above
// 359.99 become 0, because a yaw of -0.004 would otherwise wrap to 359.996 and miss an expected 0
// by almost a full turn.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees + 360.0f, 360.0f);
    return wrapped > 359.99f ? 0.0f : wrapped;
}

class WallManagerTest : public WallTestScene {
protected:
    explicit WallManagerTest(float modelYaw = 0.0f) : WallTestScene(modelYaw) {}

    // Needs drawing to be on and a first marker placed, since before that there is no current wall
    // to dereference.
    Wall& CurrentWall() { return *tool->m_CurrentWall; }
    float CurrentWallYaw() { return Wrap360(CurrentWall().transform().eulerAngles().y); }
};

TEST_F(WallManagerTest, TheDrawControlsShowInFreeLookOnly) {
    engine::SceneObject* panel = scene().Find("WallToolPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    // The button sits on the free-look panel, so drawing has to start before the switch to orbit
    // mode.
    StartDrawing();
    EXPECT_TRUE(tool->CanCreateWall());

    hub().OnOrbitModeInvoke();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(tool->CanCreateWall()) << "leaving free look finishes the drawing";
    // Coming back brings the panel back but does not resume the drawing.
    hub().OnFreeLookModeInvoke();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(tool->CanCreateWall());
}

TEST_F(WallManagerTest, TheFirstMarkerFollowsTheAimAndEachPlacementStartsTheNextWall) {
    StartDrawing();
    EXPECT_EQ(tool->m_WallMarkerCount, 1);
    // The Vector2 is a floor point, so its second number is the world z: the marker belongs at x
    // 1, z 2.
    AimAndWait({1, 2});
    ASSERT_TRUE(tool->m_CurrentWallMarker);
    const engine::Vector3 live = tool->m_CurrentWallMarker->transform().position();
    EXPECT_NEAR(live.x, 1.0f, 1e-4f);
    EXPECT_NEAR(live.z, 2.0f, 1e-4f);
    EXPECT_NEAR(live.y, 0.0f, 1e-4f);
    EXPECT_TRUE(tool->m_CurrentWallMarker->m_MarkerFloor->activeSelf());

    Click("Place");
    ASSERT_EQ(tool->m_WallList.size(), 1u);
    Wall& wall = CurrentWall();
    EXPECT_EQ(wall.gameObject().name(), "Wall_1");
    EXPECT_EQ(wall.firstMarker->gameObject().name(), "WallMarker_1_1");
    EXPECT_EQ(wall.secondMarker->gameObject().name(), "WallMarker_1_2");
    EXPECT_EQ(wall.gameObject().parent(), modelRoot) << "walls hang under the model's first child";
    EXPECT_FALSE(wall.firstMarker->gameObject().activeSelf()) << "a placed marker hides";

    PlaceAt({1, 4});
    // Wall_1 is now fixed and Wall_2 runs to the live marker. The two share the marker between
    // them, which was the second of Wall_1 and is now the first of Wall_2.
    ASSERT_EQ(tool->m_WallList.size(), 2u);
    EXPECT_EQ(CurrentWall().gameObject().name(), "Wall_2");
    EXPECT_EQ(CurrentWall().firstMarker->gameObject().name(), "WallMarker_2_1") << "named by the later wall";
    // The z scale of a wall is its length: from (1, 2) to (1, 4) is 2.
    EXPECT_NEAR(tool->m_WallList[0]->transform().localScale().z, 2.0f, 1e-4f);
}

TEST_F(WallManagerTest, AWallShorterThanTwentyCentimetresCannotBeFinished) {
    struct Case {
        float length;
        bool finished;
    };
    // The limit itself is allowed: 0.19 is refused and 0.2 passes.
    for (const Case& row : {Case{0.19f, false}, Case{0.2f, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(row.length);
        // Clearing also turns drawing off, so the toggle in StartDrawing turns it on again and the
        // counts of each row start from zero.
        Click("Clear walls");
        StartDrawing();
        PlaceAt({0, 0});
        PlaceAt({0, row.length});
        // The first placement gives one wall and two markers. An accepted second one adds the next
        // wall and its live marker, making 2 and 3; a refused one leaves 1 and 2.
        EXPECT_EQ(tool->m_WallList.size(), row.finished ? 2u : 1u);
        EXPECT_EQ(tool->m_WallMarkerCount, row.finished ? 3 : 2);
    }
}

TEST_F(WallManagerTest, TheLengthLabelShowsOneDecimalOnBothFaces) {
    StartDrawing();
    PlaceAt({0, 0});
    AimAndWait({0, 3.46f});
    AimAndWait({0, 3.46f});  // the labels exist from the wall's first frame on
    Wall& wall = CurrentWall();
    ASSERT_TRUE(wall.m_WallMeasurementTextFront);
    ASSERT_TRUE(wall.m_WallMeasurementTextBack);
    EXPECT_EQ(wall.m_WallMeasurementTextFront->text, "3.5 m");
    EXPECT_EQ(wall.m_WallMeasurementTextBack->text, "3.5 m");
    EXPECT_TRUE(wall.m_WallMeasurementTextFront->gameObject().IsChildOf(*ui->WallMeasurementRoot()));
    // The texture repeats once per metre along the wall and follows the mesh's height scale, so
    // its pattern keeps its size as the wall is stretched.
    const auto tiling = wall.m_WallMeshLeft->material()->textures.at("_MainTex").scale;
    EXPECT_NEAR(tiling.x, 3.46f, 1e-3f);
    EXPECT_NEAR(tiling.y, wall.m_WallMeshLeft->transform().localScale().y, 1e-5f);
    EXPECT_NEAR(wall.m_WallMeshLeft->transform().localScale().z, wall.WallThickness(), 1e-6f);

    // Copied out of the wall because the wall itself is gone after the click; the reference then
    // tests false once the label is destroyed.
    const engine::Ref<engine::TextMesh> front = wall.m_WallMeasurementTextFront;
    Click("Clear walls");
    Frame();
    EXPECT_FALSE(front) << "the labels go with their wall";
}

TEST_F(WallManagerTest, LengthLabelsRoundToOneDecimal) {
    struct Case {
        float size;
        const char* text;
    };
    // 3.46 rounds up and 2.04 rounds down, and a whole number keeps its zero, as in "10.0 m".
    for (const Case& row :
         {Case{3.46f, "3.5 m"}, Case{0.2f, "0.2 m"}, Case{2.04f, "2.0 m"}, Case{10.0f, "10.0 m"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Wall::LengthLabel(row.size), row.text);
    }
}

// The wall drawn from the first marker to the live one snaps to the nearest of the model's four
// directions: the direction is taken relative to the model, snapped, and the model's yaw added.
class WallSnapTest : public WallManagerTest, public ::testing::WithParamInterface<float> {
protected:
    // The yaw goes in through the constructor because the base fixture turns the model while it
    // builds the scene, before the tool exists.
    WallSnapTest() : WallManagerTest(GetParam()) {}
};

TEST_P(WallSnapTest, TheWallSnapsToTheModelsDirections) {
    const float modelYaw = GetParam();
    struct Case {
        float relative;  // direction first -> live marker, relative to the model
        float snapped;   // relative to the model
    };
    // The pairs lie one degree either side of the half-way angles 45, 135, 225 and 315; 10 and 350
    // check that both sides of zero go to 0.
    const Case cases[] = {{44, 0},    {46, 90},   {134, 90}, {136, 180}, {224, 180},
                          {226, 270}, {314, 270}, {316, 0},  {10, 0},    {350, 0}};
    StartDrawing();
    const Vector2 first{0.5f, -0.5f};
    PlaceAt(first);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.relative);
        // With the model at 30 and a relative angle of 46, the camera aims along world yaw 76 and
        // the wall must stand at 120. No further marker is placed, so the same wall turns from row
        // to row.
        AimAndWait(Along(first, modelYaw + row.relative, 2.0f));
        EXPECT_NEAR(CurrentWallYaw(), Wrap360(modelYaw + row.snapped), 1e-2f);
        // The size is the distance between the markers, not its projection on the snapped
        // direction, which at 44 degrees would be about 1.44.
        EXPECT_NEAR(tool->m_WallSize, 2.0f, 1e-3f);
    }
}

// A yaw of 0 cannot tell model directions from world ones. At 30, a relative 44 is world 74:
// snapping to the world would give 90, while the model's forward gives 30.
INSTANTIATE_TEST_SUITE_P(ModelYaw, WallSnapTest, ::testing::Values(0.0f, 30.0f));

// On a tie neither neighbour wins: 135 lies between 90 and 180, yet the result is 0.
TEST(WallSnapYawTest, ExactHalfWayAnglesGoToTheModelsForward) {
    for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        SCOPED_TRACE(degrees);
        const float r = glm::radians(degrees);
        // Yaw is measured from +z towards +x, so the sine goes to x and the cosine to z.
        const engine::Vector3 second(std::sin(r), 0.0f, std::cos(r));
        EXPECT_NEAR(Wrap360(WallManager::SnappedYaw({0, 0, 0}, second, 0.0f)), 0.0f, 1e-3f);
    }
}

// The aiming ray passes through the wall being drawn: its collider is off until drawing finishes.
TEST_F(WallManagerTest, TheWallBeingDrawnDoesNotStopTheAim) {
    StartDrawing();
    PlaceAt({0, 0});
    AimAndWait({0, 2});
    ASSERT_TRUE(tool->m_CurrentWall);
    EXPECT_FALSE(CurrentWall().Collider()->IsEnabled());

    // Down at 45 degrees from the side: the ray crosses the wall before it meets the floor.
    camera->transform().SetPosition({-1.0f, 1.0f, 1.0f});
    // From (-1, 1, 1) this ray reaches the floor at (0, 0, 1), on the wall's centre line, after
    // entering its near side slightly above the floor. A marker at height 0 shows that the wall
    // did not stop it.
    camera->transform().SetRotation(engine::LookRotation({1, -1, 0}));
    Frame();
    const engine::Vector3 live = tool->m_CurrentWallMarker->transform().position();
    EXPECT_NEAR(live.x, 0.0f, 1e-3f);
    EXPECT_NEAR(live.y, 0.0f, 1e-3f);
    EXPECT_FALSE(tool->m_CurrentWallMarker->isMarkerHittingWall);
}

TEST_F(WallManagerTest, FinishingDiscardsTheUnfinishedWallAndSwitchesTheCollidersOn) {
    StartDrawing();
    PlaceAt({0, 0});
    PlaceAt({0, 2});
    PlaceAt({2, 2});
    // Three placements make two finished walls and a third that still follows the aim.
    ASSERT_EQ(tool->m_WallList.size(), 3u);
    // Keeps hold of the third wall after the tool drops it, so that its destruction can be seen.
    const engine::Ref<Wall> unfinished = tool->m_CurrentWall;

    Click("Draw walls");
    EXPECT_FALSE(tool->CanCreateWall());
    Frame();
    EXPECT_FALSE(unfinished);
    ASSERT_EQ(tool->m_WallList.size(), 2u);
    for (const engine::Ref<Wall>& wall : tool->m_WallList) {
        EXPECT_TRUE(wall->Collider()->IsEnabled());
        EXPECT_FALSE(wall->firstMarker->gameObject().activeSelf());
        EXPECT_FALSE(wall->secondMarker->gameObject().activeSelf());
    }
    // The finished walls stay, but the marker count starts over for the next drawing.
    EXPECT_EQ(tool->m_WallMarkerCount, 0);
    EXPECT_FALSE(tool->m_CurrentWallMarker);

    // With colliders on, the live marker of a new drawing stands against a wall.
    StartDrawing();
    // The same view as in the test above, now at the finished wall from (0, 0) to (0, 2), which
    // stops the ray.
    camera->transform().SetPosition({-1.0f, 1.0f, 1.0f});
    camera->transform().SetRotation(engine::LookRotation({1, -1, 0}));
    Frame();
    EXPECT_TRUE(tool->m_CurrentWallMarker->isMarkerHittingWall);
    // The hit flag is expected after one frame, the change from floor to wall marker after one
    // more.
    Frame();
    EXPECT_TRUE(tool->m_CurrentWallMarker->m_MarkerWall->activeSelf());
    EXPECT_FALSE(tool->m_CurrentWallMarker->m_MarkerFloor->activeSelf());
}

// Clearing stops drawing and forgets the chain: drawing again starts from a first marker.
TEST_F(WallManagerTest, ClearingResetsTheChainAndTheDrawingFlag) {
    StartDrawing();
    PlaceAt({0, 0});
    PlaceAt({0, 2});
    Click("Clear walls");
    EXPECT_EQ(tool->m_WallMarkerCount, 0);
    EXPECT_FALSE(tool->CanCreateWall());
    EXPECT_TRUE(tool->m_WallList.empty());
    Frame();
    EXPECT_EQ(modelRoot->childCount(), 1u) << "only the floor is left";

    StartDrawing();
    EXPECT_EQ(tool->m_WallMarkerCount, 1);
    PlaceAt({1, 0});
    PlaceAt({1, 1});
    ASSERT_EQ(tool->m_WallList.size(), 2u);
    EXPECT_EQ(tool->m_WallList[0]->gameObject().name(), "Wall_1");
    // A marker left over at (0, 2) would start the chain there and make the first wall about 2.24
    // long instead of 1.
    EXPECT_NEAR(tool->m_WallList[0]->transform().localScale().z, 1.0f, 1e-4f);
}

// The Place button is clicked without StartDrawing before it, so neither a wall nor a marker may
// appear.
TEST_F(WallManagerTest, NothingIsPlacedWhileDrawingIsOff) {
    PlaceAt({0, 0});
    EXPECT_TRUE(tool->m_WallList.empty());
    EXPECT_EQ(tool->m_WallMarkerCount, 0);
}

}  // namespace
}  // namespace velmora::test
