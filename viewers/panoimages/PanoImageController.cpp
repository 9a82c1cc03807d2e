/*
 * Takes a set of 360 images from request to display. Init describes the fetch and hands it to the
 * inherited Fetch; the overrides BeginImages, AddImage and EndImages then turn the archive's
 * textures into a list of images and a row of numbered tiles. A tile sets currentPanoId and calls
 * ShowPano, and OnClosePanoClick switches the panels back. panoTextureList joins the two halves:
 * loading fills it, ShowPano indexes it and ClearImages empties it.
 */
#include "viewers/panoimages/PanoImageController.h"

#include <vector>

#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Hash128.h"
#include "engine/ui/Image.h"
#include "ui/PlatformUI.h"
#include "ui/project/DesignController.h"
#include "viewers/gallery/SectionArchiveFetch.h"
#include "viewers/panoimages/PanoImagesThumbnail.h"

namespace velmora {

namespace {

constexpr const char* kReplyVersion = "Pano";
constexpr const char* kImageMark = "pano";
constexpr const char* kThumbnailMark = "thumbnail";

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

PlatformUI* CurrentSet() {
    const DesignController* design = DesignController::Instance();
    return design ? design->CurrentPlatformUI() : nullptr;
}

}  // namespace

// ---- Loading ----

void PanoImageController::Init(const PanoAssetData& data) {
    // Stored before the APIManager check, so PanoSet reports this set even when nothing can be
    // fetched.
    panoAssetData = data;
    ShowFailure(false);
    const APIManager* api = APIManager::Instance();
    if (!api)
        return;
    const AppConfig& config = api->GetAppConfig();
    const std::string project = std::to_string(data.ProjectID);
    // The callback holds this reference and tests it, because the reply may arrive after the
    // viewer is gone.
    const engine::Ref<PanoImageController> self(this);

    SectionArchiveFetch fetch;
    fetch.replyAddress =
        config.projectSectionAPI.ApiGetProjectsForPano(data.ProjectID, data.ProjectSectionID);
    // The reply is keyed with the hash of a constant, since its UpdatedOn is unknown until it has
    // been read. The archive's key below does hash UpdatedOn, so a changed stamp leads to a
    // different key. For project 12 and section 34 the reply's names are "12" and "PanoImages34",
    // the archive's is "12/PanoImages34".
    fetch.replyKey = CachedAsset({project, "PanoImages" + std::to_string(data.ProjectSectionID)},
                                 CachedAssetType::CachedResponses, engine::Hash128::Compute(kReplyVersion));
    fetch.replyCheck = ReplyChecks::Envelope<ProjectSectionPanoRespnse>();
    fetch.archiveOf = [project,
                       self](const std::string& text) -> std::optional<SectionArchiveFetch::Archive> {
        ProjectSectionPanoRespnse reply;
        // A reply that does not parse yields no archive and leaves archiveKey_ as it was.
        if (!engine::json::Parse(text, reply))
            return std::nullopt;
        // The reply names the archive by its complete address.
        SectionArchiveFetch::Archive archive{
            reply.data.assetURL,
            {project + "/PanoImages" + std::to_string(reply.data.ProjectSectionID),
             engine::Hash128::Compute(reply.data.UpdatedOn)}};
        if (self)
            self->archiveKey_ = archive.key;
        return archive;
    };
    Fetch(std::move(fetch));
}

void PanoImageController::LoadPano(const ArchiveRequestPtr& request) {
    ReadRequest(request);
}

void PanoImageController::BeginImages() {
    // Numbering restarts with each set, so that its first tile gets id 1 and matches the first
    // entry of panoTextureList.
    panoImageId = 0;
}

void PanoImageController::EndImages() {
    if (DesignController* design = DesignController::Instance())
        design->UploadDownloadSliderValue(1.0f);
    if (EventManager* hub = EventManager::Instance())
        hub->OnPanoLoadCompleteInvoke();
}

void PanoImageController::AddImage(const engine::TexturePtr& texture) {
    const std::string& name = texture->name;
    // The image mark is tested first, so a name with both marks, such as "pano_thumbnail_1", is an
    // image and makes no tile. "Pano_1" matches neither mark and is left out.
    if (name.find(kImageMark) != std::string::npos) {
        panoTextureList.push_back(texture);
        return;
    }
    if (name.find(kThumbnailMark) == std::string::npos || !PanoThumnailContent)
        return;
    // Counted before the tile is checked, so a thumbnail whose tile has no PanoImagesThumbnail
    // still uses up its number.
    ++panoImageId;
    panoThumbnailList.push_back(texture);
    engine::SceneObject& tile =
        gameObject().scene().Instantiate(panoThumbnailPrefab, &PanoThumnailContent->gameObject());
    auto* thumbnail = tile.GetComponentInChildren<PanoImagesThumbnail>(true);
    if (!thumbnail)
        return;
    thumbnail->ImageId(panoImageId);
    if (engine::Image* image = thumbnail->Image()) {
        image->sprite = engine::Sprite::Create(
            texture, {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)},
            {0.0f, 0.0f});
        image->preserveAspect = true;
    }
    panoThumbnail = thumbnail;
}

// ---- The 360 view ----

void PanoImageController::ShowPano() {
    // Ids start at 1 and the list at 0, so id 3 shows panoTextureList[2]. The initial id 0 gives
    // -1 and is turned away; with five thumbnails but four images, id 5 gives index 4, which is
    // also out of range. Nothing on screen has changed by then.
    const int index = currentPanoId - 1;
    if (index < 0 || index >= static_cast<int>(panoTextureList.size()))
        return;
    if (sphere) {
        sphere->SetActive(true);
        auto* renderer = sphere->GetComponent<engine::MeshRenderer>();
        if (renderer && renderer->material())
            renderer->material()->SetTexture("_MainTex", panoTextureList[static_cast<std::size_t>(index)]);
    }
    SetActive(image360, true);
    SetActive(PanoThumnailParent, false);
    SetActive(PanoImageFullScreen, true);
    ShowStageViews(false);
}

void PanoImageController::OnClosePanoClick() {
    SetActive(image360, false);
    // PanoDragLook turns from its own stored angles, so it takes up this reset only when it is
    // next enabled.
    if (PanoMainCamera)
        PanoMainCamera->transform().SetPositionAndRotation({0.0f, 0.0f, 0.0f}, engine::IdentityRotation());
    SetActive(PanoThumnailParent, true);
    SetActive(PanoImageFullScreen, false);
    ShowStageViews(true);
    // The completed load switched the stage's touch navigation off.
    if (EventManager* hub = EventManager::Instance())
        hub->OnTouchInvoke();
}

// Opening and closing both go through here, so they switch the same kinds of object. The side menu
// is that of the widget set current at the time of the call.
void PanoImageController::ShowStageViews(bool show) {
    if (PlatformUI* set = CurrentSet())
        SetActive(set->sideMenuPanel, show);
    for (const auto& object : BackgroundObjects)
        SetActive(object, show);
}

// ---- Clearing ----

void PanoImageController::Reset() {
    // Dropped before the lists are cleared, so a late answer cannot fill them again.
    DropFetches();
    panoAssetData.reset();
    ClearImages();
}

// The tiles go at once, so a set loaded in the same frame numbers its tiles alone; the archive
// stays loaded until the next image routine unloads it.
void PanoImageController::ClearImages() {
    if (PanoThumnailContent) {
        engine::SceneObject& content = PanoThumnailContent->gameObject();
        // The children are gathered before any is destroyed: immediate removal shifts the
        // remaining indexes, and a loop that destroyed as it counted would skip every second tile.
        std::vector<engine::SceneObject*> tiles;
        for (std::size_t i = 0; i < content.childCount(); ++i)
            tiles.push_back(content.GetChild(i));
        for (engine::SceneObject* tile : tiles)
            gameObject().scene().DestroyImmediate(tile);
    }
    panoThumbnailList.clear();
    panoTextureList.clear();
}

}  // namespace velmora
