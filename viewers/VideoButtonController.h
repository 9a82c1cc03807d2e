#pragma once

#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/scene/Component.h"

namespace velmora {

// One tile of a video section's list. Its creator sets videoAssetdata, then calls Init, which
// will fetch and show the video's thumbnail once the video viewer is built; until then Init
// only marks the tile as initialised.
class VideoButtonController : public engine::Component {
public:
    VideoAssetdata videoAssetdata;

    bool Initialised() const { return initialised_; }
    void Init() { initialised_ = true; }

private:
    bool initialised_ = false;
};

}  // namespace velmora
