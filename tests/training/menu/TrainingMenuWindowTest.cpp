#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "core/extensions/CustomExtensions.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/app/AppShellScene.h"
#include "tests/training/support/MenuButtons.h"
#include "tests/viewers/support/WindowScene.h"
#include "training/menu/TrainingButton.h"
#include "training/menu/TrainingMenu.h"
#include "ui/menus/MenuManager.h"

namespace app_test {
namespace {

// The training menu in a window, reached as a person reaches it: sign in, open the office, load
// its space, walk in beside the console, turn to it and tap it. The family list, a section page
// and the next page are saved as "<set>-training-menu-NN-<what>.png" in the test's build
// directory, for a person to look at, after the code checked what each shows.
// Where the walk-in spot lies from the console's origin, in the models' space: in front of it.
const engine::Vector3 kStandBesideConsole{-1.0f, -0.5f, -1.5f};

class TrainingMenuWindowTest : public app_test::WindowScene<AppShellScene> {
protected:
    TrainingMenuWindowTest() : WindowScene("training-menu-") {}

    velmora::TrainingMenu& menu() { return *set().menuManager->trainingMenu; }

    // A tap at the centre of a world-space menu widget, where the camera shows it.
    void TapWidget(SceneObject& widget) { Tap(OnScreen(WorldCentreOf(widget))); }
    // Walks in beside the console with a double tap on the dollhouse where the console's spot is
    // (a station has no dollhouse copy; both models share their model space), turns to the
    // console and taps it.
    bool TapTheConsole() {
        const auto* console = velmora::FurnitureReferenceManger::Instance()->Find(ids::kStationId);
        SceneObject* realscale = spaces().CurrentRealscale();
        SceneObject* dollhouse = spaces().CurrentDollHouse();
        if (!console || !console->Realsize || !realscale || !dollhouse)
            return false;
        const engine::Vector3 spot = realscale->transform().InverseTransformPoint(
            console->Realsize->Wrapper()->transform().position());
        const engine::Vector3 standHere = spot + kStandBesideConsole;
        const engine::Vector3 floor =
            rig().currentActiveCamera->WorldToScreenPoint(dollhouse->transform().TransformPoint(standHere));
        DoubleTap({floor.x, floor.y});
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120))
            return false;
        Frames(30);
        engine::Camera& camera = *rig().currentActiveCamera;
        const engine::Vector3 target =
            velmora::CustomExtensions::CalculateBoundsWithChildren(*console->Realsize->Wrapper()).center;
        rig().virtualCameraFreeLook->transform().SetRotation(
            engine::LookRotation(target - camera.transform().position(), engine::kUp));
        Frames(3);
        Shot("00-console");
        Tap(OnScreen(target));
        return true;
    }
    bool PageBuilt(std::size_t buttons) {
        return StepUntil(
            [&] { return menu().m_TrainingSubButtonList.size() == buttons && menu().lastRoutine.IsDone(); });
    }
};

TEST_P(TrainingMenuWindowTest, FamilyListAndPagedSectionList) {
    ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false));
    ASSERT_TRUE(app_->HasWindow());
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    ASSERT_TRUE(TapTheConsole());

    ASSERT_TRUE(StepUntil(
        [&] {
            return menu().m_TrainingButtonList.size() == ids::kFamilyCount && menu().loadingMenu.IsDone();
        },
        20));
    EXPECT_EQ(menu().m_Header->text, ids::kProductName);
    EXPECT_TRUE(menu().trainingPanelParent->activeInHierarchy());
    EXPECT_TRUE(InView(*menu().m_TrainingBG));
    Shot("01-families");

    velmora::TrainingButton* howTo =
        training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyHowToName);
    ASSERT_NE(howTo, nullptr);
    TapWidget(howTo->gameObject());
    ASSERT_TRUE(PageBuilt(4));
    EXPECT_EQ(menu().m_Header->text, ids::kFamilyHowToName);
    EXPECT_TRUE(InView(*menu().m_TrainingSubMenuBG));
    EXPECT_FALSE(menu().GoUpButton->activeSelf());
    EXPECT_TRUE(menu().GoDownButton->activeSelf());
    Shot("02-how-to-page-1");

    TapWidget(*menu().GoDownButton);
    ASSERT_TRUE(PageBuilt(4));
    EXPECT_EQ(menu().currentPage, 1);
    EXPECT_TRUE(menu().GoUpButton->activeSelf());
    EXPECT_TRUE(menu().GoDownButton->activeSelf());
    Shot("03-how-to-page-2");

    TapWidget(*menu().GoDownButton);
    ASSERT_TRUE(PageBuilt(1));
    EXPECT_FALSE(menu().GoDownButton->activeSelf());
    Shot("04-how-to-page-3");
}

INSTANTIATE_TEST_SUITE_P(Sets, TrainingMenuWindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace app_test
