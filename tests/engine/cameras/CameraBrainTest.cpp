/*
 * Checks how a CameraBrain picks a virtual camera and moves the real camera to it. Tests place
 * virtual cameras in the fixture's scene, step the engine and then read the brain's transform, the
 * lens of the real camera and the blending state. The brain keeps its view from frame to frame, so
 * the looping tests destroy their cameras and step once more before the next case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraTestScene.h"

namespace engine::test {
namespace {

class CameraBrainTest : public CameraTestScene {};

TEST_F(CameraBrainTest, ShowsTheLiveCameraOfHighestPriorityThenTheLatestEnabled) {
    struct Case {
        const char* name;
        std::vector<int> priorities;  // cameras created in this order
        std::vector<bool> live;
        int shown;  // index, -1 none
    };
    const Case cases[] = {
        {"one camera", {10}, {true}, 0},
        {"higher priority wins whatever the order", {20, 10}, {true, true}, 0},
        {"on a tie the later enabled wins", {10, 10}, {true, true}, 1},
        {"a switched-off camera is not live", {20, 10}, {false, true}, 1},
        {"none live", {10}, {false}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VirtualCamera*> cameras;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            // Each camera stands at its own x, 1 for the first and 2 for the second, so the
            // brain's position also tells which one is shown.
            cameras.push_back(&Place("cam", Vector3(static_cast<float>(i) + 1.0f, 0, 0), c.priorities[i]));
            cameras.back()->gameObject().SetActive(c.live[i]);
        }
        Frame();
        if (c.shown < 0) {
            EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
        } else {
            EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[static_cast<std::size_t>(c.shown)]);
            ExpectNear(brain->transform().position(),
                       cameras[static_cast<std::size_t>(c.shown)]->transform().position());
        }
        for (VirtualCamera* vcam : cameras)
            scene().Destroy(&vcam->gameObject());
        // A frame without cameras separates the cases, so the next one does not start from this
        // one's view.
        Frame();
    }
}

TEST_F(CameraBrainTest, PutsTheViewOnItsCameraAndKeepsItWhenNoCameraIsLive) {
    VirtualCamera& vcam = Place("vcam", {1, 2, 3}, 10, 35.0f);
    vcam.transform().SetEulerAngles({10, 20, 0});
    Frame();
    ExpectNear(brain->transform().position(), {1, 2, 3});
    ExpectNear(brain->transform().eulerAngles(), {10, 20, 0}, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);

    // With its only camera off, the brain must hold the last pose rather than jump to the origin.
    vcam.gameObject().SetActive(false);
    Frame();
    ExpectNear(brain->transform().position(), {1, 2, 3});
}

TEST_F(CameraBrainTest, CutsOrBlendsToANewCameraOverItsBlendTime) {
    struct Case {
        float blendTime;
        float after;  // seconds after the switch
        Vector3 position;
        float fieldOfView;
    };
    // From a camera at x 0 (60 degrees) to one at x 10 (40 degrees), frames of 0.25 s.
    const Case cases[] = {
        {0.0f, 0.25f, {10, 0, 0}, 40.0f},
        {1.0f, 0.25f, {2.5f, 0, 0}, 55.0f},
        {1.0f, 0.5f, {5, 0, 0}, 50.0f},
        {1.0f, 1.0f, {10, 0, 0}, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blendTime << " after " << c.after);
        // The starting camera is shown with no blend, so the blend time set further down applies
        // to the second switch alone.
        brain->blendTime = 0.0f;
        VirtualCamera& from = Place("from", {0, 0, 0}, 10, 60.0f);
        Frame(0.25f);
        brain->blendTime = c.blendTime;
        VirtualCamera& to = Place("to", {10, 0, 0}, 20, 40.0f);
        // The small margin keeps rounding from adding a frame: 0.5 s takes exactly two steps. The
        // first step after the switch already counts as blend time.
        for (float t = 0.0f; t < c.after - 1e-4f; t += 0.25f)
            Frame(0.25f);
        ExpectNear(brain->transform().position(), c.position);
        EXPECT_NEAR(camera->fieldOfView, c.fieldOfView, 1e-3f);
        // A blend is over once its full time has passed, so at 1 s of 1 s this expects false, as
        // it does for a cut.
        EXPECT_EQ(brain->IsBlending(), c.after < c.blendTime);
        scene().Destroy(&from.gameObject());
        scene().Destroy(&to.gameObject());
        Frame(0.25f);
    }
}

TEST_F(CameraBrainTest, TheFirstCameraIsCutToEvenWithABlendTime) {
    // No camera was shown before, so there is no view to blend from and one frame must reach the
    // target.
    brain->blendTime = 2.0f;
    Place("vcam", {4, 0, 0});
    Frame();
    ExpectNear(brain->transform().position(), {4, 0, 0});
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, CamerasOfAnotherSceneAreNotShown) {
    Engine other;
    SceneObject& elsewhere = other.scene().CreateObject("elsewhere");
    elsewhere.transform().SetPosition({9, 9, 9});
    // Priority 100 would beat the default 10 of the camera here if the brain compared cameras
    // across scenes.
    elsewhere.AddComponent<VirtualCamera>().priority = 100;
    VirtualCamera& here = Place("here", {1, 0, 0});
    // Updates the brain directly, without stepping either engine.
    brain->ManualUpdate(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &here);
}

}  // namespace
}  // namespace engine::test
