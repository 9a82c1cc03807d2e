/*
 * Builds the screen that shows a tour's annotations: a text card that slides in from an edge, and
 * an image and a video view, each a card over a scrim. BuildTourAnnotationScreen puts the
 * TourAnnotationScreen on a holder that stays active and lets three builders fill a panel below
 * it, each storing its widgets in the screen's fields. Close buttons call back into the screen,
 * while the video controls talk to a TourVideoAnnotationPlayer of their own. The panel and the
 * views inside it start switched off, so showing an annotation means activating both levels.
 */
#include "app/ui/training/TourAnnotationScreenView.h"

#include <string>

#include "app/ui/viewers/GlyphSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/MediaPlayer.h"
#include "training/tours/TourAnnotationScreen.h"
#include "training/tours/TourVideoAnnotationPlayer.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

// The text card: beside the right edge on the tablet, over the bottom edge on the phone.
constexpr Vector2 kTabletTextCard{Spacing::Units(46), Spacing::Units(34)};
constexpr Vector2 kPhoneTextCard{Spacing::Units(62), Spacing::Units(30)};
// The image and video cards, centred.
constexpr Vector2 kTabletMediaCard{Spacing::Units(100), Spacing::Units(72)};
constexpr Vector2 kPhoneMediaCard{Spacing::Units(64), Spacing::Units(56)};
constexpr float kControlBar = Spacing::Units(8);
constexpr float kTimeWidth = Spacing::Units(8);
constexpr float kPad = Spacing::kMedium;

// Hands the seek slider's drags to the player: pause while scrubbing, play again after.
class SeekDragRelay : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
public:
    // Set right after the relay is added to the slider's object. The relay is needed because the
    // slider's value event tells that the value changed, not when a drag begins or ends; without a
    // player the drags are ignored.
    engine::Ref<TourVideoAnnotationPlayer> player;

    void OnBeginDrag(engine::PointerEventData& /*eventData*/) override {
        if (player)
            player->OnBeginDrag();
    }
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override {
        if (player)
            player->OnEndDrag();
    }
};

engine::Text& BodyText(const UiBuilder& ui, SceneObject& parent, const std::string& name, TextRole role,
                       TextAnchor alignment) {
    engine::Text& text = ui.Text(parent, name, "", role, alignment);
    text.raycastTarget = false;
    return text;
}

// The text card and its target, placed alike so that their local positions are where it slides.
RectTransform& EdgeRect(SceneObject& parent, const std::string& name, const Vector2& size, bool tablet,
                        float inset) {
    RectTransform& rect = RectTransform::Create(parent, name, size);
    // Anchor and pivot are the same point, the middle of the right edge on the tablet and of the
    // bottom edge on the phone. A positive inset therefore moves the card inward and a negative
    // one beyond the edge.
    const Vector2 anchor = tablet ? Vector2{1.0f, 0.5f} : Vector2{0.5f, 0.0f};
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(tablet ? Vector2{-inset, 0} : Vector2{0, inset});
    return rect;
}

void BuildTextView(const UiBuilder& ui, SceneObject& root, TourAnnotationScreen& screen) {
    const bool tablet = ui.style().IsTablet();
    const Vector2 size = tablet ? kTabletTextCard : kPhoneTextCard;
    // The start lies beyond the edge: the card is out of sight until it slides in.
    RectTransform& target = EdgeRect(root, "TextTargetPanel", size, tablet, kPad);
    // The card's extent along its sliding direction plus a margin, negated. For a tablet card 460
    // wide and a margin of 20 the inset is -480, which EdgeRect turns into x = 480: the card's
    // right side lies 480 beyond the edge and its left side still 20 beyond it.
    const float outside = -(tablet ? size.x : size.y) - kPad;
    RectTransform& card = EdgeRect(root, "TextPanel", size, tablet, outside);
    UiBuilder::Solid(card, ui.palette().outline);
    // The face is smaller than the card by kOutline on each side, so the card's own colour remains
    // visible as the outline.
    RectTransform& face = UiBuilder::Stretched(card.gameObject(), "Face", Vector2(Spacing::kOutline));
    UiBuilder::Solid(face, ui.palette().surface);
    HeaderParts header = ui.Header(face.gameObject(), "Note", HeaderAction::Close);
    header.action->onClick.AddListener({&screen, &TourAnnotationScreen::OnTextClose});
    engine::Text& description =
        BodyText(ui, face.gameObject(), "DescriptionText", TextRole::Body, TextAnchor::UpperLeft);
    RectTransform::Of(description.gameObject())
        .Stretch({kPad, kPad}, {-kPad, -(Spacing::kHeaderHeight + kPad)});
    card.gameObject().SetActive(false);
    screen.textPanel = card.gameObject();
    // The target has no graphic and is left active; it only marks the resting position, kPad
    // inside the edge.
    screen.textTargetPanel = target.gameObject();
    screen.descriptionText = description;
}

// A view of its own: a card over a scrim, with a header whose close button closes the image and
// video views, and the card's body below the header.
struct MediaViewParts {
    SceneObject& view;
    RectTransform& body;
};

MediaViewParts MediaView(const UiBuilder& ui, SceneObject& root, const std::string& name,
                         const std::string& title, TourAnnotationScreen& screen) {
    RectTransform& view = ui.Scrim(root, name);
    const Vector2 size = ui.style().IsTablet() ? kTabletMediaCard : kPhoneMediaCard;
    RectTransform& face = ui.Card(view.gameObject(), "Card", size);
    HeaderParts header = ui.Header(face.gameObject(), title, HeaderAction::Close);
    // The image and the video view share this one callback, so it has to cope with either of them
    // being open.
    header.action->onClick.AddListener({&screen, &TourAnnotationScreen::CloseMediaViews});
    RectTransform& body = UiBuilder::Stretched(face.gameObject(), "Body", {kPad, kPad});
    // Replaces only the upper right offset: the other sides keep the padding given above, while
    // the top moves down below the header.
    body.SetOffsetMax({-kPad, -(Spacing::kHeaderHeight + kPad)});
    view.gameObject().SetActive(false);
    return {view.gameObject(), body};
}

void BuildImageView(const UiBuilder& ui, SceneObject& root, TourAnnotationScreen& screen) {
    // The members of MediaViewParts are references, so these names stand for the scene's own
    // objects, not for copies.
    auto [view, body] = MediaView(ui, root, "ImagePanel", "Image", screen);
    auto& picture = UiBuilder::Stretched(body.gameObject(), "ImageFullscreenThumbnail")
                        .gameObject()
                        .AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // Created after the picture so that the text lies over it, and switched on and off separately
    // from the view.
    engine::Text& loading =
        UiBuilder::Label(body.gameObject(), "ImageLoadingText", TourAnnotationScreen::kLoading,
                         TypeScale::kHeading, ui.palette().textDisabled, TextAnchor::MiddleCenter);
    loading.gameObject().SetActive(false);
    screen.imagePanel = view;
    screen.imageFullscreenThumbnail = picture;
    screen.imageLoadingText = loading;
}

engine::Text& TimeText(const UiBuilder& ui, SceneObject& row, const std::string& name) {
    engine::Text& text = BodyText(ui, row, name, TextRole::Caption, TextAnchor::MiddleCenter);
    // The label starts in the player's own format for zero seconds, so the text doesn't change its
    // form once the player begins to update it.
    text.text = TourVideoAnnotationPlayer::TimeLabel(0.0f);
    // The row is a layout group, so the size is given as a preference instead of a rectangle. A
    // fixed width keeps the neighbours in place while the digits change.
    UiBuilder::PreferSize(text.gameObject(), Spacing::kControlHeight, kTimeWidth);
    return text;
}

void BuildVideoView(engine::Scene& scene, const UiBuilder& ui, SceneObject& root,
                    TourAnnotationScreen& screen) {
    auto [view, body] = MediaView(ui, root, "VideoPanel", "Video", screen);
    RectTransform& pictureRect = UiBuilder::Stretched(body.gameObject(), "Picture");
    // Ends the picture above the control bar with a small gap; the bar takes kControlBar from the
    // bottom of the same body.
    pictureRect.SetOffsetMin({0, kControlBar + Spacing::kSmall});
    UiBuilder::Solid(pictureRect, ui.palette().background).raycastTarget = false;
    auto& picture =
        UiBuilder::Stretched(pictureRect.gameObject(), "Frame").gameObject().AddComponent<engine::RawImage>();
    picture.raycastTarget = false;

    RectTransform& bar = UiBuilder::BottomBand(body.gameObject(), "Controls", kControlBar);
    UiBuilder::Solid(bar, ui.palette().header);
    RectTransform& row = UiBuilder::Stretched(bar.gameObject(), "Row", {Spacing::kSmall, Spacing::kTight});
    ui.Row(row, Spacing::kSmall).childAlignment = TextAnchor::MiddleCenter;

    // The media player is an object of its own under the body, while the component that controls
    // it sits on the body itself. Both belong to the video view and go inactive with it.
    SceneObject& playerObject =
        scene.Instantiate(engine::MediaPlayer::Template("TourVideoPlayer"), &body.gameObject());
    auto& player = body.gameObject().AddComponent<TourVideoAnnotationPlayer>();
    player.videoPlayer = playerObject.GetComponent<engine::MediaPlayer>();
    player.videoImage = picture;

    ButtonParts toggle = ui.PictureButton(row.gameObject(), "PlayToggle");
    toggle.button.onClick.AddListener({&player, &TourVideoAnnotationPlayer::OnVideoPlayToggle});
    engine::Text& elapsed = TimeText(ui, row.gameObject(), "TimeElapsedText");
    ProgressParts seek = ui.Progress(row.gameObject(), "SeekSlider");
    // Seeking needs both settings: interactable lets the slider react, and the raycast target lets
    // the pointer hit it. The next line also relies on Progress putting an Image on the slider's
    // own object.
    seek.slider.SetInteractable(true);
    seek.slider.gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    UiBuilder::PreferSize(seek.slider.gameObject(), Spacing::kSmall, Spacing::Units(40));
    // The new value is dropped; the player has the slider in videoPlayerSlider, assigned below.
    // The capture refers to the component in the scene, not to a local, so it stays valid after
    // this function returns.
    seek.slider.onValueChanged.AddListener([&player](float) { player.OnVideoSeekSlider(); });
    seek.slider.gameObject().AddComponent<SeekDragRelay>().player = player;
    engine::Text& remaining = TimeText(ui, row.gameObject(), "TimeRemainingText");

    player.VideoMenuControls = {bar.gameObject()};
    player.videoPlayerSlider = seek.slider;
    player.timeElapsedText = elapsed;
    player.timeRemainingText = remaining;
    player.playButtonContainer = toggle.face;
    player.playVideoSprite = GlyphSprite(Icon::Play);
    player.pauseVideoSprite = GlyphSprite(Icon::Pause);
    // The button starts with the pause glyph, so until the player swaps the sprite it offers to
    // pause.
    toggle.face.sprite = player.pauseVideoSprite;
    screen.videoPanel = view;
    screen.tourVideoAnnotationPlayer = player;
}

}  // namespace

TourAnnotationScreen& BuildTourAnnotationScreen(engine::Scene& scene, const UiBuilder& ui,
                                                SceneObject& overlay) {
    SceneObject& holder = UiBuilder::Stretched(overlay, "TourAnnotationScreen").gameObject();
    auto& screen = holder.AddComponent<TourAnnotationScreen>();
    RectTransform& root = UiBuilder::Stretched(holder, "TourAnnotationPanel");
    BuildTextView(ui, root.gameObject(), screen);
    BuildImageView(ui, root.gameObject(), screen);
    BuildVideoView(scene, ui, root.gameObject(), screen);
    // Only the panel is switched off. The holder with the screen component stays active.
    root.gameObject().SetActive(false);
    screen.tourAnnotationPanel = root.gameObject();
    return screen;
}

}  // namespace velmora::app
