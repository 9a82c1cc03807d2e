/*
 * Links a tile to the viewer: Start finds the current widget set's viewer and hooks up the button,
 * and a tap stores the tile's id in the viewer before ShowPano reads it.
 */
#include "viewers/panoimages/PanoImagesThumbnail.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/PlatformUI.h"
#include "ui/project/DesignController.h"
#include "viewers/panoimages/PanoImageController.h"

namespace velmora {

engine::Image* PanoImagesThumbnail::Image() {
    // Found on first use, since AddImage asks for it straight after creating the tile and cannot
    // count on Start having run.
    if (!image)
        image = gameObject().GetComponentInChildren<engine::Image>(true);
    return image.Get();
}

void PanoImagesThumbnail::Start() {
    currentOrientation = engine::Device::Orientation();
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener({this, &PanoImagesThumbnail::OnThumbnailClick});
    const DesignController* design = DesignController::Instance();
    // Looked up once; if no viewer is found, taps do nothing.
    if (PlatformUI* set = design ? design->CurrentPlatformUI() : nullptr)
        panoImageController = set->panoImageController;
}

void PanoImagesThumbnail::OnThumbnailClick() {
    if (!panoImageController)
        return;
    panoImageController->currentPanoId = imageId;
    panoImageController->ShowPano();
}

}  // namespace velmora
