#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "content_loading/space/SpaceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/render/Camera.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/app/AppScene.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/ProjectButtonController.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/MenuManager.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/project/SpaceButtonController.h"
#include "ui/signin/LoginScreen.h"

namespace app_test {

inline constexpr const char* kAdaEmail = "ada@velmora.test";
inline constexpr const char* kAdaPassword = "harbour-light-7";
inline constexpr int kSofa = ids::kOfficeSpace * 100 + 2;  // a piece of the office furniture

// The app's own scene on its interface: the steps of the road a person walks (sign in, the list,
// a project, its sections, a space), each driven by clicks and keys at the widgets' screen
// rectangles, and what the current widget set shows.
class AppShellScene : public AppScene {
protected:
    // The app from a fresh data folder, headless or in a window, on the phone or tablet set.
    void StartFresh(bool tablet = false, bool headless = true, const std::string& serviceBase = {}) {
        ASSERT_TRUE(service_.Started()) << service_.Error();
        velmora::app::CommandLine options = Options(headless);
        options.tablet = tablet;
        StartApp(options, serviceBase);
        Frame();
    }

    velmora::UIManager& ui() { return *velmora::UIManager::Instance(); }
    velmora::PlatformUI& set() { return *ui().CurrentPlatformUI(); }
    velmora::HomeScreen& home() { return *set().homeScreen; }
    velmora::LoginScreen& login() { return *set().loginScreen; }
    velmora::ProjectSectionScreen& panel() { return *set().projectSectionScreen; }
    velmora::ProjectScreen& hud() { return *set().projectScreen; }
    velmora::SpaceManager& spaces() { return *state().spaceManager; }
    velmora::CameraManager& rig() { return *state().cameraManager; }
    bool Shown(std::size_t screen) { return ui().allMobileScreens[screen]->activeInHierarchy(); }

    // The first object under `root` with this name (the assembly names each control).
    static SceneObject* Named(SceneObject& root, const std::string& name) {
        if (root.name() == name)
            return &root;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (SceneObject* found = Named(*root.GetChild(i), name))
                return found;
        return nullptr;
    }
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const auto& [tile, name] : home().ProjectTileList)
            if (tile && tile->gameObject().activeInHierarchy())
                names.push_back(name);
        return names;
    }
    velmora::ProjectButtonController* Tile(const std::string& name) {
        for (const auto& [tile, tileName] : home().ProjectTileList)
            if (tileName == name)
                return tile.Get();
        return nullptr;
    }
    bool ThumbnailsShown() {
        return !home().ProjectTileList.empty() &&
               std::all_of(home().ProjectTileList.begin(), home().ProjectTileList.end(), [](const auto& entry) {
                   return entry.first && entry.first->projectThumbnail->sprite;
               });
    }
    velmora::ProjectSectionButtonController* SectionButton(int projectSectionId) {
        for (const auto& button : panel().projectSectionButtonList)
            if (button && button->projectSection.ProjectSectionID == projectSectionId)
                return button.Get();
        return nullptr;
    }

    // The form filled as a person does: the e-mail field, Tab to the password, Return to send.
    void FillSignIn(const std::string& email, const std::string& secret) {
        Click(*login().emailInput);
        Type(email);
        Key(engine::KeyCode::Tab);
        Type(secret);
        Key(engine::KeyCode::Return);
    }
    // The user button, then the form; true once Ada's list is home.
    bool SignInAsAda() {
        Click(*home().userButton);
        FillSignIn(kAdaEmail, kAdaPassword);
        return StepUntil(
            [&] { return state().UserId() == ids::kUserAda && Shown(velmora::UIManager::kHome); });
    }
    // A click on the office's tile; true once its sections are listed.
    bool OpenOffice() {
        // The home screen may show before its tiles are built (a slow, sanitized build).
        if (!StepUntil([&] { return Tile("Harbour Office") != nullptr; }))
            return false;
        velmora::ProjectButtonController* tile = Tile("Harbour Office");
        Frame();  // the filtered list laid out
        Click(*tile);
        return StepUntil([&] { return !panel().projectSectionButtonList.empty() && !Shown(velmora::UIManager::kLoading); },
                         30);
    }
    // The office's space section and its first space tile, clicked; true once the space stands.
    bool LoadOfficeSpace(float* sliderMidWay = nullptr) {
        velmora::ProjectSectionButtonController* section = SectionButton(ids::kOfficeSpaces);
        if (!section)
            return false;
        Click(*section);
        if (!StepUntil([&] { return !panel().spaceButtonList.empty(); }))
            return false;
        Click(*panel().spaceButtonList.front());
        return StepUntil(
            [&] {
                const float value = set().downloadSlider->value();
                if (sliderMidWay && value > 0.0f && value < 1.0f)
                    *sliderMidWay = value;
                return spaces().CurrentSpace() && !spaces().IsLoading() && !Shown(velmora::UIManager::kLoading);
            },
            30);
    }

    // Walks in beside the office's sofa with a double tap on the dollhouse, turns to it and holds
    // on it until its menu stands; true once the menu has opened.
    bool BringUpTheSofasMenu() {
        const auto* pair = velmora::FurnitureReferenceManger::Instance()->Find(kSofa);
        if (!pair)
            return false;
        const engine::Vector3 model = pair->Dollhouse->Wrapper()->transform().position();
        const engine::Vector3 beside = rig().currentActiveCamera->WorldToScreenPoint(model);
        DoubleTap({beside.x + 30, beside.y});
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120))
            return false;
        Frames(30);
        engine::Camera& camera = *rig().currentActiveCamera;
        const engine::Vector3 sofa = pair->Realsize->Wrapper()->transform().position();
        rig().virtualCameraFreeLook->transform().SetRotation(
            engine::LookRotation(sofa - camera.transform().position(), engine::kUp));
        Frames(3);
        const engine::Vector3 onScreen = camera.WorldToScreenPoint(sofa);
        Press({onScreen.x, onScreen.y});
        const bool shown =
            FramesUntil([&] { return set().menuManager->InteractionMenu->activeInHierarchy(); }, 150);
        Release();
        Frames(40);  // the menu's opening animation
        return shown;
    }
    // A tap on the interaction menu's Replace button, where the camera shows it.
    void TapReplace() {
        const auto corners = engine::RectTransform::Of(*set().menuManager->replaceButton).GetWorldCorners();
        const engine::Vector3 at = rig().currentActiveCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Tap({at.x, at.y});
    }
};

}  // namespace app_test
