#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

// The head-mounted, desktop and phone loading panels of an earlier design. Only its start-up step
// is reached: at creation the head-mounted panel shows exactly when the engine drives a
// head-mounted display. ResetUI and ShowProgressBar are actions for controls; the loading screen
// of each widget set (LoadingScreen) is what shows loads. Owned by its scene object; it owns none
// of the widgets it refers to.
class LoadingScreenController : public engine::Component {
public:
    static constexpr const char* STR_GETTING_PROJECT_INFO = "Getting project information...";

    engine::Ref<engine::SceneObject> loadingScreenXR;
    engine::Ref<engine::Text> loadingMessageXR;
    engine::Ref<engine::Text> currentDownloadXR;
    engine::Ref<engine::Slider> loadingProgressXR;
    engine::Ref<engine::Text> loadCountXR;
    engine::Ref<engine::SceneObject> loadingScreenPC;
    engine::Ref<engine::Text> loadingMessagePC;
    engine::Ref<engine::Text> currentDownloadPC;
    engine::Ref<engine::Slider> loadingProgressPC;
    engine::Ref<engine::Text> loadCountPC;
    engine::Ref<engine::SceneObject> loadingScreenMobile;
    engine::Ref<engine::Text> loadingMessageMobile;
    engine::Ref<engine::Text> currentDownloadMobile;
    engine::Ref<engine::Slider> loadingProgressMobile;

    // The head-mounted and desktop panels read "Getting project information..." with empty
    // download and count labels; the three sliders go to 0 and hide.
    void ResetUI();
    void ShowProgressBar(bool show);
    void OnLoadProgressUpdate(float /*progress*/) {}

    void Awake() override;
};

}  // namespace velmora
