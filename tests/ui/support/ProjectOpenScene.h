#pragma once

#include <map>
#include <string>
#include <vector>

#include "content_loading/project/LoadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "tests/ui/support/ShellScene.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/ProjectSectionScreen.h"

namespace project_open_test {

namespace ids = velmora::sample::ids;
using shell_test::ShellScene;

// The app's scene (both widget sets, the loaders and the stage) against the content-service
// fixture, signed in as Ada through the sign-in form, with the project view driven by clicks at
// its widgets' rectangles. Open() opens a project as a home tile does; hub events of interest are
// counted by name.
class ProjectOpenScene : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        if (HasFatalFailure())
            return;
        Build();
        Count(hub().OnDownloadCancel, "OnDownloadCancel");
        Count(hub().OnOrbitMode, "OnOrbitMode");
        Count(hub().OnProjectUnloaded, "OnProjectUnloaded");
        hub().OnDownloadStart.Add([this](const velmora::WebRequestPtr&) { ++counts["OnDownloadStart"]; });
        hub().OnContentUnavailable.Add([this](const std::string&) { ++counts["OnContentUnavailable"]; });
        hub().OnProjectLoadComplete.Add([this](const velmora::Project&) { ++counts["OnProjectLoadComplete"]; });
    }
    void Count(engine::Event<>& event, const std::string& name) {
        event.Add([this, name] { ++counts[name]; });
    }

    velmora::LoadManager& loader() { return *state().loadManager; }
    velmora::ProjectScreen& hud() { return *set().projectScreen; }
    velmora::ProjectSectionScreen& panel() { return *set().projectSectionScreen; }
    velmora::LoadingScreen& loading() { return *set().loadingScreen; }

    // Opens a project by id, as a home tile does, and waits until its load has ended.
    bool Open(int projectId, double seconds = 20) {
        state().SetProjectId(projectId);
        loader().LoadProject();
        return StepUntil([&] { return !loader().IsLoading(); }, seconds);
    }
    bool SignInAndOpenOffice() {
        return SignInWithForm() && Open(ids::kHarbourOffice) && counts["OnProjectLoadComplete"] == 1;
    }

    velmora::ProjectSectionButtonController& Button(int projectSectionId) {
        for (const auto& button : panel().projectSectionButtonList) {
            if (button && button->projectSection.ProjectSectionID == projectSectionId)
                return *button;
        }
        ADD_FAILURE() << "no button for section " << projectSectionId;
        return *panel().projectSectionButtonList.front();
    }
    // Slides the section panel in with the hamburger button and taps a section's button.
    void Tap(int projectSectionId) {
        if (hud().hamburgerButton->gameObject().activeInHierarchy()) {
            Click(*hud().hamburgerButton);
            Frames(30);  // the slide
        }
        Click(Button(projectSectionId));
    }
    static bool Shows(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

    std::map<std::string, int> counts;
};

}  // namespace project_open_test
