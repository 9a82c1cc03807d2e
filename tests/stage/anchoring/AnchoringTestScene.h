#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AnchoringAssembly.h"
#include "app/SceneAssembly.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/ar/SimulatedRoom.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora::test {

using engine::Vector2;
using engine::Vector3;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The anchoring side of the app as BuildAnchoring makes it, over the hub, the state holder and a
// playspace that holds the shared collection and the stage (its own mode handling switched off:
// these tests look at the anchoring alone). The screen is 800 x 600; the drawn room's floor is
// detected 0.5 s after each session reset. Taps are fed as the desktop feeds a finger (the left
// mouse button); the AR camera is moved between taps, since anchoring aims with the screen centre.
class AnchoringTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;
    static constexpr float kDetectionDelay = 0.5f;

    explicit AnchoringTestScene(bool arSupported = true) {
        engine::Input::Reset();
        engine::ARSession::ResetAvailability();
        engine::Device::SetScreenSize(800, 600);
        engine::Input::Install(engine);
        engine::SceneObject& managers = scene().CreateObject("Managers");
        managers.CreateChild("EventManager").AddComponent<EventManager>();
        state = &managers.CreateChild("VelmoraManager").AddComponent<VelmoraManager>();
        app::DefineLayersAndTags();

        engine::SceneObject& stageRoot = scene().CreateObject("Playspace");
        playspace = &stageRoot.AddComponent<PlayspaceManager>();
        playspace->SetEnabled(false);
        shared = &stageRoot.CreateChild("SharedCollection");
        playspace->SharedCollection = shared;
        playspace->Stage = shared->CreateChild("Stage");
        state->playspaceManager = playspace;

        anchors = &app::BuildAnchoring(scene());
        engine::ARSession::SetDeviceSupported(arSupported);
        room = scene().FindObjectOfType<engine::SimulatedRoom>(true);
        room->detectionDelay = kDetectionDelay;
        hub().OnAnchorPlanesDetected.Add(countPlanesDetected);
        hub().OnStartAnchorPlacement.Add(countPlacementStarts);
        hub().OnAnchorPlaced.Add(countPlaced);
        engine::Log::MessageReceived().Add(onLog);
        Frames(2);  // start, then the availability answer
    }
    ~AnchoringTestScene() override {
        engine::Log::MessageReceived().Remove(onLog);
        hub().OnAnchorPlanesDetected.Remove(countPlanesDetected);
        hub().OnStartAnchorPlacement.Remove(countPlacementStarts);
        hub().OnAnchorPlaced.Remove(countPlaced);
        engine::Input::Reset();
        engine::ARSession::ResetAvailability();
        engine::Device::Reset();
    }

    engine::Scene& scene() { return engine.scene(); }
    EventManager& hub() { return *EventManager::Instance(); }
    void Frame() { engine.Step(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    engine::Transform& arCamera() { return anchors->ArCamera->transform(); }

    // The AR camera 1.5 m above a floor point, looking straight down at it.
    void AimAt(const Vector2& floorPoint) {
        arCamera().SetPosition({floorPoint.x, 1.5f, floorPoint.y});
        arCamera().SetEulerAngles({90.0f, 0.0f, 0.0f});
    }
    // AR mode entered (a new placement when not anchored), then frames until the floor shows.
    void EnterAR() {
        hub().OnARModeInvoke();
        anchors->ArCamera->gameObject().SetActive(true);  // as the camera rig does
        Frames(static_cast<int>(kDetectionDelay / kFrame) + 2);
    }
    // A finger down and up at a screen point, a frame each.
    void Tap(const Vector2& at = {600, 400}) {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(0, true);
        Frame();
        engine::Input::FeedMouseButton(0, false);
        Frame();
    }
    void TapAt(const Vector2& floorPoint) {
        AimAt(floorPoint);
        Tap();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log) {
            if (line == text)
                return true;
        }
        return false;
    }

    engine::Engine engine;
    VelmoraManager* state = nullptr;
    PlayspaceManager* playspace = nullptr;
    engine::SceneObject* shared = nullptr;
    ARAnchorPlacementManager* anchors = nullptr;
    engine::SimulatedRoom* room = nullptr;
    int planesDetected = 0;
    int placementStarts = 0;
    int placed = 0;
    std::vector<std::string> log;
    engine::Delegate<void()> countPlanesDetected = [this] { ++planesDetected; };
    engine::Delegate<void()> countPlacementStarts = [this] { ++placementStarts; };
    engine::Delegate<void()> countPlaced = [this] { ++placed; };
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> onLog =
        [this](const std::string& message, const std::string&, engine::LogType) { log.push_back(message); };
};

}  // namespace velmora::test
