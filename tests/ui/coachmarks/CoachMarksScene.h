#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Project.h"
#include "core/save/VelmoraData.h"
#include "engine/animation/Tween.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "tests/stage/playspace/StageTestScene.h"
#include "tests/support/TempFolder.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/coachmarks/CoachMarksController.h"
#include "ui/loading/LoadingScreen.h"

namespace velmora::test {

// Hub, state holder, space manager and save file (in a temporary folder) with one widget set that
// has a loading panel, and an AR manager whose support flag the test sets (its own start-up check
// does not run). The coach marks or the tutorial are made by the test; the clock steps 0.02 s.
class CoachMarksScene : public StageTestScene {
protected:
    CoachMarksScene() {
        engine::Paths::UseDataRoot(folder.path());
        engine::Tween::StopAll();
        engine::Tween::Install(engine);
        save = &scene().CreateObject("VelmoraData").AddComponent<VelmoraData>();
        state->velmoraData = save;
        anchors = &scene().CreateObject("AR").AddComponent<ARAnchorPlacementManager>();
        anchors->SetEnabled(false);
        set = &scene().CreateObject("PhoneUI").AddComponent<PlatformUI>();
        SceneObject& loadingObject = canvasObject->CreateChild("LoadingScreen");
        loading = &loadingObject.AddComponent<LoadingScreen>();
        loading->loadingPanel = &loadingObject.CreateChild("LoadingPanel");
        loading->loadingPanel->SetActive(false);
        set->loadingScreen = loading;
        SceneObject& uiObject = scene().CreateObject("UIManager");
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<UIManager>();
        ui->mobileUI = set;
        ui->ipadUI = set;
        ui->SetCurrentPlatformUI(set);
        uiObject.SetActive(true);
    }
    ~CoachMarksScene() override {
        engine::Tween::StopAll();
        engine::Paths::UseDefaults();
    }

    // A loaded space with or without its dollhouse and real-scale model.
    void LoadedSpace(bool dollhouse = true, bool realscale = true) {
        SpaceAssetData& space = NewSpace(12);
        space.MediaFilePropertyBag.IsDollHouseDisabled = !dollhouse;
        space.MediaFilePropertyBag.IsRealscaleDisabled = !realscale;
    }

    // A screen with an image for a hint.
    SceneObject& Screen(const std::string& name) {
        SceneObject& screen = canvasObject->CreateChild(name);
        screen.AddComponent<engine::Image>().color = {0.2f, 0.4f, 0.6f, 0.8f};
        screen.SetActive(false);
        return screen;
    }

    // Frames until the condition holds; the seconds that took, or -1 past the limit.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        float elapsed = 0.0f;
        while (!done()) {
            if (elapsed > limit)
                return -1.0f;
            Frame();
            elapsed += kFrame;
        }
        return elapsed;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    test_support::TempFolder folder;
    VelmoraData* save = nullptr;
    ARAnchorPlacementManager* anchors = nullptr;
    PlatformUI* set = nullptr;
    LoadingScreen* loading = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace velmora::test
