#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"

namespace velmora {

class GalleryManager;

// A gallery's thumbnail tile: a tap opens the full-screen view at the tile's page (imageId, the
// 0-based index of its image in the archive). The click adds the view's snap scroller, unless
// one is there already, so that each open adds one and each close removes one. A tile whose page
// is not there opens nothing. While the tile's snap scroller exists, a turn of the device lays
// its pages out again.
class GalleryButtonController : public engine::Component {
public:
    static constexpr float kSwipeSpeed = 20.0f;

    int imageId = 0;
    engine::Ref<engine::Image> image;  // the tile's picture; found below the tile when unset
    engine::Ref<GalleryManager> galleryManager;
    engine::Ref<engine::HorizontalScrollSnap> hs;
    engine::DeviceOrientation currentOrientation = engine::DeviceOrientation::Unknown;

    int ImageId() const { return imageId; }
    void ImageId(int id) { imageId = id; }
    engine::Image* Image();

    void OnGalleryButtonClick();

    void Start() override;
    void Update() override;
};

}  // namespace velmora
