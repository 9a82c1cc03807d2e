/*
 * Shows a video tile's thumbnail and plays its file in a movie overlay. Addresses are the image
 * storage endpoint followed by the record's path. A finished video fetch starts the ShowVideo
 * task, which opens the overlay and then reports the download complete. The tiles share one player
 * reference through OpenPlayer, so no tile starts a video while another tile's player is open.
 */
#include "viewers/video/VideoButtonController.h"

#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/MoviePlayerOverlay.h"
#include "viewers/cache/SectionObjectKey.h"

namespace velmora {

namespace {

// The movie player a video tile opened; reads null once it has closed.
engine::Ref<engine::MoviePlayerOverlay>& OpenPlayer() {
    // One instance serves every tile, and it is returned by reference so that ShowVideo can assign
    // to it.
    static engine::Ref<engine::MoviePlayerOverlay> player;
    return player;
}

// The keys of a tile's thumbnail and of its video differ in the type alone.
CachedAsset KeyOf(const VideoAssetdata& video, CachedAssetType type) {
    const VelmoraManager* state = VelmoraManager::Instance();
    return SectionObjectKey(state ? state->ProjectId() : 0, "Videos", "Video", video.ProjectSectionID,
                            video.SectionObjectID, type, video.UpdatedOn);
}

std::string ImageStorage() {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().ImageStorageEndpoint() : std::string();
}

}  // namespace

bool VideoButtonController::PlayerOpen() {
    return OpenPlayer().Get() != nullptr;
}

void VideoButtonController::Init() {
    initialised_ = true;
    if (nameLabel)
        nameLabel->text = videoAssetdata.MediaFileName;
    const engine::Ref<VideoButtonController> self(this);
    FetchThumbnail(
        ImageStorage() + videoAssetdata.Thumbnail, KeyOf(videoAssetdata, CachedAssetType::VideoThumbnails),
        [self](engine::TexturePtr picture) {
            if (self && picture)
                self->ShowPicture(engine::Sprite::Create(std::move(picture)));
        },
        [self](DownloadErrors kind) {
            // Offline and not cached the tile goes; a broken transfer keeps it with its placeholder.
            if (self && kind == DownloadErrors::ContentUnavailable)
                self->gameObject().scene().Destroy(&self->gameObject());
        });
}

void VideoButtonController::ShowPicture(const engine::SpritePtr& sprite) {
    // Returning here leaves the image as it was, placeholder included.
    if (!thumbnailImage || !sprite)
        return;
    thumbnailImage->sprite = sprite;
    thumbnailImage->color = engine::Color{1, 1, 1, 1};  // the picture untinted
    thumbnailImage->preserveAspect = true;
}

void VideoButtonController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    OnPlayButtonClick();
}

void VideoButtonController::OnPlayButtonClick() {
    EventManager* hub = EventManager::Instance();
    // Tested before the start event is raised, so an ignored tap announces no download.
    if (!hub || PlayerOpen() || TransferRunning())
        return;
    // Answered by OnDownloadCompleteInvoke(false) in ShowVideo once the player is up.
    hub->OnDownloadStartInvoke(nullptr);
    const std::string address = ImageStorage() + videoAssetdata.MediaFilePath;
    engine::Log::Info("Video url -> " + address);
    const engine::Ref<VideoButtonController> self(this);
    FetchVideo(address, KeyOf(videoAssetdata, CachedAssetType::Videos), [self](const std::string& path) {
        if (self)
            self->StartTask(self->ShowVideo(FileUrl(path)));
    });
}

// The address is taken by value because the task reads it again after its wait; a reference to the
// caller's temporary would dangle by then.
engine::Task VideoButtonController::ShowVideo(std::string fileUrl) {
    // Stored before the wait, so PlayerOpen already turns away a second tap in the same frame.
    OpenPlayer() =
        &engine::MoviePlayerOverlay::Show(gameObject().scene(), fileUrl, engine::Color{0, 0, 0, 1});
    co_await engine::EndOfFrame();
    if (const EventManager* hub = EventManager::Instance())
        hub->OnDownloadCompleteInvoke(false);
    engine::Log::Info("ShowVideo --- fileUrl -> " + fileUrl);
}

}  // namespace velmora
