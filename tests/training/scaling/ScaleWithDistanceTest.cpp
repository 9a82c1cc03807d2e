/*
 * Checks how the marker's uniform scale follows the camera's distance, and how orientation, a
 * handed sphere and disabling affect it. Measurements go through At, which moves the camera, steps
 * the engine one frame and reads the marker's scale back. Orientation changes are raised on the
 * hub and reach the scaler from there. Scale and factor carry over between measurements in one
 * test, so the order of rows and calls matters.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "stage/camera/CameraManager.h"
#include "training/scaling/ScaleWithDistance.h"

namespace velmora::test {
namespace {

using engine::DeviceOrientation;
using engine::Vector3;

// A marker at the origin, the hub, and the rig's active camera on the +z axis.
class ScaleWithDistanceTest : public ::testing::Test {
protected:
    ScaleWithDistanceTest() {
        engine::Scene& scene = engine.scene();
        hub = &scene.CreateObject("EventManager").AddComponent<EventManager>();
        auto& state = scene.CreateObject("VelmoraManager").AddComponent<VelmoraManager>();
        rig = &scene.CreateObject("CameraManager").AddComponent<CameraManager>();
        state.cameraManager = rig;
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        marker = &scene.CreateObject("Marker");
        scaler = &marker->AddComponent<ScaleWithDistance>();
        // This frame runs before the test gives the rig its camera, and the marker is still at
        // scale 1 afterwards; the far-away test starts from that value.
        engine.Step(kFrame);
        rig->currentActiveCamera = camera;
    }
    // The marker sits at the origin, so the camera's z is the distance itself. The step must come
    // between the move and the read, because the scale is updated during a frame.
    Vector3 At(float distance) {
        camera->transform().SetPosition({0, 0, distance});
        engine.Step(kFrame);
        return marker->transform().localScale();
    }

    static constexpr float kFrame = 0.02f;
    engine::Engine engine;
    EventManager* hub = nullptr;
    CameraManager* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* marker = nullptr;
    ScaleWithDistance* scaler = nullptr;
};

TEST_F(ScaleWithDistanceTest, TheScaleFollowsTheDistanceUpTo20UnitsPerOrientation) {
    struct Case {
        const char* name;
        DeviceOrientation orientation;
        float distance;
        float scale;
    };
    // Portrait halves the distance and landscape takes it whole, then both clamp to 1..5: portrait
    // at 12 gives 6, cut to 5, and portrait at 1 gives 0.5, raised to 1. The face-up and unknown
    // rows must follow a landscape row: in portrait they would give 1 and 2 instead of 2 and 4.
    const Case cases[] = {
        {"portrait at 8: d / 2", DeviceOrientation::Portrait, 8, 4},
        {"portrait close: clamped to 1", DeviceOrientation::Portrait, 1, 1},
        {"portrait from 10 on: clamped to 5", DeviceOrientation::Portrait, 12, 5},
        {"upside down is portrait", DeviceOrientation::PortraitUpsideDown, 6, 3},
        {"landscape at 8: clamped to 5", DeviceOrientation::LandscapeLeft, 8, 5},
        {"landscape at 3: d", DeviceOrientation::LandscapeRight, 3, 3},
        {"face up keeps landscape", DeviceOrientation::FaceUp, 2, 2},
        {"unknown keeps landscape", DeviceOrientation::Unknown, 4, 4},
        {"back to portrait", DeviceOrientation::Portrait, 4, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        hub->OnOrientationChangeInvoke(row.orientation);
        const Vector3 scale = At(row.distance);
        EXPECT_FLOAT_EQ(scale.x, row.scale);
        EXPECT_FLOAT_EQ(scale.y, row.scale);
        EXPECT_FLOAT_EQ(scale.z, row.scale);
    }
}

TEST_F(ScaleWithDistanceTest, FarAwayTheMarkerKeepsItsLastScale) {
    EXPECT_EQ(At(25), Vector3(1)) << "never closer than 20: the initial scale";
    EXPECT_EQ(At(6), Vector3(3));
    EXPECT_EQ(At(25), Vector3(3));
    EXPECT_EQ(At(20), Vector3(3)) << "20 itself is not below the limit";
    // At moves the camera through the fixture's own pointer, so it still comes to 2, where
    // portrait would give 1.
    rig->currentActiveCamera = nullptr;
    EXPECT_EQ(At(2), Vector3(3)) << "no active camera: nothing changes";
}

TEST_F(ScaleWithDistanceTest, TheHandedSphereGrowsWithTheScale) {
    EXPECT_EQ(At(8), Vector3(4)) << "without a sphere only the scale changes";
    auto& sphere = marker->AddComponent<engine::SphereCollider>();
    sphere.radius = 0.5f;
    // Init takes the radius at this moment as the base, so it must be set first. Later radii are
    // base times scale, 0.5 * 4 = 2 and then 0.5 * 5 = 2.5, and do not build on the previous
    // radius.
    scaler->Init(sphere);
    EXPECT_FLOAT_EQ(scaler->colliderInitialRadius, 0.5f);
    At(8);
    EXPECT_FLOAT_EQ(sphere.radius, 2.0f);
    hub->OnOrientationChangeInvoke(DeviceOrientation::LandscapeLeft);
    At(8);
    EXPECT_FLOAT_EQ(sphere.radius, 2.5f) << "landscape at 8 clamps to 5";
    At(30);
    EXPECT_FLOAT_EQ(sphere.radius, 2.5f);
}

TEST_F(ScaleWithDistanceTest, ADisabledMarkerNoLongerHearsTheOrientation) {
    scaler->SetEnabled(false);
    hub->OnOrientationChangeInvoke(DeviceOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(scaler->scaleFactor, ScaleWithDistance::kPortraitFactor);
    scaler->SetEnabled(true);
    hub->OnOrientationChangeInvoke(DeviceOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(scaler->scaleFactor, ScaleWithDistance::kLandscapeFactor);
}

}  // namespace
}  // namespace velmora::test
