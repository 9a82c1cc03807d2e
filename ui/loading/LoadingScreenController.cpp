/*
 * Sets the head-mounted panel's visibility once at creation and offers a reset of the labels and
 * progress sliders, skipping widgets that are not set.
 */
#include "ui/loading/LoadingScreenController.h"

#include "engine/ui/EventSystem.h"

namespace velmora {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const char* text) {
    if (label)
        label->text = text;
}

void ResetSlider(const engine::Ref<engine::Slider>& slider) {
    if (slider)
        slider->SetValue(0.0f);
}

}  // namespace

void LoadingScreenController::Awake() {
    // Only this panel is switched; the desktop and phone panels keep the state they already have.
    if (loadingScreenXR)
        loadingScreenXR->SetActive(engine::EventSystem::IsHeadMountedDisplayActive());
}

void LoadingScreenController::ResetUI() {
    SetText(loadingMessageXR, STR_GETTING_PROJECT_INFO);
    SetText(loadingMessagePC, STR_GETTING_PROJECT_INFO);
    // The phone's message and download labels are not in these lists and keep their text, although
    // its slider is reset and hidden with the others.
    for (const engine::Ref<engine::Text>& label :
         {currentDownloadXR, loadCountXR, currentDownloadPC, loadCountPC})
        SetText(label, "");
    for (const engine::Ref<engine::Slider>& slider :
         {loadingProgressXR, loadingProgressPC, loadingProgressMobile})
        ResetSlider(slider);
    ShowProgressBar(false);
}

void LoadingScreenController::ShowProgressBar(bool show) {
    for (const engine::Ref<engine::Slider>& slider :
         {loadingProgressXR, loadingProgressPC, loadingProgressMobile}) {
        if (slider)
            slider->gameObject().SetActive(show);
    }
}

}  // namespace velmora
