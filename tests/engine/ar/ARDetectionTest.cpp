/*
 * Checks that the simulated room reveals its floor plane and point cloud only after a delay, that
 * rays from the camera then hit the floor, and that the room is drawn for the AR camera alone.
 * Time is counted in frames of kFrame: kDelay / kFrame is 10, and the tests stop a little short of
 * it and then step past it, so rounding in the summed time cannot decide the result. StartSession
 * has to run first, because without an answered availability check nothing is found. Turning a
 * manager on or off affects new finds and leaves the found ones in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "tests/engine/ar/ARTestScene.h"

namespace engine::test {
namespace {

class ARDetectionTest : public ARTestScene {
protected:
    // Frames until the room's delay has passed since the session started or was reset.
    void WaitForDetection() { Frames(static_cast<int>(kDelay / kFrame) + 1); }

    // The fixture's screen is 800 x 600, so this point is its centre and the ray follows the
    // camera's forward direction.
    std::vector<ARRaycastHit> CastCentre() {
        std::vector<ARRaycastHit> hits;
        raycasts->Raycast({400, 300}, hits);
        return hits;
    }
};

TEST_F(ARDetectionTest, TheFloorIsDetectedTheSetTimeAfterTheSessionStarts) {
    StartSession();
    // Eight frames, 0.8 s, are too early; the three that follow bring it to 1.1 s.
    Frames(static_cast<int>(kDelay / kFrame) - 2);
    EXPECT_EQ(planes->trackableCount(), 0u);
    EXPECT_EQ(clouds->trackableCount(), 0u);
    Frames(3);
    ASSERT_EQ(planes->trackableCount(), 1u);
    EXPECT_EQ(clouds->trackableCount(), 1u);

    const ARPlane& floor = *planes->trackables().front();
    EXPECT_TRUE(floor.gameObject().IsChildOf(*origin->trackablesParent));
    EXPECT_NEAR(floor.transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(floor.normal(), kUp), 1.0f, 1e-5f);
    EXPECT_EQ(floor.boundary.size(), 4u);
    // Points lie on the floor within the 6 x 6 m polygon, so x and z stay within 3 of the centre.
    for (const Vector3& point : clouds->trackables().front()->positions) {
        EXPECT_NEAR(point.y, 0.0f, 0.01f);
        EXPECT_LE(std::abs(point.x), 3.0f);
        EXPECT_LE(std::abs(point.z), 3.0f);
    }
}

TEST_F(ARDetectionTest, AResetDropsTheTrackablesAndDetectionStartsOver) {
    StartSession();
    WaitForDetection();
    ASSERT_EQ(planes->trackableCount(), 1u);
    // The reference turns false once the object is destroyed, so it can be tested safely after the
    // plane has gone.
    Ref<SceneObject> oldFloor = &planes->trackables().front()->gameObject();

    // The lists and raycasts are empty at once, while the plane's object is checked after the next
    // frame.
    session->Reset();
    EXPECT_EQ(planes->trackableCount(), 0u);
    EXPECT_EQ(clouds->trackableCount(), 0u);
    EXPECT_TRUE(CastCentre().empty());
    Frame();
    EXPECT_FALSE(oldFloor) << "the old plane's object is destroyed";
    // With the frame above this makes 0.9 s since the reset, still too early; three more reach 1.2
    // s.
    Frames(static_cast<int>(kDelay / kFrame) - 2);
    EXPECT_EQ(planes->trackableCount(), 0u);
    Frames(3);
    EXPECT_EQ(planes->trackableCount(), 1u);
}

TEST_F(ARDetectionTest, DetectionOffFindsNothingAndKeepsWhatWasFound) {
    StartSession();
    // No frame runs between StartSession and these lines, so neither manager has had a chance to
    // find anything.
    planes->SetEnabled(false);
    clouds->SetEnabled(false);
    WaitForDetection();
    EXPECT_EQ(planes->trackableCount(), 0u);
    EXPECT_EQ(clouds->trackableCount(), 0u);

    planes->SetEnabled(true);
    // One frame is enough because the delay ran on from the session's start, whether or not
    // detection was enabled.
    Frame();
    ASSERT_EQ(planes->trackableCount(), 1u) << "the delay has long passed";
    planes->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(planes->trackableCount(), 1u);
    EXPECT_FALSE(CastCentre().empty()) << "a found plane is still hit with detection off";
}

TEST_F(ARDetectionTest, NothingIsDetectedWithoutARunningSession) {
    planes->SetEnabled(true);
    clouds->SetEnabled(true);
    // Enabled without RunCheck, so the availability state never becomes ready and the long wait
    // finds nothing.
    session->SetEnabled(true);
    WaitForDetection();
    EXPECT_EQ(planes->trackableCount(), 0u) << "no availability check ran";
}

TEST_F(ARDetectionTest, TheScreenPointRayHitsTheFloorOnlyInsideItsPolygon) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool hit;
        Vector3 point{0.0f};
    };
    // At 45 degrees a camera 1.5 m up meets the floor 1.5 m ahead: z = -3 + 1.5 = -1.5. The upward
    // ray would cross the floor's plane behind the camera, and the level one runs parallel to it.
    const Case cases[] = {
        {"45 degrees down", {0, 1.5f, -3}, {45, 0, 0}, true, {0, 0, -1.5f}},
        {"straight down off-centre", {1, 1.5f, 2}, {90, 0, 0}, true, {1, 0, 2}},
        {"beyond the far edge", {0, 1.5f, -3}, {10, 0, 0}, false},  // meets y = 0 at z = 5.5
        {"up at the ceiling", {0, 1.5f, -3}, {-30, 0, 0}, false},
        {"level with the floor", {0, 1.5f, -3}, {0, 0, 0}, false},
    };
    StartSession();
    WaitForDetection();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Aim(row.position, row.euler);
        const std::vector<ARRaycastHit> hits = CastCentre();
        // An assertion, so that hits[0] is read only when there is a hit.
        ASSERT_EQ(!hits.empty(), row.hit);
        if (!row.hit)
            continue;
        EXPECT_NEAR(hits[0].position.x, row.point.x, 1e-3f);
        EXPECT_NEAR(hits[0].position.y, row.point.y, 1e-3f);
        EXPECT_NEAR(hits[0].position.z, row.point.z, 1e-3f);
        EXPECT_NEAR(glm::dot(hits[0].rotation * kUp, kUp), 1.0f, 1e-5f) << "the plane's orientation";
        EXPECT_EQ(hits[0].trackable.Get(), planes->trackables().front().Get());
    }
}

TEST_F(ARDetectionTest, ARaycastBeforeDetectionHitsNothing) {
    StartSession();
    // 0.1 s into a delay of 1 s, so there is no plane to hit yet.
    Frame();
    EXPECT_TRUE(CastCentre().empty());
}

TEST_F(ARDetectionTest, TheRoomIsDrawnOnlyForTheARCamera) {
    Frame();
    const auto drawnRoomItems = [this] {
        int count = 0;
        // rfind with position 0 matches only at the start of the name, which makes it a prefix
        // test; its result adds 0 or 1.
        for (const DrawItem& item : CollectDrawItems(scene(), *camera))
            count += item.material->name.rfind("Room", 0) == 0;
        return count;
    };
    EXPECT_EQ(drawnRoomItems(), 2) << "floor and walls";

    // An ordinary camera that is not the one set on the session origin.
    SceneObject& other = scene().CreateObject("Other Camera");
    Camera& otherCamera = other.AddComponent<Camera>();
    camera->gameObject().SetActive(false);
    Frame();
    int seenByOther = 0;
    for (const DrawItem& item : CollectDrawItems(scene(), otherCamera))
        seenByOther += item.material->name.rfind("Room", 0) == 0;
    EXPECT_EQ(seenByOther, 0);
}

}  // namespace
}  // namespace engine::test
