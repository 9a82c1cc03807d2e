/*
 * Shows one training step on the slide panel: it finds the station, places and scales the panel,
 * lays out the slide, then loads the page's image or opens one of its annotations.
 * ShowSlideDeckData is the way in. Page turns do not draw the page themselves; MoveSlide hands a
 * step to the director. The panel id and the page buttons come from the runner's current step, so
 * that step has to be in place before the deck shows it. Images load in tasks that outlast the
 * call, so each carries a counter value and drops its result once the counter has moved on.
 */
#include "training/slides/SlideDeckManager.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "core/theme/ThemeLoader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/TrainingDataContainerClass.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideAnnotationManager.h"
#include "training/slides/SlideMediaFile.h"

namespace velmora {
namespace {
namespace fs = std::filesystem;
using engine::Log;
using Category = TrainingDisplayTemplateCategory;

constexpr const char* kSlidePrefix = "p_slide_";
constexpr const char* kAnnotationPrefix = "p_annotationImage_";
constexpr const char* kImageWidthSuffix = "?w=1080";
// As a step's annotationId this means that the page itself is to be shown.
constexpr std::int32_t kNoAnnotation = -1;

// Parts may be unset, so switching a missing one is skipped and callers need no check of their
// own.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Switches the whole object the component sits on, not the component alone.
void SetActive(engine::Component* component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

const AgentTrainingUI* Runner() {
    return AgentTrainingUI::Instance();
}

std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// An exact comparison, because a zero vector serves here as the mark for "nothing stored", not as
// a measured result.
bool IsZero(const engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// A {"Width", "Height"} text; none when it does not parse or a side is not a positive number.
std::optional<engine::Vector2> ReadSize(const std::string& text) {
    MixedJsonResponseClass::Size size;
    if (text.empty() || !engine::json::Parse(text, size))
        return std::nullopt;
    // NaN would pass both "not positive" tests, hence the separate check for finite values; the
    // sides are later used as divisors.
    if (!std::isfinite(size.Width) || !std::isfinite(size.Height) || size.Width <= 0.0f ||
        size.Height <= 0.0f)
        return std::nullopt;
    return engine::Vector2(size.Width, size.Height);
}

// Slides from the image storage come at a width; the others from plain storage.
std::string SlideAddress(const SlidesResponseClass::Data& slide) {
    if (slide.ContentTypeID == 1 || slide.ContentTypeID == 7)
        return slide_media::ImageStorageBase() + slide.MediaFilePath + kImageWidthSuffix;
    return slide_media::StorageBase() + slide.MediaFilePath;
}

}  // namespace

// ---- Placement ----

std::string SlideDeckManager::PanelId(std::int32_t projectId, std::int32_t floorId,
                                      std::int32_t trainingSectionId) {
    // Project 12, floor 3 and section 45 give "12_3_45_SlidePanel". Stored positions and scales
    // are looked up under this text, so a change of its form would lose them.
    return std::to_string(projectId) + "_" + std::to_string(floorId) + "_" +
           std::to_string(trainingSectionId) + "_SlidePanel";
}

FurnitureController* SlideDeckManager::ResolveStation(std::int32_t furnitureId) const {
    PlayspaceManager* playspace = Playspace();
    // An active station wins whatever id was asked for; the registry counts only when none is
    // active.
    if (playspace && playspace->ActiveFurnitureObject)
        return playspace->ActiveFurnitureObject.Get();
    const FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    const FurnitureReferenceManger::FurnitureControllerHolder* holder =
        registry ? registry->Find(furnitureId) : nullptr;
    if (!holder || !holder->Realsize)
        return nullptr;
    // The station found becomes the active one, so the next call returns it without a search.
    if (playspace)
        playspace->ActiveFurnitureObject = holder->Realsize;
    return holder->Realsize.Get();
}

// Returns the stored scale and leaves the panel id, the stored position and the fallback position
// in fields. PlaceFromPosition reads those fields, so it has to run after this.
engine::Vector3 SlideDeckManager::LookUpPlacement(FurnitureController& station) {
    const VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = Playspace();
    const AgentTrainingUI* runner = Runner();
    // Without a current step the section is -1, which still gives a well-formed panel id.
    const std::int32_t section =
        runner && runner->CurrentTrainingData ? runner->CurrentTrainingData->trainingSectionId : -1;
    currentuid = PanelId(state ? state->ProjectId() : 0, playspace ? playspace->currentFloorId : 0, section);
    const GlobalAnchorManager* anchors = GlobalAnchorManager::Instance();
    position = anchors ? anchors->GetPanelPosition(currentuid) : engine::Vector3(0.0f);
    // The fallback for a panel without a stored position: the station's slide marker, or the
    // station itself if it has none.
    m_InititalPos = station.SlidePosition ? station.SlidePosition->transform().position()
                                          : station.transform().position();
    return anchors ? anchors->GetPanelScale(currentuid) : engine::Vector3(0.0f);
}

void SlideDeckManager::PlaceFromPosition() {
    if (IsZero(position)) {
        transform().SetPosition(m_InititalPos);
        return;
    }
    const PlayspaceManager* playspace = Playspace();
    const engine::SceneObject* model = playspace ? playspace->CurrentRealSizeModel() : nullptr;
    // A stored position is local to the real-size model, so the panel follows wherever the model
    // stands. Without a model the value is used as a world position.
    transform().SetPosition(model ? model->transform().TransformPoint(position) : position);
}

void SlideDeckManager::ApplyScale(const engine::Vector3& storedScale) {
    // A stored scale of zero would shrink the panel to nothing, so it means the initial scale.
    transform().SetLocalScale(IsZero(storedScale) ? m_InitialScale : storedScale);
}

// ---- Showing a slide step ----

void SlideDeckManager::ShowSlideDeckData(const TrainingDataContainerClass& trainingData, bool videoPlaying) {
    // Resolved before anything is changed, so an unknown station leaves the panel as it was.
    FurnitureController* station = ResolveStation(trainingData.furnitureId);
    if (!station) {
        Log::Warning("ShowSlideDeckData: station " + std::to_string(trainingData.furnitureId) +
                     " is neither active nor registered; nothing shown");
        return;
    }
    currentfurnitureId = trainingData.furnitureId;
    currentTrainingGuid = trainingData.trainingGuid.value_or("");
    const engine::Vector3 storedScale = LookUpPlacement(*station);
    PlaceFromPosition();
    Log::Info("ShowSlideDeckData : " + Text(position) + " " + currentuid + " " +
              Text(transform().localPosition()) + " " + Text(transform().position()));
    ApplyScale(storedScale);
    ShowPanelParts(videoPlaying);
    CheckForPageButtons();

    const SlidesResponseClass::Data slide = trainingData.slideData.value_or(SlidesResponseClass::Data{});
    // The stated size comes first. The loaded texture may stand in only for an annotation step,
    // which opens over the page already shown; on a page step myTexture can still be the previous
    // page's image.
    std::optional<engine::Vector2> nativeSize = ReadSize(slide.MediaFileSize);
    // Without a stated size the decoded image's size counts; until it is known nothing is laid out.
    if (!nativeSize && trainingData.annotationId != kNoAnnotation && myTexture && !myTexture->empty())
        nativeSize = engine::Vector2(myTexture->width, myTexture->height);
    const std::optional<engine::Vector2> ratios = nativeSize ? LayoutSlide(*nativeSize) : std::nullopt;

    // Every step outdates an annotation image still loading, but only a page step outdates a slide
    // image. An annotation opened while its page is still downloading therefore does not cost the
    // page its picture.
    ++annotationShow_;
    if (trainingData.annotationId == kNoAnnotation) {
        ++slideShow_;
        if (ratios)
            BuildHotspots(trainingData, *ratios);
        else
            DestroyHotspots();
        // The counter was raised above, so the task carries the value that marks it as the latest
        // page.
        slideImageTask_ = StartTask(LoadTheSlideImageFromWeb(trainingData, slideShow_));
        return;
    }
    ShowAnnotation(trainingData);
}

void SlideDeckManager::ShowPanelParts(bool videoPlaying) {
    if (m_SlideDeckPanel && !m_SlideDeckPanel->activeSelf())
        m_SlideDeckPanel->SetActive(true);
    SetActive(SlideHolder, true);
    SetActive(SlideToolPanel, true);
    // Closes what an earlier step opened; ShowAnnotation, which runs later, opens again only the
    // parts its kind needs.
    CloseAnnotationDisplayParts();
    // While a video plays only the slide gives way. Otherwise a visible video is hidden and its
    // player stopped, so that it does not run on behind the slide.
    if (videoPlaying) {
        SetActive(SlideHolder, false);
    } else if (VideoHolder && VideoHolder->activeInHierarchy()) {
        SetActive(SlideHolder, true);
        SetActive(VideoHolder, false);
        if (vp)
            vp->Stop();
    }
}

void SlideDeckManager::ShowAnnotation(const TrainingDataContainerClass& step) {
    if (!step.slideData)
        return;
    for (const SlidesResponseClass::Annotation& annotation : step.slideData->Annotations) {
        if (annotation.AnnotationID != step.annotationId)
            continue;
        switch (static_cast<Category>(annotation.DisplayTemplateID)) {
            case Category::IMAGE:
                // Hotspots are hidden while an annotation covers the slide; ClearAnnotation shows
                // them again.
                SetHotspotsActive(false);
                SetActive(AnnotationDisplayPanel, true);
                // The panel opens at once, but the image part stays hidden until the load has a
                // texture for it.
                annotationImageTask_ = StartTask(LoadAnnotationImage(annotation, annotationShow_));
                break;
            case Category::TEXT:
                SetHotspotsActive(false);
                SetActive(AnnotationDisplayPanel, true);
                if (engine::Text* text =
                        TextAnnotaionDisplay
                            ? TextAnnotaionDisplay->gameObject().GetComponentInChildren<engine::Text>(true)
                            : nullptr)
                    text->text = annotation.TextContent;
                SetActive(TextAnnotaionDisplay.Get(), true);
                break;
            case Category::VIDEO:
                if (SlideDeckTranform)
                    SlideDeckTranform->SetSizeDelta(engine::Vector2(kVideoSide, kVideoSide));
                PlayVideo(slide_media::StorageBase() + annotation.MediaFilePath);
                // Leaves the method, whereas the breaks above leave only the switch and the search
                // goes on.
                return;
            default:
                break;
        }
    }
}

void SlideDeckManager::PlayVideo(const std::string& url) {
    SetActive(SlideHolder, false);
    SetActive(VideoHolder, true);
    if (!vp)
        return;
    // The picture goes to the current set's video holder.
    if (engine::RawImage* screen =
            VideoHolder ? VideoHolder->GetComponentInChildren<engine::RawImage>(true) : nullptr)
        vp->targetImage = screen;
    // Playback starts only if the player accepts the address.
    if (vp->SetUrl(url))
        vp->Play();
}

// Sends an empty step, with -1 for the ids and NONE for section and template. The deck changes
// nothing on its own panel here.
void SlideDeckManager::NetworkTrainingClose() {
    Log::Info("---- 13 ----");
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncTraining(-1, "", 0, MixedJsonResponseClass::Data{}, std::nullopt,
                               TrainingSectionTypes::NONE, -1, "", TrainingDisplayTemplate::NONE,
                               kNoAnnotation);
}

// ---- Layout ----

engine::Vector2 SlideDeckManager::WorldSlideSize(float width, float height) {
    // Brings a slide to the standard width W, keeping its proportions, if it is wider than W or
    // smaller than W on both sides: 2W by W becomes W by W/2, and so does W/2 by W/4. A narrow
    // slide at least W high keeps its size, since widening it would make it taller still.
    if (width > kWorldSlideWidth || (width < kWorldSlideWidth && height < kWorldSlideWidth))
        return {kWorldSlideWidth, kWorldSlideWidth * height / width};
    return {width, height};
}

engine::Vector2 SlideDeckManager::ScreenSlideSize(float width, float height, float boundsWidth,
                                                  float boundsHeight) {
    // Fits the slide into the bounds without distortion, by height unless that makes it too wide.
    // In bounds of 800 by 600, a 1600 by 900 slide would be 1066.7 wide at full height, so it
    // becomes 800 by 450; a 900 by 1600 slide becomes 337.5 by 600.
    if (boundsHeight * width / height > boundsWidth)
        return {boundsWidth, boundsWidth * height / width};
    return {boundsHeight * width / height, boundsHeight};
}

std::optional<engine::Vector2> SlideDeckManager::LayoutSlide(const engine::Vector2& nativeSize) {
    engine::Vector2 shown = nativeSize;
    if (worldSpace) {
        shown = WorldSlideSize(nativeSize.x, nativeSize.y);
        if (SlideDeckTranform)
            SlideDeckTranform->SetSizeDelta(shown);
    } else {
        // Without a bounds rectangle the slide's own size serves as bounds, so it is shown
        // unscaled.
        const engine::Vector2 bounds = slidesRectTransform ? slidesRectTransform->size() : nativeSize;
        shown = ScreenSlideSize(nativeSize.x, nativeSize.y, bounds.x, bounds.y);
        if (SlideDeckTranformScreen)
            SlideDeckTranformScreen->SetSizeDelta(shown);
    }
    // Done after the slide has its new size, so that a rectangle that follows the slide gives the
    // collider its current area.
    if (m_MoveResizeRect && m_MoveResizeCollider) {
        const engine::Vector2 area = m_MoveResizeRect->size();
        m_MoveResizeCollider->size = engine::Vector3(area.x, area.y, 0.0f);
    }
    // The factor per axis from the slide's own units to the shown ones, which BuildHotspots
    // applies to coordinates and sizes. A 1600 by 900 slide shown at 800 by 450 gives 0.5 on both.
    return shown / nativeSize;
}

// ---- Hotspots ----

void SlideDeckManager::DestroyHotspots() {
    if (!SlideAnnotationHolder)
        return;
    // Collected first because taking a hotspot out of the holder changes the child list; removing
    // while counting up would skip some.
    std::vector<engine::SceneObject*> hotspots;
    for (std::size_t i = 0; i < SlideAnnotationHolder->childCount(); ++i)
        hotspots.push_back(SlideAnnotationHolder->GetChild(i));
    // Destroyed at the end of the frame (a hotspot's own click may be what got here): until then
    // hidden and out of the holder, so that only the new page's hotspots are shown again.
    for (engine::SceneObject* hotspot : hotspots) {
        hotspot->SetActive(false);
        hotspot->SetParent(nullptr, false);
        gameObject().scene().Destroy(hotspot);
    }
}

void SlideDeckManager::SetHotspotsActive(bool active) {
    if (!SlideAnnotationHolder)
        return;
    for (std::size_t i = 0; i < SlideAnnotationHolder->childCount(); ++i)
        SlideAnnotationHolder->GetChild(i)->SetActive(active);
}

void SlideDeckManager::BuildHotspots(const TrainingDataContainerClass& step, const engine::Vector2& ratios) {
    // Clears the old page's hotspots even if the new step has none to add.
    DestroyHotspots();
    if (!SlideAnnotationHolder || !step.slideData)
        return;
    for (const SlidesResponseClass::Annotation& annotation : step.slideData->Annotations) {
        engine::SceneObject& hotspot =
            gameObject().scene().Instantiate(hotspotTemplate, SlideAnnotationHolder.Get());
        // A missing or unreadable size gives a hotspot of zero size instead of ending the loop, so
        // the remaining annotations are still built.
        const engine::Vector2 size = ReadSize(annotation.Size).value_or(engine::Vector2(0.0f)) * ratios;
        if (auto* rect = hotspot.GetComponent<engine::RectTransform>()) {
            // Annotation coordinates run right and down while the panel's y runs up, hence the
            // minus. At a ratio of 0.5, X 200 and Y 100 move the hotspot by 100 and -50 from the
            // template's own position.
            rect->SetAnchoredPosition(
                rect->anchoredPosition() +
                engine::Vector2(ratios.x * annotation.X_Coordinate, -ratios.y * annotation.Y_Coordinate));
            rect->SetSizeDelta(size);
        }
        if (auto* collider = hotspot.GetComponent<engine::BoxCollider>()) {
            collider->size = engine::Vector3(size.x, size.y, 0.0f);
            // The box reaches right and down from the hotspot's origin, so its centre lies half a
            // size along each: for 40 by 20 that is (20, -10).
            collider->center = engine::Vector3(0.5f * size.x, -0.5f * size.y, 0.0f);
        }
        // A click sends its step from these fields alone, so they must describe the page being
        // built, including traverseId, the page an opened annotation stays on.
        if (auto* manager = hotspot.GetComponent<SlideAnnotationManager>()) {
            manager->furnitureId = step.furnitureId;
            manager->trainingGuid = step.trainingGuid.value_or("");
            manager->AnnotationId = annotation.AnnotationID;
            manager->GotoSlideId = annotation.SectionObjectLinkID;
            manager->BehaviorType = annotation.BehaviorType;
            manager->SectionId = step.sectionId;
            manager->trainingSectionId = step.trainingSectionId;
            manager->MetaData = annotation.MediaFilePath;
            manager->traverseId = step.traverseId;
        }
    }
}

// ---- Images ----

engine::Task SlideDeckManager::FetchToFile(std::string address, fs::path file, bool* stored) {
    *stored = false;
    std::error_code error;
    // A file already on disk counts as the finished download, and no request is made. That is why
    // a failed or undecodable file has to be deleted.
    if (fs::is_regular_file(file, error)) {
        *stored = true;
        co_return;
    }
    // Named, not a temporary: GCC 12 mishandles temporaries in co_await operands.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetFile(address, file);
    request->Send();
    if (LoadScreen)
        LoadScreen->Show(request, kDownloadingText, 1, 1, 0.0f);
    // The result goes through the caller's flag, so the caller has to keep that flag alive until
    // this task ends; both callers await it at once.
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        slide_media::Discard(file);
        Log::Error(request->Error().empty() ? "Download of " + address + " failed" : request->Error());
        co_return;
    }
    *stored = true;
}

engine::TexturePtr SlideDeckManager::DecodeFile(const fs::path& file) {
    std::string error = "the file can not be read";
    // The error text is preset so that the log has a reason even if the reader or decoder gives
    // none.
    const std::optional<std::string> bytes = engine::ReadFileBytes(file, &error);
    std::optional<engine::Texture> decoded =
        bytes ? engine::ImageDecoder::Decode(
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error)
              : std::nullopt;
    if (!decoded) {
        // Deleted so that the next show fetches it again.
        slide_media::Discard(file);
        Log::Error("Slide image " + file.string() + " does not decode (" + error + "); deleted");
        return nullptr;
    }
    return std::make_shared<engine::Texture>(std::move(*decoded));
}

// The step is taken by value: the task outlasts the call that started it, and the slide reference
// below points into this copy. The old picture is removed first, so a failed load leaves the page
// empty, not showing the previous slide.
engine::Task SlideDeckManager::LoadTheSlideImageFromWeb(TrainingDataContainerClass step, std::uint64_t show) {
    myTexture.reset();
    if (slideRendererReference)
        slideRendererReference->texture = nullptr;
    if (!step.slideData)
        co_return;
    const SlidesResponseClass::Data& slide = *step.slideData;
    const std::optional<fs::path> file =
        slide_media::LocalFile(kSlidePrefix, slide.MediaFilePath, slide.MediaFileID, slide.UpdatedOn);
    if (!file)
        co_return;
    std::error_code error;
    fs::create_directories(slide_media::Folder(), error);
    Log::Info("LoadTheSlideImageFromWeb checkDir: " + file->string());
    bool stored = false;
    co_await FetchToFile(SlideAddress(slide), *file, &stored);
    if (!stored)
        co_return;
    engine::TexturePtr texture = DecodeFile(*file);
    if (!texture)
        co_return;
    // With pages 1 and 2 requested in quick succession, the first load carries a lower number than
    // slideShow_ and is dropped, however late it ends. Its file stays on disk, so turning back
    // needs no download.
    if (show != slideShow_) {
        Log::Info("Slide image " + file->string() + " arrived after another page was shown; dropped");
        co_return;
    }
    ShowSlideTexture(std::move(texture), step);
}

void SlideDeckManager::ShowSlideTexture(engine::TexturePtr texture, const TrainingDataContainerClass& step) {
    // Kept as a member because an annotation step without a stated size lays the slide out by this
    // texture.
    myTexture = std::move(texture);
    if (slideRendererReference)
        slideRendererReference->texture = myTexture;
    if (SecondaryDisplay)
        SecondaryDisplay->SetTexture("_MainTex", myTexture);
    // A slide without a stated size is laid out, with its hotspots, now that its size is known.
    if (step.slideData && !ReadSize(step.slideData->MediaFileSize)) {
        // The second half of ShowSlideDeckData's layout: without a stated size it could only clear
        // the hotspots, as their positions depend on these ratios.
        if (const std::optional<engine::Vector2> ratios =
                LayoutSlide(engine::Vector2(myTexture->width, myTexture->height)))
            BuildHotspots(step, *ratios);
    }
}

engine::Task SlideDeckManager::LoadAnnotationImage(SlidesResponseClass::Annotation annotation,
                                                   std::uint64_t show) {
    // Clears the earlier image first, so that it does not appear under the new annotation if this
    // load fails.
    myAnnotationTexture.reset();
    if (AnnotationImage)
        AnnotationImage->texture = nullptr;
    const std::optional<fs::path> file = slide_media::LocalFile(kAnnotationPrefix, annotation.MediaFilePath,
                                                                annotation.MediaFileID, annotation.UpdatedOn);
    if (!file)
        co_return;
    std::error_code error;
    fs::create_directories(slide_media::Folder(), error);
    Log::Info("checkDir: " + file->string());
    bool stored = false;
    co_await FetchToFile(slide_media::ImageStorageBase() + annotation.MediaFilePath + kImageWidthSuffix,
                         *file, &stored);
    if (!stored)
        co_return;
    engine::TexturePtr texture = DecodeFile(*file);
    if (!texture)
        co_return;
    // ClearAnnotation raises the counter too, so an image that arrives after the display was
    // closed does not come up on its own.
    if (show != annotationShow_) {
        Log::Info("Annotation image " + file->string() + " arrived after something else was shown; dropped");
        co_return;
    }
    myAnnotationTexture = std::move(texture);
    if (AnnotationImage) {
        AnnotationImage->texture = myAnnotationTexture;
        // The image part was hidden when the step began and is shown only now that it has a
        // picture.
        AnnotationImage->gameObject().SetActive(true);
    }
}

// ---- Page buttons ----

void SlideDeckManager::CheckForPageButtons() {
    const AgentTrainingUI* runner = Runner();
    // Signed, so that "pages - 1" is -1 for an empty reply instead of wrapping round to a huge
    // number.
    const auto pages = static_cast<std::int64_t>(runner ? runner->SRC.response.Data.size() : 0);
    const std::int64_t page =
        runner && runner->CurrentTrainingData ? runner->CurrentTrainingData->traverseId : 0;
    // With 5 pages, page 0 offers only next, page 4 only previous and the pages between both; a
    // single page offers neither.
    const bool previous = page >= 1 && pages >= 2;
    const bool next = pages >= 2 && page < pages - 1;
    const ThemeConfig& theme = ThemeLoader::Theme();
    // The slide's buttons and the model annotation's buttons get the same state, so the two sets
    // can not disagree.
    const auto apply = [&theme](const engine::Ref<engine::SceneObject>& button, bool enabled) {
        if (!button)
            return;
        button->SetActive(enabled);
        if (auto* image = button->GetComponent<engine::Image>())
            image->color = enabled ? theme.m_SideButtonColor : theme.m_SideButtonDisableColor;
    };
    apply(PreviousSlideButton, previous);
    apply(NextSlideButton, next);
    apply(ModelAnnotationPreviousButton, previous);
    apply(ModelAnnotationNextButton, next);
}

void SlideDeckManager::MoveSlide(PageSlideDirection direction) {
    AgentTrainingUI* runner = AgentTrainingUI::Instance();
    if (!runner || !runner->CurrentTrainingData)
        return;
    const std::vector<SlidesResponseClass::Data>& slides = runner->SRC.response.Data;
    const auto pages = static_cast<std::int32_t>(slides.size());
    std::int32_t page = runner->CurrentTrainingData->traverseId;
    switch (direction) {
        case PageSlideDirection::SLIDE_LEFT:
            // At the first page the turn ends here: the buttons are brought up to date and no step
            // is sent.
            if (page <= 0) {
                SetActive(PreviousSlideButton, false);
                CheckForPageButtons();
                return;
            }
            --page;
            Log::Info("---- 9 ----");
            break;
        case PageSlideDirection::SLIDE_RIGHT:
            if (page >= pages - 1) {
                SetActive(NextSlideButton, false);
                CheckForPageButtons();
                return;
            }
            ++page;
            Log::Info("---- 10 ----");
            break;
        case PageSlideDirection::SLIDE_LAST:
            // An empty reply gives -1 here, which the range check below catches.
            page = pages - 1;
            Log::Info("---- 12 ----");
            break;
        case PageSlideDirection::SLIDE_FIRST:
            page = 0;
            Log::Info("---- 11 ----");
            break;
    }
    // Guards the index for all directions, including a current page that lies outside a reply that
    // has since become shorter.
    if (page < 0 || page >= pages)
        return;
    TrainingDataContainerClass& step = *runner->CurrentTrainingData;
    // The runner's current step is changed in place before the director is called, so its page
    // number and slide stay in agreement.
    step.traverseId = page;
    step.slideData = slides[static_cast<std::size_t>(page)];
    // Copies: the director hands the step to the runner, which replaces its current step.
    const TrainingDataContainerClass turn = step;
    // Goes out as a page step without an annotation, so showing it also closes an annotation still
    // open.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncTraining(turn.furnitureId, turn.trainingGuid.value_or(""), page,
                               MixedJsonResponseClass::Data{}, turn.slideData, turn.sectionId,
                               turn.trainingSectionId, "", TrainingDisplayTemplate::PRELOAD, kNoAnnotation);
}

// ---- Annotation display ----

void SlideDeckManager::CloseAnnotationDisplayParts() {
    SetActive(AnnotationDisplayPanel, false);
    SetActive(AnnotationImage.Get(), false);
    SetActive(TextAnnotaionDisplay.Get(), false);
}

void SlideDeckManager::ClearAnnotation() {
    // Raised first so that an annotation image still loading can not reopen the display after it
    // was closed.
    ++annotationShow_;
    CloseAnnotationDisplayParts();
    // The hotspots were only hidden, not destroyed, so the page needs no new layout.
    SetHotspotsActive(true);
}

}  // namespace velmora
