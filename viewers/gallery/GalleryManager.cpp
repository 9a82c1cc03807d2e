/*
 * Builds a thumbnail tile and a full-screen page for every image of a section's archive, and takes
 * them down again. Init describes the fetch of the reply and the archive, prepares the zoom copy
 * and starts the fetch; the image hooks then reset the page counter, add the images and announce
 * the end. One page number ties together the tile's imageId, the page's place under its parent and
 * its entry in the zoom switch's list. These must therefore be filled in the same order and
 * cleared together.
 */
#include "viewers/gallery/GalleryManager.h"

#include <vector>

#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/service/StorageAddress.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/archive/ContentArchive.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Hash128.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "viewers/gallery/GalleryButtonController.h"
#include "viewers/gallery/GalleryZoom.h"
#include "viewers/gallery/SectionArchiveFetch.h"
#include "viewers/zoom/PanZoom.h"
#include "viewers/zoom/PinchableScrollRect.h"

namespace velmora {

namespace {

constexpr const char* kReplyVersion = "Gallery";
constexpr const char* kZoomCopyName = "ClonedImage";

// A sprite over the whole texture, pivot at the lower-left corner, shared by tile and page.
engine::SpritePtr WholeSprite(const engine::TexturePtr& texture) {
    auto sprite = engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)},
        {0.0f, 0.0f});
    sprite->name = texture->name;
    return sprite;
}

void ShowSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image)
        return;
    image->sprite = sprite;
    image->preserveAspect = true;
}

// The first image of the object's first child (a page's or the zoom copy's picture).
engine::Image* PictureOf(engine::SceneObject& frame) {
    // Null comes back both for a frame without children and for a first child without an image, so
    // callers test the result.
    engine::SceneObject* picture = frame.childCount() > 0 ? frame.GetChild(0) : nullptr;
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

std::string Size(const engine::RectTransform& rect) {
    return std::to_string(rect.size().x) + "     x   " + std::to_string(rect.size().y);
}

void DestroyChildren(engine::SceneObject& parent) {
    // The children are collected before the first one is destroyed, because removing them while
    // walking by index could shift the rest and skip some.
    std::vector<engine::SceneObject*> children;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        children.push_back(parent.GetChild(i));
    for (engine::SceneObject* child : children) {
        if (auto* raw = child->GetComponent<engine::RawImage>())
            raw->texture.reset();
        parent.scene().Destroy(child);
    }
}

}  // namespace

// ---- Loading ----

void GalleryManager::Init(const GalleryAssetData& data) {
    // Stored before the early return below, so Gallery() names this gallery even when no fetch can
    // start.
    galleryAssetData = data;
    ShowFailure(false);
    const APIManager* api = APIManager::Instance();
    if (!api)
        return;
    const AppConfig& config = api->GetAppConfig();
    const std::string project = std::to_string(data.ProjectID);
    // The reply callback can run after this viewer is gone, so it captures a Ref it can test
    // instead of a bare pointer.
    const engine::Ref<GalleryManager> self(this);

    SectionArchiveFetch fetch;
    fetch.replyAddress =
        config.projectSectionAPI.ApiGetProjectsForGallery(data.ProjectID, data.ProjectSectionID);
    // The hash is taken from a constant, so this key depends on the project and section alone and
    // not on the content. Project 12 with section 34 gives the names "12" and "Gallery34".
    fetch.replyKey = CachedAsset({project, kReplyVersion + std::to_string(data.ProjectSectionID)},
                                 CachedAssetType::CachedResponses, engine::Hash128::Compute(kReplyVersion));
    fetch.replyCheck = ReplyChecks::Envelope<ProjectSectionGalleryRespnse>();
    fetch.archiveOf = [storage = config.storageEndpoint, project,
                       self](const std::string& text) -> std::optional<SectionArchiveFetch::Archive> {
        ProjectSectionGalleryRespnse reply;
        // A reply that does not parse gives no archive, which SectionArchiveFetch::Start reports
        // as a failure instead of going on to the download.
        if (!engine::json::Parse(text, reply))
            return std::nullopt;
        // The hash of UpdatedOn is part of the archive's key: a reply with a new UpdatedOn asks
        // for a different cache entry, while an unchanged one can be served from the device. For
        // project 12 and section 34 the name is "12/Gallery34".
        SectionArchiveFetch::Archive archive{
            StorageAddress(storage, reply.data.assetURL),
            {project + "/Gallery" + std::to_string(reply.data.ProjectSectionID),
             engine::Hash128::Compute(reply.data.UpdatedOn)}};
        if (self)
            self->archiveKey_ = archive.key;
        return archive;
    };
    // Runs before the fetch starts, so the copy is already in place and hidden when the first page
    // arrives, however quickly the cache answers.
    PrepareZoomCopy();
    Fetch(std::move(fetch));
}

void GalleryManager::LoadGallery(const ArchiveRequestPtr& request) {
    ReadRequest(request);
}

// The zoom copy is made once, from the page template, under the full-screen view; later calls only
// switch its aspect keeping on again and hide it.
void GalleryManager::PrepareZoomCopy() {
    GalleryZoom* zoom = Zoom();
    if (!zoom || !GalleryfullScreenPrefab)
        return;
    if (!zoom->ZoomedImage) {
        engine::SceneObject& copy =
            gameObject().scene().Instantiate(FullScreenImagePrefab, GalleryfullScreenPrefab.Get());
        copy.SetName(kZoomCopyName);
        // Above the pages, below the view's own controls.
        copy.SetSiblingIndex(1);
        auto* backdrop = copy.GetComponent<engine::Image>();
        if (!backdrop)
            backdrop = &copy.AddComponent<engine::Image>();
        // Opaque black keeps whatever lies behind the zoomed picture from showing through.
        backdrop->color = {0.0f, 0.0f, 0.0f, 1.0f};
        copy.AddComponent<PinchableScrollRect>();
        zoom->ZoomedImage = copy;
    }
    engine::SceneObject& copy = *zoom->ZoomedImage;
    if (engine::Image* picture = PictureOf(copy))
        picture->preserveAspect = true;
    if (auto* backdrop = copy.GetComponent<engine::Image>())
        backdrop->preserveAspect = true;
    copy.SetActive(false);
}

void GalleryManager::BeginImages() {
    // AddImage raises the counter before using it, so starting at -1 gives the first image page 0,
    // the index of the first child under the page parent.
    nextImages = -1;
    if (GalleryZoom* zoom = Zoom()) {
        zoom->SetEnabled(true);
        zoom->_imImages.clear();
    }
}

void GalleryManager::AddImage(const engine::TexturePtr& texture) {
    SetGalleryImages(texture, ++nextImages);
}

void GalleryManager::EndImages() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnGalleryLoadComplete.Invoke();
}

void GalleryManager::LeaveOut(const std::string& name) {
    engine::Log::Warning("The gallery leaves out \"" + name + "\": it is not an image");
}

// Tile and page are built independently: when one parent is not set, that half is left out and the
// other is still made. Both show the same sprite, so the texture is not duplicated.
void GalleryManager::SetGalleryImages(const engine::TexturePtr& texture, int page) {
    engine::Log::Info("SetGalleryImages WIDTH & HEIGHT -> " + texture->name + "      " +
                      std::to_string(page) + "  " + std::to_string(texture->width) + "    " +
                      std::to_string(texture->height));
    const engine::SpritePtr sprite = WholeSprite(texture);
    engine::Scene& scene = gameObject().scene();

    if (galleryThumnailParent) {
        engine::SceneObject& tile =
            scene.Instantiate(galleryThumbnailPrefab, &galleryThumnailParent->gameObject());
        if (auto* button = tile.GetComponentInChildren<GalleryButtonController>(true)) {
            // The tile's click uses this number as a child index under fullScreenPrefabParent, so
            // it has to equal the count of pages made before this one.
            button->ImageId(page);
            ShowSprite(button->Image(), sprite);
            // Overwritten for each image, so after loading it refers to the last tile that has a
            // button.
            galleryThumbnail = button;
        }
        engine::Log::Info("galleryThumbnail -> " + Size(engine::RectTransform::Of(tile)));
    }
    if (fullScreenPrefabParent) {
        engine::SceneObject& frame = scene.Instantiate(FullScreenImagePrefab, fullScreenPrefabParent.Get());
        // GalleryZoom looks pages up here by the scroller's current page, so frames must be added
        // in the order in which they become children of the page parent.
        if (GalleryZoom* zoom = Zoom())
            zoom->_imImages.emplace_back(&frame);
        engine::Image* picture = frame.GetComponentInChildren<engine::Image>(true);
        ShowSprite(picture, sprite);
        if (picture) {
            picture->gameObject().AddComponent<PanZoom>().imageId = page;
            engine::Log::Info("galleryFullScreenImage -> " +
                              Size(engine::RectTransform::Of(picture->gameObject())));
        }
        engine::Log::Info("ShowThumbnail -> " + sprite->name);
    }
}

// ---- Clearing and the full-screen view ----

void GalleryManager::Reset() {
    // The fetches are dropped before the clearing, so a late answer cannot add tiles to a gallery
    // that was just emptied.
    DropFetches();
    galleryAssetData.reset();
    ClearImages();
}

void GalleryManager::ClearImages() {
    for (const auto& parent : {galleryThumnailParent ? &galleryThumnailParent->gameObject() : nullptr,
                               fullScreenPrefabParent.Get()}) {
        if (parent)
            DestroyChildren(*parent);
    }
    // The entries refer to the frames destroyed above, and the next gallery counts its pages from
    // 0 again.
    if (GalleryZoom* zoom = Zoom())
        zoom->_imImages.clear();
    if (loadedAssetbundle) {
        // The archive is unloaded after the objects showing its images were handed over for
        // destruction. Clearing the pointer keeps a second call from unloading it again.
        loadedAssetbundle->Unload(true);
        loadedAssetbundle = nullptr;
    }
}

// Disabling the zoom switch leaves a running zoom, which brings the hidden pages back. Without
// that step the next open could start with the pages still switched off.
void GalleryManager::CloseGalleryZoom() {
    DestroyHorizontalSnap();
    if (GalleryZoom* zoom = Zoom())
        zoom->SetEnabled(false);
    if (GalleryfullScreenPrefab)
        GalleryfullScreenPrefab->SetActive(false);
}

void GalleryManager::DestroyHorizontalSnap() {
    if (!GalleryfullScreenPrefab)
        return;
    // With no scroller on the view nothing happens, so closing twice is allowed. The next tile
    // click finds none and adds a fresh one.
    if (auto* snap = GalleryfullScreenPrefab->GetComponent<engine::HorizontalScrollSnap>())
        gameObject().scene().Destroy(snap);
}

}  // namespace velmora
