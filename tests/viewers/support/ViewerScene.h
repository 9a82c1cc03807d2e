#pragma once

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "tests/app/AppShellScene.h"
#include "ui/loading/LoadingScreen.h"

namespace app_test {

using Events = std::vector<std::string>;

// The app's own scene signed in as Ada with the office open, for the viewers' tests: the hub's
// loading events are written down in the order they are raised ("OnDownloadStart(request)" or
// "OnDownloadStart()" without one, "OnDownloadComplete", "OnDownloadCancel",
// "OnContentUnavailable"). A scene writes down its viewers' own events too by extending Listen.
class ViewerScene : public AppShellScene {
protected:
    // The office open on the phone set (or the tablet set), against the default fixture or the
    // service at `serviceBase`; the events are written down from then on.
    void OpenOfficeSignedIn(bool tablet = false, bool headless = true, const std::string& serviceBase = {}) {
        StartFresh(tablet, headless, serviceBase);
        Started();
        ASSERT_TRUE(SignInAsAda());
        ASSERT_TRUE(OpenOffice());
        Listen();
    }
    // Called once the app has started, before the sign-in.
    virtual void Started() {}

    // Clicks the section's button on the section panel (opened first from the menu button), the
    // events written down so far cleared.
    bool OpenSection(int projectSectionId) {
        velmora::ProjectSectionButtonController* button = SectionButton(projectSectionId);
        if (!button)
            return false;
        if (!button->gameObject().activeInHierarchy()) {
            Click(*hud().hamburgerButton);
            Frames(30);
        }
        events.clear();
        Click(*button);
        return true;
    }
    // Loads a section through its button's loader: the section panel leaves some kinds (360
    // images, 360 videos) to the side menu.
    bool LoadSection(int projectSectionId) {
        velmora::ProjectSectionButtonController* button = SectionButton(projectSectionId);
        if (!button)
            return false;
        button->LoadProjectSectionData(false);
        return true;
    }

    bool LoadingShown() { return set().loadingScreen->loadingPanel->activeInHierarchy(); }
    // Frames until the loading panel has gone after the events began.
    bool Settled() {
        return StepUntil([&] { return !events.empty() && !LoadingShown(); }) && (Frames(10), true);
    }

    // Writes the hub's loading events down from now on.
    virtual void Listen() {
        velmora::EventManager& events_hub = hub();
        events_hub.OnDownloadStart.Add([this](const velmora::WebRequestPtr& request) {
            events.push_back(request ? "OnDownloadStart(request)" : "OnDownloadStart()");
        });
        events_hub.OnDownloadComplete.Add([this](bool) { events.push_back("OnDownloadComplete"); });
        events_hub.OnDownloadCancel.Add([this] { events.push_back("OnDownloadCancel"); });
        events_hub.OnContentUnavailable.Add(
            [this](const std::string&) { events.push_back("OnContentUnavailable"); });
    }

    Events events;
};

}  // namespace app_test
