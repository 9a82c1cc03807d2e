#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "training/slides/PageSlideDirection.h"
#include "training/slides/SlidesResponseClass.h"
#include "ui/widgets/LoadingUI.h"

namespace engine {
class BoxCollider;
class RawImage;
class RectTransform;
class SceneObject;
class StreamVideoPlayer;
}  // namespace engine

namespace velmora {

class FurnitureController;
class ScalePanel;
struct TrainingDataContainerClass;

// The slide deck of a training step: one floating panel at the station that started the training,
// which exists twice (a world-space set and a full-screen set; the current references point at
// one of them). It shows one slide image per page with clickable hotspots, an annotation of a slide
// (image, text or video), plays videos and runs the page buttons; page turns and hotspot jumps go
// through the director's SyncTraining. Its modes: world or full screen, the edit mode with the move
// and resize handles, hiding, resetting the placement, close confirmations and the viewing-mode
// visibility. 3D-model and phone-app slides share its placement, page buttons and loading
// indicator. Files: SlideDeckManager.cpp (showing slides), SlideDeckManagerModes.cpp (modes and
// controls), SlideDeckManagerModels.cpp (3D-model and phone-app slides).
class SlideDeckManager : public engine::Singleton<SlideDeckManager> {
public:
    // Shown sizes of a slide on the world set: wider than this, or smaller in both directions, is
    // brought to this width.
    static constexpr float kWorldSlideWidth = 500.0f;
    // The world slide rectangle while a video annotation plays.
    static constexpr float kVideoSide = 500.0f;
    static constexpr const char* kDownloadingText = "Downloading Media";

    // ---- Widget sets (scene references) ----
    engine::Ref<engine::SceneObject> m_SlideDeckPanelWorld;
    engine::Ref<engine::SceneObject> m_SlideDeckPanelScreen;
    engine::Ref<engine::SceneObject> SlideHolderWorld;
    engine::Ref<engine::SceneObject> SlideHolderScreen;
    engine::Ref<engine::RawImage> SliderRendererWorld;
    engine::Ref<engine::RawImage> SliderRendererScreen;
    engine::Ref<engine::SceneObject> SlideAnnotationHolderWorld;  // hotspot parents
    engine::Ref<engine::SceneObject> SlideAnnotationHolderScreen;
    engine::Ref<engine::SceneObject> VideoHolderWorld;
    engine::Ref<engine::SceneObject> VideoHolderScreen;
    engine::Ref<engine::SceneObject> SlideToolPanelWorld;  // the page buttons' panels
    engine::Ref<engine::SceneObject> SlideToolPanelScreen;
    engine::Ref<LoadingUI> LoadScreenWorld;
    engine::Ref<LoadingUI> LoadScreenScreen;

    // ---- Current references (one of the two sets) ----
    engine::Ref<engine::SceneObject> m_SlideDeckPanel;
    engine::Ref<engine::SceneObject> SlideHolder;
    engine::Ref<engine::RawImage> slideRendererReference;
    engine::Ref<engine::SceneObject> SlideAnnotationHolder;
    engine::Ref<engine::SceneObject> VideoHolder;
    engine::Ref<engine::SceneObject> SlideToolPanel;
    engine::Ref<LoadingUI> LoadScreen;  // the deck's loading indicator
    bool worldSpace = true;             // the world set is current

    // ---- Further scene references ----
    engine::Ref<engine::RectTransform> SlideDeckTranform;        // world slide rectangle
    engine::Ref<engine::RectTransform> SlideDeckTranformScreen;  // screen slide rectangle
    engine::Ref<engine::SceneObject> mobileSlideDeck;            // root of the full-screen panel
    engine::Ref<engine::RectTransform> slidesRectTransform;      // bounds of the screen-mode slide
    // A hotspot: a rectangle (pivot top-left) with a box collider and a SlideAnnotationManager.
    engine::Prefab hotspotTemplate;
    engine::Ref<engine::SceneObject> NextSlideButton;  // the current set's page buttons
    engine::Ref<engine::SceneObject> PreviousSlideButton;
    engine::Ref<engine::SceneObject> NextSlideButtonWorld;
    engine::Ref<engine::SceneObject> PreviousSlideButtonWorld;
    engine::Ref<engine::SceneObject> NextSlideButtonScreen;
    engine::Ref<engine::SceneObject> PreviousSlideButtonScreen;
    engine::Ref<engine::SceneObject> moveResizePanel;         // move handle area (box collider, MovePanel)
    engine::Ref<engine::SceneObject> AnnotationDisplayPanel;  // one, over the current set's slide
    engine::Ref<engine::RawImage> AnnotationImage;
    engine::Ref<engine::RectTransform> TextAnnotaionDisplay;
    engine::Ref<engine::StreamVideoPlayer> vp;  // on the panel's own object, taken at start

    // ---- Modes and controls (scene references) ----
    engine::Ref<engine::SceneObject> CloseButton;
    engine::Ref<engine::SceneObject> editButton;
    engine::Ref<engine::SceneObject> MaximizeButton;
    engine::Ref<engine::SceneObject> moveResizeButtonHolder;  // the resize handles
    std::vector<engine::Ref<engine::SceneObject>> m_HighlighterObj;
    std::vector<engine::Ref<ScalePanel>> m_FocusedObjs;
    engine::Ref<engine::SceneObject> m_SliderClosePopupPanel;
    engine::Ref<engine::SceneObject> m_TabClosePopupPanel;
    engine::Ref<engine::SceneObject> slideDeckParentPanel;  // shown and hidden with the viewing mode
    engine::Ref<engine::SceneObject> loadingScreenPanel;

    // ---- 3D-model and phone-app slides ----
    engine::Ref<engine::SceneObject> m_LoadedModel;  // at most one model or device model
    std::string LastLoadedUrl;                       // archive path of the loaded model; "" when none
    engine::Prefab m_AnnotationButtonTemplate;
    // First child: previous page, next page and close buttons; below the canvas a node "ButtonPanel".
    engine::Prefab m_CanvasTemplate;
    engine::Prefab m_ImageAnnotationTemplate;
    engine::Prefab m_TextAnnotationTemplate;
    engine::Prefab m_VideoAnnotationTemplate;
    engine::Ref<engine::SceneObject> ModelAnnotationPreviousButton;
    engine::Ref<engine::SceneObject> ModelAnnotationNextButton;

    // ---- State ----
    std::string currentuid;                // panel id of the step shown
    std::int32_t currentfurnitureId = -1;  // station of the slide step shown
    std::string currentTrainingGuid;
    engine::Vector3 position{0.0f};          // stored local position last looked up for currentuid
    engine::Vector3 m_InititalPos{0.0f};     // world position of the station's slide anchor
    engine::Vector3 m_InitialScale{0.0f};    // the panel's local scale at start
    engine::TexturePtr myTexture;            // the loaded slide image
    engine::TexturePtr myAnnotationTexture;  // the loaded annotation image
    engine::MaterialPtr SecondaryDisplay;    // a device model's screen, mirrors the slide image
    engine::DeviceOrientation CurrentDeviceOrientation = engine::DeviceOrientation::Unknown;
    bool rotateNextFrame = true;  // permits the re-show on an orientation change
    bool isVideoPlaying = false;  // a video was playing at the orientation re-show

    // ---- Showing slides ----
    // Shows a slide step: placement, layout, page buttons, then the hotspots and the slide image
    // (annotationId -1) or the step's annotation.
    void ShowSlideDeckData(const TrainingDataContainerClass& trainingData, bool isVideoPlaying);
    // Hides the slide holder, shows the video holder and streams the address.
    void PlayVideo(const std::string& url);
    // Ends the training for every member.
    void NetworkTrainingClose();
    // A page turn of the runner's current step, sent through the director.
    void MoveSlide(PageSlideDirection direction);
    // Shows, hides and colours the page buttons (and those of a 3D-model slide) for the current page.
    void CheckForPageButtons();
    // Closes the annotation display and shows the hotspots again.
    void ClearAnnotation();

    // ---- Modes and controls ----
    // Hides the panel's contents (ends the edit mode first); the panel root stays active.
    void HideSlideDeck(bool keepSlide);
    // true: the normal panel; false: the edit mode with the move and resize handles.
    void EditPanel(bool isEdit);
    // Toggles the edit mode for every member through the director.
    void EditButton();
    // Back to the station's slide anchor with the initial scale, stored for every member.
    void ResetPanel();
    // Re-places the panel after a teleport.
    void SetPosition();
    // Switches between the world and the full-screen set and shows the current step there.
    void SwapSpace();
    void ScreenSpaceSlideClose();
    void CloseClicked();
    void YesButtonClick();
    void NoButtonClick();
    void SliderCloseClicked();
    void SliderYesButtonClick();
    void SliderNoButtonClick();
    void TabCloseClicked();
    void TabYesButtonClick();
    void TabNoButtonClick();
    // Switches every highlighter off and clears the focus of every resize handle.
    void CloseHighlighterObj();

    // ---- 3D-model and phone-app slides (SlideDeckManagerModels.cpp) ----
    void ShowModelData(const TrainingDataContainerClass& trainingData);
    void ShowAppSlideDeckData(const TrainingDataContainerClass& trainingData);
    // Destroys the loaded model, if any, and forgets LastLoadedUrl.
    void CleanLoadedModel();
    // Sets one model annotation up on the loaded model.
    void InstantiateModelAnnotation(engine::SceneObject& model,
                                    const SlidesResponseClass::Annotation& annotation);

    // The panel id of a project, floor and training section: "12_3_45_SlidePanel".
    static std::string PanelId(std::int32_t projectId, std::int32_t floorId, std::int32_t trainingSectionId);

    // ---- Layout (shown sizes) ----
    // The world set's shown size of a slide of native size (w, h).
    static engine::Vector2 WorldSlideSize(float width, float height);
    // The screen set's shown size: fitted into (boundsWidth, boundsHeight), aspect kept.
    static engine::Vector2 ScreenSlideSize(float width, float height, float boundsWidth, float boundsHeight);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // ---- Shared by the slide kinds ----
    // Step 1 of showing: the active station, else the registered station of furnitureId made active.
    FurnitureController* ResolveStation(std::int32_t furnitureId) const;
    // Builds currentuid for the runner's current step, looks up position and the stored scale and
    // remembers the station's slide anchor; returns the stored scale.
    engine::Vector3 LookUpPlacement(FurnitureController& station);
    // The panel at the slide anchor (no stored position) or at the real-scale model's transform of
    // position.
    void PlaceFromPosition();
    // The panel's local scale: the stored one, or m_InitialScale for (0, 0, 0).
    void ApplyScale(const engine::Vector3& storedScale);

    // ---- Showing slides ----
    void ShowPanelParts(bool videoPlaying);
    // Lays the slide out; the ratios of shown to native size, or none while the native size is unknown.
    std::optional<engine::Vector2> LayoutSlide(const engine::Vector2& nativeSize);
    void BuildHotspots(const TrainingDataContainerClass& step, const engine::Vector2& ratios);
    void DestroyHotspots();
    void SetHotspotsActive(bool active);
    void ShowAnnotation(const TrainingDataContainerClass& step);
    engine::Task LoadTheSlideImageFromWeb(TrainingDataContainerClass step, std::uint64_t show);
    engine::Task LoadAnnotationImage(SlidesResponseClass::Annotation annotation, std::uint64_t show);
    // GETs the address into the file, following it on the loading indicator; false (file deleted,
    // logged) on failure. A file already stored is taken without a request.
    engine::Task FetchToFile(std::string address, std::filesystem::path file, bool* stored);
    // Reads and decodes a stored image; a file that does not decode is deleted and logged.
    static engine::TexturePtr DecodeFile(const std::filesystem::path& file);
    void ShowSlideTexture(engine::TexturePtr texture, const TrainingDataContainerClass& step);
    void CloseAnnotationDisplayParts();
    void UseSet(bool world);
    // The close confirmation's yes: hides the deck and opens the station's training menu.
    void CloseToTrainingMenu();
    void RestoreSystemCursor();
    void OrientationReshow();

    void Listen(bool on);
    void OnOrbitMode();
    void OnFreeLookMode();
    void OnARMode();
    void OnStartAnchorPlacement();
    void OnAnchorPlaced();
    void SetViewingModePanels(bool active);

    engine::Ref<engine::RectTransform> m_MoveResizeRect;    // the move handle area's rectangle
    engine::Ref<engine::BoxCollider> m_MoveResizeCollider;  // and its collider
    // Increase with every page shown (slideShow_) and with every show, close or hide of the
    // contents (annotationShow_): an image that arrives after a newer one is dropped.
    std::uint64_t slideShow_ = 0;
    std::uint64_t annotationShow_ = 0;
    engine::Task slideImageTask_;
    engine::Task annotationImageTask_;

    // ---- 3D-model and phone-app slides (SlideDeckManagerModels.cpp) ----
    engine::Task ModelRoutine(SlidesResponseClass::Data slide);
    engine::Task LoadModelFromFile(std::filesystem::path file, SlidesResponseClass::Data slide,
                                   std::uint64_t load);
    engine::Task DeviceModelRoutine(TrainingDataContainerClass step);
    engine::Task LoadDeviceModel(std::string address, std::uint64_t load);
    void ShowOnDeviceScreen(const TrainingDataContainerClass& step);
    // A load that failed: LastLoadedUrl is forgotten so that the next show of the slide tries again.
    void ForgetFailedLoad(std::uint64_t load);
    bool IsCurrentLoad(std::uint64_t load) const { return load == modelLoadCount_; }
    // Increases with every clean: a load begun before it is dropped when it ends.
    std::uint64_t modelLoadCount_ = 0;
};

}  // namespace velmora
