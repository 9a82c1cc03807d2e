#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class TourVideoAnnotationPlayer;

// The tour annotation screen of a widget set (PlatformUI::tourAnnotationScreen): under one root a
// text view that slides between its start and target positions in 0.3 s, an image view that shows
// the thumbnail at once and the full image once it is fetched (through the cache, so it opens
// offline when fetched before), and a video view whose player plays the video's cached file. The
// scene owns it. A camera change or the start of anchor placement slides the text out; the image
// and video views stay until their close control. A full image that does not decode is logged and
// the thumbnail stays; offline and not cached raises OnContentUnavailable.
class TourAnnotationScreen : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr const char* kLoading = "Loading";

    engine::Ref<engine::SceneObject> tourAnnotationPanel;
    engine::Ref<engine::SceneObject> textPanel;
    engine::Ref<engine::SceneObject> textTargetPanel;
    engine::Ref<engine::Text> descriptionText;
    engine::Vector3 textInitialPosition{0.0f};
    engine::Ref<engine::Image> imageFullscreenThumbnail;
    engine::Ref<engine::Text> imageLoadingText;
    // The image and video views (children of tourAnnotationPanel) and the video's controls.
    engine::Ref<engine::SceneObject> imagePanel;
    engine::Ref<engine::SceneObject> videoPanel;
    engine::Ref<TourVideoAnnotationPlayer> tourVideoAnnotationPlayer;

    bool IsTextShown() const { return textPanel && textPanel->activeSelf(); }

    void ShowTextPanel(const std::string& text);
    void OnTextClose();
    void ShowImagePanel(const std::string& imagePath, std::int32_t imageId, const engine::SpritePtr& sprite);
    // Plays the video's cached file; without one (not fetched yet) the view opens empty.
    void ShowVideoPanel(const std::string& videoPath);
    void OnImageClose() {}
    void OnVideoClose() {}
    // The views' close control: hides the image and video views (stopping the video) and the root
    // when the text is not shown.
    void CloseMediaViews();
    void ResetAnnotationScreen() { OnTextClose(); }

    void Start() override;
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    // A member delegate does not keep its object alive: removed again when disabled.
    void Listen(bool on);
    void SlideText(const engine::Vector3& to);
    void FetchFullImage(const std::string& imagePath, std::int32_t imageId);
    void ShowImage(const engine::SpritePtr& sprite);
    bool AnyMediaViewShown() const;
    void HideRootUnlessInUse();

    engine::TweenHandle slide_;
    // Counts image requests, so that a full image arriving after another one was asked for is dropped.
    std::uint64_t imageRequest_ = 0;
};

}  // namespace velmora
