#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Start-up script of a build that opens one fixed project: after a 5 s splash it opens the
// project and shows a one-time prompt until the user dismisses it for good.
class Pluxhandler : public engine::Component {
public:
    static constexpr float kSplashSeconds = 5.0f;
    static constexpr const char* kPromptDismissedKey = "abcdefgh";

    int projectId = 630;
    engine::Ref<engine::SceneObject> Prompt;
    engine::Ref<engine::SceneObject> Splash;

    void Start() override { StartTask(ShowSplashThenOpen()); }
    void btnClicked() { OpenProject(); }
    void setPromptView();

private:
    engine::Task ShowSplashThenOpen();
    void OpenProject();
};

// Lists the cameras and microphones and asks for their permissions, logging what it finds.
class ExampleClass : public engine::Component {
public:
    void Start() override { StartTask(Probe()); }

private:
    engine::Task Probe();
};

}  // namespace velmora
