/*
 * Swaps the current gallery page for a zoomable copy when two fingers touch the view, and swaps
 * back once all fingers are lifted at a small enough scale. Update drives this through two flags:
 * ZoomIn sets mbzoomed, StartZoomOut sets isZoomOut, and LeaveZoom clears both. During a zoom the
 * pages are hidden and the scroll panel is off, so every way out has to pass through LeaveZoom.
 */
#include "viewers/gallery/GalleryZoom.h"

#include "core/platform/XRUtility.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/zoom/PinchableScrollRect.h"

namespace velmora {

namespace {

engine::SceneObject* FirstChild(engine::SceneObject& object) {
    return object.childCount() > 0 ? object.GetChild(0) : nullptr;
}

}  // namespace

void GalleryZoom::OnEnable() {
    _goScrolPanel = XRUtility::GetDeviceType() == DeviceType::iPad ? iPadScrollPanel : MobileScrollPanel;
}

void GalleryZoom::OnDisable() {
    // Update no longer runs once this is disabled, so an open zoom has to end here or the pages
    // would stay hidden.
    if (mbzoomed)
        LeaveZoom();
}

void GalleryZoom::Update() {
    // Cleared at the start of each Update, so the flag is true only from the frame in which a zoom
    // begins until the next one.
    isZoomedIn = false;
    if (!mbzoomed && hs && engine::Input::touchCount() > 1 && ZoomedImage)
        ZoomIn();
    if (!mbzoomed || isZoomOut || !CreatedObj || !ZoomedImage || engine::Input::touchCount() != 0)
        return;
    engine::SceneObject* picture = FirstChild(*CreatedObj);
    // Only the x scale is read. A picture left at 1.2 goes back to paging; one left at 1.5 stays
    // zoomed and can be pinched further.
    if (picture && picture->transform().localScale().x <= kLeaveZoomScale)
        StartZoomOut();
}

void GalleryZoom::ZoomIn() {
    const int current = hs->CurrentPage();
    if (current < 0 || current >= static_cast<int>(_imImages.size()) || !_imImages[current])
        return;
    engine::SceneObject& page = *_imImages[static_cast<std::size_t>(current)];
    engine::SceneObject& copy = *ZoomedImage;
    engine::SceneObject* copyPicture = FirstChild(copy);
    engine::SceneObject* pagePicture = FirstChild(page);
    if (!copyPicture || !pagePicture)
        return;
    engine::Log::Info("Entered Zoom by Two finger");
    isZoomedIn = true;
    copy.SetActive(true);
    ShowPages(false);

    auto* target = copyPicture->GetComponent<engine::Image>();
    const auto* source = pagePicture->GetComponent<engine::Image>();
    if (target && source)
        target->sprite = source->sprite;
    // The copy takes the page's rectangle and scale so that it appears exactly in its place. The
    // two have different parents, so the world position is set after the anchored one and decides
    // where the copy lands.
    const engine::RectTransform& from = engine::RectTransform::Of(page);
    engine::RectTransform& to = engine::RectTransform::Of(copy);
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetAnchoredPosition({0.0f, 0.0f});
    to.SetSizeDelta(from.sizeDelta());
    copy.transform().SetPosition(page.transform().position());
    copy.transform().SetLocalScale(page.transform().localScale());
    if (auto* backdrop = copy.GetComponent<engine::Image>())
        backdrop->preserveAspect = true;

    EnableScrollPanel(false);
    // The pinch has to scale the picture and not its frame, because Update reads the picture's
    // scale to decide when to leave.
    if (auto* pinch = copy.GetComponent<PinchableScrollRect>())
        pinch->content = &engine::RectTransform::Of(*copyPicture);
    CreatedObj = copy;
    mbzoomed = true;
}

// A tween of no length moves the copy home; the zoom is left when it completes, so a frame that
// sees the fingers lifted again meanwhile starts nothing more.
void GalleryZoom::StartZoomOut() {
    // Set before the tween is made, so a tween that completes at once still has its reset in
    // LeaveZoom come last.
    isZoomOut = true;
    const engine::Ref<GalleryZoom> self(this);
    engine::Tween::MoveLocal(*CreatedObj, {0.0f, 0.0f, 0.0f}, 0.0f).SetDelay(0.0f).OnComplete([self] {
        if (!self)
            return;
        engine::Log::Info("Entered Zoom out, two finger");
        self->LeaveZoom();
    });
}

void GalleryZoom::LeaveZoom() {
    isZoomOut = false;
    mbzoomed = false;
    if (engine::SceneObject* copy = CreatedObj.Get()) {
        if (engine::SceneObject* picture = FirstChild(*copy)) {
            engine::RectTransform& rect = engine::RectTransform::Of(*picture);
            // Anchors from 0 to 1 with a size delta of 0 stretch the picture over its whole frame,
            // undoing any pan or zoom.
            rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect.SetPivot({0.5f, 0.5f});
            rect.SetAnchoredPosition({0.0f, 0.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            picture->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        // The next zoom starts from the picture's own size, not from the last zoom.
        if (auto* pinch = copy->GetComponent<PinchableScrollRect>())
            pinch->_currentZoom = pinch->_minZoom;
        copy->SetActive(false);
    }
    // These two run even when the copy no longer exists, so paging comes back in every case.
    EnableScrollPanel(true);
    ShowPages(true);
}

void GalleryZoom::ShowPages(bool show) {
    if (galleryManager && galleryManager->fullScreenPrefabParent)
        galleryManager->fullScreenPrefabParent->SetActive(show);
}

void GalleryZoom::EnableScrollPanel(bool enable) {
    if (!_goScrolPanel)
        return;
    if (auto* scroll = _goScrolPanel->GetComponent<engine::ScrollRect>())
        scroll->SetEnabled(enable);
}

}  // namespace velmora
