#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "stage/camera/CameraManager.h"
#include "stage/camera/CameraMovement.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "tests/training/support/MenuButtons.h"
#include "tests/viewers/support/WindowScene.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/menu/TrainingButton.h"
#include "training/menu/TrainingMenu.h"
#include "training/runner/AgentTrainingUI.h"
#include "ui/menus/MenuManager.h"

namespace app_test {
namespace {

using engine::Vector3;

// Where the user walks in, on the office's ground floor in the model's own coordinates: on the
// open side of the training spot (-3, -1.2), away from the partition and the south wall.
constexpr Vector3 kReadingSideOnFloor{-4.5f, 0.05f, 2.5f};
// Where a reader stands in front of the panel, and how near the walk must end there.
constexpr float kReadingDistance = 2.25f;
constexpr float kArrivedWithin = 0.2f;

// The office's role play in a window, reached as a person reaches it: sign in, open the office,
// load its space, walk in at the training spot, tap the console, pick the "Role play" family and
// its section, then the panels' own buttons. Once the role play runs the user becomes the trainer
// of a private session (standing in for the collaboration that is not built yet), so that the
// trainer's hint shows. Each stop is saved as
// "<set>-training-panels-NN-<what>.png" in the test's build directory after the code checked what
// it shows.
class PanelsWindowTest : public app_test::WindowScene<AppShellScene> {
protected:
    PanelsWindowTest() : WindowScene("training-panels-") {}

    velmora::TrainingMenu& menu() { return *set().menuManager->trainingMenu; }
    velmora::AgentTrainingUI& runner() { return *velmora::AgentTrainingUI::Instance(); }
    velmora::PlayspaceManager& playspace() { return *state().playspaceManager; }
    engine::Camera& camera() { return *rig().currentActiveCamera; }

    void TurnTo(const Vector3& world) {
        rig().virtualCameraFreeLook->transform().SetRotation(
            engine::LookRotation(world - camera().transform().position(), engine::kUp));
        Frames(3);
    }
    void TapWidget(SceneObject& widget) {
        TurnTo(WorldCentreOf(widget));
        Tap(OnScreen(WorldCentreOf(widget)));
    }
    // Turns from the main panel to a widget beside it: half way on the wide tablet, so that both
    // show; the whole way on the narrow phone, where only the widget fits.
    void LookAlongTo(SceneObject& beside) {
        TurnTo(engine::Lerp(WorldCentreOf(*runner().m_MainPanel), WorldCentreOf(beside), Tablet() ? 0.5f : 1.0f));
    }
    // Walks in beside the training spot with a double tap on the dollhouse floor there, turns to
    // the console and taps it.
    bool TapTheConsole() {
        velmora::FurnitureController* console = nullptr;
        for (const auto& [id, entry] : velmora::FurnitureReferenceManger::Instance()->FurnitureList)
            if (entry.Realsize && entry.Realsize->id == ids::kStationId)
                console = entry.Realsize.Get();
        SceneObject* dollhouse = spaces().CurrentDollHouse();
        if (!console || !dollhouse) {
            ADD_FAILURE() << "the console is not in the office";
            return false;
        }
        const Vector3 spot = dollhouse->transform().TransformPoint(kReadingSideOnFloor);
        const Vector3 onScreen = camera().WorldToScreenPoint(spot);
        DoubleTap({onScreen.x, onScreen.y});
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120)) {
            ADD_FAILURE() << "no free look after the double tap";
            return false;
        }
        Frames(30);
        const Vector3 target = console->Wrapper()->transform().position();
        TurnTo(target);
        Tap(OnScreen(target));
        return true;
    }
    // The console's menu, the role-play family and its one section; true once the first panel shows.
    bool StartTheRolePlay() {
        if (!StepUntil(
                [&] {
                    return training_test::ButtonLabelled(menu().m_TrainingButtonList,
                                                         ids::kFamilyRolePlayName) &&
                           menu().loadingMenu.IsDone();
                },
                20)) {
            ADD_FAILURE() << "no family list";
            return false;
        }
        TapWidget(training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyRolePlayName)
                      ->gameObject());
        // A family of one section starts it at once; a longer one lists its sections first.
        if (!StepUntil([&] { return SectionListed() || runner().CurrentTrainingData; }, 20)) {
            ADD_FAILURE() << "neither a section list nor a training";
            return false;
        }
        if (!runner().CurrentTrainingData)
            TapWidget(menu().m_TrainingSubButtonList.front()->gameObject());
        const bool shown = StepUntil([&] { return PanelShows("Greeting a visitor"); }, 30);
        if (!shown)
            ADD_FAILURE() << "no first panel; header \"" << runner().m_Header->text << "\"";
        return shown;
    }
    // Walks, with a double tap on the floor, to where a reader stands: kReadingDistance in front
    // of the panel over the training position, on the room's open side (the model's +z), then
    // faces it.
    // The walk halts kWalkArrivalDistance short of the tapped point, so the tap lands that far
    // beyond the reading spot.
    bool WalkUpToThePanel() {
        const Vector3 panel = runner().transform().position();
        const Vector3 eye = camera().transform().position();
        const engine::SceneObject* spot =
            playspace().GetPositionByInt(velmora::AgentTrainingUI::kTrainingPositionId);
        if (!spot || !spot->parent()) {
            ADD_FAILURE() << "no training position in the space";
            return false;
        }
        const Vector3 open = spot->parent()->transform().TransformDirection(engine::kForward);
        const Vector3 stand = panel + glm::normalize(Vector3(open.x, 0.0f, open.z)) * kReadingDistance;
        Vector3 ahead = stand - eye;
        ahead.y = 0.0f;
        const Vector3 beyond = stand + glm::normalize(ahead) * velmora::CameraMovement::kWalkArrivalDistance;
        const auto floor =
            engine::Physics::Raycast({beyond.x, eye.y, beyond.z}, -engine::kUp, engine::Physics::kInfinity,
                                     engine::Layers::Mask("FloorLayer"));
        if (!floor) {
            ADD_FAILURE() << "no floor below the reading spot";
            return false;
        }
        TurnTo(floor->point);
        DoubleTap(OnScreen(floor->point));
        const auto arrived = [&] {
            Vector3 off = camera().transform().position() - stand;
            off.y = 0.0f;
            return glm::length(off) < kArrivedWithin;
        };
        if (!FramesUntil(arrived, 180)) {
            const Vector3 at = camera().transform().position();
            ADD_FAILURE() << "the double tap on the floor did not walk up to the panel: the eye is at ("
                          << at.x << ", " << at.z << "), the reading spot at (" << stand.x << ", " << stand.z
                          << ")";
            return false;
        }
        Frames(10);
        TurnTo(WorldCentreOf(*runner().m_MainPanel));
        Frames(5);  // the billboard turns the panel to the new view
        return true;
    }
    bool SectionListed() { return !menu().m_TrainingSubButtonList.empty() && menu().lastRoutine.IsDone(); }
    bool PanelShows(const std::string& header) {
        return runner().m_BackgroundPanel->activeInHierarchy() && runner().m_Header->text == header;
    }
};

TEST_P(PanelsWindowTest, IntroductionWithPictureThenTextWithTheTrainersHint) {
    ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false));
    ASSERT_TRUE(app_->HasWindow());
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    ASSERT_TRUE(TapTheConsole());
    ASSERT_TRUE(StartTheRolePlay());
    // From here on the user is the trainer of a private session.
    playspace().PrivateSessionId = "window-test-session";
    playspace().currentRole = "trainer";
    playspace().currentRoleId = 2;

    // The visitor arrives: the introduction, and the visitor's picture beside it.
    velmora::AgentTrainingUI& ui = runner();
    ASSERT_TRUE(StepUntil([&] { return ui.m_CustomerImage->gameObject().activeInHierarchy(); }, 20));
    ASSERT_TRUE(WalkUpToThePanel());
    EXPECT_EQ(ui.m_Title->text, "A visitor arrives");
    EXPECT_TRUE(InView(*ui.m_MainPanel));
    LookAlongTo(ui.m_CustomerImage->gameObject());
    EXPECT_TRUE(InView(ui.m_CustomerImage->gameObject()));
    ASSERT_TRUE(ui.m_CustomerImage->texture);
    const auto& texture = *ui.m_CustomerImage->texture;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(ui.m_CustomerImage->gameObject()).sizeDelta().x,
                    static_cast<float>(texture.width) / static_cast<float>(texture.height) * 1600.0f);
    EXPECT_FALSE(ui.m_TrainerHint->activeInHierarchy());
    Shot("01-introduction-and-picture");

    // Turned away from the panel, an arrow points back to it.
    TurnTo(WorldCentreOf(*ui.m_MainPanel));
    const Vector3 panel = WorldCentreOf(*ui.m_MainPanel);
    const Vector3 eye = camera().transform().position();
    const Vector3 away = eye + engine::AngleAxis(75.0f, engine::kUp) * (panel - eye);
    TurnTo(away);
    Frames(3);
    velmora::FindPanel& finder = *velmora::FindPanel::Instance();
    // The panel's side as the turned camera sees it: +1 right, -1 left.
    const int side = glm::dot(panel - eye, camera().transform().right()) > 0.0f ? 1 : -1;
    EXPECT_EQ(finder.m_TargetDirection, side);
    EXPECT_EQ(finder.m_DirectionLeft->activeInHierarchy(), side < 0);
    EXPECT_EQ(finder.m_DirectionRight->activeInHierarchy(), side > 0);
    EXPECT_TRUE(finder.m_DirectionLeft->IsChildOf(set().gameObject())) << "the current set's arrows";
    Shot("02-direction-arrow");

    // Continue: the question with its answers; the first answer leads to the praise and, for the
    // trainer, the hint beside it.
    TapWidget(ui.m_Btn->gameObject());
    ASSERT_TRUE(
        StepUntil([&] { return PanelShows("Your answer") && !ui.m_TraineeOptionUIList.empty(); }, 20));
    TurnTo(WorldCentreOf(*ui.m_MainPanel));
    Frames(5);
    EXPECT_TRUE(ui.m_BtnGridContent->activeInHierarchy());
    EXPECT_FALSE(ui.m_CustomerImage->gameObject().activeInHierarchy());
    Shot("03-question-and-answers");

    TapWidget(ui.m_TraineeOptionUIList.front()->gameObject());
    ASSERT_TRUE(
        StepUntil([&] { return PanelShows("Well done") && ui.m_TrainerHint->activeInHierarchy(); }, 20));
    TurnTo(WorldCentreOf(*ui.m_MainPanel));
    Frames(5);
    EXPECT_EQ(ui.m_HintHeaderText->text, "Trainer");
    EXPECT_EQ(ui.m_HintContentText->text, "Did the trainee make eye contact?");
    EXPECT_TRUE(InView(*ui.m_MainPanel));
    LookAlongTo(*ui.m_TrainerHint);
    EXPECT_TRUE(InView(*ui.m_TrainerHint));
    EXPECT_FALSE(ui.m_UpDownBtnHolder->activeInHierarchy()) << "a one-page text";
    Shot("04-text-and-hint");
}

INSTANTIATE_TEST_SUITE_P(Sets, PanelsWindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace app_test
