#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/ProjectOpener.h"
#include "content_loading/space/SpaceManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppScene.h"
#include "tests/tools/content-service/SignInToken.h"

namespace app_test {

using engine::Vector3;

inline constexpr int kMeeplePlacementMask = 1 << 10;  // "MeeplePlacementSurface", the dollhouse floors
inline constexpr int kFloorMask = 1 << 9;             // "FloorLayer", the real-scale floors
// The height of the office's ground-floor slab top in the real-scale model.
inline constexpr float kFloorTop = 0.05f;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The yaw in [0, 360) of a rotation's forward axis.
inline float Yaw(const engine::Transform& transform) {
    const Vector3 forward = transform.forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// The app's own scene opened on the two-floor Harbour Office, as `velmora --open-project 1 --tablet`
// builds it: Ada signs in through the fixture's form, the project opener opens the office, and the
// test drives the stage with the input a person would give and the hub events the HUD buttons
// raise. An office that does not open fails the test in OpenOffice.
class AppStageScene : public AppScene {
protected:
    // Starts the app, headless or in a window, and opens the office; fails the test when it does
    // not open.
    void OpenOffice(bool headless = true) {
        ASSERT_TRUE(service_.Started()) << service_.Error();
        const std::string token =
            velmora::testing::SignInToken(service_, "ada@velmora.test", "harbour-light-7");
        ASSERT_FALSE(token.empty()) << "Ada did not sign in";
        velmora::app::CommandLine options = Options(headless);
        options.openProject = ids::kHarbourOffice;
        // The tablet set's landscape view leaves the middle of the screen to the 3D view that
        // these tests drive.
        options.tablet = true;
        StartApp(options);
        velmora::VelmoraManager::Instance()->SetUserToken(token);
        opener_ = app_->engine().scene().FindObjectOfType<velmora::app::ProjectOpener>(true);
        ASSERT_NE(opener_, nullptr);
        ASSERT_TRUE(StepUntil([&] { return opener_->Finished(); }, 30)) << "the office did not load in time";
        ASSERT_TRUE(opener_->Succeeded());
        ASSERT_NE(spaces().CurrentSpace(), nullptr);
        ASSERT_EQ(spaces().CurrentSpace()->SectionObjectID, ids::kOfficeSpace);
        Frames(3);
    }

    // ---- The scene's managers ----
    velmora::PlayspaceManager& playspace() { return *state().playspaceManager; }
    velmora::CameraManager& rig() { return *state().cameraManager; }
    velmora::SpaceManager& spaces() { return *state().spaceManager; }
    velmora::ARAnchorPlacementManager& anchors() { return *velmora::ARAnchorPlacementManager::Instance(); }
    SceneObject* Dollhouse() { return spaces().CurrentDollHouse(); }
    SceneObject* Realscale() { return spaces().CurrentRealscale(); }
    SceneObject* Shared() { return playspace().SharedCollection.Get(); }
    engine::Camera* ActiveCamera() { return rig().currentActiveCamera.Get(); }
    engine::Camera* OrbitBrainCamera() { return rig().cameraBrainOrbitMode->OutputCamera(); }
    engine::Camera* ArCamera() { return anchors().ArCamera.Get(); }
    SceneObject* Named(SceneObject* root, const std::string& name) {
        return velmora::PlayspaceManager::GetChildByName(root, name);
    }

    // ---- Where things are on the screen ----
    Vector2 ScreenPointOf(const Vector3& world) {
        const Vector3 screen = ActiveCamera()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool OnScreen(const Vector2& at) const {
        return at.x > 0 && at.y > 0 && at.x < static_cast<float>(engine::Device::ScreenWidth()) &&
               at.y < static_cast<float>(engine::Device::ScreenHeight());
    }
    // A point on the top of a dollhouse level's floor, at a position of the level's model space.
    Vector3 OnDollhouseFloor(int level, float x, float z) {
        SceneObject* active = Named(Dollhouse(), "Level" + std::to_string(level) + "_Active");
        const auto* box = active->GetComponent<engine::BoxCollider>();
        return active->transform().TransformPoint(box->center + Vector3(x, box->size.y * 0.5f, z));
    }
    // Where the active camera's ray through a screen point meets a dollhouse floor.
    std::optional<Vector3> DollhouseFloorHit(const Vector2& at) {
        const engine::Ray ray = ActiveCamera()->ScreenPointToRay({at.x, at.y, 0});
        const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, 500, kMeeplePlacementMask);
        return hit ? std::optional(hit->point) : std::nullopt;
    }
    Vector2 ScreenCentre() const {
        return {engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f};
    }

    // ---- Free look ----
    // Turns the free-look view to look at a point given in the real-scale model's coordinates;
    // the brain shows it from the next frame.
    void LookAtInRealscale(const Vector3& point) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        const Vector3 target = Realscale()->transform().TransformPoint(point);
        view.SetRotation(engine::LookRotation(target - view.position(), engine::kUp));
        Frames(2);
    }

    // ---- AR ----
    // Where the AR camera's centre ray meets the floor of the room (y = 0 of the session).
    std::optional<Vector3> ArCentreOnFloor() {
        const engine::Transform& camera = ArCamera()->transform();
        const Vector3 forward = camera.forward();
        if (forward.y >= -1e-4f)
            return std::nullopt;
        const float along = -camera.position().y / forward.y;
        return camera.position() + forward * along;
    }
    // The AR camera 1.4 m up, 2 m back from a floor point along -z, pitched to aim at it.
    void AimArCameraAt(const Vector3& floorPoint) {
        constexpr float kHeight = 1.4f;
        constexpr float kBack = 2.0f;
        engine::Transform& camera = ArCamera()->transform();
        camera.SetPosition(floorPoint + Vector3(0.0f, kHeight, -kBack));
        camera.SetEulerAngles({glm::degrees(std::atan2(kHeight, kBack)), 0.0f, 0.0f});
    }
    // AR mode, as the HUD's AR button raises it, then frames until the room's floor is detected
    // and the centre preview shows.
    bool EnterARAndWaitForTheFloor() {
        hub().OnARModeInvoke();
        return FramesUntil([&] { return anchors().isPlaneDetected; }, 180);
    }

    velmora::app::ProjectOpener* opener_ = nullptr;
};

}  // namespace app_test
