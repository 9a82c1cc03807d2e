#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ProjectOpener.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/ar/ARSession.h"
#include "engine/device/Device.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/tools/content-service/ContentServiceProcess.h"
#include "tools/sample-generator/SampleIds.h"

namespace app_test {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
namespace ids = velmora::sample::ids;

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

// The app's own scene (velmora::app::Application, as `velmora --open-project 1` builds it) in this
// process against the content-service fixture on a free loopback port, with its data directory in
// a temporary folder: Ada signs in through the fixture's form, the project opener opens the
// two-floor Harbour Office, and the test drives the stage with the input a person would give
// (the mouse as one finger) and the hub events the HUD buttons raise. Each frame is the app's
// fixed 1/60 s; network replies arrive in real time, so waits sleep between frames.
//
// Each test owns one app, the fixture process and the folder; an office that does not open fails
// the test in OpenOffice. TearDown ends the app first, then resets what the process shares (input,
// fingers, the AR availability answer, the device stand-ins, the log file and the data paths).
class AppStageScene : public ::testing::Test {
protected:
    void TearDown() override {
        app_.reset();
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::ARSession::ResetAvailability();
        engine::Log::SetFile({});
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    // Starts the app, headless or in a window, and opens the office; fails the test when it does
    // not open.
    void OpenOffice(bool headless = true) {
        engine::Input::Reset();
        engine::Fingers::Reset();
        engine::ARSession::ResetAvailability();
        engine::Device::Reset();
        ASSERT_TRUE(service_.Started()) << service_.Error();
        const std::string token = AdaToken();
        ASSERT_FALSE(token.empty()) << "Ada did not sign in";
        velmora::app::CommandLine options;
        options.headless = headless;
        options.dataDir = folder_.path().string();
        options.openProject = ids::kHarbourOffice;
        app_ = std::make_unique<velmora::app::Application>(options);
        app_->DetachWindowInput();
        velmora::APIManager::Instance()->GetAppConfig().SetContentServiceBase(service_.BaseUrl());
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
    velmora::VelmoraManager& state() { return *velmora::VelmoraManager::Instance(); }
    velmora::EventManager& hub() { return *velmora::EventManager::Instance(); }
    velmora::PlayspaceManager& playspace() { return *state().playspaceManager; }
    velmora::CameraManager& rig() { return *state().cameraManager; }
    velmora::SpaceManager& spaces() { return *state().spaceManager; }
    velmora::ARAnchorPlacementManager& anchors() { return *velmora::ARAnchorPlacementManager::Instance(); }
    engine::Scene& scene() { return app_->engine().scene(); }
    SceneObject* Dollhouse() { return spaces().CurrentDollHouse(); }
    SceneObject* Realscale() { return spaces().CurrentRealscale(); }
    SceneObject* Shared() { return playspace().SharedCollection.Get(); }
    engine::Camera* ActiveCamera() { return rig().currentActiveCamera.Get(); }
    engine::Camera* OrbitBrainCamera() { return rig().cameraBrainOrbitMode->OutputCamera(); }
    engine::Camera* ArCamera() { return anchors().ArCamera.Get(); }
    SceneObject* Named(SceneObject* root, const std::string& name) {
        return velmora::PlayspaceManager::GetChildByName(root, name);
    }

    // ---- Frames ----
    void Frame() { app_->StepFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Frames of the fixed clock until the condition holds, at most `limit` of them.
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
        return done();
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

    // ---- Input: the mouse is one finger ----
    void Press(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(0, true);
        Frame();
    }
    void Release() {
        engine::Input::FeedMouseButton(0, false);
        Frame();
        Frame();
    }
    void Tap(const Vector2& at) {
        Press(at);
        Release();
    }
    // Two taps within the multi-tap time; the second finger stays down for one frame more.
    void DoubleTap(const Vector2& at) {
        Press(at);
        engine::Input::FeedMouseButton(0, false);
        Frame();
        Press(at);
        Release();
    }
    // Presses at `from`, moves in steps to `to` and holds there; the caller releases.
    void DragTo(const Vector2& from, const Vector2& to, int steps = 10) {
        Press(from);
        for (int step = 1; step <= steps; ++step) {
            engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(step) / steps));
            Frame();
        }
    }
    // The centre of a screen-space UI element, and a click on it.
    static Vector2 CentreOf(SceneObject& element) {
        const auto corners = engine::RectTransform::Of(element).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void ClickOn(SceneObject& element) { Tap(CentreOf(element)); }
    void HoldKey(engine::KeyCode key, int frames) {
        engine::Input::FeedKey(key, true);
        Frames(frames);
        engine::Input::FeedKey(key, false);
        Frame();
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

    // Signs Ada in with the fixture's form and returns the reply's token.
    std::string AdaToken() {
        httplib::Client client("127.0.0.1", service_.Port());
        const auto reply =
            client.Post("/api/user/loginWithOtpOrPassword",
                        httplib::Params{{"email", "ada@velmora.test"}, {"password", "harbour-light-7"}});
        if (!reply)
            return {};
        const auto json = nlohmann::json::parse(reply->body, nullptr, false);
        return json.is_object() && json.contains("data") ? json["data"].value("token", "") : "";
    }

    storage_test::TempFolder folder_;
    velmora::testing::ContentServiceProcess service_;
    std::unique_ptr<velmora::app::Application> app_;
    velmora::app::ProjectOpener* opener_ = nullptr;
};

}  // namespace app_test
