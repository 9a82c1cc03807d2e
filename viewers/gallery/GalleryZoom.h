#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalScrollSnap.h"

namespace velmora {

class GalleryManager;

// The zoom switch of the gallery's full-screen view, one per widget set on the set's galleryZoom
// object. While enabled, two fingers on the view swap the current page for the shared zoom copy
// (ZoomedImage, made by the viewer's Init), whose PinchableScrollRect zooms the picture; when
// every finger is lifted with the copy's picture at 1.3 times or less, the copy goes, its zoom
// starts again from 1 and paging resumes. A current page outside the page list starts nothing.
// The viewer enables it when it loads a gallery and when a tile opens the view, the shell when it
// shows the full-screen panel; closing the view disables it, which leaves a zoom at once.
class GalleryZoom : public engine::Component {
public:
    // The picture's scale at or below which lifting the fingers leaves zoom mode.
    static constexpr float kLeaveZoomScale = 1.3f;

    engine::Ref<engine::SceneObject> ZoomedImage;
    engine::Ref<engine::SceneObject> CreatedObj;
    engine::Ref<engine::SceneObject> iPadScrollPanel;
    engine::Ref<engine::SceneObject> MobileScrollPanel;
    engine::Ref<engine::SceneObject> _goScrolPanel;
    std::vector<engine::Ref<engine::SceneObject>> _imImages;
    engine::Ref<engine::HorizontalScrollSnap> hs;
    // The viewer whose pages (fullScreenPrefabParent) the copy stands in for.
    engine::Ref<GalleryManager> galleryManager;
    bool mbzoomed = false;
    bool isZoomedIn = false;
    bool isZoomOut = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ZoomIn();
    void StartZoomOut();
    void LeaveZoom();
    void ShowPages(bool show);
    void EnableScrollPanel(bool enable);
};

}  // namespace velmora
