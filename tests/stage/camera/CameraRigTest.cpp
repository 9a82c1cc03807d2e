/*
 * Raises mode events on the hub and checks the whole camera rig that answers them: which virtual
 * camera is live, whether the brain or the AR camera draws, where each one stands and what the
 * billboards face. Mode entry takes effect within the event call, so many checks follow it without
 * a frame between, while flights between orbit and free look ease along frame by frame and change
 * mode on arrival. The rig, the touch movement and the shared collection are reset together. For
 * that reason tests displace objects first and then look at what came back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/loop/Time.h"
#include "stage/camera/FreeFlyCameraForEditor.h"
#include "tests/stage/camera/RigTestScene.h"

namespace velmora::test {
namespace {

// Names the event to raise. None raises nothing, which lets a case begin from the state the space
// load left.
enum class Mode { None, Orbit, FreeLook, AR };

class CameraRigTest : public RigTestScene {
protected:
    void Raise(Mode mode) {
        switch (mode) {
            case Mode::Orbit:
                hub().OnOrbitModeInvoke();
                break;
            case Mode::FreeLook:
                hub().OnFreeLookModeInvoke();
                break;
            case Mode::AR:
                hub().OnARModeInvoke();
                break;
            case Mode::None:
                break;
        }
    }
};

TEST_F(CameraRigTest, EachModeEventSwitchesTheRigOnceAndPointsTheBillboardsAtTheNewCamera) {
    using Kind = CameraManager::VirtualCamera;
    // `from` is entered and given a frame first, `event` is the switch under test, and the
    // remaining fields describe the rig after it.
    struct Case {
        const char* name;
        Mode from;
        Mode event;
        CameraMode mode;
        Kind kind;
        bool ar;  // the AR camera renders (else the brain)
    };
    const Case cases[] = {
        {"first orbit", Mode::None, Mode::Orbit, CameraMode::OrbitMode, Kind::Orbit, false},
        {"orbit to free look", Mode::Orbit, Mode::FreeLook, CameraMode::FreeLookMode, Kind::FreeLook, false},
        {"free look to orbit", Mode::FreeLook, Mode::Orbit, CameraMode::OrbitMode, Kind::Orbit, false},
        {"orbit to AR", Mode::Orbit, Mode::AR, CameraMode::ARMode, Kind::None, true},
        {"free look to AR", Mode::FreeLook, Mode::AR, CameraMode::ARMode, Kind::None, true},
        {"AR to orbit", Mode::AR, Mode::Orbit, CameraMode::OrbitMode, Kind::Orbit, false},
        // The AR camera goes off too, else it would draw over the brain's view.
        {"AR to free look", Mode::AR, Mode::FreeLook, CameraMode::FreeLookMode, Kind::FreeLook, false},
        {"free look again", Mode::FreeLook, Mode::FreeLook, CameraMode::FreeLookMode, Kind::FreeLook, false},
    };
    LoadSpace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raise(c.from);
        Frame();
        // Cleared after the starting mode was entered, so only the camera change caused by the
        // tested event is counted. Entering the mode already in force must also report one change.
        cameraChanges = 0;
        Raise(c.event);
        EXPECT_EQ(cameraChanges, 1);
        EXPECT_EQ(rig->cameraMode, c.mode);
        EXPECT_EQ(rig->CurrentVirtualCamera, c.kind);
        // The camera that renders is the AR one or the brain's, never a virtual camera: those only
        // give the brain its pose. The active camera and the billboard targets are both compared
        // with it.
        engine::Camera* expected = c.ar ? arCamera : brainCamera();
        EXPECT_EQ(rig->currentActiveCamera.Get(), expected);
        for (const Billboard* billboard : billboards)
            EXPECT_EQ(billboard->TargetTransform(), &expected->gameObject());
        EXPECT_EQ(brainObject().activeSelf(), !c.ar);
        EXPECT_EQ(arCamera->gameObject().activeSelf(), c.ar);
        EXPECT_EQ(rig->virtualCameraOrbitMode->gameObject().activeSelf(), c.kind == Kind::Orbit);
        EXPECT_EQ(rig->virtualCameraFreeLook->gameObject().activeSelf(), c.kind == Kind::FreeLook);
        const auto* fly = arCamera->GetComponent<FreeFlyCameraForEditor>();
        ASSERT_NE(fly, nullptr);
        if (c.ar) {
            EXPECT_TRUE(fly->IsEnabled());
        }
        // Exactly one camera draws.
        EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
        if (c.event == Mode::Orbit) {
            EXPECT_TRUE(roamingMeeple->activeSelf());
        }
    }
}

TEST_F(CameraRigTest, OrbitEntryFacesTheDollhouseWithTheSpaceFieldOfViewOrTheSceneOne) {
    struct Case {
        float orbitModeFOV;
        float expected;
    };
    // Only a positive field of view from the space is used; zero and negative values fall back to
    // the 60 degrees of the scene.
    const Case cases[] = {{45.0f, 45.0f}, {0.0f, 60.0f}, {-5.0f, 60.0f}};
    engine::SceneObject& dollhouse = scene().CreateObject("Dollhouse");
    // The dollhouse stands at table height, not at the origin, so the 2 m distance below proves
    // that the orbit follows the model's position.
    dollhouse.transform().SetPosition({0, kTableTopHeight, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orbitModeFOV);
        SpaceAssetData space;
        space.MediaFilePropertyBag.orbitModeFOV = c.orbitModeFOV;
        space._dollHouseModel = &dollhouse;
        hub().OnSpaceLoadCompleteInvoke(space);
        hub().OnFreeLookModeInvoke();
        // Moved away so that the reset on orbit entry has something to undo.
        shared->transform().SetPosition({3, 0, 3});
        const engine::Quaternion freeLookBefore = freeLookCamera().rotation();

        hub().OnOrbitModeInvoke();
        EXPECT_FLOAT_EQ(rig->virtualCameraOrbitMode->lens.fieldOfView, c.expected);
        ExpectNear(shared->transform().position(), {0, 0, 0});
        // The touch movement was in orbit input when the reset's one rotation step ran: the orbit
        // camera circles the dollhouse 2 m out at about 25 degrees of pitch, and the free-look
        // camera keeps its rotation.
        EXPECT_NEAR(glm::distance(orbitCamera().position(), dollhouse.transform().position()), 2.0f, 1e-3f);
        EXPECT_NEAR(orbitCamera().eulerAngles().x, 25.0f, 0.1f);
        EXPECT_NEAR(glm::dot(freeLookCamera().rotation(), freeLookBefore), 1.0f, 1e-5f);
        // No frame has run since the event, so the brain must have been brought to the orbit
        // camera's pose during the mode entry itself.
        ExpectNear(brainObject().transform().position(), orbitCamera().position());
    }
}

TEST_F(CameraRigTest, FreeLookEntryPutsTheViewerAtTheDefaultPoseAboveTheOrigin) {
    LoadSpace();
    // The shared collection is shifted and turned beforehand. The viewer's pose must come out in
    // world terms all the same, and the collection must return to the origin.
    shared->transform().SetPositionAndRotation({1, 0, 2}, engine::AngleAxis(30, engine::kUp));
    hub().OnFreeLookModeInvoke();
    ExpectNear(freeLookCamera().position(), {0, 1.1f, -1.8f});
    ExpectNear(freeLookCamera().eulerAngles(), {25, 0, 0});
    ExpectNear(shared->transform().position(), {0, 0, 0});
    // The touch movement takes over the new pitch, so the first drag continues from 25 degrees
    // instead of jumping to an older angle.
    EXPECT_FLOAT_EQ(movement->rotationXAxis, 25.0f);
    ExpectNear(brainObject().transform().position(), {0, 1.1f, -1.8f});
}

TEST_F(CameraRigTest, FlightsEaseTowardTheirTargetAndSwitchModeOnArrival) {
    struct Case {
        const char* name;
        Mode start;
        Vector3 target;
        float arrival;
        CameraMode arrivesIn;
    };
    // `arrival` is the distance from the target at which the flight counts as finished. It differs
    // by direction: 0.7 m going in and 9 m coming out.
    const Case cases[] = {
        {"into the dollhouse", Mode::Orbit, {0.1f, 0.85f, 0.2f}, 0.7f, CameraMode::FreeLookMode},
        {"back out to orbit", Mode::FreeLook, {0, 10, -25}, 9.0f, CameraMode::OrbitMode},
    };
    LoadSpace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raise(c.start);
        Frame();
        const Vector3 from = rig->currentActiveCamera->transform().position();
        // The flight in needs its target set before it is started. The flight out brings its own,
        // which is why the test sets none and only compares hitpoint() with the table.
        if (c.start == Mode::Orbit) {
            rig->SetHitpoint(c.target);
            rig->ActivateFreeLookModeTransition();
        } else {
            rig->ActivateOrbitModeTransition();
            // The flight starts where the viewer stands, on the orbit camera.
            ExpectNear(orbitCamera().position(), from);
            EXPECT_EQ(rig->CurrentVirtualCamera, CameraManager::VirtualCamera::Orbit);
        }
        EXPECT_TRUE(rig->isMoving);
        EXPECT_TRUE(rig->isDoubleTapEnabled);
        ExpectNear(rig->hitpoint(), c.target);

        std::vector<float> distances;
        int frames = 0;
        // The limit of 500 frames ends the loop if a flight never arrives, and the assertion after
        // it then reports the failure.
        while (rig->isMoving && frames++ < 500) {
            // Recorded before each frame, so the last entry is the distance the flight saw when it
            // decided it had arrived. It must lie within the arrival distance and the entry before
            // it outside.
            distances.push_back(glm::distance(orbitCamera().position(), c.target));
            // The mode stays until the arrival's event.
            EXPECT_NE(rig->cameraMode, c.arrivesIn);
            Frame();
        }
        ASSERT_FALSE(rig->isMoving);
        EXPECT_EQ(rig->cameraMode, c.arrivesIn);
        // The comparisons below read the last two entries and the first two, so fewer than two
        // would index outside the vector.
        ASSERT_GE(distances.size(), 2u);
        EXPECT_LE(distances.back(), c.arrival);
        EXPECT_GT(distances[distances.size() - 2], c.arrival);
        // An ease-out: every step covers speed x frame time of what is left.
        EXPECT_NEAR(distances[1], distances[0] * (1.0f - CameraManager::kFlightSpeed * kFrame), 1e-3f);
        // After the flight back the flag stays set, so a later free look flies back again.
        EXPECT_TRUE(rig->isDoubleTapEnabled);
    }
}

TEST_F(CameraRigTest, AnARModeEnteredDuringAFlightLeavesItEasingOn) {
    LoadSpace();
    hub().OnOrbitModeInvoke();
    rig->SetHitpoint({0, 0.8f, 0});
    rig->ActivateFreeLookModeTransition();
    hub().OnARModeInvoke();
    // Entering AR clears the flag at once but does not end the flight: isMoving stays set and the
    // orbit camera keeps closing in.
    EXPECT_FALSE(rig->isDoubleTapEnabled);
    const float before = glm::distance(orbitCamera().position(), rig->hitpoint());
    // 200 frames are 4 s of easing. The flight must not switch the rig to free look in that time,
    // so the mode is still AR afterwards.
    Frames(200);
    EXPECT_TRUE(rig->isMoving);
    EXPECT_EQ(rig->cameraMode, CameraMode::ARMode);
    EXPECT_LT(glm::distance(orbitCamera().position(), rig->hitpoint()), before);
}

TEST_F(CameraRigTest, ResetRestoresTheScenePosesAndLeavesTheModeAndActiveCamera) {
    // Read before the space load and the mode events, which move the cameras; these are the poses
    // a reset has to return to.
    const Vector3 orbitStart = orbitCamera().position();
    const Vector3 freeLookStart = freeLookCamera().position();
    // The space asks for 45 degrees, yet the reset must bring back the 60 of the scene and not the
    // value of the loaded space.
    LoadSpace(45.0f);
    hub().OnARModeInvoke();
    arCamera->transform().SetPosition({2, 1, 2});
    orbitCamera().SetPosition({5, 5, 5});
    freeLookCamera().SetPosition({6, 6, 6});
    rig->virtualCameraOrbitMode->lens.fieldOfView = 45.0f;

    for (auto event :
         {&EventManager::OnProjectUnloadedInvoke, &EventManager::OnVelmoraHomeInvoke,
          &EventManager::OnStartPrivateSessionInvoke, &EventManager::OnEndPrivateSessionInvoke}) {
        // The orbit camera is moved away again before each event, so each of the four has to bring
        // it back by itself.
        orbitCamera().SetPosition({5, 5, 5});
        (hub().*event)();
        ExpectNear(orbitCamera().position(), orbitStart);
        ExpectNear(freeLookCamera().position(), freeLookStart);
        ExpectNear(arCamera->transform().position(), {0, 0, 0});
        EXPECT_FLOAT_EQ(rig->virtualCameraOrbitMode->lens.fieldOfView, 60.0f);
        EXPECT_EQ(rig->cameraMode, CameraMode::ARMode);
        EXPECT_EQ(rig->currentActiveCamera.Get(), arCamera);
    }
}

TEST_F(CameraRigTest, StoppingForAFollowedUserSwitchesEverythingOffUntilTheNextModeEvent) {
    LoadSpace();
    hub().OnFreeLookModeInvoke();
    rig->StopNetworkUserFollowCamera();
    EXPECT_EQ(rig->CurrentVirtualCamera, CameraManager::VirtualCamera::None);
    // Both state machines are left without a current state, so neither a virtual camera nor a
    // rendering camera is on. The mode value is kept, though, and still reads free look.
    EXPECT_EQ(rig->virtualCameraSM->currentState(), nullptr);
    EXPECT_EQ(rig->cameraBrainsSM->currentState(), nullptr);
    EXPECT_TRUE(engine::Camera::allCameras().empty());
    EXPECT_EQ(rig->cameraMode, CameraMode::FreeLookMode);

    // This is the same mode the rig still reports. The event must be acted on even so, otherwise
    // the screen would stay without a camera.
    hub().OnFreeLookModeInvoke();
    EXPECT_EQ(rig->CurrentVirtualCamera, CameraManager::VirtualCamera::FreeLook);
    EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

// Resetting the model brings the shared collection back to the origin in orbit and free look, but
// leaves it in place in AR. The free-look camera returns to its default pose in free look and is
// left alone in AR.
TEST_F(CameraRigTest, ModelResetActsPerMode) {
    LoadSpace();
    struct Case {
        Mode mode;
        bool sharedBackAtOrigin;
    };
    for (const Case c : {Case{Mode::Orbit, true}, Case{Mode::FreeLook, true}, Case{Mode::AR, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Raise(c.mode);
        const Vector3 freeLookBefore = freeLookCamera().position();
        // Both objects are displaced after the mode was entered, because entering it would have
        // reset them already.
        shared->transform().SetPosition({4, 0, 4});
        freeLookCamera().SetPosition({1, 2, 3});
        rig->OnResetModel();
        ExpectNear(shared->transform().position(), c.sharedBackAtOrigin ? Vector3(0) : Vector3(4, 0, 4));
        if (c.mode == Mode::FreeLook) {
            ExpectNear(freeLookCamera().position(), {0, 1.1f, -1.8f});
        } else if (c.mode == Mode::AR) {
            ExpectNear(freeLookCamera().position(), {1, 2, 3});
        }
        // Undoes the displacement so that the next mode starts from the pose this one began with.
        freeLookCamera().SetPosition(freeLookBefore);
    }
}

TEST_F(CameraRigTest, ABillboardMadeAfterTheSpaceLoadKeepsItsTarget) {
    LoadSpace();
    engine::SceneObject& elsewhere = scene().CreateObject("Elsewhere");
    // Created after the load, when the rig has already gathered its billboards, so mode changes
    // must not retarget it.
    auto& late = scene().CreateObject("LateLabel").AddComponent<Billboard>();
    late.SetTargetTransform(&elsewhere);
    // One of the gathered billboards is destroyed, and the frame after it lets the removal take
    // effect. The mode event then has to pass over the dead entry and still reach the one behind
    // it.
    scene().Destroy(&billboards[0]->gameObject());
    Frame();
    hub().OnARModeInvoke();
    EXPECT_EQ(late.TargetTransform(), &elsewhere);
    EXPECT_EQ(billboards[1]->TargetTransform(), &arCamera->gameObject());
    EXPECT_EQ(rig->billboardList.size(), 2u);  // the destroyed entry stays listed
}

}  // namespace
}  // namespace velmora::test
