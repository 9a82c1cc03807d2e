#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class TourStopUI;

// The tours' part of the world-space UI (UIManager::worldSpaceUI's tourUIController): the stop
// panel template and the root all stop panels stand under. The root is hidden in the orbit view
// and shown in free look and augmented reality, where the tour annotations are turned to face the
// live camera. The scene owns it; the panels it makes are the tour manager's to destroy.
class TourUIController : public engine::Component {
public:
    engine::Prefab tourStopUIPrefab;  // builds a TourStopUI
    engine::Ref<engine::SceneObject> tourPanelRoot;

    // A new stop panel under the root; null when the template builds no TourStopUI.
    TourStopUI* InstantiateTourStopUI();
    // Fetches the image at the address directly (not through the cache): on success the label is
    // emptied and the picture shown in rawImage; a failure is logged and changes nothing.
    void GetTexture(const std::string& url, engine::RawImage& rawImage, engine::Text& label);

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

    // Hub handlers.
    void OnOrbitMode();
    void OnCameraChanged();

private:
    // A member delegate does not keep its object alive: removed again when disabled.
    void Listen(bool on);
    engine::Task FetchTexture(std::string url, engine::Ref<engine::RawImage> rawImage,
                              engine::Ref<engine::Text> label);
};

}  // namespace velmora
