#pragma once

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace velmora {
class GalleryManager;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// What the shell wires of one widget set's gallery view.
struct GalleryViewParts {
    GalleryManager& manager;
    engine::RectTransform& fullScreen;  // the full-screen view, host of the snap scroller
    engine::RectTransform& zoom;        // the object carrying GalleryZoom
};

// Builds the gallery sub-screen's viewer under `galleryPanel`: the grid of picture tiles (one
// column of wide tiles on the phone, several on the tablet), the failure notice beside the
// sub-screen (under its parent, as the shell closes the sub-screen on a failure), and the
// full-screen view over the panel: the pages side by side (its first child, paged by the snap
// scroller a tile adds), the zoom switch, and a close button at the top right. The viewer's
// templates (tile, page) and fields are set; the full-screen view starts hidden.
GalleryViewParts BuildGalleryView(engine::SceneObject& galleryPanel, const UiBuilder& ui);

}  // namespace velmora::app
