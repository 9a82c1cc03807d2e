/*
 * Takes a 360-video tile from its record to a running player. The thumbnail and the video are
 * fetched under keys built by KeyOf, and the callbacks first check that the tile still exists.
 * Play then works on state shared through DesignController: it hides the stage, replaces the
 * player copy and starts it. MediaPlayerContainer holds that copy and also marks that a video is
 * on, which OnPlayButtonClick tests and Video360Presenter watches.
 */
#include "viewers/video/Video360Controller.h"

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/project/DesignController.h"
#include "viewers/cache/SectionObjectKey.h"

namespace velmora {

namespace {

// The callers pass different folder words, "Video360s" for thumbnails and "Videos360s" for videos.
// Both are part of the key, so changing one changes where cached files are looked for. Without a
// state manager the project id is 0.
CachedAsset KeyOf(const Video360AssetData& video, const char* folderWord, CachedAssetType type) {
    const VelmoraManager* state = VelmoraManager::Instance();
    return SectionObjectKey(state ? state->ProjectId() : 0, folderWord, "Video360-", video.ProjectSectionID,
                            video.SectionObjectID, type, video.UpdatedOn);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void Video360Controller::Init() {
    initialised_ = true;
    if (nameLabel)
        nameLabel->text = video360Assetdata.MediaFileName;
    const engine::Ref<Video360Controller> self(this);
    // The thumbnail never closes the loading panel: a transfer's panel may be up meanwhile.
    FetchThumbnail(
        video360Assetdata.Thumbnail,
        KeyOf(video360Assetdata, "Video360s", CachedAssetType::Video360Thumbnails),
        [self](engine::TexturePtr picture) {
            if (!self || !self->thumbnailImage || !picture)
                return;
            self->thumbnailImage->texture = std::move(picture);
            // Enabled only after a texture is set, so a failed fetch does not switch on an empty
            // image.
            self->thumbnailImage->SetEnabled(true);
        },
        [](DownloadErrors) {});
}

void Video360Controller::OnPlayButtonClick() {
    const DesignController* design = DesignController::Instance();
    if (!design || design->MediaPlayerContainer || TransferRunning())
        return;
    const engine::Ref<Video360Controller> self(this);
    FetchVideo(video360Assetdata.MediaFilePath,
               KeyOf(video360Assetdata, "Videos360s", CachedAssetType::Video360s),
               [self](const std::string& path) {
                   if (self)
                       self->Play(path);
               });
}

void Video360Controller::Play(const std::string& path) {
    engine::Log::Info("Cah path is " + path);
    // Looked up again instead of being passed on from the click, since the transfer may end much
    // later.
    DesignController* design = DesignController::Instance();
    if (!design || !design->mplayer)
        return;
    if (const EventManager* hub = EventManager::Instance())
        hub->OnDownloadCompleteInvoke(false);
    SetActive(design->Video360Panel, true);
    const VelmoraManager* state = VelmoraManager::Instance();
    if (const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr)
        SetActive(playspace->SharedCollection, false);
    SetActive(design->CameraManagerReference, false);

    engine::Scene& scene = gameObject().scene();
    // The old copy goes before MediaPlayerContainer is overwritten below, as this code reaches it
    // through that reference.
    if (design->MediaPlayerContainer)
        scene.Destroy(design->MediaPlayerContainer.Get());
    const auto* original = design->mplayer->GetComponent<engine::MediaPlayer>();
    if (!original)
        return;
    // Playing a copy leaves the template untouched for the next video. Without an mplayerRoot the
    // copy gets no parent.
    engine::SceneObject& copy =
        scene.Instantiate(original->Copy(), design->mplayerRoot ? design->mplayerRoot.Get() : nullptr);
    copy.SetActive(true);
    auto* player = copy.GetComponent<engine::MediaPlayer>();
    // From here on further play clicks are ignored, and the current set's presenter shows the view
    // at its next Update.
    design->MediaPlayerContainer = copy;
    design->NewMediaPlayer = copy;
    if (!player)
        return;
    if (design->updateStereoMaterial) {
        if (auto* mesh = design->updateStereoMaterial->GetComponent<engine::ApplyToMesh>())
            mesh->SetPlayer(player);
    }
    // The path is set first, because seeking and playing act on the media it names.
    player->SetMediaPath(path);
    player->Seek(0);
    player->Play();
}

}  // namespace velmora
