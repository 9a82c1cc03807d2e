#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "collaboration/records/ProjectSectionObjectSelectionData.h"
#include "core/records/ContactRespnse.h"
#include "core/records/Project.h"
#include "core/records/ProjectSection.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "core/records/SpaceResponseData.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenType.h"
#include "ui/shell/ScreenBase.h"

namespace velmora {

class ContactController;
class GalleryManager;
class ProjectSectionButtonController;
class SpaceButtonController;

// The section panel of one widget set: the sliding list of the loaded project's section buttons
// followed by the settings buttons (home, reset anchor, reset model, mute, tips, private session),
// and the four sub-screens that show the chosen section: the gallery, the videos, the space tiles
// and the contact cards. A section button's press goes through the session command director,
// which comes back to SyncProjectSectionSelection; the button then fetches the section's data
// through the response cache (one cached reply per section) and the reply fills a sub-screen.
// 360-image sets and 360 videos go to the side menu (DesignController). A reply that fails the
// content service's reply check is a failure like a transfer error, never an empty sub-screen.
//
// One per widget set, reached as projectSectionScreen of the set. It owns the buttons, tiles and
// cards it makes. Its teardown (Reset, also on OnProjectUnloaded) empties the panel and forgets
// the current and space sections, so the next project starts clean.
class ProjectSectionScreen : public ScreenBase {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr std::size_t kSpaceScreen = 0;
    static constexpr std::size_t kContactScreen = 1;
    static constexpr std::size_t kGalleryScreen = 2;
    static constexpr std::size_t kVideoScreen = 3;

    // Widgets and templates (set by the scene).
    engine::Ref<engine::RectTransform> projectSectionPanel;  // active only while shown or moving
    engine::Vector3 initialProjectSectionPosition{0.0f};     // its hidden local position
    engine::Prefab projectSectionButtonPrefab;  // builds a ProjectSectionButtonController
    engine::Ref<engine::RectTransform> projectSectionButtonRoot;
    engine::Ref<engine::RectTransform> settingsContent;
    engine::Prefab spaceButtonPrefab;  // builds a SpaceButtonController
    engine::Ref<engine::RectTransform> spaceButtonRoot;
    engine::Ref<engine::SceneObject> spacePanel;
    engine::Prefab contactControllerPrefab;  // builds a ContactController
    engine::Ref<engine::RectTransform> contactRoot;
    engine::Ref<engine::SceneObject> contactPanel;
    engine::Ref<engine::SceneObject> singleThumbnail;
    engine::Ref<GalleryManager> galleryManagerPrefab;
    engine::Ref<engine::SceneObject> galleryPanel;
    engine::Prefab videoControllerPrefab;  // builds a VideoButtonController
    engine::Ref<engine::RectTransform> videoRoot;
    engine::Ref<engine::SceneObject> videoPanel;
    engine::Ref<engine::Button> resetAnchorButton;
    engine::Ref<engine::Button> resetModelButton;
    engine::Ref<engine::Button> joyStickButton;
    engine::Ref<engine::Button> privateSessionButton;
    engine::Ref<engine::Button> muteUnmuteButton;  // first child: icon image; second: label
    engine::SpritePtr muteOnSprite;
    engine::SpritePtr muteOffSprite;

    // State.
    std::vector<engine::Ref<ProjectSectionButtonController>> projectSectionButtonList;
    std::vector<engine::Ref<engine::RectTransform>> settingsButtonList;  // collected at start
    std::optional<ProjectSection> currentProjectSection;
    std::optional<ProjectSection> spaceProjectSection;
    std::vector<engine::Ref<SpaceButtonController>> spaceButtonList;
    std::vector<engine::Ref<ContactController>> contactButtonList;
    bool IsMuted = false;
    std::array<engine::Ref<engine::SceneObject>, 4> allProjectSectionScreen;  // space, contact, gallery, video
    Project currentProject;

    const std::optional<ProjectSection>& CurrentProjectSection() const { return currentProjectSection; }
    ProjectSectionType CurrentProjectSectionType() const;
    int SpaceCount() const { return static_cast<int>(spaceButtonList.size()); }

    void InstantiateProjectSectionButtons(const std::vector<ProjectSection>& sections);
    void ShowProjectSection(ProjectSectionButtonController& button);
    void SyncProjectSectionSelection(const ProjectSection& section);
    void SyncSpaceSelection(const ProjectSectionObjectSelectionData& selection);
    void GoToProjectSectionPanel();
    void CloseProjectSectionPanel(bool showProjectBG);
    void GoToCurrentProjectSection();
    void GoToScreen(ScreenType screen);
    void LoadCurrentSpace();
    void InstantiateGalleryUI(const GalleryAssetData& data);
    void InstantiateVideoUI(const std::vector<VideoAssetdata>& videos);
    void InstantiateContactUI(const ContactData& data);
    void InstantiateSpaceButtons(const SpaceData& data);
    void Reset();
    void ResetProjectSectionButtonsColor();

    // Settings buttons.
    void OnVelmoraHomeClick();
    void OnResetAnchorClick();
    void OnResetModelClick();
    void OnMuteButtonClick();
    void OnTipsClick();

    void GoBack() override {}

    // Hub handlers.
    void OnUserLoggedIn();
    void OnProjectLoadComplete(const Project& project);
    void OnDownloadCancel();
    void OnOrbitMode();
    void OnFreeLookMode();
    void OnARMode();
    void OnStartPrivateSession();
    void OnEndPrivateSession();
    void OnProjectUnloaded();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(bool on);
    void SetSettingsButtons(bool resetAnchor, bool resetModel, bool joystick);
    void ShowPrivateSessionButton(bool show);
    void HideSubScreens();
    bool AnySubScreenActive() const;
    void HeaderToSpaceOrProject();
    // Makes the section of this button current (the very record of that button).
    void MakeCurrent(ProjectSectionButtonController& button);
    void DestroyChildren(const engine::Ref<engine::RectTransform>& root);

    // The button whose record is current; "the same record" is the same button.
    engine::Ref<ProjectSectionButtonController> currentButton_;
    engine::Ref<ProjectSectionButtonController> spaceButton_;
};

}  // namespace velmora
