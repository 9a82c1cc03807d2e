/*
 * Makes stop panels, switches their common root with the camera mode and loads pictures from the
 * web. The hub events drive the switching: orbit mode hides the root, and a camera change to
 * another mode shows it and has the tour manager turn the annotations to the active camera.
 * Picture loading is independent of that and runs as a task across frames.
 */
#include "training/tours/TourUIController.h"

#include <cstdint>
#include <memory>
#include <span>

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/web/WebRequest.h"
#include "stage/camera/CameraManager.h"
#include "training/experience/ExperienceManager.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourStopUI.h"

namespace velmora {

void TourUIController::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnOrbitMode.Subscribe({this, &TourUIController::OnOrbitMode}, on);
    hub->OnCameraChanged.Subscribe({this, &TourUIController::OnCameraChanged}, on);
}

TourStopUI* TourUIController::InstantiateTourStopUI() {
    engine::SceneObject& panel = gameObject().scene().Instantiate(tourStopUIPrefab, tourPanelRoot.Get());
    auto* stop = panel.GetComponent<TourStopUI>();
    if (!stop) {
        engine::Log::Warning("InstantiateTourStopUI: the stop panel template has no TourStopUI");
        // Destroyed here because the caller gets only null and could not remove the useless panel
        // itself.
        gameObject().scene().Destroy(&panel);
    }
    return stop;
}

void TourUIController::OnOrbitMode() {
    if (tourPanelRoot)
        tourPanelRoot->SetActive(false);
}

void TourUIController::OnCameraChanged() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    // A camera change within orbit mode must not bring the panels back, so the root stays as it
    // is.
    if (!cameras || cameras->cameraMode == CameraMode::OrbitMode)
        return;
    if (tourPanelRoot)
        tourPanelRoot->SetActive(true);
    const ExperienceManager* experience = ExperienceManager::Instance();
    TourManager* tours = experience ? experience->tourManager.Get() : nullptr;
    if (tours && cameras->currentActiveCamera)
        tours->TourAnnotationSetBillboard(cameras->currentActiveCamera->transform());
}

void TourUIController::GetTexture(const std::string& url, engine::RawImage& rawImage, engine::Text& label) {
    StartTask(FetchTexture(url, rawImage, label));
}

// The parameters are held by the task itself, as it outlives the call to GetTexture: a reference
// to the caller's string could dangle after the wait.
engine::Task TourUIController::FetchTexture(std::string url, engine::Ref<engine::RawImage> rawImage,
                                            engine::Ref<engine::Text> label) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->Send();
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        engine::Log::Error(request->Error());
        co_return;
    }
    const std::string& bytes = request->Text();
    std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // The image may have been destroyed during the wait, so its reference is tested only now.
    // Returning before the label is cleared keeps its text when there is no picture to show.
    if (!decoded || !rawImage)
        co_return;
    if (label)
        label->text.clear();
    rawImage->texture = std::make_shared<engine::Texture>(std::move(*decoded));
}

}  // namespace velmora
