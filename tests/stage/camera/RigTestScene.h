/*
 * Builds one scene holding what the camera rig tests need, then steps a frame so that a test
 * starts with the rig running. The constructor works from the managers outwards: hub and state
 * holder, then playspace, anchoring, floor and billboards, and last the rig, which is handed the
 * scene and the state holder. Tests then drive the rig through hub events such as the one
 * LoadSpace raises, and read the results from the public pointers and accessors. The pointers
 * refer to components and objects that live in the scene, so they are not deleted here.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/CameraRigAssembly.h"
#include "app/SceneAssembly.h"
#include "collaboration/SocketNetworkManager.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/camera/CameraMovement.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "tests/engine/gestures/TouchTestScene.h"

namespace velmora::test {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Compares axis by axis, so a failure names the coordinate that is off. Each axis has its own
// tolerance: an error of 0.0009 on all three still passes at the default 0.001.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The camera rig as the app builds it, over the hub and state holder, a playspace holding the
// shared collection, a table top 0.8 m up and the roaming meeple (its own behaviour switched off:
// the rig only reads its fields), an anchoring manager holding the AR camera (likewise switched
// off), two billboards listed by a space load, and a floor box on the "FloorLayer" under the
// viewer.
class RigTestScene : public engine::test::TouchTestScene {
protected:
    static constexpr float kTableTopHeight = 0.8f;

    RigTestScene() {
        engine::SceneObject& managers = scene().CreateObject("Managers");
        managers.CreateChild("EventManager").AddComponent<EventManager>();
        state = &managers.CreateChild("VelmoraManager").AddComponent<VelmoraManager>();
        managers.CreateChild("SocketNetworkManager").AddComponent<SocketNetworkManager>();
        app::DefineLayersAndTags();

        engine::SceneObject& stageRoot = scene().CreateObject("Playspace");
        // The object stays inactive while the component is added, disabled and given its fields,
        // so activation further down finds it already switched off. The anchoring manager below is
        // set up in the same order.
        stageRoot.SetActive(false);
        playspace = &stageRoot.AddComponent<PlayspaceManager>();
        playspace->SetEnabled(false);
        shared = &stageRoot.CreateChild("SharedCollection");
        engine::SceneObject& stage = shared->CreateChild("Stage");
        stage.CreateChild("TableTopRoot").transform().SetPosition({0, kTableTopHeight, 0});
        playspace->SharedCollection = shared;
        playspace->Stage = stage;
        roamingMeeple = &shared->CreateChild("RoamingMeeple");
        roamingMeeple->SetActive(false);
        playspace->RoamingMeeple = roamingMeeple;
        stageRoot.SetActive(true);
        // BuildCameraRig gets the state holder but no playspace argument, so this link is made
        // before that call.
        state->playspaceManager = playspace;

        engine::SceneObject& origin = scene().CreateObject("AROrigin");
        origin.SetActive(false);
        anchoring = &origin.AddComponent<ARAnchorPlacementManager>();
        anchoring->SetEnabled(false);
        origin.SetActive(true);
        engine::SceneObject& arObject = scene().CreateObject("ARCamera");
        arCamera = &arObject.AddComponent<engine::Camera>();
        arObject.SetActive(false);
        anchoring->ArCamera = arCamera;

        floor = &scene().CreateObject("Floor");
        floor->SetLayer(app::kFloorLayer);
        // The box is 0.1 thick and centred at -0.05, which puts its top face at -0.05 + 0.05 = 0,
        // level with the world origin. It reaches 10 m from the centre along X and Z.
        floor->transform().SetPosition({0, -0.05f, 0});
        floor->AddComponent<engine::BoxCollider>().size = {20, 0.1f, 20};

        for (const char* name : {"LabelA", "LabelB"})
            billboards.push_back(&scene().CreateObject(name).AddComponent<Billboard>());

        rig = &app::BuildCameraRig(scene(), *state);
        movement = rig->cameraMovement.Get();
        // Added after the rig is built, so camera changes raised during the build are not counted,
        // while those raised in the frame below are.
        hub().OnCameraChanged.Add(countCameraChanges);
        Frame();
    }
    // The delegate captures this fixture, so it has to leave the hub before the members it writes
    // to are destroyed.
    ~RigTestScene() override { hub().OnCameraChanged.Remove(countCameraChanges); }

    EventManager& hub() { return *EventManager::Instance(); }
    engine::SceneObject& brainObject() { return rig->cameraBrainOrbitMode->gameObject(); }
    engine::Camera* brainCamera() { return rig->cameraBrainOrbitMode->OutputCamera(); }
    engine::Transform& orbitCamera() { return rig->virtualCameraOrbitMode->transform(); }
    engine::Transform& freeLookCamera() { return rig->virtualCameraFreeLook->transform(); }

    // A space load with the given orbit field of view, then the mode event the loader raises.
    void LoadSpace(float orbitModeFOV = 0.0f) {
        // Sets just the ID and the orbit field of view; the remaining fields keep their defaults.
        SpaceAssetData space;
        space.SectionObjectID = 7;
        space.MediaFilePropertyBag.orbitModeFOV = orbitModeFOV;
        hub().OnSpaceLoadCompleteInvoke(space);
    }

    VelmoraManager* state = nullptr;
    PlayspaceManager* playspace = nullptr;
    ARAnchorPlacementManager* anchoring = nullptr;
    engine::SceneObject* shared = nullptr;
    engine::SceneObject* roamingMeeple = nullptr;
    engine::SceneObject* floor = nullptr;
    engine::Camera* arCamera = nullptr;
    // Filled in creation order: index 0 is LabelA, index 1 is LabelB.
    std::vector<Billboard*> billboards;
    CameraManager* rig = nullptr;
    CameraMovement* movement = nullptr;
    int cameraChanges = 0;
    engine::Delegate<void()> countCameraChanges = [this] { ++cameraChanges; };
};

}  // namespace velmora::test
