/*
 * Drives one pop-up from the pointer events on its marker button. SetAnnotation has to run first:
 * it binds the pop-up and leaves it hidden. Open and Close then change colour and scale through
 * tweens, and since tween callbacks show or hide the pop-up, each stops what is still running on
 * the two objects before it starts its own. An image takes one more step: Open starts
 * ImageRoutine, which finds the file on disk or downloads it, and ShowImage then sets the texture
 * and activates the pop-up.
 */
#include "training/slides/ModelAnnotation.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/theme/ThemeLoader.h"
#include "engine/animation/Tween.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "training/slides/SlideDeckManager.h"
#include "training/slides/SlideMediaFile.h"
#include "ui/widgets/LoadingUI.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Category = TrainingDisplayTemplateCategory;

constexpr const char* kFilePrefix = "modelAnnotation";

bool HeadMountedDisplayOn() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

engine::RawImage* RawImageOf(const engine::SceneObject& popup) {
    return popup.GetComponentInChildren<engine::RawImage>(true);
}

engine::Text* TextOf(const engine::SceneObject& popup) {
    return popup.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

engine::Vector2 ModelAnnotation::PopupSizeFor(int imageWidth, int imageHeight) {
    // A side of zero or less gives no usable proportion, so the pop-up becomes a 600 by 600
    // square.
    if (imageWidth <= 0 || imageHeight <= 0)
        return {static_cast<float>(IMG_WIDTH), static_cast<float>(IMG_WIDTH)};
    // Computed in double so that the product can not overflow an int and the fraction survives
    // until rounding: a 700 by 500 image gives 600 * 500 / 700 = 428.57, so 600 by 429.
    const double height = static_cast<double>(IMG_WIDTH) * imageHeight / imageWidth;
    return {static_cast<float>(IMG_WIDTH), static_cast<float>(std::lround(height))};
}

void ModelAnnotation::OnDestroy() {
    // The pop-up lets go of the texture only if it still shows this one; an image set by something
    // else stays.
    if (m_CurrentAnnotation) {
        if (engine::RawImage* raw = RawImageOf(*m_CurrentAnnotation);
            raw && raw->texture == m_AnnotationTexture)
            raw->texture = nullptr;
    }
    m_AnnotationTexture.reset();
}

void ModelAnnotation::SetAnnotation(engine::SceneObject& popup,
                                    const SlidesResponseClass::Annotation& annotation) {
    m_RectImage = gameObject().GetComponent<engine::Image>();
    const ThemeConfig& theme = ThemeLoader::Theme();
    m_NormalColor = theme.m_LoadingColor;
    m_HoverColor = theme.m_OutlineColor;
    if (m_RectImage)
        m_RectImage->color = m_NormalColor;
    m_CurrentAnnotation = &popup;
    m_AnnotationData = annotation;
    popup.transform().SetPosition(transform().position());
    popup.transform().SetLocalRotation(engine::IdentityRotation());
    popup.transform().SetLocalScale(engine::Vector3(1.0f));
    // The base for SetRectPos, read once after the move to the button. Reading it at each opening
    // instead would start from an already raised position and lift the pop-up further every time.
    if (const auto* rect = popup.GetComponent<engine::RectTransform>())
        m_InitialRectPosition = rect->anchoredPosition();
    m_CurrentTrainingDisplayTemplateCategory = static_cast<Category>(annotation.DisplayTemplateCategory);
    if (m_CurrentTrainingDisplayTemplateCategory == Category::VIDEO) {
        m_AnnotationVideoPlayer = popup.GetComponentInChildren<engine::StreamVideoPlayer>(true);
        if (m_AnnotationVideoPlayer)
            m_AnnotationVideoPlayer->SetUrl(slide_media::StorageBase() + annotation.MediaFilePath);
    } else if (m_CurrentTrainingDisplayTemplateCategory == Category::TEXT) {
        if (engine::Text* text = TextOf(popup))
            text->text = annotation.TextContent;
    }
    // Open tests activeSelf to tell whether the pop-up is already showing, so it has to start
    // inactive.
    popup.SetActive(false);
}

// ---- Pointer ----

void ModelAnnotation::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // Without isClickable the flag stays false, so such a pop-up closes when the pointer leaves
    // even after a click.
    if (isClickable)
        isClicked = true;
    Open();
}

void ModelAnnotation::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (!HeadMountedDisplayOn())
        Open();
}

void ModelAnnotation::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (HeadMountedDisplayOn() || (isClickable && isClicked))
        return;
    Close();
}

// The flag is cleared with the closing; left set, a later hover would open a pop-up that no longer
// closes when the pointer leaves.
void ModelAnnotation::CloseAnnotation() {
    if (isClickable)
        isClicked = false;
    Close();
}

// ---- Opening and closing ----

void ModelAnnotation::SetRectPos(float offset) {
    if (!m_CurrentAnnotation)
        return;
    if (auto* rect = m_CurrentAnnotation->GetComponent<engine::RectTransform>()) {
        const float height = rect->rect().height;
        // Counts from the initial y, not the current one, so repeated calls give the same place.
        // With an initial y of 20, a height of 400 and an offset of 50, the pop-up goes to 20 +
        // 200 + 50 = 270.
        rect->SetAnchoredPosition(
            {rect->anchoredPosition().x, m_InitialRectPosition.y + height / 2.0f + offset});
    }
}

void ModelAnnotation::ScalePopupIn() {
    if (!m_CurrentAnnotation)
        return;
    engine::Tween::Scale(*m_CurrentAnnotation, engine::Vector3(1.0f), kTweenSeconds);
}

// Grows the button; once it has grown, the pop-up shows (and its video starts) and grows in.
void ModelAnnotation::ScaleButtonThenShowPopup(bool playVideo) {
    engine::Tween::Scale(gameObject(), engine::Vector3(ANNOTATION_SCALE), kTweenSeconds)
        .OnComplete([this, playVideo] {
            // Checked again because the pop-up may have gone while the button was growing.
            if (!m_CurrentAnnotation)
                return;
            m_CurrentAnnotation->SetActive(true);
            if (playVideo && m_AnnotationVideoPlayer)
                m_AnnotationVideoPlayer->Play();
            ScalePopupIn();
        });
}

void ModelAnnotation::Open() {
    if (m_RectImage)
        m_RectImage->color = m_HoverColor;
    if (!m_CurrentAnnotation)
        return;
    engine::SceneObject& popup = *m_CurrentAnnotation;
    // A close still running would hide the pop-up once it ends.
    engine::Tween::StopTarget(&popup);
    // A shrink left over from Close would otherwise work against the growth started below.
    engine::Tween::StopTarget(&gameObject());
    switch (m_CurrentTrainingDisplayTemplateCategory) {
        case Category::VIDEO:
            SetRectPos(kRaiseImageOrVideo);
            if (!RawImageOf(popup) || popup.activeSelf())
                return;
            ScaleButtonThenShowPopup(true);
            return;
        case Category::TEXT:
            if (!TextOf(popup) || popup.activeSelf())
                return;
            SetRectPos(kRaiseText);
            ScaleButtonThenShowPopup(false);
            return;
        case Category::IMAGE:
            if (!RawImageOf(popup) || popup.activeSelf())
                return;
            // Without a texture the pop-up stays inactive and only the button grows; ShowImage
            // activates the pop-up once the file has decoded.
            if (!RawImageOf(popup)->texture) {
                engine::Tween::Scale(gameObject(), engine::Vector3(ANNOTATION_SCALE), kTweenSeconds)
                    .OnComplete([this] { ScalePopupIn(); });
                // A further hover during the download must not request the same file twice, while
                // a finished attempt that brought no image may be repeated.
                if (!imageTask_.IsValid() || imageTask_.IsDone())
                    imageTask_ = StartTask(ImageRoutine());
                return;
            }
            // The image is already there, so the pop-up is active from the start and only its
            // growth waits for the button.
            popup.SetActive(true);
            ScaleButtonThenShowPopup(false);
            return;
        default:
            return;
    }
}

void ModelAnnotation::Close() {
    if (m_RectImage)
        m_RectImage->color = m_NormalColor;
    engine::Tween::StopTarget(&gameObject());
    engine::Tween::Scale(gameObject(), engine::Vector3(1.0f), kTweenSeconds);
    if (!m_CurrentAnnotation)
        return;
    engine::Tween::StopTarget(m_CurrentAnnotation.Get());
    // Hiding waits for the end of the shrink, and a video plays on until then. The scale stays at
    // 0 afterwards, which is why every opening has to end in ScalePopupIn.
    engine::Tween::Scale(*m_CurrentAnnotation, engine::Vector3(0.0f), kTweenSeconds).OnComplete([this] {
        if (m_CurrentTrainingDisplayTemplateCategory == Category::VIDEO && m_AnnotationVideoPlayer)
            m_AnnotationVideoPlayer->Stop();
        if (m_CurrentAnnotation)
            m_CurrentAnnotation->SetActive(false);
    });
}

// ---- Image ----

engine::Task ModelAnnotation::ImageRoutine() {
    const std::string address = slide_media::ImageStorageBase() + m_AnnotationData.MediaFilePath + m_ImgxSize;
    const std::optional<fs::path> file =
        slide_media::LocalFile(kFilePrefix, m_AnnotationData.MediaFilePath, m_AnnotationData.MediaFileID,
                               m_AnnotationData.UpdatedOn);
    // Without a local file name there is nowhere to download to, so the pop-up stays closed.
    if (!file)
        co_return;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    // The error-code forms do not throw; a file that can not be examined counts as absent and is
    // requested.
    if (fs::is_regular_file(*file, error)) {
        ShowImage(*file);
        co_return;
    }
    // Named, not a temporary: GCC 12 mishandles temporaries in co_await operands.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetFile(address, *file);
    request->Send();
    // The deck's loading indicator stands where the pop-up will open.
    if (SlideDeckManager* deck = SlideDeckManager::Instance(); deck && m_CurrentAnnotation) {
        deck->transform().SetPosition(m_CurrentAnnotation->transform().position());
        if (deck->LoadScreen)
            deck->LoadScreen->Show(request, "Downloading Media", 1, 1, 0.0f);
    }
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        // Whatever the failed request left on disk has to go, because the check above takes a
        // regular file for a finished download.
        slide_media::Discard(*file);
        Log::Error("ShowImageAnnotation ERROR : " + request->Error());
        co_return;
    }
    ShowImage(*file);
}

void ModelAnnotation::ShowImage(const fs::path& file) {
    engine::TexturePtr decoded = slide_media::DecodeStoredImage(file, "ShowImageAnnotation:");
    if (!decoded || !m_CurrentAnnotation)
        return;
    m_AnnotationTexture = std::move(decoded);
    engine::RawImage* raw = RawImageOf(*m_CurrentAnnotation);
    if (!raw)
        return;
    raw->texture = m_AnnotationTexture;
    // The size comes before SetRectPos, which lifts by half the pop-up's height: at 600 by 400
    // that is 200 plus the offset of 50.
    if (auto* rect = m_CurrentAnnotation->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(PopupSizeFor(m_AnnotationTexture->width, m_AnnotationTexture->height));
    SetRectPos(kRaiseImageOrVideo);
    m_CurrentAnnotation->SetActive(true);
}

}  // namespace velmora
