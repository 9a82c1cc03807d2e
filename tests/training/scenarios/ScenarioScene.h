/*
 * Opens the sample office for the scenario tests and gives them short ways to the scenario
 * manager, the meeple, the buttons and the nodes of both house models. OpenOfficeDirectly, or
 * another way of loading the office space, has to come first, because most helpers dereference the
 * manager or the current space. LogLines stands apart from the fixture: a test creates it before
 * the action whose messages it wants to count.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ProjectOpener.h"
#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/SpaceManager.h"
#include "core/extensions/CustomExtensions.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "tests/tools/content-service/SignInToken.h"
#include "training/scenarios/ScenarioButtonControllerBase.h"
#include "training/scenarios/ScenarioManager.h"

namespace scenario_test {

namespace ids = velmora::sample::ids;
using engine::SceneObject;

// Every message logged while it lives, with its kind.
class LogLines {
public:
    // Members are initialised before this body runs, so the delegate is ready when it is added.
    // The destructor removes the same one, so no message reaches a destroyed object.
    LogLines() { engine::Log::MessageReceived().Add(onLog_); }
    ~LogLines() { engine::Log::MessageReceived().Remove(onLog_); }
    // The delegate holds this, so a copy's delegate would write into the original's lines.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Counts messages of one kind that contain the part anywhere, so a test can match just the
    // start of a longer message.
    int Count(const std::string& part, engine::LogType type) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.second == type && line.first.find(part) != std::string::npos;
        }));
    }
    int Errors(const std::string& part) const { return Count(part, engine::LogType::Error); }
    int Infos(const std::string& part) const { return Count(part, engine::LogType::Log); }

private:
    std::vector<std::pair<std::string, engine::LogType>> lines_;
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> onLog_ =
        [this](const std::string& message, const std::string&, engine::LogType type) {
            lines_.emplace_back(message, type);
        };
};

// The app opened on the Harbour Office and its first space, signed in as Ada, headless; with
// `headMounted` the scene's event system says a head-mounted display is on from the first frame.
class ScenarioScene : public app_test::AppShellScene {
protected:
    // The order matters: the service must run before sign-in, the app must exist before its event
    // system and state are used, and the token is set before waiting for the opener, which reports
    // when the office is loaded.
    void OpenOfficeDirectly(bool headMounted = false, bool tablet = true) {
        ASSERT_TRUE(service_.Started()) << service_.Error();
        velmora::app::CommandLine options = Options(true);
        options.openProject = ids::kHarbourOffice;
        options.tablet = tablet;
        StartApp(options);
        if (headMounted)
            engine::EventSystem::Instance()->SetHeadMountedDisplayActive(true);
        state().SetUserToken(
            velmora::testing::SignInToken(service_, app_test::kAdaEmail, app_test::kAdaPassword));
        auto* opener = scene().FindObjectOfType<velmora::app::ProjectOpener>(true);
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(StepUntil([&] { return opener->Finished(); }, 30)) << "the office did not load in time";
        ASSERT_TRUE(opener->Succeeded());
        // The scenario row is built in frames after the load, so these let it appear before a test
        // reads it.
        Frames(3);
    }

    // The HUD's free-look button (the eye); true once the real-scale model, where scenarios
    // play, is in view.
    bool GoFreeLook() {
        // The wait is capped at 120 frames; if the mode never comes, the result is false and the
        // model is not asked.
        Click(*set().arFreecamButton);
        return FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120) &&
               office().RealscaleHouseModelGO()->activeInHierarchy();
    }

    velmora::ScenarioManager& scenarios() { return *velmora::ScenarioManager::Instance(); }
    velmora::SpaceAssetData& office() { return *spaces().CurrentSpace(); }
    SceneObject& meeple() { return *state().playspaceManager->RoamingMeeple; }
    SceneObject* RealscaleNode(const std::string& name) {
        return velmora::CustomExtensions::FindDeepChild(*office().RealscaleHouseModelGO(), name);
    }
    SceneObject* DollhouseNode(const std::string& name) {
        return velmora::CustomExtensions::FindDeepChild(*office().DollHouseModelGO(), name);
    }

    // The names of the container's buttons that are not being destroyed, in order.
    std::vector<std::string> ButtonNames() {
        // A button being destroyed can still be a child of the container, but AllButtons no longer
        // lists it, so that lookup filters it out. The container's child order gives the row's
        // order. Without a container the result is empty.
        std::vector<std::string> names;
        SceneObject* container = scenarios().buttonsContainer.Get();
        for (std::size_t i = 0; container && i < container->childCount(); ++i) {
            SceneObject* child = container->GetChild(i);
            if (scenarios().AllButtons().count(child))
                names.push_back(child->name());
        }
        return names;
    }
    // Finds by the record's title, not the object's name; null when no live button carries it.
    velmora::ScenarioButtonControllerBase* Button(const std::string& title) {
        for (const auto& [object, button] : scenarios().AllButtons())
            if (button && button->scenario.Title == title)
                return button.Get();
        return nullptr;
    }
};

}  // namespace scenario_test
