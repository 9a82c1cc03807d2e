#pragma once

#include <memory>
#include <optional>

#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/DollhouseFloor.h"
#include "core/records/Project.h"
#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/UserDetails.h"

namespace velmora {

// The HUD of an open project in one widget set: the header naming the project or the loaded
// space, the hamburger and close buttons that slide the section panel in and out, the collection
// button that re-opens the current section, the orbit, free-look and AR buttons, the joystick,
// the dollhouse floor row and the user corner (options, logout, the paged list of the other
// users). It follows the viewing mode and the loaded space through the hub while enabled and
// raises the mode events when its buttons are pressed. While the AR anchor is placed the whole
// HUD is hidden; the placement's own close button (outside the HUD) stops the placement, shows
// the HUD and leaves AR as the AR button does.
//
// One per widget set, reached as projectScreen of the set; the section panel, the space manager
// and the remote-user manager write to it directly. It owns the floor buttons it makes under
// floorButtonParent. It reports no errors: it is hidden until a project has loaded.
class ProjectScreen : public UserDetails {
public:
    // Widgets (set by the scene).
    engine::Ref<engine::SceneObject> projectPanel;
    engine::Ref<engine::SceneObject> projectScreenHUD;
    engine::Ref<engine::SceneObject> projectBGScreen;  // behind a section's content
    engine::Ref<engine::SceneObject> joystickController;
    engine::Ref<engine::SceneObject> BackgroundPanel;
    engine::Ref<engine::SceneObject> panelRight;  // the right-hand button column
    engine::Ref<engine::SceneObject> UserListPortraitPanel;
    engine::Ref<engine::SceneObject> UserListLandscapePanel;
    engine::Ref<engine::SceneObject> UserCountPanel;
    engine::Ref<engine::SceneObject> LogoutOnlyPanel;
    engine::Ref<engine::Button> hamburgerButton;
    engine::Ref<engine::Button> closeProjectSectionButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> arButton;
    engine::Ref<engine::Button> freeLookButton;
    engine::Ref<engine::Button> orbitButton;
    engine::Ref<engine::Text> header;
    engine::SpritePtr arOnSprite;
    engine::SpritePtr arOffSprite;
    engine::Ref<engine::SceneObject> floorPanel;
    engine::Ref<engine::RectTransform> floorButtonParent;
    // The floor button template: a button whose second child carries the floor's image.
    engine::Prefab floorButtonObject;
    // The anchor placement's close button; it stands outside mainPanel, which the placement hides.
    engine::Ref<engine::Button> anchorPlacementCloseButton;

    // State.
    Project currentProject;
    std::optional<SpaceAssetData> currentSpace;  // cleared by Reset
    engine::Ref<engine::SceneObject> CurrentUserListPanel;
    engine::Ref<engine::SceneObject> CurrentUserOptionPanel;
    bool isTopRightLoginOn = false;
    bool isUserList = false;
    bool isDeviceOriented = false;
    std::optional<engine::DeviceOrientation> currentOrientation;

    void SetHeader(const std::string& text);

    // Section panel in and out, the collection button.
    void OnHamburgerButtonClick();
    void OnCloseButtonClick();
    void OnCollectionButtonClick();
    void OnProjectSectionClose(bool showProjectBG);
    void SetCollectionButton();
    void ResetPanel();

    // Viewing modes.
    void OnOrbitButtonClick();
    void OnFreeLookButtonClick();
    void OnARButtonClick();
    void OnJoystickButtonClick();
    void OnTouchButtonClick();
    // The anchor placement's close: raises OnStopAnchorPlacement, shows the HUD, leaves AR.
    void OnStopAnchorPlacementClick();

    // Floor row.
    void ToggleFloorPanel(bool toggle);
    void InstantiateFloorButtons(const std::shared_ptr<DollhouseFloor>& floor, engine::SceneObject& floorModel);
    void DestroyFloorButtons();

    // User corner.
    void OnUserButtonClick() override;
    void OnLogoutTopRightPanelClick();
    void OnUserListTopRightPanelClick();
    void CloseUserList();
    void GoBackFromLogoutScreen() override;
    void OnNextUserClick();
    void OnBackUserClick();

    void GoBack() override {}
    void OnProjectLoadComplete(const Project& project) override;
    void OnUnloadProject() override;

    // Hub handlers.
    void OnSpaceLoadComplete(const SpaceAssetData& space);
    void OnDownloadCancel() { SetCollectionButton(); }
    void OnOrbitMode();
    void OnFreeLookMode();
    void OnARMode();
    void OnJoyStickMode();
    void OnTouchMode();
    void OnStartAnchorPlacement();
    void OnAnchorPlacementEnded();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Listen(bool on);
    void Reset();
    void LeaveAR();
    bool DollHouseDisabled() const;
    bool RealscaleDisabled() const;
    void ShowModeButtons(std::optional<bool> orbit, std::optional<bool> freeLook, bool ar);
    void FollowOrientation(engine::DeviceOrientation orientation);
};

}  // namespace velmora
