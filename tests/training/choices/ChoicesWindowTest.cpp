// The office's role play in a window, drawn with OpenGL: the office opened for Ada as
// `velmora --open-project 1` opens it, free look, the console's role play started as its section
// button starts it. It stops at the choice step (the question
// with its answer buttons in the space) and at the first task step (its panel, the target's hoop
// marker and the direction arrow). Screenshots go to the test's build directory as
// "choices-NN-<what>.png" after the code has checked what they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "tests/training/choices/OfficeTrainingScene.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/AddSprite.h"
#include "training/interaction/TraineeOptionUI.h"

namespace training_test {
namespace {

class ChoicesWindowTest : public OfficeTrainingScene {
protected:
    void SetUp() override {
        if (!engine::Window::DisplayAvailable())
            GTEST_SKIP() << "no display; run under xvfb-run to draw with OpenGL";
    }
    void Shot(const std::string& name) {
        Frames(3);
        const std::filesystem::path path =
            std::filesystem::path(APP_TEST_OUTPUT_DIR) / ("choices-" + name + ".png");
        std::string error;
        ASSERT_TRUE(app_->SaveScreenshot(path.string(), error)) << error;
        std::cout << "screenshot: " << path.string() << "\n";
    }
    bool InView(const Vector3& world) {
        const Vector3 screen = ActiveCamera()->WorldToScreenPoint(world);
        return screen.z > 0 && OnScreen({screen.x, screen.y});
    }
    static Vector3 CentreOf(SceneObject& widget) {
        const auto corners = engine::RectTransform::Of(widget).GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Steps the free-look view to `distance` metres from a world point, on the side it stands on,
    // at the point's height, and faces it.
    void StandBefore(const Vector3& world, float distance) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        Vector3 away = view.position() - world;
        away.y = 0.0f;
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vector3(0.0f, 0.0f, -1.0f);
        view.SetPosition(world + away * distance);
        Face(world);
        Frames(5);  // the billboard turns the panel to the view
    }
    // Steps the view in front of a world-space panel that keeps its anchor's turn (no billboard).
    void StandInFrontOf(SceneObject& panel, float distance) {
        const Vector3 centre = CentreOf(panel);
        rig().virtualCameraFreeLook->transform().SetPosition(centre - panel.transform().forward() * distance);
        Face(centre);
    }
};

TEST_F(ChoicesWindowTest, AChoiceStepAndATaskStepInTheOffice) {
    ASSERT_NO_FATAL_FAILURE(OpenOfficeInFreeLook(false));
    velmora::AgentTrainingUI& ui = runner();

    // The greeting: the question in the big panel, one button per answer, in the space.
    ASSERT_TRUE(StartRolePlayAt(2, ids::kGreetingNode));
    StandBefore(CentreOf(*ui.m_MainPanel), 1.8f);
    ASSERT_EQ(ui.m_TraineeOptionUIList.size(), 2u);
    EXPECT_EQ(ui.m_Header->text, "Your answer");
    for (const auto& option : ui.m_TraineeOptionUIList) {
        EXPECT_TRUE(option->gameObject().activeInHierarchy());
        EXPECT_TRUE(option->optionButton->interactable()) << "a user outside a session answers";
        EXPECT_FALSE(option->optionText->text.empty());
        EXPECT_TRUE(InView(CentreOf(option->gameObject()))) << option->optionText->text;
    }
    Shot("01-choice-step");

    // The valve task: the small panel at the desk's anchor, the valve with its hoop, and, while
    // the valve is out of view, the arrow toward it.
    ASSERT_TRUE(StartRolePlayAt(7, ids::kTaskValveNode));
    Frames(2);  // the hoop marker is made at its component's start
    SceneObject& valve = *playspace().ObjectReference.at(ids::kValveRef);
    const auto* hoop = valve.GetComponent<velmora::AddSprite>();
    ASSERT_NE(hoop, nullptr);
    ASSERT_TRUE(hoop->finishedAdding);
    ASSERT_TRUE(ui.smallUiPanel->activeInHierarchy());
    velmora::FindPanel& finder = *velmora::FindPanel::Instance();
    EXPECT_EQ(finder.m_Target.Get(), &valve);
    StandInFrontOf(*ui.smallUiPanel, 1.2f);
    EXPECT_NE(finder.m_TargetDirection, 0);
    EXPECT_TRUE(finder.m_DirectionLeft->activeInHierarchy() || finder.m_DirectionRight->activeInHierarchy());
    Shot("02-task-panel-and-arrow");

    // From above, as a person standing by it sees the ring lying round the valve.
    StandBefore(valve.transform().position(), 1.4f);
    rig().virtualCameraFreeLook->transform().SetPosition(rig().virtualCameraFreeLook->transform().position() +
                                                         Vector3(0.0f, 1.0f, 0.0f));
    Face(valve.transform().position());
    EXPECT_TRUE(InView(hoop->_sprite->transform().position()));
    Shot("03-task-target-with-hoop");

    // The valve, tapped: the task ticks and 1.5 s later the walk goes on.
    Tap(ScreenPointOf(valve.transform().position()));
    ASSERT_TRUE(ShownNode(ids::kTaskCabinetNode));
}

}  // namespace
}  // namespace training_test
