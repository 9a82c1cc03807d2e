#include <gtest/gtest.h>

#include <string>

#include "core/extensions/CustomExtensions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/app/AppShellScene.h"
#include "tests/training/support/MenuButtons.h"
#include "tests/viewers/support/WindowScene.h"
#include "training/menu/TrainingButton.h"
#include "training/menu/TrainingMenu.h"
#include "training/slides/ModelAnnotation.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/menus/MenuManager.h"

namespace app_test {
namespace {

using velmora::SlideDeckManager;
using velmora::CustomExtensions::FindDeepChild;

// How far the viewer stands from the console to tap it, and from the model's canvas to look at the
// table-top model and its annotations, a little above them.
constexpr float kConsoleDistance = 2.0f;
constexpr float kViewingDistance = 0.8f;
constexpr float kViewingHeight = 0.3f;

// The road to "Emergency exits" in a window, as a person takes it: sign in, open the office, load
// its space, the free-look button, step up to the console, tap it, the "About" family, the section; then the
// 3D model at the station, a tap on its exit-sign marker and the image that opens. Saved as
// "<set>-model-slide-NN-<what>.png" in the test's build directory, after the code checked what
// each shows.
class ModelSlideWindowTest : public WindowScene<AppShellScene> {
protected:
    ModelSlideWindowTest() : WindowScene("model-slide-") {}

    velmora::TrainingMenu& menu() { return *set().menuManager->trainingMenu; }
    SlideDeckManager& deck() { return *SlideDeckManager::Instance(); }

    void TapWidget(SceneObject& widget) { Tap(OnScreen(widget, {0.5f, 0.5f})); }
    // Turns the free-look view to a world point; the brain shows it from the next frames.
    void LookAt(const engine::Vector3& target) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        view.SetRotation(engine::LookRotation(target - view.position(), engine::kUp));
        Frames(3);
    }
    bool InView(const engine::Vector3& world) {
        const engine::Vector3 at = rig().currentActiveCamera->WorldToScreenPoint(world);
        return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= engine::Device::ScreenWidth() &&
               at.y <= engine::Device::ScreenHeight();
    }
    // Steps the free-look view `distance` metres in front of a point, on the side it stands on, at the
    // point's height, and faces it.
    void StandBefore(const engine::Vector3& world, float distance) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        engine::Vector3 away = view.position() - world;
        away.y = 0.0f;
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : engine::Vector3(0.0f, 0.0f, -1.0f);
        view.SetPosition(world + away * distance);
        LookAt(world);
    }
    // The HUD's free-look button, a few steps up to the console, and a tap on it.
    bool WalkToTheConsoleAndTapIt() {
        const auto* console = velmora::FurnitureReferenceManger::Instance()->Find(ids::kStationId);
        if (!console || !console->Realsize)
            return false;
        hub().OnFreeLookModeInvoke();
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120))
            return false;
        Frames(30);
        const engine::Vector3 target =
            velmora::CustomExtensions::CalculateBoundsWithChildren(*console->Realsize->Wrapper()).center;
        StandBefore(target, kConsoleDistance);
        Tap(OnScreen(target));
        return true;
    }
    // Taps the menu button with that label once its list is built.
    bool TapMenuButton(const std::vector<engine::Ref<velmora::TrainingButton>>& buttons,
                       const std::string& label) {
        if (!StepUntil([&] { return training_test::ButtonLabelled(buttons, label) != nullptr; }, 20))
            return false;
        Frames(30);  // the paced build of the list
        TapWidget(training_test::ButtonLabelled(buttons, label)->gameObject());
        return true;
    }
};

TEST_P(ModelSlideWindowTest, TheExitsModelWithItsImageAnnotationOpen) {
    ASSERT_NO_FATAL_FAILURE(LoadOfficeSpaceInWindow());
    ASSERT_TRUE(WalkToTheConsoleAndTapIt());
    ASSERT_TRUE(TapMenuButton(menu().m_TrainingButtonList, ids::kFamilyAboutName)) << "no family list";
    ASSERT_TRUE(TapMenuButton(menu().m_TrainingSubButtonList, "Emergency exits")) << "no section list";

    ASSERT_TRUE(StepUntil(
        [&] {
            return deck().m_LoadedModel &&
                   deck().m_LoadedModel->name() == std::string(ids::kExitsModelRoot) + "(Clone)";
        },
        30))
        << "the 3D model did not load";
    SceneObject& model = *deck().m_LoadedModel;
    // The viewer steps up to the table-top model, in front of its canvas, as a person walks up to it.
    SceneObject* canvas = FindDeepChild(model, "ModelSlideCanvas(Clone)");
    ASSERT_NE(canvas, nullptr);
    const engine::Vector3 modelCentre = velmora::CustomExtensions::CalculateBoundsWithChildren(model).center;
    rig().virtualCameraFreeLook->transform().SetPosition(modelCentre -
                                                         canvas->transform().forward() * kViewingDistance +
                                                         engine::Vector3(0, kViewingHeight, 0));
    LookAt(modelCentre);
    SceneObject* marker = FindDeepChild(model, std::string(ids::kModelImageNode) + "AnnotationButton");
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(InView(marker->transform().position()));
    Shot("01-model");

    TapWidget(*marker);
    SceneObject* popup = FindDeepChild(model, std::string(ids::kModelImageNode) + "_annotation");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return popup->activeSelf() && popup->transform().localScale().x > 0.99f; }, 20))
        << "the tap did not open the image";
    Frames(30);
    EXPECT_TRUE(marker->GetComponent<velmora::ModelAnnotation>()->isClicked);
    EXPECT_EQ(engine::RectTransform::Of(*popup).sizeDelta(), engine::Vector2(600, 300));
    ASSERT_TRUE(InView(popup->transform().position()));
    Shot("02-image-annotation");
    // The downloaded picture shows where the pop-up stands: its centre pixel on the screen is the
    // picture's own centre pixel (the pop-up is drawn unlit).
    const engine::Texture& picture = *popup->GetComponent<engine::RawImage>()->texture;
    const std::size_t middle =
        (static_cast<std::size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
    const Rgb expected{picture.pixels[middle], picture.pixels[middle + 1], picture.pixels[middle + 2]};
    EXPECT_TRUE(Near(Pixel(OnScreen(*popup, {0.5f, 0.5f})), expected, 24))
        << Pixel(OnScreen(*popup, {0.5f, 0.5f})) << " against " << expected;
    // The marker wears the hover colour while its annotation is open.
    EXPECT_EQ(marker->GetComponent<engine::Image>()->color,
              marker->GetComponent<velmora::ModelAnnotation>()->m_HoverColor);
}

INSTANTIATE_TEST_SUITE_P(Sets, ModelSlideWindowTest, ::testing::Values(false, true), SetName);

}  // namespace
}  // namespace app_test
