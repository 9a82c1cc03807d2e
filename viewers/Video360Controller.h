#pragma once

#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/scene/Component.h"

namespace velmora {

// One tile of a 360-video section's list in the side menu. Its creator sets video360Assetdata,
// then calls Init, which will fetch and show the video's thumbnail once the 360-video viewer is
// built; until then Init only marks the tile as initialised.
class Video360Controller : public engine::Component {
public:
    Video360AssetData video360Assetdata;

    bool Initialised() const { return initialised_; }
    void Init() { initialised_ = true; }

private:
    bool initialised_ = false;
};

}  // namespace velmora
