/*
 * Builds a full-screen movie player in code and runs it until the movie ends or is closed. Show
 * creates the root object with canvas, player and overlay; Build adds the controls, connects their
 * handlers and starts the file. Update then copies the player's time, state, error and texture
 * into the controls, while the handlers send the user's input back to the player. RefreshControls
 * and FitPicture use the control references unchecked, so Build must come first.
 */
#include "engine/video/MoviePlayerOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/MediaPlayer.h"

namespace engine {
namespace {

// Sizes in canvas units of the 1280 by 720 reference screen.
constexpr Vector2 kReferenceScreen{1280.0f, 720.0f};
constexpr float kBarHeight = 72.0f;
constexpr float kGap = 16.0f;
constexpr float kPlayWidth = 112.0f;
constexpr float kTimeWidth = 176.0f;
constexpr float kCloseSize = 64.0f;
constexpr float kTrackHeight = 8.0f;
constexpr float kHandleSize = 24.0f;
constexpr float kFontSize = 22.0f;
constexpr int kSortingOrder = 32000;  // above every other canvas
constexpr Color kBar{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kControl{1.0f, 1.0f, 1.0f, 0.16f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Color kForeground{1.0f, 1.0f, 1.0f, 1.0f};

// Whole seconds, rounded down, with minutes that do not roll over into hours: 3725900 ms gives
// 3725 s and "62:05". Negative times show as "0:00".
std::string Clock(double milliseconds) {
    const auto seconds = static_cast<long>(std::max(milliseconds, 0.0) / 1000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

Image& Fill(RectTransform& rect, Color color) {
    auto& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Label(SceneObject& parent, const std::string& name, std::string text, TextAnchor alignment) {
    RectTransform& rect = RectTransform::Create(parent, name);
    rect.Stretch();
    auto& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = kFontSize;
    label.color = kForeground;
    label.alignment = alignment;
    label.wrap = false;
    // Takes no presses, so a press on a button's caption reaches the face behind it.
    label.raycastTarget = false;
    return label;
}

// A rectangle anchored to its parent's left or right edge and stretched over its height.
RectTransform& EdgeSlot(SceneObject& parent, const std::string& name, bool left, float inset, float width) {
    RectTransform& rect = RectTransform::Create(parent, name);
    rect.SetAnchors({left ? 0.0f : 1.0f, 0.0f}, {left ? 0.0f : 1.0f, 1.0f});
    rect.SetPivot({left ? 0.0f : 1.0f, 0.5f});
    // A negative height on a stretched axis shrinks: in the 72-unit bar the slot is 72 - 16 = 56
    // high, with 8 free above and below.
    rect.SetSizeDelta({width, -kGap});
    rect.SetAnchoredPosition({left ? inset : -inset, 0.0f});
    return rect;
}

// Hands the label back through the parameter for a caller that changes the caption later, as the
// play button does.
Button& TextButton(RectTransform& rect, const std::string& caption, Ref<Text>& label) {
    Image& face = Fill(rect, kControl);
    auto& button = rect.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    label = &Label(rect.gameObject(), "Label", caption, TextAnchor::MiddleCenter);
    return button;
}

}  // namespace

MoviePlayerOverlay& MoviePlayerOverlay::Show(Scene& scene, const std::string& path, Color background) {
    SceneObject& root = scene.CreateObject("MoviePlayerOverlay");
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceScreen;
    scaler.matchWidthOrHeight = 0.5f;
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    root.AddComponent<GraphicRaycaster>();
    // The player first: it updates before the overlay, which then shows this frame's position.
    root.AddComponent<MediaPlayer>();
    auto& overlay = root.AddComponent<MoviePlayerOverlay>();
    overlay.Build(path, background);
    return overlay;
}

void MoviePlayerOverlay::Build(const std::string& path, Color background) {
    SceneObject& root = gameObject();
    RectTransform& backdrop = RectTransform::Create(root, "Background");
    backdrop.Stretch();
    Fill(backdrop, background);  // takes the presses meant for what lies below

    // The picture fits the space above the control bar, its proportions kept.
    RectTransform& pictureArea = RectTransform::Create(root, "PictureArea");
    pictureArea.Stretch({0.0f, kBarHeight}, {0.0f, 0.0f});
    RectTransform& picture = RectTransform::Create(pictureArea.gameObject(), "Picture");
    auto& raw = picture.gameObject().AddComponent<RawImage>();
    raw.raycastTarget = false;
    picture_ = &raw;
    auto& fitter = picture.gameObject().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fitter_ = &fitter;

    RectTransform& bar = RectTransform::Create(root, "Controls");
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.SetPivot({0.5f, 0.0f});
    bar.SetSizeDelta({0.0f, kBarHeight});
    bar.SetAnchoredPosition({0.0f, 0.0f});
    Fill(bar, kBar);

    RectTransform& play = EdgeSlot(bar.gameObject(), "PlayButton", true, kGap, kPlayWidth);
    playButton_ = &TextButton(play, "Pause", playLabel_);
    // The handler holds a Ref instead of a bare this and checks it, in case a click comes after
    // the overlay is gone.
    playButton_->onClick.AddListener([self = Ref<MoviePlayerOverlay>(this)] {
        if (self)
            self->TogglePlay();
    });

    RectTransform& time = EdgeSlot(bar.gameObject(), "Time", false, kGap, kTimeWidth);
    timeLabel_ = &Label(time.gameObject(), "Label", Clock(0) + " / " + Clock(0), TextAnchor::MiddleRight);

    RectTransform& seek = RectTransform::Create(bar.gameObject(), "SeekSlider");
    seek.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // The slider is 2 * 16 + 112 + 176 + 4 * 16 = 384 units narrower than the bar, and its centre
    // moves by (112 - 176) / 2 = -32. In a 1280-unit bar it spans 160 to 1056, 32 clear of the
    // play button's end at 128 and of the time's start at 1088.
    seek.SetSizeDelta({-(2 * kGap + kPlayWidth + kTimeWidth + 4 * kGap), kHandleSize});
    seek.SetAnchoredPosition({(kPlayWidth - kTimeWidth) * 0.5f, 0.0f});
    Fill(seek, {0.0f, 0.0f, 0.0f, 0.0f});  // the whole height takes presses
    auto& slider = seek.gameObject().AddComponent<Slider>();
    RectTransform& track = RectTransform::Create(seek.gameObject(), "Track");
    track.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    track.SetSizeDelta({0.0f, kTrackHeight});
    Fill(track, kTrack).raycastTarget = false;
    // Slider sets the fill's anchors as fractions of this parent, so its size matches the track.
    RectTransform& fillArea = RectTransform::Create(seek.gameObject(), "Fill Area");
    fillArea.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    fillArea.SetSizeDelta({0.0f, kTrackHeight});
    RectTransform& fill = RectTransform::Create(fillArea.gameObject(), "Fill");
    fill.Stretch();
    Fill(fill, kForeground).raycastTarget = false;
    // The handle's parent is the rectangle Slider measures the pointer against, so it spans the
    // whole slider.
    RectTransform& handleArea = RectTransform::Create(seek.gameObject(), "Handle Slide Area");
    handleArea.Stretch();
    RectTransform& handle =
        RectTransform::Create(handleArea.gameObject(), "Handle", {kHandleSize, kHandleSize});
    Fill(handle, kForeground).raycastTarget = false;
    // Assigned after the component was added, so the parts first take their place when
    // RefreshControls calls SetValue at the end of Build.
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // The slider keeps its default range of 0 to 1, so the value is a fraction of the duration:
    // 0.25 of 80000 ms seeks to 20000 ms.
    slider.onValueChanged.AddListener([self = Ref<MoviePlayerOverlay>(this)](float value) {
        if (self && self->player_)
            self->player_->Seek(value * self->player_->GetDurationMs());
    });
    seekSlider_ = &slider;

    RectTransform& close = RectTransform::Create(root, "CloseButton", {kCloseSize, kCloseSize});
    close.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    close.SetPivot({1.0f, 1.0f});
    close.SetAnchoredPosition({-kGap, -kGap});
    Ref<Text> closeLabel;
    closeButton_ = &TextButton(close, "X", closeLabel);
    closeButton_->onClick.AddListener([self = Ref<MoviePlayerOverlay>(this)] {
        if (self)
            self->Close();
    });

    errorLabel_ = &Label(root, "Error", "", TextAnchor::MiddleCenter);
    errorLabel_->wrap = true;

    auto& player = *root.GetComponent<MediaPlayer>();
    player_ = &player;
    // When the file does not open, the overlay stays, and RefreshControls shows the player's error
    // text.
    if (player.SetMediaPath(path)) {
        player.Seek(0.0);
        player.Play();
    }
    RefreshControls();
}

MediaPlayer& MoviePlayerOverlay::player() const {
    return *player_;
}

void MoviePlayerOverlay::TogglePlay() {
    if (!player_)
        return;
    if (player_->IsPlaying()) {
        player_->Pause();
    } else {
        player_->Play();
    }
    // Changes the caption with the click instead of at the next Update.
    RefreshControls();
}

void MoviePlayerOverlay::Close() {
    if (closing_)
        return;
    // Set before the listeners run, so a listener that calls Close again returns at once and
    // closed_ is raised once. The object is destroyed after them, so they can still use the
    // overlay.
    closing_ = true;
    if (player_)
        player_->Pause();
    closed_.Invoke();
    gameObject().scene().Destroy(&gameObject());
}

void MoviePlayerOverlay::Update() {
    if (closing_ || !player_)
        return;
    if (player_->HasEnded()) {
        Close();
        return;
    }
    RefreshControls();
    FitPicture();
}

// A duration of 0 puts the slider at 0 instead of dividing by it. At 30000 of 120000 ms the slider
// gets 0.25 and the label reads "0:30 / 2:00".
void MoviePlayerOverlay::RefreshControls() {
    const double time = player_->GetCurrentTimeMs();
    const double duration = player_->GetDurationMs();
    // Silent: mirroring the position must not seek.
    seekSlider_->SetValue(duration > 0.0 ? static_cast<float>(std::clamp(time / duration, 0.0, 1.0)) : 0.0f);
    timeLabel_->text = Clock(time) + " / " + Clock(duration);
    playLabel_->text = player_->IsPlaying() ? "Pause" : "Play";
    errorLabel_->text = player_->errorText();
}

void MoviePlayerOverlay::FitPicture() {
    picture_->texture = player_->texture();
    const Texture& texture = *picture_->texture;
    // An empty texture has no usable proportions, so the last ratio stays until a picture arrives.
    // 1920 by 1080 gives about 1.78.
    if (!texture.empty())
        fitter_->aspectRatio = static_cast<float>(texture.width) / static_cast<float>(texture.height);
}

}  // namespace engine
