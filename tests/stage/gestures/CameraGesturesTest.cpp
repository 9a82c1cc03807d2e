/*
 * Drives the pinch, orbit and drag camera gestures with simulated fingers and checks the lens,
 * pose, axis inputs or follow target they change. Each test creates a virtual camera, adds a
 * gesture to the same object, then feeds presses and moves, each of which advances the scene so
 * the gesture can react. A gesture that checks its settings on activation is added to an inactive
 * object first and switched on once its fields are set. Misuse is checked through the warnings and
 * errors that the base fixture records in lines.
 */
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "stage/gestures/CameraDragMoveGesture.h"
#include "stage/gestures/CameraOrbitRotateGesture.h"
#include "stage/gestures/CameraPinchZoomGesture.h"
#include "tests/stage/gestures/GestureTestScene.h"

namespace velmora::test {
namespace {

class CameraGesturesTest : public GestureTestScene {
protected:
    // Creates the camera on its own object with a 60 degree lens, the starting value the zoom
    // expectations count from. The gesture is added afterwards by the test, so it finds the camera
    // already in place. The scene owns the result.
    template <typename Camera>
    Camera& VirtualCameraObject(const char* name = "vcam") {
        auto& vcam = scene().CreateObject(name).AddComponent<Camera>();
        vcam.lens.fieldOfView = 60.0f;
        return vcam;
    }
};

// ---- Pinch zoom ----

TEST_F(CameraGesturesTest, APinchMovesTheFieldOfViewByThePinchScaleItself) {
    // The step is the ratio of the new finger distance to the old, taken whole and not as its
    // difference from 1. Going from 100 to 110 gives 110 / 100 = 1.1 and a view of 58.9; going
    // back gives 100 / 110 = 0.909 and a view of about 60.909. An unchanged distance changes
    // nothing, although its ratio is 1.
    struct Case {
        const char* name;
        float from, to;  // finger distance from the centre
        float fieldOfView;
    };
    const Case cases[] = {
        {"spreading by a tenth narrows by 1.1", 100, 110, 60 - 1.1f},
        {"spreading fast narrows by the larger scale", 100, 200, 60 - 2.0f},
        {"closing widens by the scale below 1", 110, 100, 60 + 100.0f / 110.0f},
        {"no pinch", 100, 100, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& vcam = VirtualCameraObject<engine::VirtualCamera>();
        vcam.gameObject().AddComponent<CameraPinchZoomGesture>();
        Pinch(c.from, c.to);
        EXPECT_NEAR(vcam.lens.fieldOfView, c.fieldOfView, 1e-4f);
        // Lifting the fingers and destroying the camera gives the next case a new pinch and a new
        // 60 degree lens, with no earlier gesture still listening.
        Release();
        scene().Destroy(&vcam.gameObject());
    }
}

TEST_F(CameraGesturesTest, PinchingOnStaysWithinTheRangeOnVirtualCamerasAndRigs) {
    auto& single = VirtualCameraObject<engine::VirtualCamera>("single");
    single.gameObject().AddComponent<CameraPinchZoomGesture>();
    auto& rig = VirtualCameraObject<engine::FreeLookRig>("rig");
    rig.gameObject().AddComponent<CameraPinchZoomGesture>();
    // The held control key supplies the second, mirrored finger. The first finger then goes from
    // 10 to 330 pixels off centre in 80 steps of 4, and since each step narrows the view by more
    // than 1 degree, the 36 degrees between 60 and 24 are used up well before the end.
    Press(kCentre + Vector2(10, 0), KeyCode::LeftControl);
    for (int i = 1; i <= 80; ++i)
        MoveTo(kCentre + Vector2(10.0f + 4.0f * static_cast<float>(i), 0));
    EXPECT_FLOAT_EQ(single.lens.fieldOfView, 24.0f);
    EXPECT_FLOAT_EQ(rig.lens.fieldOfView, 24.0f);
    // Closing adds a little less than 1 degree a step, from 326 / 330 down to 10 / 14. The 80
    // steps add up to about 76 degrees, which from 24 would pass 85, so the upper limit is
    // exercised too.
    for (int i = 79; i >= 0; --i)
        MoveTo(kCentre + Vector2(10.0f + 4.0f * static_cast<float>(i), 0));
    EXPECT_LE(single.lens.fieldOfView, 85.0f);
    EXPECT_GT(single.lens.fieldOfView, 60.0f);
}

TEST_F(CameraGesturesTest, AReversedRangeIsReportedBeforeEveryChangeAndNotClamped) {
    auto& vcam = VirtualCameraObject<engine::VirtualCamera>();
    engine::SceneObject& object = vcam.gameObject();
    // With the object inactive, both limits are in place before the gesture first checks them.
    // Activation then accounts for the single report expected before any pinch.
    object.SetActive(false);
    auto& zoom = object.AddComponent<CameraPinchZoomGesture>();
    zoom.fovMin = 90;
    zoom.fovMax = 30;
    object.SetActive(true);
    const std::string report = "FOV Max 30 must be greater than FOV Min 90";
    EXPECT_EQ(Count(report), 1);
    Pinch(100, 110);
    // The second move goes from 110 to 121, again a ratio of 1.1. Two changes bring the report
    // count from 1 to 3, and the view ends at 60 - 2.2 = 57.8.
    MoveTo(kCentre + Vector2(121, 0));
    EXPECT_EQ(Count(report), 3);
    EXPECT_NEAR(vcam.lens.fieldOfView, 60 - 1.1f - 1.1f, 1e-4f);
}

TEST_F(CameraGesturesTest, TheZoomReportsAMissingCameraAndIgnoresAnUnsupportedOne) {
    // This gesture has no virtual camera on its object. The fixture's camera tagged MainCamera
    // does not satisfy it, as the message expected below shows.
    auto& lone = scene().CreateObject("lone").AddComponent<CameraPinchZoomGesture>();
    (void)lone;
    auto& dolly = VirtualCameraObject<DollyCamera>("dolly");
    dolly.gameObject().AddComponent<CameraPinchZoomGesture>();
    EXPECT_TRUE(Logged("CameraPinchZoomGesture is unsupported on DollyCamera"));
    // Drops what was logged at creation, so the count of one below covers the pinch alone: the
    // lone gesture reports and the one on the dolly stays silent.
    lines.clear();
    Pinch(100, 110);
    EXPECT_EQ(
        Count("Failed to find camera. Either tag your cameras MainCamera, or set one in this component."), 1);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(dolly.lens.fieldOfView, 60.0f);
}

TEST_F(CameraGesturesTest, FingersThatBeganOnTheUiDoNotZoom) {
    // The panel covers the whole 800 x 600 screen, so both fingers start on it. Without it, the
    // same pinch would narrow the view by 150 / 100 = 1.5.
    UiBox("Panel", {0, 0}, {800, 600});
    auto& vcam = VirtualCameraObject<engine::VirtualCamera>();
    vcam.gameObject().AddComponent<CameraPinchZoomGesture>();
    Pinch(100, 150);
    EXPECT_FLOAT_EQ(vcam.lens.fieldOfView, 60.0f);
}

// ---- Orbit ----

TEST_F(CameraGesturesTest, TheOrbitTurnsAroundTheFollowTargetAndGlidesAfterTheFingerLifts) {
    engine::SceneObject& target = scene().CreateObject("target");
    target.transform().SetPosition({1, 0, 1});
    auto& vcam = VirtualCameraObject<engine::VirtualCamera>();
    vcam.follow = &target;
    auto& orbit = vcam.gameObject().AddComponent<CameraOrbitRotateGesture>();
    Press({400, 300});
    MoveTo({440, 300});
    // 0.25 x 40 px x xSpeed 10 x distance 2 x 0.02 = 4 degrees.
    EXPECT_NEAR(orbit.rotationYAxis, 4.0f, 1e-4f);
    // The camera keeps its distance of 2 from the target: the offset (0, 0, -2) is turned by 4
    // degrees about Y and then added to the target's position.
    const engine::Quaternion turned = engine::Euler({0, 4, 0});
    ExpectNear(vcam.transform().position(), turned * Vector3(0, 0, -2) + Vector3(1, 0, 1));

    // Feeding the button directly leaves the Frame below as the one that sees the lift, so the
    // glide can be followed frame by frame. The angle goes from 4 to 7.52 and then to 10.6176,
    // each step being 0.88 of the one before.
    Input::FeedMouseButton(0, false);
    Frame();  // the lift: no movement, the velocity left is 4 x 0.88
    EXPECT_NEAR(orbit.rotationYAxis, 4.0f + 4.0f * 0.88f, 1e-3f);
    Frame();
    EXPECT_NEAR(orbit.rotationYAxis, 4.0f + 4.0f * 0.88f + 4.0f * 0.88f * 0.88f, 1e-3f);
}

TEST_F(CameraGesturesTest, OnARigTheFingersWriteTheAxisInputsEachFrame) {
    auto& rig = VirtualCameraObject<engine::FreeLookRig>();
    rig.gameObject().AddComponent<CameraOrbitRotateGesture>();
    Press({400, 300});
    // The drag is 30 pixels right and 20 down, a delta of (30, -20). Both axes receive -0.1 of it,
    // hence -3 and 2.
    MoveTo({430, 280});
    EXPECT_FLOAT_EQ(rig.xAxis.inputAxisValue, -3.0f);
    EXPECT_FLOAT_EQ(rig.yAxis.inputAxisValue, 2.0f);
    // The finger is still down but has not moved, so zeros are written. If the old values stayed,
    // the rig would go on turning under a resting finger.
    Frame();
    EXPECT_FLOAT_EQ(rig.xAxis.inputAxisValue, 0.0f);
    EXPECT_FLOAT_EQ(rig.yAxis.inputAxisValue, 0.0f);
}

TEST_F(CameraGesturesTest, TheOrbitReportsAnUnsupportedCameraAtCreationAndEveryFrame) {
    auto& dolly = VirtualCameraObject<DollyCamera>();
    dolly.gameObject().AddComponent<CameraOrbitRotateGesture>();
    const std::string report = "CameraOrbitRotateGesture is unsupported on DollyCamera";
    EXPECT_EQ(Count(report), 1);
    const Vector3 before = dolly.transform().position();
    Press({400, 300});
    MoveTo({440, 300});
    // One report comes from creation and one from each of the two frames run by Press and MoveTo.
    EXPECT_EQ(Count(report), 3);
    ExpectNear(dolly.transform().position(), before);
}

// ---- Drag to slide the view ----

TEST_F(CameraGesturesTest, DragMoveSlidesTheViewWithAProxyAndDestroysItWhenDisabled) {
    camera->gameObject().AddComponent<engine::CameraBrain>();  // shows the virtual camera
    engine::SceneObject& target = scene().CreateObject("target");
    target.transform().SetPositionAndRotation({0, 0, 10}, engine::AngleAxis(30, engine::kUp));
    auto& vcam = VirtualCameraObject<engine::VirtualCamera>();
    vcam.follow = &target;
    vcam.lookAt = &target;
    vcam.followsTarget = true;
    vcam.followOffset = {0, 0, -10};
    engine::SceneObject& object = vcam.gameObject();
    object.SetActive(false);
    auto& slide = object.AddComponent<CameraDragMoveGesture>();
    // Describes the proxy by a name and a function that fits it out; here the function adds the
    // drag gesture that will move it. It is set before activation, which is when the proxy is
    // made.
    slide.proxyTarget = {"DragProxy",
                         [](engine::SceneObject& o) { o.AddComponent<DragTranslateInvertGesture>(); }};
    slide.sceneCamera = camera;
    object.SetActive(true);

    engine::SceneObject* proxy = slide.target.Get();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->name(), "DragProxy");
    ExpectNear(proxy->transform().position(), {0, 0, 10});
    // A quaternion and its negative stand for the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(proxy->transform().rotation(), target.transform().rotation())), 1.0f,
                1e-5f);
    // Both aims move from the target to the proxy, which started at the target's pose, so the view
    // does not jump. The real target is kept in originalFollowTarget.
    EXPECT_EQ(vcam.follow.Get(), proxy);
    EXPECT_EQ(vcam.lookAt.Get(), proxy);
    EXPECT_EQ(slide.originalFollowTarget.Get(), &target);
    ASSERT_NE(slide.proxy(), nullptr);
    EXPECT_EQ(slide.proxy()->Camera.Get(), camera);
    EXPECT_TRUE(lines.empty());

    // A drag to the right moves the proxy, and the view with it, to the left.
    Press({400, 300});
    MoveTo({440, 300});
    EXPECT_LT(proxy->transform().position().x, -0.1f);
    // The follow offset is applied along the world axes: the proxy is turned by 30 degrees, yet
    // the camera sits exactly 10 behind it on Z.
    ExpectNear(camera->transform().position(), proxy->transform().position() + Vector3(0, 0, -10));
    Release();

    object.SetActive(false);
    Frame();
    EXPECT_EQ(slide.target.Get(), nullptr);
    EXPECT_EQ(vcam.follow.Get(), nullptr);  // still aimed at the destroyed proxy
}

TEST_F(CameraGesturesTest, DragMoveWithoutASceneCameraWarnsAndOnAnUnsupportedCameraChangesNoTarget) {
    engine::SceneObject& target = scene().CreateObject("target");
    auto& dolly = VirtualCameraObject<DollyCamera>();
    dolly.follow = &target;
    engine::SceneObject& object = dolly.gameObject();
    object.SetActive(false);
    object.AddComponent<CameraDragMoveGesture>().proxyTarget = {"DragProxy", nullptr};
    object.SetActive(true);
    EXPECT_TRUE(Logged("<b>Scene Camera</b> is <i>NULL</i> in CameraDragMoveGesture"));
    // Activation alone gives both reports, with no finger on the screen, and the follow target
    // stays as it was.
    EXPECT_EQ(Count("CameraDragMoveGesture is supported on VirtualCamera and FreeLookRig only."), 2);
    EXPECT_EQ(dolly.follow.Get(), &target);
}

}  // namespace
}  // namespace velmora::test
