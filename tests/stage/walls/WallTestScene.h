#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/AnchoringAssembly.h"
#include "app/SceneAssembly.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallManager.h"
#include "stage/walls/WallUI.h"

namespace velmora::test {

using engine::Vector2;
using engine::Vector3;

// The wall tool as BuildAnchoring makes it, in free look over a loaded real-scale model: the model
// root (at `modelYaw`) with its first child, the parent of the walls, and a 20 m floor named
// "Floor" on the "FloorLayer" whose surface is at height 0. The main camera, which the tool aims
// with, looks straight down at the floor point it is moved to, and takes pointer taps on walls.
// The free-look panel's buttons are clicked with the fed mouse on an 800 x 600 screen.
class WallTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    explicit WallTestScene(float modelYaw = 0.0f) {
        engine::Input::Reset();
        engine::Device::SetScreenSize(800, 600);
        engine::Input::Install(engine);
        engine::SceneObject& managers = scene().CreateObject("Managers");
        managers.CreateChild("EventManager").AddComponent<EventManager>();
        auto& state = managers.CreateChild("VelmoraManager").AddComponent<VelmoraManager>();
        app::DefineLayersAndTags();
        auto& spaces = managers.CreateChild("SpaceManager").AddComponent<SpaceManager>();
        spaces.SetEnabled(false);
        state.spaceManager = spaces;
        auto& playspace = scene().CreateObject("Playspace").AddComponent<PlayspaceManager>();
        playspace.SetEnabled(false);
        state.playspaceManager = playspace;

        model = &scene().CreateObject("Realscale");
        model->transform().SetEulerAngles({0.0f, modelYaw, 0.0f});
        modelRoot = &model->CreateChild("Root");
        engine::SceneObject& floor = modelRoot->CreateChild("Floor");
        floor.SetLayer(app::kFloorLayer);
        auto& floorCollider = floor.AddComponent<engine::BoxCollider>();
        floorCollider.center = {0, -0.05f, 0};
        floorCollider.size = {20, 0.1f, 20};
        spaces.currentSpace = std::make_shared<SpaceAssetData>();
        spaces.currentSpace->_realscaleHouseModel = model;

        engine::SceneObject& cameraObject = scene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::PhysicsRaycaster>();
        AimAt({0, -5});

        app::BuildAnchoring(scene());
        tool = WallManager::Instance();
        ui = WallUI::Instance();
        Frame();
        hub().OnFreeLookModeInvoke();
        Frame();
    }
    ~WallTestScene() override {
        engine::Input::Reset();
        engine::Device::Reset();
    }

    engine::Scene& scene() { return engine.scene(); }
    EventManager& hub() { return *EventManager::Instance(); }
    void Frame() { engine.Step(kFrame); }

    // The camera `height` above a floor point (x, z), looking straight down at it.
    void AimAt(const Vector2& floorPoint, float height = 1.6f) {
        camera->transform().SetPosition({floorPoint.x, height, floorPoint.y});
        camera->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    }
    // Aims and lets one frame pass, so the live marker and the wall follow.
    void AimAndWait(const Vector2& floorPoint) {
        AimAt(floorPoint);
        Frame();
    }
    // A press and release of the mouse at a screen point, a frame each.
    void ClickAt(const Vector2& at) {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(0, true);
        Frame();
        engine::Input::FeedMouseButton(0, false);
        Frame();
    }
    // A click in the middle of one of the free-look panel's controls.
    void Click(const std::string& control) {
        engine::SceneObject* object = scene().Find("WallToolPanel/" + control);
        ASSERT_NE(object, nullptr) << control;
        engine::Canvas::UpdateAll(scene());
        const auto corners = engine::RectTransform::Of(*object).GetWorldCorners();
        ClickAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    void StartDrawing() { Click("Draw walls"); }
    void PlaceAt(const Vector2& floorPoint) {
        AimAndWait(floorPoint);
        Click("Place");
    }
    // The floor point `length` metres from `from` in the direction of world yaw `degrees`.
    static Vector2 Along(const Vector2& from, float degrees, float length) {
        const float radians = glm::radians(degrees);
        return from + length * Vector2(std::sin(radians), std::cos(radians));
    }

    engine::Engine engine;
    engine::SceneObject* model = nullptr;
    engine::SceneObject* modelRoot = nullptr;
    engine::Camera* camera = nullptr;
    WallManager* tool = nullptr;
    WallUI* ui = nullptr;
};

}  // namespace velmora::test
