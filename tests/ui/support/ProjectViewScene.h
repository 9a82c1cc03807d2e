#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/ProjectViewAssembly.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/records/Project.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/style/UiBuilder.h"

namespace project_view_test {

using engine::SceneObject;
using engine::Vector2;

// One phone widget set's project view as the app builds it (BuildProjectView and the side-menu
// controller over it), on a stepped headless engine with the hub, the state holder and the UI
// manager, and nothing else that listens to the hub: the tests raise the loaders' and the stage's
// events themselves and press the view's buttons with the mouse at their rectangles. The AR
// manager and the camera rig exist inactive, so the view reads their flags (AR support, the camera
// mode, the double-tap flag) while they react to nothing. Hub events are recorded by name.
class ProjectViewScene : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        engine::Paths::UseDataRoot(folder.path());
        engine::Device::Reset();
        engine::Device::SetScreenSize(kWidth, kHeight);
        engine::Input::Reset();
        engine::Input::Install(engine_);
        engine::Tween::Install(engine_);
        engine::Scene& scene = engine_.scene();
        SceneObject& managers = scene.CreateObject("Managers");
        hub_ = &managers.AddComponent<velmora::EventManager>();
        managers.AddComponent<velmora::APIManager>();
        state_ = &managers.AddComponent<velmora::VelmoraManager>();
        managers.AddComponent<engine::EventSystem>();
        SceneObject& dormant = scene.CreateObject("Dormant");
        dormant.SetActive(false);
        anchors_ = &dormant.AddComponent<velmora::ARAnchorPlacementManager>();
        cameras_ = &dormant.CreateChild("Rig").AddComponent<velmora::CameraManager>();
        state_->cameraManager = cameras_;

        SceneObject& uiObject = scene.CreateObject("UIManager");
        uiObject.SetActive(false);
        ui_ = &uiObject.AddComponent<velmora::UIManager>();
        const velmora::UiBuilder builder(velmora::Style::For(velmora::FormFactor::Phone));
        SceneObject& canvas = builder.Canvas(scene, "PhoneUI", 0).gameObject();
        set_ = &canvas.AddComponent<velmora::PlatformUI>();
        velmora::app::BuildProjectView(scene, *set_, builder, canvas);
        ui_->mobileUI = set_;
        ui_->ipadUI = set_;
        uiObject.SetActive(true);
        velmora::app::BuildDesignController(scene, *set_, *set_, *state_);
        RecordModes();
        Frame();
    }
    void TearDown() override {
        engine::Tween::StopAll();
        engine::Input::Reset();
        engine::Device::Reset();
        engine::Paths::UseDefaults();
    }

    void RecordModes() {
        hub_->OnOrbitMode.Add([this] { events.push_back("OnOrbitMode"); });
        hub_->OnFreeLookMode.Add([this] { events.push_back("OnFreeLookMode"); });
        hub_->OnARMode.Add([this] { events.push_back("OnARMode"); });
        hub_->OnDownloadCancel.Add([this] { events.push_back("OnDownloadCancel"); });
        hub_->OnStopAnchorPlacement.Add([this] { events.push_back("OnStopAnchorPlacement"); });
    }

    void Frame() { engine_.Step(kFrameSeconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // A press and release of the mouse at the centre of a widget's rectangle.
    void Click(const engine::Component& widget) {
        Frame();  // the layout places a widget that has just been shown
        const auto corners = engine::RectTransform::Of(widget.gameObject()).GetWorldCorners();
        const Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        engine::Input::FeedMouseMove(at);
        Frame();
        engine::Input::FeedMouseButton(0, true);
        Frame();
        engine::Input::FeedMouseButton(0, false);
        Frame();
    }

    static velmora::Project ProjectNamed(const std::string& name) {
        velmora::Project project;
        project.data.ProjectName = name;
        return project;
    }
    static velmora::SpaceAssetData Space(const std::string& name, bool dollhouseDisabled = false,
                                         bool realscaleDisabled = false) {
        velmora::SpaceAssetData space;
        space.SectionObjectName = name;
        space.MediaFilePropertyBag.IsDollHouseDisabled = dollhouseDisabled;
        space.MediaFilePropertyBag.IsRealscaleDisabled = realscaleDisabled;
        return space;
    }

    static bool Shows(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    template <typename T>
    static bool Shows(const engine::Ref<T>& component) {
        return component && component->gameObject().activeSelf();
    }

    velmora::EventManager& hub() { return *hub_; }
    velmora::VelmoraManager& state() { return *state_; }
    velmora::PlatformUI& set() { return *set_; }
    velmora::ProjectScreen& hud() { return *set_->projectScreen; }
    velmora::ProjectSectionScreen& panel() { return *set_->projectSectionScreen; }
    velmora::LoadingScreen& loading() { return *set_->loadingScreen; }
    velmora::ARAnchorPlacementManager& anchors() { return *anchors_; }
    velmora::CameraManager& cameras() { return *cameras_; }
    engine::Scene& scene() { return engine_.scene(); }

    storage_test::TempFolder folder;
    std::vector<std::string> events;

private:
    engine::Engine engine_;
    velmora::EventManager* hub_ = nullptr;
    velmora::VelmoraManager* state_ = nullptr;
    velmora::ARAnchorPlacementManager* anchors_ = nullptr;
    velmora::CameraManager* cameras_ = nullptr;
    velmora::UIManager* ui_ = nullptr;
    velmora::PlatformUI* set_ = nullptr;
};

}  // namespace project_view_test
