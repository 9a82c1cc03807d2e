#pragma once

#include <gtest/gtest.h>

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPointCloudManager.h"
#include "engine/ar/ARRaycastManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARSessionOrigin.h"
#include "engine/ar/SimulatedRoom.h"
#include "engine/device/Device.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace engine::test {

// A simulated AR device in a 6 x 6 m room centred on the origin: the session, the origin with its
// camera 1.5 m up at the room's south edge looking north-down, the plane, point-cloud and raycast
// managers, and the room that shows its floor one second after the session starts or resets. The
// session and detection start off, as the anchoring manager leaves them.
class ARTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;
    static constexpr float kDelay = 1.0f;

    ARTestScene() {
        ARSession::ResetAvailability();
        Device::SetScreenSize(800, 600);
        session = &scene().CreateObject("AR Session").AddComponent<ARSession>();
        session->SetEnabled(false);
        SceneObject& originObject = scene().CreateObject("AR Session Origin");
        SceneObject& cameraObject = originObject.CreateChild("AR Camera");
        camera = &cameraObject.AddComponent<Camera>();
        origin = &originObject.AddComponent<ARSessionOrigin>();
        origin->camera = camera;
        raycasts = &originObject.AddComponent<ARRaycastManager>();
        planes = &originObject.AddComponent<ARPlaneManager>();
        planes->SetEnabled(false);
        clouds = &originObject.AddComponent<ARPointCloudManager>();
        clouds->SetEnabled(false);
        room = &originObject.CreateChild("Room").AddComponent<SimulatedRoom>();
        room->session = session;
        room->origin = origin;
        room->floorPolygon = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
        room->detectionDelay = kDelay;
        Aim({0, 1.5f, -3}, {45, 0, 0});
    }
    ~ARTestScene() override {
        ARSession::ResetAvailability();
        Device::Reset();
    }

    Scene& scene() { return engine.scene(); }
    void Frame(float dt = kFrame) { engine.Step(dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Aim(const Vector3& position, const Vector3& euler) {
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles(euler);
    }
    // The availability check answered, then the session and both kinds of detection on.
    void StartSession() {
        Task check = RunCheck();
        Frame();
        session->SetEnabled(true);
        planes->SetEnabled(true);
        clouds->SetEnabled(true);
    }
    static Task RunCheck() {
        WaitAwaiter check = ARSession::CheckAvailability();
        co_await check;
    }

    Engine engine;
    ARSession* session = nullptr;
    Camera* camera = nullptr;
    ARSessionOrigin* origin = nullptr;
    ARRaycastManager* raycasts = nullptr;
    ARPlaneManager* planes = nullptr;
    ARPointCloudManager* clouds = nullptr;
    SimulatedRoom* room = nullptr;
};

}  // namespace engine::test
