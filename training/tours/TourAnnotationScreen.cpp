/*
 * Shows one annotation's content at a time as a sliding text, a full picture or a video, all under
 * one root object. Opening a picture or video first sends the text out, and the root is switched
 * off only when none of the three views is in use. The text panel's active flag doubles as the
 * "text is shown" state and stays set until the closing slide has ended. Full pictures arrive
 * through callbacks, and a request counter decides whether a result still belongs to the view.
 */
#include "training/tours/TourAnnotationScreen.h"

#include <memory>
#include <span>

#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourVideoAnnotationPlayer.h"

namespace velmora {
namespace {

// Each panel reference may be unassigned; such a panel is passed over.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void TourAnnotationScreen::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // Both events end in OnTextClose. The delegate is built from the same object and method for on
    // and off, which is what lets the removal match the entry.
    hub->OnCameraChanged.Subscribe({this, &TourAnnotationScreen::ResetAnnotationScreen}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &TourAnnotationScreen::ResetAnnotationScreen}, on);
}

void TourAnnotationScreen::Start() {
    if (textPanel)
        textInitialPosition = textPanel->transform().localPosition();
}

// A slide starts from wherever the view stands, also when an earlier slide is still under way.
void TourAnnotationScreen::SlideText(const engine::Vector3& to) {
    // The old tween has to end before its handle is overwritten, or two tweens would move the
    // panel at once. textPanel is dereferenced without a test, so callers check it first.
    slide_.Stop();
    slide_ = engine::Tween::MoveLocal(*textPanel, to, kSlideSeconds);
}

void TourAnnotationScreen::ShowTextPanel(const std::string& text) {
    if (!textPanel)
        return;
    // At rest the view stands at its start; the canvas may have been laid out anew since Start
    // (window size, orientation), which moves that start, so it is taken again here.
    if (!IsTextShown())
        textInitialPosition = textPanel->transform().localPosition();
    SetActive(tourAnnotationPanel, true);
    textPanel->SetActive(true);
    if (descriptionText)
        descriptionText->text = text;
    if (textTargetPanel)
        SlideText(textTargetPanel->transform().localPosition());
}

void TourAnnotationScreen::OnTextClose() {
    if (!textPanel)
        return;
    SlideText(textInitialPosition);
    engine::Ref<TourAnnotationScreen> self(this);
    // Hiding waits for the slide to end, since a panel switched off now would vanish at its
    // target. Until then IsTextShown stays true.
    slide_.OnComplete([self] {
        if (!self)
            return;
        // The panel goes first because HideRootUnlessInUse asks IsTextShown; in the other order
        // the root would stay on.
        SetActive(self->textPanel, false);
        self->HideRootUnlessInUse();
        if (self->descriptionText)
            self->descriptionText->text.clear();
    });
}

bool TourAnnotationScreen::AnyMediaViewShown() const {
    return (imagePanel && imagePanel->activeSelf()) || (videoPanel && videoPanel->activeSelf());
}

// The root holds the image and video views too: a text sliding out must not close an open one.
void TourAnnotationScreen::HideRootUnlessInUse() {
    if (!AnyMediaViewShown() && !IsTextShown())
        SetActive(tourAnnotationPanel, false);
}

// ---- Image view ----

void TourAnnotationScreen::ShowImagePanel(const std::string& imagePath, std::int32_t imageId,
                                          const engine::SpritePtr& sprite) {
    // The text's slide ends after imagePanel has been switched on below, so its completion finds a
    // media view in use and leaves the root alone.
    if (IsTextShown())
        OnTextClose();
    SetActive(videoPanel, false);
    SetActive(tourAnnotationPanel, true);
    SetActive(imagePanel, true);
    // The thumbnail, which may be null, fills the widget that the full picture takes over later,
    // so the view need not wait for the download.
    ShowImage(sprite);
    FetchFullImage(imagePath, imageId);
}

void TourAnnotationScreen::ShowImage(const engine::SpritePtr& sprite) {
    if (!imageFullscreenThumbnail)
        return;
    imageFullscreenThumbnail->preserveAspect = true;
    imageFullscreenThumbnail->sprite = sprite;
}

void TourAnnotationScreen::FetchFullImage(const std::string& imagePath, std::int32_t imageId) {
    DownloadManager* downloads = DownloadManager::Instance();
    // An annotation without a path keeps showing its thumbnail.
    if (!downloads || imagePath.empty())
        return;
    const TourAnnotation::Content content = TourAnnotation::FullImage(imagePath, imageId);
    // Each request takes a new number. If picture A got 4 and B then got 5, A's late file finds 5
    // in the member and is dropped, so it cannot cover B.
    const std::uint64_t request = ++imageRequest_;
    engine::Ref<TourAnnotationScreen> self(this);
    auto current = [self, request] { return self && self->imageRequest_ == request; };
    downloads->DownloadOrGetFromCache(
        content.url, content.key,
        [self, current](const CachedAssetHandler& file) {
            if (!current())
                return;
            const std::string bytes = file.Bytes();
            std::optional<engine::Texture> decoded =
                engine::ImageDecoder::Decode(std::span<const std::uint8_t>(
                    reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            if (!decoded) {
                engine::Log::Warning("TourAnnotationScreen: the image " + file.Path + " does not decode");
                return;
            }
            self->ShowImage(engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(*decoded))));
            if (self->imageLoadingText)
                self->imageLoadingText->gameObject().SetActive(false);
        },
        [](DownloadErrors kind, const std::string& text) {
            if (const EventManager* hub = EventManager::Instance();
                hub && kind == DownloadErrors::ContentUnavailable)
                hub->OnContentUnavailableInvoke(text);
        },
        [self, current](const WebRequestPtr&, std::int64_t) {
            // current() has to come first: it also proves that the screen still exists before self
            // is dereferenced.
            if (!current() || !self->imageLoadingText)
                return;
            self->imageLoadingText->text = kLoading;
            self->imageLoadingText->gameObject().SetActive(true);
        });
}

// ---- Video view ----

void TourAnnotationScreen::ShowVideoPanel(const std::string& videoPath) {
    if (IsTextShown())
        OnTextClose();
    SetActive(imagePanel, false);
    SetActive(tourAnnotationPanel, true);
    SetActive(videoPanel, true);
    // The view is already open at this point; only playback is left out.
    if (videoPath.empty()) {
        engine::Log::Warning("TourAnnotationScreen: the video is not on the device yet");
        return;
    }
    if (tourVideoAnnotationPlayer)
        tourVideoAnnotationPlayer->StartVideo(videoPath);
}

void TourAnnotationScreen::CloseMediaViews() {
    if (tourVideoAnnotationPlayer)
        tourVideoAnnotationPlayer->StopVideo();
    SetActive(imagePanel, false);
    SetActive(videoPanel, false);
    // Makes a full picture still on its way outdated, so it cannot change the closed view or bring
    // its loading text back.
    ++imageRequest_;
    // Reads the active flags of both panels, so it must follow the two lines that clear them.
    HideRootUnlessInUse();
}

}  // namespace velmora
