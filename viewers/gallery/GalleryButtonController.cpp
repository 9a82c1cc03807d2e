/*
 * Opens the full-screen gallery view at the page of the tapped tile and lays that view out again
 * when the device turns. Start hooks the click handler to the button; the click finds the viewer
 * through the current widget set, gets or adds the snap scroller on its view and keeps it in hs.
 * Update depends on hs, so a tile that has not opened the view does nothing on a turn.
 */
#include "viewers/gallery/GalleryButtonController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/gallery/GalleryZoom.h"

namespace velmora {

namespace {

PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

}  // namespace

engine::Image* GalleryButtonController::Image() {
    if (!image)
        image = gameObject().GetComponentInChildren<engine::Image>(true);
    return image.Get();
}

void GalleryButtonController::Start() {
    currentOrientation = engine::Device::Orientation();
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener({this, &GalleryButtonController::OnGalleryButtonClick});
    if (PlatformUI* set = CurrentSet())
        galleryManager = set->galleryManager;
}

void GalleryButtonController::Update() {
    const engine::DeviceOrientation orientation = engine::Device::Orientation();
    // While hs is empty the old orientation is kept, so a turn made before the view opens still
    // counts as a change on the first Update afterwards.
    if (orientation == currentOrientation || !hs)
        return;
    currentOrientation = orientation;
    hs->UpdateLayout();
}

void GalleryButtonController::OnGalleryButtonClick() {
    PlatformUI* set = CurrentSet();
    GalleryManager* viewer =
        set && set->projectSectionScreen ? set->projectSectionScreen->galleryManagerPrefab.Get() : nullptr;
    if (!viewer || !viewer->GalleryfullScreenPrefab || !viewer->fullScreenPrefabParent)
        return;
    engine::SceneObject& pages = *viewer->fullScreenPrefabParent;
    // Tested before anything is shown, so a bad id leaves the view as it was. With 5 pages, ids 0
    // to 4 pass and 5 returns here.
    if (imageId < 0 || static_cast<std::size_t>(imageId) >= pages.childCount())
        return;
    engine::SceneObject& view = *viewer->GalleryfullScreenPrefab;
    auto* snap = view.GetComponent<engine::HorizontalScrollSnap>();
    if (!snap) {
        snap = &view.AddComponent<engine::HorizontalScrollSnap>();
        snap->useHardSwipe = true;
        snap->transitionSpeed = kSwipeSpeed;
        snap->fastSwipeThreshold = kSwipeSpeed;
        snap->swipeVelocityThreshold = kSwipeSpeed;
    }
    hs = snap;
    view.SetActive(true);
    snap->startingScreen = imageId;
    snap->GoToScreen(imageId);
    if (GalleryZoom* zoom = viewer->galleryZoom.Get()) {
        // GalleryZoom reads the current page from this scroller and starts no zoom without one, so
        // each open has to hand it over.
        zoom->hs = snap;
        zoom->SetEnabled(true);
    }
    engine::SceneObject& page = *pages.GetChild(static_cast<std::size_t>(imageId));
    page.SetActive(true);
    page.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace velmora
