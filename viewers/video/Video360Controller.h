#pragma once

#include <string>

#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "viewers/video/VideoTile.h"

namespace velmora {

// One tile of a 360-video section's list in the side menu. Its creator sets video360Assetdata,
// then calls Init, which fetches the thumbnail (the record holds complete addresses). The play
// control fetches the video file and plays it on the sphere: the 3D stage and the camera rig go
// off, a fresh copy of the side menu's template player is made (any previous copy destroyed) and
// bound to the sphere, then played from 0. The 360 panel's close control ends it
// (PlayspaceManager::OnVideo360Close).
//
// A thumbnail that is not on the device offline raises OnContentUnavailable; the tile stays,
// without a picture, in every failure. A play while a transfer runs or a copy plays does nothing.
// Each tile is its own instance: nothing reaches a tile through a single-instance accessor.
class Video360Controller : public VideoTile {
public:
    Video360AssetData video360Assetdata;
    engine::Ref<engine::RawImage> thumbnailImage;

    bool Initialised() const { return initialised_; }
    void Init();
    void OnPlayButtonClick();

private:
    void Play(const std::string& path);

    bool initialised_ = false;
};

}  // namespace velmora
