#pragma once

#include <optional>

#include "core/records/ProjectSectionGalleryRespnse.h"
#include "engine/scene/Component.h"

namespace velmora {

// The 360-image viewer of one widget set: the side menu hands it a 360-image section's data
// (Init) and clears it (Reset). Until the viewer is built it only keeps the record; nothing
// fails. One per widget set, reached through that set's panoImageController: the project view
// never reaches the viewer of the other set.
class PanoImageController : public engine::Component {
public:
    // The 360-image set last handed over; none after Reset.
    const std::optional<PanoAssetData>& PanoSet() const { return pano_; }

    void Init(const PanoAssetData& data) { pano_ = data; }
    void Reset() { pano_.reset(); }

private:
    std::optional<PanoAssetData> pano_;
};

}  // namespace velmora
