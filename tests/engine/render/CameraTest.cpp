#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Device::SetScreenSize(800, 400); }
    void TearDown() override { Device::Reset(); }

    Camera& AddCamera(const std::string& name, const std::string& tag = "Untagged") {
        SceneObject& object = scene_.CreateObject(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }

    Scene scene_;
};

// A 90-degree camera at the origin looking along +Z on an 800 x 400 screen: aspect 2, so a
// screen edge is tan(45) = 1 unit up or 2 units sideways at distance 1.
TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneThroughThePixel) {
    Camera& camera = AddCamera("cam");
    camera.fieldOfView = 90.0f;
    camera.nearClipPlane = 0.5f;
    struct Case {
        Vector3 screen;
        Vector3 direction;
    } cases[] = {
        {{400, 200, 0}, {0, 0, 1}},  // centre
        {{0, 0, 0}, {-2, -1, 1}},    // bottom left is the origin
        {{800, 400, 7}, {2, 1, 1}},  // top right; the screen z is ignored
        {{400, 400, 0}, {0, 1, 1}},  // top edge
        {{600, 200, 0}, {1, 0, 1}},  // half way to the right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        const Ray ray = camera.ScreenPointToRay(c.screen);
        const Vector3 direction = glm::normalize(c.direction);
        ExpectNear(ray.direction, direction);
        EXPECT_NEAR(ray.origin.z, 0.5f, 1e-4f);
        ExpectNear(ray.origin, direction * (0.5f / direction.z));
    }
}

TEST_F(CameraTest, WorldAndScreenPointsMapBothWaysForAMovedAndTurnedCamera) {
    Camera& camera = AddCamera("cam");
    camera.fieldOfView = 60.0f;
    camera.transform().SetPosition({1, 2, 3});
    camera.transform().SetRotation(Euler({20, 90, 0}));
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half of the screen

    // Straight ahead lands in the middle of the viewport, at its distance.
    const Vector3 ahead = camera.transform().position() + camera.transform().forward() * 10.0f;
    ExpectNear(camera.WorldToScreenPoint(ahead), {600, 200, 10});

    const Vector3 screenPoints[] = {{400, 0, 1}, {799, 399, 5}, {650, 120, 42}, {500, 300, 0.3f}};
    for (const Vector3& screen : screenPoints) {
        SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y << "," << screen.z);
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f);
        // The point is on the ray through the same pixel.
        const Ray ray = camera.ScreenPointToRay(screen);
        const Vector3 toPoint = glm::normalize(world - ray.origin);
        if (screen.z > camera.nearClipPlane)
            ExpectNear(toPoint, ray.direction);
    }
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    Camera& camera = AddCamera("cam");
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -4}).z, 0.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = AddCamera("plain");
    Camera& first = AddCamera("first", "MainCamera");
    Camera& second = AddCamera("second", "MainCamera");
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    first.SetEnabled(true);  // re-enabled: it counts again
    EXPECT_EQ(Camera::main(), &first);
    scene_.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepthThenEnablingOrder) {
    Camera& a = AddCamera("a");
    Camera& b = AddCamera("b");
    Camera& c = AddCamera("c");
    Camera& off = AddCamera("off");
    a.depth = 1;
    b.depth = -1;
    c.depth = 1;
    off.SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

}  // namespace
}  // namespace engine
