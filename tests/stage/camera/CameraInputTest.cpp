/*
 * Feeds mouse, joystick, keyboard and gyroscope input through the engine's input layer and checks
 * how the cameras react, one fixed frame at a time. Each fixture builds on the shared rig scene: a
 * mode event on the hub chooses which camera listens, input is then fed, and only the frames run
 * afterwards turn it into movement. The positions, angles and flags compared are therefore valid
 * only after those frames. Input, the gyroscope and the cursor are static engine state that
 * outlives a scene, so the fixtures that change the last two put them back in their destructors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/input/Cursor.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "stage/camera/CameraJoystickController.h"
#include "stage/camera/FreeFlyCameraForEditor.h"
#include "stage/camera/GyroScopeCheck.h"
#include "stage/camera/JoystickButtonController.h"
#include "stage/camera/MobileInputController.h"
#include "tests/stage/camera/RigTestScene.h"

namespace velmora::test {
namespace {

using engine::KeyCode;

// The free-look rig with two on-screen joysticks, 200 px backgrounds with 100 px knobs: the knob
// travels 50 px each way, so a press 10 px off the centre is a deflection of 0.2.
class JoystickTest : public RigTestScene {
protected:
    // Screen points in pixels. With 200 px backgrounds the left stick covers x 0 to 200 and the
    // right one x 600 to 800, so a press meant for one cannot land on the other.
    static constexpr Vector2 kLeftCentre{100, 500};
    static constexpr Vector2 kRightCentre{700, 500};

    // Both sticks are built and assigned before free look is entered, and the closing frame runs
    // the rig once in that mode. Every test of this fixture therefore begins in free look with a
    // loaded space, and a test that needs another mode must raise it itself.
    JoystickTest() {
        joysticks = scene().FindObjectOfType<CameraJoystickController>();
        joysticks->LeftJoyStick = &Joystick("LeftJoystick", kLeftCentre);
        joysticks->RightJoystic = &Joystick("RightJoystick", kRightCentre);
        LoadSpace();
        hub().OnFreeLookModeInvoke();
        Frame();
    }

    // Builds one stick from plain UI parts. The box is placed by its corner, so 100 px is taken
    // off the centre on each axis: the left stick's corner is (0, 400) for a centre of (100, 500).
    // Both Background and Knob must be set, since the deflection is measured between them.
    MobileInputController& Joystick(const std::string& name, const Vector2& centre) {
        engine::Image& background = UiBox(name, centre - Vector2(100, 100), {200, 200});
        auto& knob = engine::RectTransform::Create(background.gameObject(), "Knob", {100, 100});
        knob.gameObject().AddComponent<engine::Image>();
        auto& stick = background.gameObject().AddComponent<MobileInputController>();
        stick.Background = background.GetComponent<engine::RectTransform>();
        stick.Knob = knob;
        return stick;
    }

    // Holds a joystick deflected by `pixels` from its centre for `seconds`, then lets go.
    void Hold(const Vector2& centre, const Vector2& pixels, float seconds) {
        Press(centre + pixels);
        // Rounding matters because the float division can land just under a whole number and a
        // plain cast would drop a frame. One frame is taken off the count for the press: one
        // second at 0.02 s gives 50 - 1 = 49 frames here, and 2 x kFrame gives 1.
        Frames(static_cast<int>(std::lround(seconds / kFrame)) - 1);
        Release();
    }

    // Found in the rig scene, which owns it; the fixture only fills in its two sticks.
    CameraJoystickController* joysticks = nullptr;
};

TEST_F(JoystickTest, ADeflectionCountsFromTwoTenthsOnEitherAxis) {
    struct Case {
        Vector2 pixels;
        bool walks;
    };
    // The threshold is inclusive and is tested per axis, not on the length of the deflection. The
    // sign does not matter, so all four directions appear at exactly 10 px.
    const Case cases[] = {
        {{9.5f, 0}, false},  // 0.19
        {{10, 0}, true},     // exactly 0.2
        {{-10, 0}, true},   {{0, 10}, true},
        {{0, -10}, true},   {{7, 7}, false},  // 0.14 on each axis, though 0.198 long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << ", " << c.pixels.y);
        // Taken anew for each case, because the cases that walk leave the camera at a new place
        // for the next one.
        const Vector3 before = freeLookCamera().position();
        Press(kLeftCentre + c.pixels);
        Frame();
        EXPECT_EQ(joysticks->processLeftJoystick, c.walks);
        EXPECT_EQ(glm::distance(freeLookCamera().position(), before) > 0.0f, c.walks);
        Release();
        // The flag must drop on release, otherwise the next case would begin with the stick still
        // counted as deflected.
        EXPECT_FALSE(joysticks->processLeftJoystick);
    }
}

TEST_F(JoystickTest, WalkingAtFullDeflectionFollowsThePitchUnlessTheHeightIsKept) {
    struct Case {
        bool adjustCameraHeight;
        Vector3 moved;  // over one second at 1 m/s, pitched 25 degrees down
    };
    // The forward vector at this pitch is about (0, -0.423, 0.906). Keeping the height only
    // removes the vertical part and does not stretch the rest back to full length, so a second of
    // walking covers 0.906 m level instead of 1 m.
    const float down = std::sin(glm::radians(25.0f));
    const float ahead = std::cos(glm::radians(25.0f));
    const Case cases[] = {{false, {0, -down, ahead}}, {true, {0, 0, ahead}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjustCameraHeight);
        // Entering free look again restores the default pose and its 25 degree pitch, so the
        // second case does not start from where the first one walked to.
        hub().OnFreeLookModeInvoke();
        movement->adjustCameraHeight = c.adjustCameraHeight;
        const Vector3 before = freeLookCamera().position();
        // The stick is read a frame after it moves, on the press and on the release alike.
        Hold(kLeftCentre, {0, 50}, 1.0f);
        ExpectNear(freeLookCamera().position() - before, c.moved, 2e-3f);
    }
}

TEST_F(JoystickTest, AStepWithNoFloorBelowItsEndIsDropped) {
    // A walking step is accepted only when there is floor under the place it would end. With the
    // floor gone, half a second at full deflection must leave the camera exactly where it was.
    floor->SetActive(false);
    const Vector3 before = freeLookCamera().position();
    Hold(kLeftCentre, {0, 50}, 0.5f);
    ExpectNear(freeLookCamera().position(), before, 1e-6f);
}

TEST_F(JoystickTest, LookingClampsThePitchAndLeavesTheYawFree) {
    // Six seconds at 35 degrees a second is 210 degrees, well past either limit: 25 to -85 needs
    // 110 degrees, and the way back to 85 needs 170. Upward is the negative direction for the
    // pitch.
    Hold(kRightCentre, {0, 50}, 6.0f);  // up: 35 degrees a second upward from 25
    EXPECT_FLOAT_EQ(joysticks->camRot_X, -85.0f);
    Hold(kRightCentre, {0, -50}, 6.0f);
    EXPECT_FLOAT_EQ(joysticks->camRot_X, 85.0f);
    Hold(kRightCentre, {50, 0}, 12.0f);
    // The yaw accumulates without wrapping: 12 s gives 420 degrees in camRot_Y, while the camera's
    // own angle reads 420 - 360 = 60.
    EXPECT_NEAR(joysticks->camRot_Y, 35.0f * 12.0f, 0.05f);
    EXPECT_NEAR(freeLookCamera().localEulerAngles().y, std::fmod(joysticks->camRot_Y, 360.0f), 0.05f);
}

// The joystick controller keeps its own angles, and a mode reset turns the camera without touching
// them. The first look after a reset therefore writes the old pitch back: the camera goes from
// about 60 to 25 on re-entry and returns to 60 on the next deflection.
TEST_F(JoystickTest, AfterAResetTheFirstLookSnapsBackToTheJoysticksAngles) {
    Hold(kRightCentre, {0, -50}, 1.0f);  // 25 down to about 60
    const float pitch = joysticks->camRot_X;
    hub().OnFreeLookModeInvoke();
    EXPECT_NEAR(freeLookCamera().eulerAngles().x, 25.0f, 1e-3f);
    // A purely sideways push at the smallest deflection that counts. It asks for no pitch change,
    // so a change of pitch can only come from the stored angle.
    Hold(kRightCentre, {10, 0}, 2 * kFrame);
    EXPECT_NEAR(freeLookCamera().eulerAngles().x, pitch, 1e-3f);
}

TEST_F(JoystickTest, TheJoysticksDoNothingOutsideFreeLook) {
    // The stick stays on screen and is fully deflected, but in orbit mode the free-look camera
    // must not follow it.
    hub().OnOrbitModeInvoke();
    const Vector3 before = freeLookCamera().position();
    Hold(kLeftCentre, {0, 50}, 0.5f);
    ExpectNear(freeLookCamera().position(), before, 1e-6f);
}

class JoystickButtonTest : public RigTestScene {};

// The click toggles one shared setting whatever the mode: it goes on in orbit, off in AR and on
// again in free look. The two indicator objects must show opposite states after each click.
TEST_F(JoystickButtonTest, EachClickVibratesOnceAndFlipsTheNavigationInAnyMode) {
    engine::Image& image = UiBox("JoystickButton", {0, 0}, {100, 100});
    engine::SceneObject& on = scene().CreateObject("JoystickOn");
    engine::SceneObject& off = scene().CreateObject("JoystickOff");
    auto& button = image.gameObject().AddComponent<JoystickButtonController>();
    button.joystickOn = on;
    button.joystickOff = off;
    // The two indicator fields are filled in after the component was added, so the disable and
    // enable steps are run by hand to make the button show its starting state on them.
    button.OnDisable();
    button.OnEnable();
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());

    int joystickEvents = 0;
    engine::Delegate<void()> count = [&] { ++joystickEvents; };
    hub().OnJoyStickMode.Add(count);
    struct Case {
        void (EventManager::*mode)() const;
        bool joystick;
    };
    const Case cases[] = {{&EventManager::OnOrbitModeInvoke, true},
                          {&EventManager::OnARModeInvoke, false},
                          {&EventManager::OnFreeLookModeInvoke, true}};
    // The count is a running total of the device, so the test starts from its present value and
    // expects exactly one more per click.
    int vibrations = engine::Device::VibrationCount();
    for (const Case& c : cases) {
        (hub().*c.mode)();
        Press({50, 50});
        Release();
        EXPECT_EQ(engine::Device::VibrationCount(), ++vibrations);
        EXPECT_EQ(state->isJoystickEnabled(), c.joystick);
        EXPECT_EQ(on.activeSelf(), c.joystick);
        EXPECT_EQ(off.activeSelf(), !c.joystick);
    }
    // Three clicks switch the setting on twice and off once, and the event count matches the two
    // switches to on.
    EXPECT_EQ(joystickEvents, 2);
    // The delegate refers to a local counter, so it must leave the hub before the test returns.
    hub().OnJoyStickMode.Remove(count);
}

// ---- The gyroscope probe ----

class GyroScopeCheckTest : public RigTestScene {
protected:
    GyroScopeCheckTest() { engine::Log::MessageReceived().Add(record); }
    // The recorder is removed before the members it writes to are destroyed. Gyroscope support and
    // its readings are static, so they are cleared here, or the next test would start with a
    // sensor present.
    ~GyroScopeCheckTest() override {
        engine::Log::MessageReceived().Remove(record);
        engine::Input::SetGyroSupported(false);
        engine::Input::gyro() = {};
    }

    // Every message logged while the fixture lives, in order; the tests search it because other
    // components may log as well.
    std::vector<std::string> lines;
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> record =
        [this](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); };
};

TEST_F(GyroScopeCheckTest, WithAGyroscopeTheSensorIsOnAndTheAttitudeTurnsTheCamera) {
    // Support is switched on before the probe runs its first frame, which is when it has to find
    // the sensor.
    engine::Input::SetGyroSupported(true);
    engine::SceneObject& probeCamera = scene().CreateObject("ProbeCamera");
    probeCamera.transform().SetPosition({1, 2, 3});
    auto& probe = probeCamera.AddComponent<GyroScopeCheck>();
    Frame();
    EXPECT_TRUE(probe.gyroEnabled);
    EXPECT_TRUE(engine::Input::gyro().enabled);
    ASSERT_TRUE(probe.cameraContainer);
    // The probe puts a container between the camera and the scene. The container takes over the
    // camera's position and holds the fixed 90, 90, 0 turn, which leaves the camera's local
    // rotation free for the attitude.
    EXPECT_EQ(probeCamera.parent(), probe.cameraContainer.Get());
    ExpectNear(probe.cameraContainer->transform().position(), {1, 2, 3});
    ExpectNear(probe.cameraContainer->transform().eulerAngles(), {90, 90, 0}, 0.05f);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Is gyro Available :True"), lines.end());

    const engine::Quaternion attitude = engine::AngleAxis(30, {0, 0, 1});
    engine::Input::gyro().attitude = attitude;
    Frame();
    const engine::Quaternion expected = attitude * engine::Quaternion(0, 0, 0, 1);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(probeCamera.transform().localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(GyroScopeCheckTest, WithoutAGyroscopeItLogsFalseAndNeverTurns) {
    engine::SceneObject& probeCamera = scene().CreateObject("ProbeCamera");
    auto& probe = probeCamera.AddComponent<GyroScopeCheck>();
    Frame();
    EXPECT_FALSE(probe.EnableGyro());
    EXPECT_FALSE(engine::Input::gyro().enabled);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Is gyro Available :False"), lines.end());
    // An attitude is supplied even though the sensor is off, so a probe that ignored its own flag
    // would turn the camera by 30 degrees here.
    engine::Input::gyro().attitude = engine::AngleAxis(30, {0, 0, 1});
    Frames(3);
    EXPECT_NEAR(std::fabs(glm::dot(probeCamera.transform().localRotation(), engine::IdentityRotation())),
                1.0f, 1e-6f);
}

// ---- The desktop fly camera on the AR camera ----

class FreeFlyCameraTest : public RigTestScene {
protected:
    FreeFlyCameraTest() { fly = arCamera->GetComponent<FreeFlyCameraForEditor>(); }
    // A right drag locks and hides the cursor globally, and that state would carry over into the
    // next test.
    ~FreeFlyCameraTest() override { engine::Cursor::Reset(); }

    // The keys go down before the first counted frame and up before the extra one, so movement
    // lasts exactly `frames` frames: 25 x 0.02 s x 10 m/s = 5 m. The extra frame lets the release
    // be seen before the next case presses its keys.
    void HoldKeys(std::vector<KeyCode> keys, int frames) {
        for (KeyCode key : keys)
            Input::FeedKey(key, true);
        Frames(frames);
        for (KeyCode key : keys)
            Input::FeedKey(key, false);
        Frame();
    }

    FreeFlyCameraForEditor* fly = nullptr;
};

TEST_F(FreeFlyCameraTest, SwitchedOffUntilARModeAndThenKeysFlyIt) {
    ASSERT_NE(fly, nullptr);
    hub().OnOrbitModeInvoke();
    EXPECT_FALSE(fly->isActiveAndEnabled());

    hub().OnARModeInvoke();
    ASSERT_TRUE(fly->IsEnabled());
    engine::Transform& camera = arCamera->transform();
    // With no rotation the camera's own axes are the world's, so W moves along +Z and D along +X,
    // as the table expects.
    camera.SetPositionAndRotation({0, 0, 0}, engine::IdentityRotation());
    struct Case {
        std::vector<KeyCode> keys;
        Vector3 moved;  // 25 frames of 0.02 s at 10 m/s (100 with Shift)
    };
    const Case cases[] = {
        {{KeyCode::W}, {0, 0, 5}},
        {{KeyCode::DownArrow}, {0, 0, -5}},
        {{KeyCode::D}, {5, 0, 0}},
        {{KeyCode::LeftArrow}, {-5, 0, 0}},
        {{KeyCode::Q}, {0, 5, 0}},
        {{KeyCode::PageDown}, {0, -5, 0}},
        {{KeyCode::LeftShift, KeyCode::W}, {0, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keys.back()));
        const Vector3 before = camera.position();
        HoldKeys(c.keys, 25);
        ExpectNear(camera.position() - before, c.moved, 1e-3f);
    }

    // Out of AR mode the keys do nothing.
    hub().OnFreeLookModeInvoke();
    // Leaving AR switched this object off. It is switched on again by hand, so that the camera
    // standing still shows the mode being respected and not merely an inactive object.
    arCamera->gameObject().SetActive(true);
    const Vector3 before = camera.position();
    HoldKeys({KeyCode::W}, 10);
    ExpectNear(camera.position(), before, 1e-6f);
}

TEST_F(FreeFlyCameraTest, ARightDragTurnsItWithTheMouseAndLocksTheCursor) {
    hub().OnARModeInvoke();
    engine::Transform& camera = arCamera->transform();
    camera.SetRotation(engine::IdentityRotation());
    Input::FeedMouseMove({400, 300});
    Input::FeedMouseButton(1, true);
    Frame();
    EXPECT_TRUE(fly->looking);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Cursor::visible());

    // The step is 20 px right and 10 px down. At sensitivity 3 the yaw grows by 2 x 3 = 6, and the
    // pitch by 3, since moving the mouse down turns the view down, which is positive.
    Input::FeedMouseMove({420, 290});  // Mouse X 2, Mouse Y -1: sensitivity 3
    Frame();
    ExpectNear(camera.localEulerAngles(), {3, 6, 0}, 1e-3f);

    Input::FeedMouseButton(1, false);
    Frame();
    EXPECT_FALSE(fly->looking);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
}  // namespace velmora::test
