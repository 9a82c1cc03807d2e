#pragma once

#include <string>

#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "viewers/video/VideoTile.h"

namespace velmora {

// One tile of a video section's list. Its creator (the section screen) sets videoAssetdata, then
// calls Init, which fetches the thumbnail through the file cache; a click (or the play control)
// fetches the video file the same way and plays it in the full-screen movie player, then closes
// the loading panel. Both files live under the image-storage address.
//
// Offline with the thumbnail not on the device, the tile raises OnContentUnavailable and goes;
// a broken thumbnail transfer or an undecodable picture keeps the tile with the template's plain
// picture face. A click while a video transfer runs or the movie player is open does nothing.
class VideoButtonController : public VideoTile, public engine::IPointerClickHandler {
public:
    VideoAssetdata videoAssetdata;
    engine::Ref<engine::Image> thumbnailImage;

    bool Initialised() const { return initialised_; }
    void Init();
    void OnPlayButtonClick();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // True while a movie player opened by a video tile is on screen.
    static bool PlayerOpen();

private:
    void ShowPicture(const engine::SpritePtr& sprite);
    engine::Task ShowVideo(std::string fileUrl);

    bool initialised_ = false;
};

}  // namespace velmora
