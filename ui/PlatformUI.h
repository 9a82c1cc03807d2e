#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/menus/MenuManager.h"

namespace velmora {

class AudioChannelScreen;
class CoachMarkTutorial;
class GalleryManager;
class HomeScreen;
class InfoScreen;
class LoadingScreen;
class LoginScreen;
class PanoImageController;
class PrivateSessionManager;
class RegionalServerScreen;
class SettingsScreen;
class TourAnnotationScreen;

// One widget set (phone or tablet): a plain holder of references to every screen, manager, panel,
// template, root, label and button of that layout, through which the other subsystems reach the
// interface (UIManager::CurrentPlatformUI). The scene assembly fills every field of both sets; the
// fields are never replaced at run time. The item templates are object templates (prefabs) whose
// built object carries the named component; the roots are the rectangles tiles are made under.
// Include the header of a screen or manager type to use that field. Disabling the set hides its
// loading panel.
class PlatformUI : public engine::Component {
public:
    // ---- Screens
    engine::Ref<HomeScreen> homeScreen;
    engine::Ref<LoginScreen> loginScreen;
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<ProjectScreen> projectScreen;
    engine::Ref<ProjectSectionScreen> projectSectionScreen;
    engine::Ref<SettingsScreen> settingsScreen;
    engine::Ref<InfoScreen> infoScreen;
    engine::Ref<RegionalServerScreen> regionalServerScreen;
    engine::Ref<AudioChannelScreen> audioChannelScreen;

    // ---- Managers
    engine::Ref<GalleryManager> galleryManager;
    engine::Ref<MenuManager> menuManager;
    engine::Ref<CoachMarksController> coachMarksController;
    engine::Ref<PrivateSessionManager> privateSession;
    engine::Ref<TourAnnotationScreen> tourAnnotationScreen;
    engine::Ref<CoachMarkTutorial> coachMarkTutorial;

    // ---- Panels
    engine::Ref<engine::SceneObject> mainPanel;  // the screen-space HUD root
    engine::Ref<engine::SceneObject> sideMenuPanel;
    engine::Ref<engine::SceneObject> sideMenuPanelLeft;
    engine::Ref<engine::SceneObject> sideMenuPanelRight;
    engine::Ref<engine::SceneObject> notCachedPanel;
    engine::Ref<engine::SceneObject> noInternetPanel;

    // ---- Session role chooser
    engine::Ref<PrivateSessionManager> userRoleSelector;

    // ---- Templates, roots and viewers of the section panel
    engine::Prefab projectSectionButtonPrefab;  // builds a ProjectSectionButtonController
    engine::Ref<engine::RectTransform> projectSectionButtonRoot;
    engine::Ref<engine::SceneObject> projectSectionPanel;
    engine::Ref<GalleryManager> galleryController;
    engine::Ref<engine::SceneObject> galleryFullScreenPanel;
    engine::Ref<engine::SceneObject> galleryZoom;  // the object carrying GalleryZoom
    engine::Ref<PanoImageController> panoImageController;
    engine::Ref<engine::SceneObject> panoZoom;
    engine::Prefab videoButtonPrefab;  // builds a VideoButtonController
    engine::Ref<engine::SceneObject> videoAndContactPanel;
    engine::Ref<engine::RectTransform> videoButtonRoot;
    engine::Prefab contactUIPrefab;  // builds a ContactController
    engine::Ref<engine::RectTransform> contactUIRoot;
    engine::Prefab spaceControllerPrefab;  // builds a SpaceButtonController
    engine::Ref<engine::SceneObject> spacePanel;
    engine::Ref<engine::RectTransform> spaceButtonRoot;
    engine::Ref<engine::RectTransform> video360Root;
    engine::Prefab scenarioButtonPrefab;  // builds a ScenarioButtonControllerPC
    engine::Ref<engine::SceneObject> scenarioButtonsPanel;  // visible while the space has scenario buttons
    engine::Ref<engine::SceneObject> scenarioButtonRoot;    // the scenario buttons' container

    // ---- Labels and loading widgets
    engine::Ref<engine::Text> UsersInsideProjectCount;
    engine::Ref<engine::Slider> downloadSlider;
    engine::Ref<engine::Button> cancelDownloadButton;
    engine::Ref<engine::Button> closeDownloadButton;
    engine::Ref<engine::Image> loadingScreenProjectLogo;

    // ---- Buttons
    engine::Ref<engine::Button> micButton;
    engine::Ref<engine::Button> arModeButton;
    engine::Ref<engine::Button> arFreecamButton;
    engine::Ref<engine::Button> flyOutButton;
    engine::Ref<engine::Button> closeProjectSectionButton;
    engine::Ref<engine::Button> resetAnchorButton;
    engine::Ref<engine::Button> resetModelButton;
    engine::Ref<engine::Button> annotationCloseButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> loginButton;
    engine::Ref<engine::Button> userButtonInHomeScreen;
    engine::Ref<engine::Button> userButtonInProject;
    engine::Ref<engine::Button> startTrainingButton;
    engine::Ref<engine::Button> noInternetCloseButton;
    engine::Ref<engine::Button> startPrivateSessionButton;

    // ---- Labels
    engine::Ref<engine::Text> projectSectionTitle;
    engine::Ref<engine::Text> projectName;

    void OnDisable() override;
};

}  // namespace velmora
