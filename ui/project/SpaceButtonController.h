#pragma once

#include <optional>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// One space tile of a space section's sub-screen: the space's name and thumbnail. When it is
// enabled without a thumbnail it queues the thumbnail's fetch (cached per space and version of
// the space); a failed fetch leaves the image empty, with no retry. A press hands the current
// section and this space to the session command director, which loads the space through the
// section panel. Owned by the panel; a thumbnail that arrives after the tile was destroyed is
// dropped.
class SpaceButtonController : public engine::Component, public engine::IPointerClickHandler {
public:
    // Asked of the storage address so that tiles fetch small pictures.
    static constexpr const char* kThumbnailWidthQuery = "?w=128";

    std::optional<::velmora::SpaceAssetData> spaceAssetData;  // none: the tile does nothing
    engine::Ref<engine::Text> spaceName;
    engine::Ref<engine::Image> spaceImage;  // shows the thumbnail as a sprite

    const std::optional<::velmora::SpaceAssetData>& SpaceAssetData() const { return spaceAssetData; }

    void Init();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void LoadSpace();
    void DownloadThumbnail();

    void OnEnable() override;
};

}  // namespace velmora
