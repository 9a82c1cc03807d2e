// The scenario buttons in a window, reached as a person reaches them: sign in, open the office,
// load its space. The row with its thumbnails is saved as "<set>-scenarios-01-buttons.png" in the
// test's build directory for a person to look at, after the code checked what it shows; then the
// fire drill's button, pressed in free look, starts the drill.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "stage/camera/CameraManager.h"
#include "tests/training/scenarios/ScenarioScene.h"
#include "tests/viewers/support/WindowScene.h"
#include "training/scenarios/ScenarioButtonControllerPC.h"

namespace scenario_test {
namespace {

class ScenarioWindowTest : public app_test::WindowScene<ScenarioScene> {
protected:
    ScenarioWindowTest() : WindowScene("scenarios-") {}

    // Whether the screen widget lies wholly inside the window.
    static bool InWindow(SceneObject& widget) {
        for (const auto& corner : engine::RectTransform::Of(widget).GetWorldCorners()) {
            if (corner.x < 0 || corner.y < 0 || corner.x > engine::Device::ScreenWidth() ||
                corner.y > engine::Device::ScreenHeight())
                return false;
        }
        return true;
    }
    velmora::ScenarioButtonControllerPC* ScreenButton(const std::string& title) {
        return dynamic_cast<velmora::ScenarioButtonControllerPC*>(Button(title));
    }
};

TEST_P(ScenarioWindowTest, ScenarioButtonsWithThumbnailsThenTheFireDrill) {
    ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false));
    ASSERT_TRUE(app_->HasWindow());
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());

    ASSERT_EQ(ButtonNames(), (std::vector<std::string>{"ButtonFire drill", "ButtonEvacuation"}));
    for (const char* title : {ids::kFireDrillTitle, ids::kEvacuationTitle}) {
        SCOPED_TRACE(title);
        velmora::ScenarioButtonControllerPC* button = ScreenButton(title);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(StepUntil([&] { return button->icon->sprite != nullptr; }));
        EXPECT_EQ(button->label->text, title);
        EXPECT_TRUE(button->gameObject().activeInHierarchy());
        EXPECT_TRUE(InWindow(button->gameObject()));
    }
    Shot("01-buttons");

    // The press starts the drill in the window's run too.
    ASSERT_TRUE(GoFreeLook());
    Click(*ScreenButton(ids::kFireDrillTitle)->button);
    ASSERT_TRUE(scenarios().currentScenario.has_value());
    ASSERT_TRUE(FramesUntil([&] { return RealscaleNode(ids::kFireDrillObject)->activeInHierarchy(); },
                            static_cast<int>(scenarios().scenarioPlayDelay * 60) + 10));
}

INSTANTIATE_TEST_SUITE_P(Sets, ScenarioWindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace scenario_test
