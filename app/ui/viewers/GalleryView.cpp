/*
 * Builds a gallery viewer as two trees under one panel, a tile grid and a full-screen view, and
 * joins them through the GalleryManager on the grid's object. The manager is added first because
 * the close button's listener and the zoom object both need its address; its own fields are filled
 * once the objects they point to exist. The tile and page templates are functions that fill an
 * empty root object, so building the view creates no tile or page.
 */
#include "app/ui/viewers/GalleryView.h"

#include "app/ui/viewers/ViewerTiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/style/FitContentHeight.h"
#include "ui/style/UiBuilder.h"
#include "viewers/gallery/GalleryButtonController.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/gallery/GalleryZoom.h"

namespace velmora::app {

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A page: a frame with no image of its own; its first child shows the picture, whole.
engine::Prefab PageTemplate() {
    return {"GalleryPage", [](SceneObject& root) {
                TemplateLayer(root);
                RectTransform& picture = UiBuilder::Stretched(root, "Picture");
                engine::Image& image = picture.gameObject().AddComponent<engine::Image>();
                // Fits the picture inside the page without stretching: a 2:1 picture in a square
                // page takes the full width and half the height.
                image.preserveAspect = true;
            }};
}

}  // namespace

GalleryViewParts BuildGalleryView(SceneObject& galleryPanel, const UiBuilder& ui) {
    RectTransform& viewer = UiBuilder::Stretched(galleryPanel, "GalleryViewer");
    auto& manager = viewer.gameObject().AddComponent<GalleryManager>();
    ViewerGrid grid = BuildViewerGrid(viewer.gameObject(), "GalleryTiles", ui);

    // ---- Full-screen view ----
    RectTransform& fullScreen = ui.ScreenPanel(galleryPanel, "GalleryFullScreenPanel");
    // Cuts off the pages that lie beside the one in view.
    fullScreen.gameObject().AddComponent<engine::RectMask2D>();
    // Created before the zoom object and the close slot, so that the pages stay the view's first
    // child, as the header promises.
    RectTransform& pages = UiBuilder::Stretched(fullScreen.gameObject(), "Pages");
    auto& scroll = fullScreen.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &pages;
    scroll.vertical = false;
    RectTransform& zoom = UiBuilder::Stretched(fullScreen.gameObject(), "GalleryZoom");
    auto& galleryZoom = zoom.gameObject().AddComponent<GalleryZoom>();
    // Paging and zooming share this area, so zooming starts switched off; the manager gets the
    // component below.
    galleryZoom.SetEnabled(false);
    RectTransform& close = TopRightButtonSlot(fullScreen.gameObject(), "CloseButtonSlot");
    ui.IconButton(close.gameObject(), "CloseButton", Icon::Close, ButtonRole::Secondary)
        .button.onClick.AddListener({&manager, &GalleryManager::CloseGalleryZoom});
    fullScreen.gameObject().SetActive(false);

    manager.galleryThumbnailPrefab = PictureTileTemplate<GalleryButtonController>("GalleryTile", ui);
    manager.galleryThumnailParent = &grid.content;
    manager.FullScreenImagePrefab = PageTemplate();
    manager.fullScreenPrefabParent = pages.gameObject();
    manager.GalleryfullScreenPrefab = fullScreen.gameObject();
    manager.galleryZoom = &galleryZoom;
    // Outside the sub-screen, which the shell closes when a load fails.
    manager.failureNotice = &BuildFailureNotice(*galleryPanel.parent(), "GalleryFailureNotice", ui);
    // Both fields get the same object, because each widget set has a single full-screen view
    // whatever its form factor.
    galleryZoom.iPadScrollPanel = fullScreen.gameObject();
    galleryZoom.MobileScrollPanel = fullScreen.gameObject();
    galleryZoom.galleryManager = &manager;
    // These are references into the panel's tree, so they must not be used after the panel is
    // destroyed.
    return {manager, fullScreen, zoom};
}

}  // namespace velmora::app
