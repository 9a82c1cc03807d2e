#pragma once

#include <optional>

#include "core/events/RequestPointers.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "engine/scene/Component.h"

namespace velmora {

// The gallery viewer of one widget set: the project view hands it a gallery section's data
// (Init), an archive request that already finished (LoadGallery), and clears it (Reset). Until
// the viewer is built it only keeps the record and the request it was given; nothing fails.
// One per widget set, reached through the set's galleryController, galleryManager and the
// section panel's galleryManagerPrefab, which are the same object.
class GalleryManager : public engine::Component {
public:
    // The gallery last handed over; none after Reset.
    const std::optional<GalleryAssetData>& Gallery() const { return gallery_; }
    // The finished archive request of the last LoadGallery; none after Reset.
    const ArchiveRequestPtr& LoadedRequest() const { return request_; }

    void Init(const GalleryAssetData& data) { gallery_ = data; }
    void LoadGallery(const ArchiveRequestPtr& request) { request_ = request; }
    void Reset() {
        gallery_.reset();
        request_.reset();
    }

private:
    std::optional<GalleryAssetData> gallery_;
    ArchiveRequestPtr request_;
};

}  // namespace velmora
