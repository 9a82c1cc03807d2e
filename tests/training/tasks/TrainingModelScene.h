#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collaboration/NetworkDirector.h"
#include "content_loading/space/SpaceManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/Tween.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/content_loading/download/DownloadTestSupport.h"
#include "training/direction/FindPanel.h"
#include "training/experience/ExperienceManager.h"
#include "training/interaction/TouchInteractionManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/tours/TourManager.h"

namespace training_test {

using engine::SceneObject;
using engine::Vector3;
using velmora::AgentTrainingUI;
using velmora::MixedJsonResponseClass;
using Medium = MixedJsonResponseClass::MediaFile;
using Node = MixedJsonResponseClass::Data;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rotation's Euler angles, each in [0, 360), so that 358 and -2 compare alike.
inline Vector3 Wrapped(const Vector3& angles) {
    auto wrap = [](float a) {
        const float w = std::fmod(a, 360.0f);
        return w < -0.01f ? w + 360.0f : (w > 359.99f ? w - 360.0f : w);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

// A node of a role play, and a medium every role sees that has no file.
inline Node NodeOf(int id, int next, std::vector<Medium> media = {}) {
    Node node;
    node.SectionObjectID = id;
    node.SectionObjectName = "Node " + std::to_string(id);
    node.DisplayOrder = next;
    node.mediaFiles = std::move(media);
    return node;
}
inline Medium MediumOf(int id, int displayTemplate, std::string text) {
    Medium medium;
    medium.MediaFileID = id;
    medium.MediaFilePath = "undefined";
    medium.DisplayTemplateID = displayTemplate;
    medium.DisplayTemplateCategory = 9;
    medium.TextContent = std::move(text);
    medium.roles.push_back({id, 7, "everyone"});
    return medium;
}

// The runner on a plain scene with the managers it talks to (hub, fetcher offline, playspace, space
// manager, command director, direction finder, event system, tours) and a small loaded space: a
// real-scale model and a dollhouse built here with the node names of the office's training parts,
// its "$Ref" map filled by the playspace's own extraction. The runner's own widgets are left out
// but for the small task panel; steps are put current as the walk leaves them, and media are handed
// to the panels the dispatch calls.
class TrainingModelScene : public ::testing::Test {
protected:
    static constexpr int kSection = 4242;

    TrainingModelScene() {
        harness_.SetOnline(false);
        engine::Tween::Install(harness_.engine());
        engine::Scene& scene = harness_.engine().scene();
        SceneObject& managers = scene.CreateObject("TrainingManagers");
        state_ = &managers.AddComponent<velmora::VelmoraManager>();
        playspace_ = &managers.AddComponent<velmora::PlayspaceManager>();
        state_->playspaceManager = playspace_;
        spaces_ = &managers.AddComponent<velmora::SpaceManager>();
        state_->spaceManager = spaces_;
        managers.AddComponent<velmora::NetworkDirector>();
        events_ = &managers.AddComponent<engine::EventSystem>();
        events_->readInput = false;
        finder_ = &scene.CreateObject("FindPanel").AddComponent<velmora::FindPanel>();
        auto& experience = managers.AddComponent<velmora::ExperienceManager>();
        tours_ = &scene.CreateObject("Tours").AddComponent<velmora::TourManager>();
        experience.tourManager = tours_;

        SceneObject& panel = scene.CreateObject("TrainingPanel");
        runner_ = &panel.AddComponent<AgentTrainingUI>();
        runner_->smallUiPanel = panel.CreateChild("SmallPanel");
        runner_->smallUiPanel->SetActive(false);

        SceneObject& hoop = scene.CreateObject("HoopTemplate");
        hoop.AddComponent<engine::SpriteRenderer>();
        hoop.SetActive(false);
        playspace_->goForHoop = hoop;

        BuildModels(scene);
        harness_.StepFrames(1);
    }

    ~TrainingModelScene() override { engine::Tween::StopAll(); }

    // ---- The loaded space ----

    SceneObject& Part(SceneObject& parent, const std::string& name, const Vector3& at = Vector3(0.0f)) {
        SceneObject& part = parent.CreateChild(name);
        part.transform().SetLocalPosition(at);
        return part;
    }
    SceneObject& Solid(SceneObject& parent, const std::string& name, const Vector3& at = Vector3(0.0f)) {
        SceneObject& part = Part(parent, name, at);
        part.AddComponent<engine::MeshRenderer>();
        part.AddComponent<engine::BoxCollider>();
        return part;
    }
    // A cockpit control: a pivot whose first child carries the mesh renderer and its material.
    void Control(SceneObject& parent, const std::string& name) {
        SceneObject& pivot = Part(parent, name);
        auto& mesh = Part(pivot, name + "_Mesh").AddComponent<engine::MeshRenderer>();
        mesh.materials = {std::make_shared<engine::Material>()};
    }
    // A part with a timeline that plays while shown: hidden until a step plays it.
    SceneObject& TimelinePart(SceneObject& parent, const std::string& name) {
        SceneObject& part = Part(parent, name);
        part.AddComponent<engine::TimelinePlayer>().duration = 30.0f;
        part.SetActive(false);
        return part;
    }
    void BuildModels(engine::Scene& scene) {
        realscale_ = &scene.CreateObject("OfficeRealscale");
        dollhouse_ = &scene.CreateObject("OfficeDollhouse");
        Solid(*realscale_, "MainValve$Ref_MainValve", {5, 1, 3});
        Solid(*realscale_, "$Ref11", {3, 1, 0.6f});
        SceneObject& cabinet = Part(*realscale_, "FireCabinet$Ref_FireCabinet", {5.6f, 0, -2.5f});
        cabinet.AddComponent<engine::BoxCollider>();
        Solid(cabinet, "FireCabinet_Body");
        SceneObject& cockpit = Part(*realscale_, "CockpitPanel");
        for (const char* control :
             {"Knob_StartLeft", "Switch_EngineStartSelection", "Lever_Fuel_01", "Lever_ThrustEng1"})
            Control(cockpit, control);
        for (SceneObject* model : {realscale_, dollhouse_}) {
            TimelinePart(*model, "Intro");
            Part(*model, "Lid").AddComponent<engine::Animator>();
            TimelinePart(*model, "Light");
        }
        Part(*realscale_, "TaskSpot", {0, 1.6f, 0});
        for (const char* collider :
             {"TouchCollider", "ObjectCollider", "Tool_Done", "Tool_Wrong", "Tool_Spanner"})
            Solid(*realscale_, collider);
        Part(*realscale_, "TourSign");

        space_ = std::make_shared<velmora::SpaceAssetData>();
        space_->_realscaleHouseModel = realscale_;
        space_->_dollHouseModel = dollhouse_;
        spaces_->currentSpace = space_;
        playspace_->ExtractObjectReferences(realscale_);
    }
    SceneObject* Named(const std::string& name) const {
        if (SceneObject* found = velmora::PlayspaceManager::GetChildByName(realscale_, name))
            return found;
        return nullptr;
    }
    SceneObject* Reference(const std::string& key) const {
        const auto found = playspace_->ObjectReference.find(key);
        return found == playspace_->ObjectReference.end() ? nullptr : found->second.Get();
    }

    // ---- Steps ----

    // The node list of the section and the step at one of its nodes, current as the walk leaves it.
    void ShowNodes(std::vector<Node> nodes, int traverseId) {
        runner_->MJRC.response.data = std::move(nodes);
        velmora::TrainingDataContainerClass step(0, 900, "guid", runner_->MJRC.response.data[traverseId],
                                                 std::nullopt, velmora::TrainingSectionTypes::CONVERSATION,
                                                 kSection, "", 501, traverseId,
                                                 velmora::TrainingDisplayTemplate::PRELOAD, -1);
        runner_->CurrentTrainingData = step;
        runner_->CurrentLoadedSectionObjectId = step.data.SectionObjectID;
    }
    const velmora::TrainingDataContainerClass& Current() const { return *runner_->CurrentTrainingData; }
    int CurrentNode() const {
        return runner_->CurrentTrainingData ? runner_->CurrentTrainingData->data.SectionObjectID : -1;
    }

    // ---- Input ----

    // A press on the object as the event system hands it to the tap component.
    static void Tap(SceneObject& object) {
        auto* tap = object.GetComponent<velmora::TouchInteractionManager>();
        ASSERT_NE(tap, nullptr) << object.name() << " is not tappable";
        engine::PointerEventData press;
        press.pointerPress = object;
        tap->OnPointerDown(press);
    }
    void Seconds(float seconds) { harness_.StepFrames(static_cast<int>(seconds / 0.016f) + 1); }
    int Logged(const std::string& line) const { return log_.Count(engine::LogType::Log, line); }

    download_test::Harness harness_;
    storage_test::LogCapture log_;
    velmora::VelmoraManager* state_ = nullptr;
    velmora::PlayspaceManager* playspace_ = nullptr;
    velmora::SpaceManager* spaces_ = nullptr;
    engine::EventSystem* events_ = nullptr;
    velmora::FindPanel* finder_ = nullptr;
    velmora::TourManager* tours_ = nullptr;
    AgentTrainingUI* runner_ = nullptr;
    SceneObject* realscale_ = nullptr;
    SceneObject* dollhouse_ = nullptr;
    std::shared_ptr<velmora::SpaceAssetData> space_;
};

}  // namespace training_test
