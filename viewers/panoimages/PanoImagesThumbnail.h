#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace velmora {

class PanoImageController;

// A tile of a 360-image set: a tap shows image `imageId` (1-based) of the current widget set's
// viewer.
class PanoImagesThumbnail : public engine::Component {
public:
    int imageId = 0;
    engine::Ref<engine::Image> image;  // the tile's picture; found below the tile when unset
    engine::Ref<PanoImageController> panoImageController;
    engine::DeviceOrientation currentOrientation = engine::DeviceOrientation::Unknown;

    int ImageId() const { return imageId; }
    void ImageId(int id) { imageId = id; }
    engine::Image* Image();

    void OnThumbnailClick();
    void Start() override;
};

}  // namespace velmora
