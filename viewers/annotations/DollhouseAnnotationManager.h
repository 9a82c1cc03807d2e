#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/RequestPointers.h"
#include "core/records/SectionObjectResponse.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "viewers/annotations/Annotation.h"
#include "viewers/annotations/AnnotationType.h"

namespace engine {
class ContentArchive;
}  // namespace engine

namespace velmora {

class DollhouseAnnotationController;

// The space annotations and panorama hotspots of the loaded space. At each space load it binds
// the annotated objects named by the space settings and the "$panorama" hotspots of the
// dollhouse; it opens one annotation at a time (canvas at the target's mount, pop-in model,
// animator states, the other annotations dimmed) or one hotspot's full-screen panorama, and closes
// what is open. The synced forms go through the command director, which applies them here.
class DollhouseAnnotationManager : public engine::Singleton<DollhouseAnnotationManager> {
public:
    static constexpr const char* kGeneratedUIMount = "GeneratedUIMount";
    static constexpr const char* kUIMount = "UImount";
    static constexpr const char* kAnnotationModel = "AnnotationModel";
    static constexpr const char* kPanoramaMarker = "$panorama";
    static constexpr float kRealscaleShrinkSeconds = 0.3f;
    static constexpr float kCanvasPopSeconds = 0.2f;
    static constexpr float kModelPopSeconds = 0.2f;
    static constexpr float kModelHideSeconds = 0.1f;
    static constexpr float kRotationDelaySeconds = 1.9f;
    static constexpr float kRotationDelayTweenSeconds = 0.1f;
    static constexpr float kRotationTurnSeconds = 6.0f;
    static constexpr float kTinyScale = 1e-6f;
    static constexpr float kGeneratedMountHeight = 0.1f;

    // The info canvas: its object, the two labels and the scale it had at start.
    struct AnnotationCanvas {
        engine::Ref<engine::SceneObject> annotationCanvas;
        engine::Ref<engine::Text> annotationTitle;
        engine::Ref<engine::Text> annotationDescription;
        engine::Vector3 annotationCanvasInitalLocalScale{1.0f};

        void Initialize();
        void ResetAnnotationCanvasUILocalScale();
        engine::SceneObject* AnnotationCanvasUI() const { return annotationCanvas.Get(); }
        engine::Text* AnnotationTitle() const { return annotationTitle.Get(); }
        engine::Text* AnnotationDescription() const { return annotationDescription.Get(); }
    };

    bool annotationRotation = true;
    float annotationRotationSpeed = 90.0f;
    engine::Color annotationIconHighlight{0.0f, 1.0f, 0.0f, 1.0f};
    engine::AudioClipPtr selectAudio;
    std::vector<engine::Ref<engine::Image>> m_MainBGArray;
    std::vector<engine::Ref<engine::Image>> m_HeaderBGArray;
    AnnotationCanvas annotationMobile;
    AnnotationCanvas annotationCanvas;
    // Nothing is open at start.
    AnnotationType annotationType = AnnotationType::None;
    std::optional<SpaceAssetData> currentSpace;
    std::map<std::string, Annotation> allAnnotations;
    std::optional<Annotation> activeAnnotation;
    int activeRotationDelay = 0;
    int activeRotationAnimation = 0;
    bool IsRealScaleAnnotation = false;
    float annotationUIScale = 0.0f;
    bool isAnnotationActive = false;

    // The hotspot panorama view.
    engine::Ref<engine::SceneObject> panaromaRoot;
    engine::Ref<engine::SceneObject> sphere;
    engine::Ref<engine::Camera> PanoCamera;
    engine::TexturePtr panoramaTexture;
    std::shared_ptr<engine::ContentArchive> loadedAssetbundle;

    std::int32_t CurrentSpaceId() const { return currentSpace ? currentSpace->SectionObjectID : 0; }
    // A hotspot's archive is being fetched or its textures loaded.
    bool IsPanoramaLoading() const { return panoramaLoading_; }
    bool IsPanoramaViewOpen() const { return panaromaRoot && panaromaRoot->activeSelf(); }

    void OnLoadSpace(const SpaceAssetData& space);
    void ShowAnnotation(const std::string& annotatedObject);
    void ShowAnnotation(const Annotation& annotation);
    void HideActiveAnnotation();
    void ShowAnnotationSynced(const std::string& annotatedObject);
    void HideActiveAnnotationSynced();
    void ShowAnnotationUI(const Annotation& annotation, engine::SceneObject& parent,
                          const engine::Vector3& worldPosition);
    void PlayAnnotationAnimation(engine::Animator* animator, const std::string& animatorObjectName,
                                 const std::string& animatorState, bool resetCamera);
    void SetAnnotationIconTint(const Annotation& annotation, const engine::Color& color);
    void InitializeAnnotationUI() { annotationCanvas = annotationMobile; }

    // Hotspots.
    void SetPanoramaAnnotation(const SpaceAssetData& space);
    void ShowPanorama(const SectionObjectData& panaromaAnnotationData);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    // Space set-up of one record of either list; false when it was skipped.
    void SetUpRealscaleRecord(Annotation& record, const SpaceMetaData& settings);
    void SetUpDollhouseRecord(Annotation& record);
    // The annotated and target objects below the root; false when the record is skipped.
    bool FindRecordObjects(Annotation& record, engine::SceneObject& root);
    engine::Animator* FindAnimator(const Annotation& record, engine::SceneObject* root,
                                   const std::string& objectName, const std::string& state);
    void ApplyTheme();
    void ReportSkip(const std::string& message, bool spaced) const;
    std::string SpaceTag() const;

    void OpenRealscale(const Annotation& annotation);
    void OpenDollhouse(const Annotation& annotation);
    void StartModelRotation(const Annotation& annotation);
    void ParkCanvas();
    void CloseAnnotation();
    void ClosePanoramaView();
    void SetLooks(bool dimmed);
    DollhouseAnnotationController* ControllerOf(const Annotation& annotation) const;
    engine::Task ShowAnnotationUIWithDelay(Annotation annotation);
    void PlaySelectAudio(const Annotation& annotation) const;

    engine::Task LoadPanorama(std::shared_ptr<engine::ContentArchive> archive, std::string address);
    // Ends a hotspot load that has not opened its view yet; closes the panel it showed unless a
    // space load is taking the panel over.
    void CancelPanoramaLoad(bool closePanel);
    void OnBeforeLoadSpace();
    void OnBeforeResetAnchor();
    void FollowPanoramaTransfer(const ArchiveRequestPtr& request);
    void SetSphereTexture(const engine::TexturePtr& texture);

    engine::Task canvasDelay_;
    engine::Task panoramaLoad_;
    ArchiveRequestPtr panoramaRequest_;
    bool panoramaLoading_ = false;
    std::uint64_t panoramaGeneration_ = 0;
};

}  // namespace velmora
