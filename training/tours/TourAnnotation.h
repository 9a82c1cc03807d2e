#pragma once

#include <cstdint>
#include <string>

#include "content_loading/cache/CachedAsset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"

namespace velmora {

class Billboard;
class CachedAssetHandler;
struct TourReference;

// A clickable tour annotation that opens its content on the platform UI's tour annotation screen:
// a text, an image or a video; the arrows only close the text. The runner adds one to a named
// real-scale part (Init(stopAnnotation): the part's sprite gets a billboard and distance scaling);
// a stop's panel makes one from an annotation template (Init(annotation, stopAnnotation,
// reference): it fetches its thumbnail, and a video its file, through the cache). It lives on its
// part or panel and goes with it; the tour manager lists it until its reset. A failed fetch
// leaves the "Loading" label as it was; offline and not cached raises OnContentUnavailable.
class TourAnnotation : public engine::Component,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr const char* kLoading = "Loading";
    static constexpr float kPressScale = 1.2f;
    static constexpr float kPressScaleAR = 1.05f;

    // Where one piece of tour content comes from and where it is cached.
    struct Content {
        std::string url;
        CachedAsset key;
    };
    static Content ImageThumbnail(const ManipChoice::StopAnnotation& annotation);
    static Content VideoThumbnail(const ManipChoice::StopAnnotation& annotation);
    static Content VideoFile(const ManipChoice::StopAnnotation& annotation);
    static Content FullImage(const std::string& imagePath, std::int32_t imageId);

    engine::Ref<Billboard> billboard;
    MixedJsonResponseClass::Annotation mediaFileAnnotation;
    ManipChoice::StopAnnotation manipChoiceStopAnnotation;
    engine::Ref<engine::SceneObject> annotationTarget;
    engine::Ref<engine::Image> thumbnailImage;
    engine::Ref<engine::Text> loadingText;
    // The cached file of a video annotation once it is on the device; the video view plays it.
    std::string videoFilePath;

    std::int32_t AnnotationId() const { return manipChoiceStopAnnotation.AnnotationId; }
    const ManipChoice::StopAnnotation& annotation() const { return manipChoiceStopAnnotation; }

    void Init(const ManipChoice::StopAnnotation& stopAnnotation);
    void Init(const MixedJsonResponseClass::Annotation& annotation,
              const ManipChoice::StopAnnotation& stopAnnotation, const TourReference& reference);
    // Keeps the description and takes the pose of the target part plus its offsets.
    void UpdateTourAnnotation(const ManipChoice::StopAnnotation& stopAnnotation);
    void SetBillBoardTarget(engine::Transform& target);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void GiveSpriteABillboard();
    void FetchThumbnail(const Content& content);
    void FetchVideoFile();
    void ShowThumbnail(const CachedAssetHandler& file);
    void ShowLoading();
    void HideLoading();

    // The local scale before the current press; a release puts it back.
    engine::Vector3 scaleBeforePress_{1.0f};
    bool pressed_ = false;
};

}  // namespace velmora
