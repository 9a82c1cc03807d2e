#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CameraRigAssembly.h"
#include "app/SceneAssembly.h"
#include "app/StageAssembly.h"
#include "collaboration/NetworkDirector.h"
#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/meeples/DollhouseClickTeleport.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/engine/gestures/TouchTestScene.h"

namespace velmora::test {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every line the engine log gets while it lives.
class LogCapture {
public:
    LogCapture() { engine::Log::MessageReceived().Add(listener_); }
    ~LogCapture() { engine::Log::MessageReceived().Remove(listener_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> listener_ =
        [this](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); };
};

// The stage as the app builds it (BuildStage and the camera rig) over the hub, the configuration,
// the state holder, the space manager and the load manager, on an 800 x 600 screen with an event
// system. Spaces are built by hand from named nodes and announced as the space manager does.
class StageTestScene : public engine::test::TouchTestScene {
protected:
    StageTestScene() {
        SceneObject& managers = scene().CreateObject("Managers");
        hub = &managers.CreateChild("EventManager").AddComponent<EventManager>();
        api = &managers.CreateChild("APIManager").AddComponent<APIManager>();
        loader = &managers.CreateChild("LoadManager").AddComponent<LoadManager>();
        state = &managers.CreateChild("VelmoraManager").AddComponent<VelmoraManager>();
        spaces = &managers.CreateChild("SpaceManager").AddComponent<SpaceManager>();
        state->loadManager = loader;
        state->spaceManager = spaces;
        app::DefineLayersAndTags();
        playspace = &app::BuildStage(scene(), *loader, *state);
        rig = &app::BuildCameraRig(scene(), *state);
        director = NetworkDirector::Instance();
        registry = FurnitureReferenceManger::Instance();
        holder = RemoteHeadManagerWithCustomHead::Instance()->RemoteMeepleHolder.Get();
        Frame();
    }

    // An empty space of both models, each root "Space<id>" with its "Dollhouse" or "Realscale"
    // node, under the playspace's containers; the dollhouse root scaled by `dollhouseScale`.
    SpaceAssetData& NewSpace(int id = 12, float dollhouseScale = 0.02f) {
        auto space = std::make_shared<SpaceAssetData>();
        space->SectionObjectID = id;
        SceneObject& dollhouseRoot = scene().CreateObject("Space" + std::to_string(id));
        dollhouseRoot.SetParent(playspace->DollhouseModelContainer.Get(), false);
        dollhouseRoot.transform().SetLocalScale(Vector3(dollhouseScale));
        dollhouseModel = &dollhouseRoot.CreateChild("Dollhouse");
        SceneObject& realRoot = scene().CreateObject("Space" + std::to_string(id));
        realRoot.SetParent(playspace->RealSizeModelContainer.Get(), false);
        realscaleModel = &realRoot.CreateChild("Realscale");
        space->_dollHouseModel = &dollhouseRoot;
        space->_realscaleHouseModel = &realRoot;
        spaces->currentSpace = space;
        return *space;
    }
    // Announces the current space as the space manager does: load complete, then orbit.
    void Announce() {
        hub->OnSpaceLoadCompleteInvoke(*spaces->currentSpace);
        hub->OnOrbitModeInvoke();
        Frame();
    }

    SceneObject& Node(SceneObject& parent, const std::string& name, const Vector3& position = Vector3(0.0f)) {
        SceneObject& node = parent.CreateChild(name);
        node.transform().SetLocalPosition(position);
        return node;
    }
    // A dollhouse floor the space loader would set up: a box on "MeeplePlacementSurface" with
    // the double-tap component, listed as a level when it has an index.
    SceneObject& DollhouseFloorNode(SceneObject& level, const std::string& name, const Vector3& size) {
        SceneObject& floor = Node(level, name);
        floor.SetLayer(app::kMeeplePlacementLayer);
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.center = Vector3(0.0f, -size.y * 0.5f, 0.0f);
        box.size = size;
        floor.AddComponent<DollhouseClickTeleport>();
        return floor;
    }
    std::shared_ptr<DollhouseFloor> AddLevel(int index, SceneObject& root, SceneObject& active,
                                             SceneObject& above, SceneObject& below) {
        auto floor = std::make_shared<DollhouseFloor>(index, &root, &active, &above, &below);
        spaces->dollhouseFloorsList.push_back(floor);
        return floor;
    }

    engine::Camera* ActiveCamera() { return rig->currentActiveCamera.Get(); }
    Vector2 ScreenPointOf(const Vector3& world) {
        const Vector3 screen = ActiveCamera()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    engine::Transform& RealscaleRoot() { return spaces->currentSpace->RealscaleHouseModelGO()->transform(); }

    EventManager* hub = nullptr;
    APIManager* api = nullptr;
    LoadManager* loader = nullptr;
    VelmoraManager* state = nullptr;
    SpaceManager* spaces = nullptr;
    PlayspaceManager* playspace = nullptr;
    CameraManager* rig = nullptr;
    NetworkDirector* director = nullptr;
    FurnitureReferenceManger* registry = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* dollhouseModel = nullptr;
    SceneObject* realscaleModel = nullptr;
};

}  // namespace velmora::test
