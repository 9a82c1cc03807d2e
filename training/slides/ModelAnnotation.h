#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventHandlers.h"
#include "training/records/TrainingEnums.h"
#include "training/slides/SlidesResponseClass.h"

namespace engine {
class Image;
class SceneObject;
class StreamVideoPlayer;
}  // namespace engine

namespace velmora {

// The button of one model annotation on a 3D-model slide: a marker at a named node of the model
// that pops up an image, a text or a video. The slide deck makes it (SlideDeckManager::
// InstantiateModelAnnotation) and it lives as long as the model; its downloaded image goes with it.
//
// Hovering opens the pop-up and leaving closes it; a click opens it too and, for image and video
// (which have a close button), keeps it open after the pointer leaves until CloseAnnotation. With
// the head-mounted display on, only clicks count. The image is fetched once into
// "StreamingAssets/" ("modelAnnotation" + name + id + file time of the annotation's UpdatedOn); a
// failed download, or a file that does not decode, is deleted and logged, so the next open tries
// again; the pop-up then stays closed.
class ModelAnnotation : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    static constexpr int IMG_WIDTH = 600;
    static constexpr float ANNOTATION_SCALE = 1.2f;
    static constexpr float kTweenSeconds = 0.2f;
    static constexpr float kRaiseImageOrVideo = 50.0f;
    static constexpr float kRaiseText = 75.0f;

    engine::Ref<engine::Image> m_RectImage;                // the button's own image
    engine::Ref<engine::SceneObject> m_CurrentAnnotation;  // the pop-up
    SlidesResponseClass::Annotation m_AnnotationData;
    TrainingDisplayTemplateCategory m_CurrentTrainingDisplayTemplateCategory =
        TrainingDisplayTemplateCategory::NONE;
    engine::Vector2 m_InitialRectPosition{0.0f};
    engine::TexturePtr m_AnnotationTexture;                          // the downloaded image
    engine::Ref<engine::StreamVideoPlayer> m_AnnotationVideoPlayer;  // video pop-ups only
    std::string m_ImgxSize = "?w=" + std::to_string(IMG_WIDTH);      // the size suffix of the image
    engine::Color m_NormalColor;
    engine::Color m_HoverColor;
    bool isClicked = false;    // opened by a click: stays open when the pointer leaves
    bool isClickable = false;  // the pop-up has a close button (image and video)

    // Takes the button's image and the theme's colours, remembers the pop-up and the annotation,
    // puts the pop-up at the button, prepares its video address or text, and closes it. (The
    // button may sit in an inactive model, so nothing waits for the component's Awake.)
    void SetAnnotation(engine::SceneObject& popup, const SlidesResponseClass::Annotation& annotation);
    // The pop-up's close button.
    void CloseAnnotation();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void OnDestroy() override;

    // The pop-up's size for an image of that size: 600 wide, the height in proportion (for every
    // shape, rounded to the nearest integer).
    static engine::Vector2 PopupSizeFor(int imageWidth, int imageHeight);

private:
    void Open();
    void Close();
    // The pop-up's anchored position: its x, the initial y raised by half its height plus offset.
    void SetRectPos(float offset);
    void ScaleButtonThenShowPopup(bool playVideo);
    void ScalePopupIn();
    engine::Task ImageRoutine();
    void ShowImage(const std::filesystem::path& file);

    engine::Task imageTask_;
};

}  // namespace velmora
