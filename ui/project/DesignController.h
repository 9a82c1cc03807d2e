#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collaboration/records/ProjectSectionObjectSelectionData.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/events/RequestPointers.h"
#include "core/records/ContactRespnse.h"
#include "core/records/Project.h"
#include "core/records/ProjectSection.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/RectTransform.h"
#include "ui/loading/TrackedRequest.h"

namespace velmora {

class PlatformUI;
class ContactController;
class ProjectSectionButtonController;
class SpaceButtonController;
class VideoButtonController;

// The side-menu controller of the project view: one instance for both widget sets, driving the
// widgets of the set it chose at creation (the tablet set when the device-type query reports a
// tablet, else the phone set; the chosen set's object is activated and the other deactivated,
// as the UI manager does). In the one project view of each set it shows the side menu with the
// 360-image viewer and the 360-video list, the section title and the fly-out and close controls
// it shares with the HUD; it shares the loading panel and slider with the loading screen and
// the not-cached and no-internet panels with their screens, and it holds the 360-video player's
// fields for the 360-video viewer. Where its rules and the HUD's name the same widget on the
// same event, the HUD's rule decides: the AR-mode button follows the HUD's mode table and the
// collection button the HUD's SetCollectionButton.
//
// Its own section and space-tile lists are filled by nothing, so the operations that need them
// find them empty. It reaches the viewers only through the chosen set's fields, never those of
// the other set. It owns the 360-video tiles it makes.
class DesignController : public engine::Singleton<DesignController> {
public:
    static constexpr float kSlideSeconds = 0.3f;
    // A 360-image loader's progress at or beyond this counts as done.
    static constexpr float kDownloadDoneProgress = 0.98f;

    engine::Ref<PlatformUI> ipadUI;
    engine::Ref<PlatformUI> mobileUI;
    std::optional<ProjectSection> currentProjectSection;
    std::vector<engine::Ref<ProjectSectionButtonController>> projectSectionButtonList;
    std::vector<engine::Ref<SpaceButtonController>> SpaceControllerList;
    Project currentProject;
    std::optional<SpaceAssetData> currentSpace;
    bool isDownloading = false;
    TrackedRequest downloadWebRequest;
    engine::Vector3 initialprojectMainPanelPosition{0.0f};
    bool isDollHouseDisabled = false;

    // The 360-video list and player, taken from the chosen set's side menu (SideMenu).
    engine::Prefab video360Prefab;
    engine::Ref<engine::RectTransform> video360Root;
    engine::Ref<engine::SceneObject> Video360Panel;
    engine::Ref<engine::SceneObject> mplayer;  // the player template of the video viewer
    engine::Ref<engine::SceneObject> MediaPlayerContainer;
    engine::Ref<engine::SceneObject> NewMediaPlayer;
    engine::Ref<engine::SceneObject> mplayerRoot;
    engine::Ref<engine::SceneObject> updateStereoMaterial;    // the sphere the 360 video shows on
    engine::Ref<engine::SceneObject> CameraManagerReference;  // the camera rig object

    engine::SpritePtr arModeOffSprite;
    engine::SpritePtr arModeOnSprite;
    engine::SpritePtr arFreecamOffSprite;
    engine::SpritePtr arFreecamOnSprite;
    engine::SpritePtr collection3dSectionSprite;
    engine::SpritePtr collection3dSectionSpriteOn;
    engine::SpritePtr collectionGallerySectionSprite;
    engine::SpritePtr collectionGallerySectionSpriteOn;
    engine::SpritePtr userSprite;
    engine::SpritePtr outlineSprite;

    PlatformUI* CurrentPlatformUI() const { return currentPlatformUI_.Get(); }
    const std::optional<ProjectSection>& CurrentProjectSection() const { return currentProjectSection; }
    ProjectSectionType currentProjectSectionType() const;

    // Called by other code.
    void OnPanoSelect();
    void InitPano(const PanoAssetData& data);
    void OnVideo360Select();
    void InstantiateVideo360Buttons(const Video360AssetData& data);
    // Empties the 360-video list; a reply rebuilding it calls this first.
    void ClearVideo360Buttons();
    // A 360 video still playing ends as its close control ends it (at the end of the frame: the
    // copy goes, the stage root and the camera rig come back, the 360 panel hides).
    void CloseVideo360();
    void UploadDownloadSliderValue(float value);
    void ToggleCurrentPlatformUI(bool show);
    void SetUserIcon(bool isLoggedIn);
    void Reset();
    // Empties the set's video, 360-video, contact and space lists and the gallery and 360-image
    // viewers, and ends a playing 360 video.
    void ResetUI();
    void InitGallery(const GalleryAssetData& data);
    void LoadDefaultGallery(const ArchiveRequestPtr& request, const ProjectSection& section);
    void SetGalleryFullScreenImage(const engine::TexturePtr& texture);

    // Builders and selections over the layout's own lists, which nothing fills: each makes one
    // item from the chosen set's template under its root.
    void InstantiateProjectSectionButtons(const ProjectSection& section);
    // One card with its record set; the card is not initialised.
    ContactController* InstantiateContactUI(const ContactAssetdata& contact);
    void Instantiate3dSpaceUI(std::vector<engine::Ref<SpaceButtonController>>& tiles,
                              const SpaceAssetData& space);
    VideoButtonController* InstantiateVideoButtons(const VideoAssetdata& video);
    void ResetProjectSectionButtonsColor(const engine::Color& color);
    void SyncProjectSectionSelection(const ProjectSection& section);
    // Disconnects the audio channel, then loads the own tile of the space when the selection's
    // section is the current space section.
    void SyncProjectSectionObjectSelection(const ProjectSectionObjectSelectionData& selection);
    void SyncSpace(std::int32_t sectionObjectId);
    // The project view back to its hidden state: side menu, title, section menu, start-training
    // button and 360-image viewer hidden, the section menu slid out, then Reset.
    void ResetUIToDefault();

    // Scene controls.
    void OnFlyOutButtonClick();
    void OnSubmenuClose();
    void OnCollectionButtonClick() { ShowCurrentProjectSectionData(); }
    // The side menu's close: hides the 360 content and its title and returns to the 3D view.
    void CloseSideMenu();
    void OnResetModeClick();
    void OnVelmoraHomeClick();
    void ToggleARMode();
    void ToogleARFreecamMode();
    void EnableSideMenuPanel();
    void OnProjectSectionSelect(bool showLoadingProgress);
    void ToggleVideoAndContactScreen(bool show);
    void OnGallerySelect();
    void OnVideoSelect();
    void OnContactsSelect();
    void On3dSectionSelect(bool isDefaultSection);
    void ShowCurrentProjectSectionData();
    void SubmenuCloseTween(bool showLoadingScreen);
    void SetFirstProjectSection();
    void EnableCollectionButton();
    void EnablePrivateSessionButton();
    void SetCollectionButtonSprite();

    // Hub handlers.
    void OnProjectLoadComplete(const Project& project);
    void OnDownloadStartSpaceAsset(const SpaceAssetData& space, const ArchiveRequestPtr& request);
    void OnDownloadCompleteSpaceAsset(const SpaceAssetData& space);
    void OnDownloadCancelSpaceAsset();
    void OnSpaceLoadComplete(const SpaceAssetData& space);
    void OnContentUnavailable(const std::string& message);
    void OnInternetUnavailable(const std::string& message, bool enableCloseButton);
    void On3DMode();
    void OnARMode();
    void ShowAnnotationUI();
    void OnHideActiveAnnotation(bool isAnnotationActive);
    void OnAnchorPlanesDetected() {}

    // The choice of the widget set (at creation).
    void SetCurrentPlatform();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen(bool on);
    // The shared first steps of the content openers (gallery, 360 images, videos, contacts).
    void OpenContent();
    void ShowProjectSectionMenu();
    void StopFollowingDownload(bool hideLoading);
    void SetSideMenuImage(bool enabled);
    void SlidePanel(const engine::Vector3& to, std::function<void()> onDone);
    void ModeCommon(bool ar);

    engine::Ref<PlatformUI> currentPlatformUI_;
};

}  // namespace velmora
