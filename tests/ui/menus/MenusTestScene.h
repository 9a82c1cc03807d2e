#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/MenusAssembly.h"
#include "content_loading/records/SpawnableObject.h"
#include "content_loading/records/SpawnableSpace.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/interactables/TargetManager.h"
#include "tests/stage/playspace/StageTestScene.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/CatalogButtonContoller.h"
#include "ui/menus/MenuButtonHandler.h"
#include "ui/menus/MenuManager.h"
#include "ui/style/UiBuilder.h"

namespace velmora::test {

// The stage of StageTestScene with one phone widget set, on its own screen canvas as the shell
// builds it, whose menus, coach marks and tips are built as the app builds them (app::BuildMenus
// over the test's screen canvas), a loading screen
// with its panel, the UI manager holding the set, and an audio manager. Catalogue entries are
// made here and handed to the menu manager as the project record's objects would be.
class MenusTestScene : public StageTestScene {
protected:
    MenusTestScene() {
        engine::Tween::StopAll();
        engine::Tween::Install(engine);
        SceneObject& audioObject = scene().CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        audio->audioSourceSFX = audioObject.AddComponent<engine::AudioSource>();
        state->audioManager = audio;

        // The set's object is its screen canvas, as the shell builds it.
        SceneObject& setObject = scene().CreateObject("PhoneUI");
        setObject.AddComponent<engine::Canvas>();
        set = &setObject.AddComponent<PlatformUI>();
        SceneObject& loadingObject = canvasObject->CreateChild("LoadingScreen");
        loading = &loadingObject.AddComponent<LoadingScreen>();
        loading->loadingPanel = &loadingObject.CreateChild("LoadingPanel");
        loading->loadingPanel->SetActive(false);
        set->loadingScreen = loading;
        app::BuildMenus(scene(), *set, UiBuilder(Style::For(FormFactor::Phone)), *canvasObject);

        SceneObject& uiObject = scene().CreateObject("UIManager");
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<UIManager>();
        ui->mobileUI = set;
        ui->ipadUI = set;
        ui->SetCurrentPlatformUI(set);
        uiObject.SetActive(true);
        menus = set->menuManager.Get();
        Frame();
    }
    ~MenusTestScene() override { engine::Tween::StopAll(); }

    // Catalogue entries: `count` of one family (ids from `firstId` on), as the project lists them.
    void AddEntries(const std::string& family, int count, int firstId) {
        for (int i = 0; i < count; ++i) {
            SpawnableObject entry;
            entry.ObjectId = firstId + i;
            entry.ObjectFamily = family;
            entry.ObjectName = family + " " + std::to_string(i + 1);
            objects.push_back(entry);
        }
    }
    void FillCatalogue() { menus->FillCatalogue(objects); }

    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        Frames(frames);
    }

    std::vector<CatalogButtonContoller*> ItemButtons() const {
        std::vector<CatalogButtonContoller*> buttons;
        for (const auto& button : menus->CatalogButtons)
            buttons.push_back(button.Get());
        return buttons;
    }
    int ShownItems() const {
        int shown = 0;
        for (CatalogButtonContoller* button : ItemButtons())
            shown += button->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    bool PageButtonsShown() const {
        return menus->scrollUpButton->activeSelf() && menus->scrollDownButton->activeSelf();
    }
    MenuButtonHandler& Handler(ButtonFunctionality function) {
        for (const auto& button : menus->InteractionButtons) {
            auto* handler = button->GetComponent<MenuButtonHandler>();
            if (handler->function == function)
                return *handler;
        }
        throw std::runtime_error("no such interaction button");
    }

    AudioManager* audio = nullptr;
    PlatformUI* set = nullptr;
    LoadingScreen* loading = nullptr;
    UIManager* ui = nullptr;
    MenuManager* menus = nullptr;
    std::vector<SpawnableObject> objects;
};

}  // namespace velmora::test
