/*
 * Drives the touch movement of the orbit and free-look cameras with simulated fingers and compares
 * angles, fields of view and positions with hand-worked values. A test enters a mode, presses,
 * moves the pointer step by step and releases; each step runs at least a frame, and the movement
 * reads the difference from the one before. Holding Ctrl adds a second finger mirrored through the
 * screen centre, which makes a pinch. Order matters throughout: the mode comes before the press,
 * and starting values are read after both, so that mode resets are not counted as movement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "tests/stage/camera/RigTestScene.h"

namespace velmora::test {
namespace {

// The point the second finger is mirrored through. It is also the pixel whose ray runs straight
// along the camera's forward, which the double-tap numbers rely on.
constexpr Vector2 kScreenCentre{400, 300};

class CameraMovementTest : public RigTestScene {
protected:
    CameraMovementTest() {
        LoadSpace();
        Frame();
    }

    // The mode event also resets the orbit camera, its 60 degree field of view included, so loops
    // call this for every case to get the same start.
    void EnterOrbit() {
        hub().OnOrbitModeInvoke();
        Frame();
    }
    void EnterFreeLook() {
        hub().OnFreeLookModeInvoke();
        Frame();
    }
    // The names refer to the axis turned about: rotation about X is the pitch and about Y the yaw,
    // so a sideways drag shows up in rotationYAxis.
    float OrbitPitch() const { return movement->rotationXAxis; }
    float OrbitYaw() const { return movement->rotationYAxis; }
};

TEST_F(CameraMovementTest, EachMovedFrameAddsToTheTurnAndLiftingStopsItAtOnce) {
    EnterOrbit();
    Press({600, 300});
    const float yaw = OrbitYaw();
    const float pitch = OrbitPitch();
    // 40 px: 0.25 x 40 x xSpeed 10 x distance 2 x 0.01 = 2 degrees; the velocity then keeps
    // 1 - smoothTime 6 x 0.02 s = 0.88 of itself, and the next 40 px add 2 more.
    MoveTo({640, 300});
    EXPECT_NEAR(OrbitYaw() - yaw, 2.0f, 1e-4f);
    MoveTo({680, 300});
    // The first step's velocity carries over at 0.88: 2 + (1.76 + 2) = 5.76 degrees in all after
    // two equal steps.
    EXPECT_NEAR(OrbitYaw() - yaw, 2.0f + 2.0f * 0.88f + 2.0f, 1e-3f);
    EXPECT_NEAR(OrbitPitch(), pitch, 1e-4f);
    // The camera circles the dollhouse centre (here the origin) at the orbit radius.
    EXPECT_NEAR(glm::length(orbitCamera().position()), 2.0f, 1e-3f);

    Input::FeedMouseButton(0, false);
    Frame();
    // Taken one frame after the finger lifts. Any velocity left over would show as drift during
    // the ten frames that follow.
    const Vector3 released = orbitCamera().position();
    Frames(10);
    ExpectNear(orbitCamera().position(), released, 1e-6f);
    EXPECT_EQ(movement->velocityX, 0.0f);
}

TEST_F(CameraMovementTest, PitchStaysWithinTheModesLimits) {
    struct Case {
        const char* name;
        bool orbit;
        float dragPerFrame;  // pixels up the screen
        float pitch;
    };
    // Dragging up the screen lowers the pitch in both modes, but orbit stops at 0, level with the
    // dollhouse, while free look goes on to -90.
    const Case cases[] = {
        {"orbit, dragging up levels the view", true, 300, 0},
        {"orbit, dragging down looks straight down", true, -300, 90},
        {"free look, dragging up looks up", false, 300, -90},
        {"free look, dragging down looks down", false, -300, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.orbit ? EnterOrbit() : EnterFreeLook();
        Press({400, 300});
        // Twenty steps of 300 px are far more than needed to cross the whole range, so the result
        // is the limit itself and does not depend on the turning speed.
        for (int i = 1; i <= 20; ++i)
            MoveTo({400, 300 + c.dragPerFrame * static_cast<float>(i)});
        EXPECT_FLOAT_EQ(OrbitPitch(), c.pitch);
        engine::Transform& turned = c.orbit ? orbitCamera() : freeLookCamera();
        // Checks the camera as well as the stored angle: looking straight down gives a forward y
        // of -1 and asin(1) = 90 degrees. The clamp keeps a value rounded just past 1 from turning
        // into NaN.
        EXPECT_NEAR(glm::degrees(std::asin(std::clamp(-turned.forward().y, -1.0f, 1.0f))), c.pitch, 0.1f);
        Release();
    }
}

TEST_F(CameraMovementTest, APinchSpreadOfMoreThanFivePixelsZoomsAndASmallerOnePans) {
    struct Case {
        const char* name;
        float radialStep;  // the mouse moves this far from the screen centre: twice that between fingers
        float panSpeed;
        float fieldOfView;  // after one frame, from 60
        float panned;       // sideways movement of the orbit camera
    };
    // The limit is strict: a change in finger distance above 5 px zooms, and 5 px or less pans. A
    // 6 px change gives k = 0.02 x 6 x 0.1 = 0.012, hence 59.28 degrees.
    const Case cases[] = {
        // k = 0.02 s x 20 px x zoomSpeed 0.1 = 0.04: 60 - 0.04 x 60.
        {"spreading 20 px narrows the view", 10.0f, 0.0f, 57.6f, 0.0f},
        {"closing 20 px widens it", -10.0f, 0.0f, 62.4f, 0.0f},
        {"a change of 6 px zooms", 3.0f, 0.0f, 60.0f - 0.012f * 60.0f, 0.0f},
        {"a change of exactly 5 px pans, by nothing at pan speed 0", 2.5f, 0.0f, 60.0f, 0.0f},
        {"a change of 4 px pans", 2.0f, 0.0f, 60.0f, 0.0f},
        // Touch 0 moved 2.5 px right: the camera goes left by 2.5 x panSpeed 10 x 0.02 s.
        {"a change of 5 px pans at pan speed 10", 2.5f, 10.0f, 60.0f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterOrbit();
        ASSERT_FLOAT_EQ(rig->virtualCameraOrbitMode->lens.fieldOfView, 60.0f);
        movement->panSpeed = c.panSpeed;
        // The fingers start 100 px either side of the centre, 200 px apart. Moving the mouse out
        // by 10 px brings them to 220 px, the 20 px change of the first case.
        Press(kScreenCentre + Vector2(100, 0), engine::KeyCode::LeftControl);
        const Vector3 before = orbitCamera().position();
        MoveTo(kScreenCentre + Vector2(100 + c.radialStep, 0));
        EXPECT_NEAR(rig->virtualCameraOrbitMode->lens.fieldOfView, c.fieldOfView, 1e-3f);
        EXPECT_NEAR(orbitCamera().position().x - before.x, c.panned, 1e-3f);
        Release();
    }
}

TEST_F(CameraMovementTest, TheOrbitZoomStaysWithinThirtyAndNinetyDegrees) {
    EnterOrbit();
    // There is no mode change between the two passes, so the second starts at the 30 degrees left
    // by the first and has to widen all the way to 90.
    for (const float step : {40.0f, -40.0f}) {
        SCOPED_TRACE(step);
        // Spreading runs from 50 to 290 px off the centre and closing from 290 back to 50 (six
        // steps of 40). The pointer never crosses the centre, where closing would turn into
        // spreading.
        Press(kScreenCentre + Vector2(step > 0 ? 50 : 290, 0), engine::KeyCode::LeftControl);
        for (int i = 1; i <= 6; ++i)
            MoveTo(kScreenCentre + Vector2((step > 0 ? 50 : 290) + step * static_cast<float>(i), 0), 0.5f);
        EXPECT_FLOAT_EQ(rig->virtualCameraOrbitMode->lens.fieldOfView, step > 0 ? 30.0f : 90.0f);
        Release();
    }
}

TEST_F(CameraMovementTest, AFreeLookPinchWalksLevelAndNeverOffTheFloor) {
    EnterFreeLook();
    const Vector3 start = freeLookCamera().position();
    Press(kScreenCentre + Vector2(100, 0), engine::KeyCode::LeftControl);
    MoveTo(kScreenCentre + Vector2(110, 0));
    // 0.04 m along a forward pitched 25 degrees down, its height taken out.
    ExpectNear(freeLookCamera().position(), start + Vector3(0, 0, 0.04f * std::cos(glm::radians(25.0f))));
    Release();

    // The same pinch that walked about 0.036 m above must now do nothing, because the step would
    // end with no floor under it.
    floor->SetActive(false);
    const Vector3 edge = freeLookCamera().position();
    Press(kScreenCentre + Vector2(100, 0), engine::KeyCode::LeftControl);
    MoveTo(kScreenCentre + Vector2(110, 0));
    ExpectNear(freeLookCamera().position(), edge, 1e-6f);
}

TEST_F(CameraMovementTest, ADoubleTapOnTheFloorWalksThereAtThreeMetresASecondOnce) {
    EnterFreeLook();
    const Vector3 start = freeLookCamera().position();  // (0, 1.1, -1.8), pitched 25 degrees down
    // The centre ray meets the floor 1.1 / tan 25 m ahead; the walk aims 1.6 m above that point.
    const float hitZ = start.z + 1.1f / std::tan(glm::radians(25.0f));
    // The second tap stays down on purpose; the later frames rely on it still being held.
    DoubleTapAndHold(kScreenCentre);
    ASSERT_TRUE(movement->isFreeLookCameraMoving);
    ExpectNear(movement->freeLookHitPoint, {0, 1.6f, hitZ}, 2e-3f);

    Frames(25);                                                                 // 0.5 s
    EXPECT_NEAR(freeLookCamera().position().z, start.z + 0.06f + 1.5f, 1e-3f);  // and the tap's frame
    // The target lies 1.6 m above the floor, yet the walk keeps the viewer's own height of 1.1 m
    // and only the horizontal distance shrinks.
    EXPECT_FLOAT_EQ(freeLookCamera().position().y, start.y);

    // The second tap is still held: it does not aim again from where the viewer now stands.
    Frames(100);
    EXPECT_FALSE(movement->isFreeLookCameraMoving);
    // The walk ends on the first frame with less than 0.5 m left, and a frame covers 3 x 0.02 =
    // 0.06 m, so what remains lies between 0.44 and 0.5. Here 2.359 - 31 x 0.06 = 0.499.
    const float left = hitZ - freeLookCamera().position().z;
    EXPECT_LT(left, 0.5f);
    EXPECT_GE(left, 0.5f - 0.06f);
}

TEST_F(CameraMovementTest, ADragThatBeganOnTheHudNeverTurnsTheCamera) {
    engine::SceneObject& button = UiBox("MenuButton", {0, 0}, {150, 150}).gameObject();
    button.AddComponent<engine::Button>();
    struct Case {
        const char* name;
        bool pressButtonFirst;
        Vector2 from;
        Vector2 to;
        bool turns;
    };
    const Case cases[] = {
        {"a drag in the scene turns", false, {500, 300}, {560, 300}, true},
        {"a drag leaving the button", false, {50, 50}, {400, 300}, false},
        {"a drag on the HUD after a button was pressed", true, {50, 50}, {120, 50}, false},
        {"a drag leaving the HUD after a button was pressed", true, {50, 50}, {400, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterOrbit();
        // Clicking the button leaves it selected in the event system. These cases check that a HUD
        // drag is still recognised while a selection is present.
        if (c.pressButtonFirst) {
            Press({75, 75});
            Release();
            ASSERT_EQ(events->currentSelectedGameObject(), &button);
        }
        const float yaw = OrbitYaw();
        // The place of the press decides, not where the finger is now. In five steps from (50, 50)
        // to (400, 300) the pointer is at (120, 100), still on the button, and then at (190, 150),
        // off it, and the yaw must not change at all.
        Press(c.from);
        for (int i = 1; i <= 5; ++i)
            MoveTo(c.from + (c.to - c.from) * (static_cast<float>(i) / 5.0f));
        EXPECT_EQ(OrbitYaw() != yaw, c.turns);
        Release();
    }
}

TEST_F(CameraMovementTest, WithTheJoystickChosenFingersDoNotLookButADoubleTapStillWalks) {
    // With the joystick chosen, free look starts with looking by finger switched off. The 60 px
    // drag below would otherwise turn the camera, while the double tap is handled regardless of
    // that flag.
    state->SetJoystickEnabled(true);
    EnterFreeLook();
    EXPECT_FALSE(movement->isTouchEnabled);
    const engine::Quaternion rotation = freeLookCamera().rotation();
    Press({500, 300});
    MoveTo({560, 300});
    Release();
    EXPECT_NEAR(glm::dot(freeLookCamera().rotation(), rotation), 1.0f, 1e-6f);

    DoubleTapAndHold(kScreenCentre);
    EXPECT_TRUE(movement->isFreeLookCameraMoving);
}

TEST_F(CameraMovementTest, TouchComesBackWithTheTouchEventExceptInAR) {
    struct Case {
        void (EventManager::*mode)() const;
        void (EventManager::*off)() const;
        bool back;
    };
    const Case cases[] = {
        {&EventManager::OnOrbitModeInvoke, &EventManager::OnMeepleDragInvoke, true},
        {&EventManager::OnFreeLookModeInvoke, &EventManager::OnPanoLoadCompleteInvoke, true},
        {&EventManager::OnOrbitModeInvoke, &EventManager::OnJoyStickInvoke, true},
        {&EventManager::OnARModeInvoke, &EventManager::OnMeepleDragInvoke, false},
    };
    // No frame runs between the events and the checks, so the flag has to change within the event
    // calls themselves. In AR the touch event must leave it off.
    for (const Case& c : cases) {
        (hub().*c.mode)();
        (hub().*c.off)();
        EXPECT_FALSE(movement->isTouchEnabled);
        hub().OnTouchInvoke();
        EXPECT_EQ(movement->isTouchEnabled, c.back);
    }
}

}  // namespace
}  // namespace velmora::test
