/*
 * Gives an annotation its content and its behaviour: picks the download address and cache key for
 * each kind of media, fetches thumbnails and video files, poses the annotation and answers presses
 * and clicks. One Init prepares a part that already holds a sprite; the other takes an answer's
 * records, looks up the target part and starts the fetches, after which UpdateTourAnnotation can
 * place the annotation on that target. Fetches end in callbacks that fill thumbnailImage and
 * videoFilePath, and a click hands these on to the annotation screen. The singletons are looked up
 * at each use and may be absent, in which case the step is skipped.
 */
#include "training/tours/TourAnnotation.h"

#include <memory>
#include <span>

#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/state/VelmoraManager.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Hash128.h"
#include "stage/camera/CameraManager.h"
#include "stage/presentation/Billboard.h"
#include "training/experience/ExperienceManager.h"
#include "training/scaling/ScaleWithDistance.h"
#include "training/tours/TourAnnotationScreen.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourReference.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

// Pieces of the cache path below the project's folder. For annotation 7 an image thumbnail is kept
// under TourAnnotation/AnnotationImage/Image_7/_Thumbnail and a video file under
// TourAnnotation/AnnotationVideo/Video_7.
constexpr const char* kFolder = "TourAnnotation/";
constexpr const char* kImageFolder = "AnnotationImage/Image_";
constexpr const char* kVideoFolder = "AnnotationVideo/Video_";
constexpr const char* kThumbnailSuffix = "/_Thumbnail";

// Null when there is no state object or it has no camera manager, so callers test the result
// before use.
const CameraManager* Cameras() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

TourManager* Tours() {
    const ExperienceManager* experience = ExperienceManager::Instance();
    return experience ? experience->tourManager.Get() : nullptr;
}

// Null as soon as one link is absent: the UI manager, the current widget set or its annotation
// screen.
TourAnnotationScreen* Screen() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->tourAnnotationScreen.Get() : nullptr;
}

// The key hashes the address it fetches, so a changed file is fetched again under a new version.
TourAnnotation::Content Cached(std::string url, std::string subName, CachedAssetType type) {
    const VelmoraManager* state = VelmoraManager::Instance();
    // The project id is the first folder, so equal annotation ids in two projects do not share a
    // file. Without a state object the folder is "0".
    const std::string folder = std::to_string(state ? state->ProjectId() : 0);
    // The hash has to be taken before the return statement, which moves url away.
    const engine::Hash128 version = engine::Hash128::Compute(url);
    return {std::move(url), CachedAsset({folder, kFolder + std::move(subName)}, type, version)};
}

// Failure callback of the fetches below. Only ContentUnavailable reaches the event; for other
// kinds nothing is raised here.
void RaiseContentUnavailable(DownloadErrors kind, const std::string& text) {
    if (const EventManager* hub = EventManager::Instance(); hub && kind == DownloadErrors::ContentUnavailable)
        hub->OnContentUnavailableInvoke(text);
}

}  // namespace

// ---- Cache keys ----

TourAnnotation::Content TourAnnotation::ImageThumbnail(const ManipChoice::StopAnnotation& annotation) {
    // The size query is part of the address and so of the hash: asking for another height gives a
    // new cache version.
    return Cached(annotation.AnnotationThumbnail.value_or("") + "?h=800",
                  kImageFolder + std::to_string(annotation.AnnotationId) + kThumbnailSuffix,
                  CachedAssetType::TourAnnotationThumbnails);
}

TourAnnotation::Content TourAnnotation::VideoThumbnail(const ManipChoice::StopAnnotation& annotation) {
    return Cached(annotation.AnnotationThumbnail.value_or("") + "?h=256",
                  kVideoFolder + std::to_string(annotation.AnnotationId) + kThumbnailSuffix,
                  CachedAssetType::TourAnnotationThumbnails);
}

TourAnnotation::Content TourAnnotation::VideoFile(const ManipChoice::StopAnnotation& annotation) {
    // The file is asked for without a size query, unlike the pictures. Its cache path is the
    // thumbnail's without the suffix, and its asset type differs as well.
    return Cached(annotation.AnnotationPath.value_or(""),
                  kVideoFolder + std::to_string(annotation.AnnotationId),
                  CachedAssetType::TourAnnotationContents);
}

// Shared with the annotation screen, which fetches the full picture through the same scheme. The
// id has to be the annotation's own, since it alone tells the pictures of one project apart in the
// path.
TourAnnotation::Content TourAnnotation::FullImage(const std::string& imagePath, std::int32_t imageId) {
    return Cached(imagePath + "?w=800", kImageFolder + std::to_string(imageId),
                  CachedAssetType::TourAnnotationContents);
}

// ---- Preparation ----

void TourAnnotation::Init(const ManipChoice::StopAnnotation& stopAnnotation) {
    manipChoiceStopAnnotation = stopAnnotation;
    GiveSpriteABillboard();
    // Being listed is what lets the manager's TourAnnotationSetBillboard reach this annotation
    // later. The manager ignores one it already lists, so a repeated Init adds no second entry.
    if (TourManager* tours = Tours())
        tours->SetTourAnnotation(*this);
    // A negative result means that there is no such layer; the object then keeps the one it has.
    if (const int layer = engine::Layers::NameToLayer("UI"); layer >= 0)
        gameObject().SetLayer(layer);
}

// The sprite moves under a new parent that faces the camera and grows with distance; the sprite
// itself is turned half round so that its front shows to the camera the parent faces.
void TourAnnotation::GiveSpriteABillboard() {
    // The search takes in inactive children, so a sprite that is hidden at this moment is prepared
    // too.
    auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite)
        return;
    engine::SceneObject& spriteObject = sprite->gameObject();
    // The holder becomes a child of this object, so a sprite on this very object would have to
    // become a child of its own child. It is left as it is and the part gets neither billboard nor
    // scaling.
    if (&spriteObject == &gameObject()) {
        engine::Log::Warning("TourAnnotation: the sprite of " + gameObject().name() +
                             " is on the part itself and cannot move under a facing parent");
        return;
    }
    // With the holder facing the camera, a billboard on the part itself would turn the whole part,
    // and the holder with it.
    if (auto* own = gameObject().GetComponent<Billboard>())
        gameObject().scene().Destroy(own);
    engine::SceneObject& holder = gameObject().CreateChild(gameObject().name() + "_SpriteParent");
    // The holder takes over the sprite's place, so this must be read before the sprite's own
    // position is zeroed below. A sprite at (0, 0.5, 0) gives a holder at (0, 0.5, 0) with the
    // sprite at its origin.
    holder.transform().SetLocalPosition(spriteObject.transform().localPosition());
    holder.transform().SetLocalRotation(engine::IdentityRotation());
    spriteObject.SetParent(&holder, false);
    spriteObject.transform().SetLocalPosition(engine::Vector3(0.0f));
    spriteObject.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    auto& facing = holder.AddComponent<Billboard>();
    // Without a free look camera the billboard is still added but gets no target here;
    // SetBillBoardTarget can supply one later.
    if (const CameraManager* cameras = Cameras(); cameras && cameras->virtualCameraFreeLook)
        facing.SetTargetTransform(cameras->virtualCameraFreeLook->transform());
    auto& scaling = holder.AddComponent<ScaleWithDistance>();
    // The scaling is initialised from the part's sphere collider; a part without one keeps the
    // component with its defaults.
    if (auto* sphere = gameObject().GetComponent<engine::SphereCollider>())
        scaling.Init(*sphere);
}

void TourAnnotation::Init(const MixedJsonResponseClass::Annotation& annotation,
                          const ManipChoice::StopAnnotation& stopAnnotation, const TourReference& reference) {
    mediaFileAnnotation = annotation;
    // Stored before the switch because FetchVideoFile reads the description from this member, not
    // from an argument.
    manipChoiceStopAnnotation = stopAnnotation;
    const std::string part = stopAnnotation.AnontationGameObject.value_or("");
    // The target is looked for below the stop's real-scale part only. With no such part or an
    // empty name annotationTarget is left as it was, and while it is empty UpdateTourAnnotation
    // sets no pose.
    if (reference.realScaleTourStopPoint && !part.empty())
        annotationTarget =
            CustomExtensions::FindDeepChild(reference.realScaleTourStopPoint->gameObject(), part);
    // Only images and videos have something to load ahead of a click. Texts and arrows carry all
    // they need in the description.
    switch (stopAnnotation.AnnotationType) {
        case TourStopUI::kImage:
            FetchThumbnail(ImageThumbnail(stopAnnotation));
            break;
        case TourStopUI::kVideo:
            FetchThumbnail(VideoThumbnail(stopAnnotation));
            FetchVideoFile();
            break;
        default:
            break;
    }
}

// Relies on annotationTarget, which the three-argument Init looks up, so that Init has to run
// first. The description is kept even when there is no target.
void TourAnnotation::UpdateTourAnnotation(const ManipChoice::StopAnnotation& stopAnnotation) {
    manipChoiceStopAnnotation = stopAnnotation;
    if (!annotationTarget)
        return;
    const engine::Transform& target = annotationTarget->transform();
    // A target at (1, 0, 2) with an offset of (0, 0.5, 0) puts the annotation at (1, 0.5, 2).
    transform().SetPosition(target.position() + stopAnnotation.AnnotationLocalPosition);
    transform().SetEulerAngles(target.eulerAngles() + stopAnnotation.AnnotationLocalRotation);
    // The annotation now stands for the target part, which is switched off. Its transform has been
    // read by then.
    annotationTarget->SetActive(false);
}

// ---- Fetches ----

void TourAnnotation::ShowLoading() {
    if (!loadingText)
        return;
    loadingText->text = kLoading;
    loadingText->gameObject().SetActive(true);
}

void TourAnnotation::HideLoading() {
    if (loadingText)
        loadingText->gameObject().SetActive(false);
}

void TourAnnotation::FetchThumbnail(const Content& content) {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    // The callbacks may run after this annotation has been destroyed with its panel. They hold a
    // Ref and test it, where a bare this would dangle.
    engine::Ref<TourAnnotation> self(this);
    downloads->DownloadOrGetFromCache(
        content.url, content.key,
        [self](const CachedAssetHandler& file) {
            if (self)
                self->ShowThumbnail(file);
        },
        RaiseContentUnavailable,
        [self](const WebRequestPtr&, std::int64_t) {
            if (self)
                self->ShowLoading();
        });
}

void TourAnnotation::FetchVideoFile() {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    // Built from the stored description, so manipChoiceStopAnnotation must be set before the call.
    const Content content = VideoFile(manipChoiceStopAnnotation);
    engine::Ref<TourAnnotation> self(this);
    downloads->DownloadOrGetFromCache(
        content.url, content.key,
        [self](const CachedAssetHandler& file) {
            if (!self)
                return;
            // Until this runs videoFilePath stays empty, and a click opens the video view without
            // starting playback.
            self->videoFilePath = file.Path;
            self->HideLoading();
        },
        RaiseContentUnavailable,
        [self](const WebRequestPtr&, std::int64_t) {
            if (self)
                self->ShowLoading();
        });
}

void TourAnnotation::ShowThumbnail(const CachedAssetHandler& file) {
    // The decoder gets a view into this string, so the string has to live until Decode has
    // returned.
    const std::string bytes = file.Bytes();
    std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded) {
        engine::Log::Warning("TourAnnotation: the thumbnail " + file.Path + " does not decode");
        return;
    }
    // Comes before the widget test, so the loading text goes away even when there is no image to
    // fill.
    HideLoading();
    if (!thumbnailImage)
        return;
    thumbnailImage->preserveAspect = true;
    thumbnailImage->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(*decoded)));
}

// ---- Facing ----

void TourAnnotation::SetBillBoardTarget(engine::Transform& target) {
    // The billboard is searched once and then kept. The pivot axis is set only on one found here;
    // a billboard assigned beforehand keeps its own axis. With none below the object the call has
    // no effect and the next one searches again.
    if (!billboard) {
        billboard = gameObject().GetComponentInChildren<Billboard>(true);
        if (!billboard)
            return;
        billboard->pivotAxis = PivotAxis::XY;
    }
    billboard->SetTargetTransform(target);
}

// ---- Pointer ----

void TourAnnotation::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    const CameraManager* cameras = Cameras();
    const bool augmented = cameras && cameras->cameraMode == CameraMode::ARMode;
    // The scale is saved rather than worked back on release, so rounding cannot build up over many
    // presses. A scale of 2 becomes 2.4 while pressed, or 2.1 in AR mode.
    scaleBeforePress_ = transform().localScale();
    pressed_ = true;
    transform().SetLocalScale(scaleBeforePress_ * (augmented ? kPressScaleAR : kPressScale));
}

void TourAnnotation::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // A release with no press before it must not write scaleBeforePress_, which would still hold
    // its default of 1 or the value of an earlier press.
    if (!pressed_)
        return;
    pressed_ = false;
    transform().SetLocalScale(scaleBeforePress_);
}

void TourAnnotation::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    TourAnnotationScreen* screen = Screen();
    if (!screen)
        return;
    // The kind of annotation decides which view opens. Types without a case of their own are shown
    // as text, with an empty string when the description has none.
    const ManipChoice::StopAnnotation& content = manipChoiceStopAnnotation;
    switch (content.AnnotationType) {
        case TourStopUI::kLeftArrow:
        case TourStopUI::kRightArrow:
            if (screen->IsTextShown())
                screen->OnTextClose();
            break;
        case TourStopUI::kImage:
            // The thumbnail is handed over as it stands, or null when it has not arrived; the
            // screen fetches the full picture itself by path and id.
            screen->ShowImagePanel(content.AnnotationPath.value_or(""), content.AnnotationId,
                                   thumbnailImage ? thumbnailImage->sprite : nullptr);
            break;
        case TourStopUI::kVideo:
            screen->ShowVideoPanel(videoFilePath);
            break;
        default:
            screen->ShowTextPanel(content.AnnotationText.value_or(""));
            break;
    }
}

}  // namespace velmora
