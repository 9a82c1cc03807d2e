// The annotation road in a window, drawn with OpenGL, on each widget set: sign in, open the office,
// its space section and space, tap the kiosk in the dollhouse, close it, tap the lobby hotspot.
// Each step is saved as "<set>-annotation-NN-<what>.png" in the test's build directory and read
// back for colour checks where the viewer stands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/theme/ThemeLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Window.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "tests/viewers/support/WindowScene.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace app_test {
namespace {

using velmora::DollhouseAnnotationController;
using velmora::DollhouseAnnotationManager;

constexpr float kTiltPixels = 250.0f;
constexpr float kPinchFrom = 300.0f;
constexpr float kTopBarPixels = 80.0f;  // the HUD's top bar, with a margin
constexpr float kPinchTo = 160.0f;

class AnnotationWindowTest : public WindowScene<AppShellScene> {
protected:
    AnnotationWindowTest() : WindowScene("annotation-") {}
    DollhouseAnnotationManager& annotations() { return *DollhouseAnnotationManager::Instance(); }

    DollhouseAnnotationController* Hotspot(int id) {
        for (auto* controller : state()
                                    .playspaceManager->CurrentDollHouseModel()
                                    ->GetComponentsInChildren<DollhouseAnnotationController>(true))
            if (controller->PanoramaId() == id)
                return controller;
        return nullptr;
    }
};

TEST_P(AnnotationWindowTest, TheHotspotViewAndAnOpenAnnotation) {
    ASSERT_NO_FATAL_FAILURE(LoadOfficeSpaceInWindow());
    const velmora::ThemeConfig& theme = velmora::ThemeLoader::Instance()->ThemeConfig();

    // The lobby hotspot, tapped in the dollhouse: the full-screen panorama with its own close.
    ASSERT_TRUE(StepUntil([&] { return Hotspot(ids::kLobbyHotspot)->panaromaAnnotationData.has_value(); }));
    Tap(OnScreen(Hotspot(ids::kLobbyHotspot)->transform().position()));
    ASSERT_TRUE(StepUntil([&] { return annotations().IsPanoramaViewOpen(); }, 20));
    Frames(5);
    Shot("01-hotspot-view");
    SceneObject* close = Named(set().gameObject(), "PanoramaCloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->activeInHierarchy());
    EXPECT_FALSE(set().mainPanel->activeSelf());
    // The panorama fills the screen: its middle is neither the HUD's header nor the sky behind
    // the stage, and the close button's face stands in the top corner.
    const Vector2 middle{engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f};
    const Rgb before = Pixel(middle);
    EXPECT_FALSE(Near(before, Of(theme.m_HeaderImageColor))) << before;
    const Rgb face = Pixel(CentreOf(*close) + Vector2(0, 18));
    EXPECT_FALSE(Near(face, before, 4)) << face;

    // A drag turns the view; the close button returns to the space.
    DragTo(middle, middle + Vector2(300, 0));
    Release();
    EXPECT_GT(std::abs(annotations().PanoCamera->transform().localEulerAngles().y), 1.0f);
    Shot("02-hotspot-turned");
    EXPECT_FALSE(Near(Pixel(middle), before, 2)) << "the view turned, " << Pixel(middle);
    ClickOn(*close);
    EXPECT_FALSE(annotations().IsPanoramaViewOpen());
    EXPECT_TRUE(set().mainPanel->activeSelf());

    // The meeting pod, opened from the space section: seen from above, its whiteboard tapped,
    // the model pops in on the target and the card stands above it facing the viewer.
    ClickOn(*Named(set().gameObject(), "HamburgerButton"));
    Frames(30);
    velmora::ProjectSectionButtonController* section = SectionButton(ids::kOfficeSpaces);
    ASSERT_NE(section, nullptr);
    Click(*section);
    ASSERT_TRUE(StepUntil([&] { return panel().spaceButtonList.size() >= 2; }));
    Frames(30);  // the section panel slides in
    Click(*panel().spaceButtonList[1]);
    ASSERT_TRUE(StepUntil(
        [&] { return annotations().CurrentSpaceId() == ids::kPodSpace && !spaces().IsLoading(); }, 30));
    Frames(60);
    // The pod fills the view: a pinch (Control held: the second finger mirrors the mouse about
    // the middle) draws the camera back, and a drag tilts the view to look over the near wall.
    engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
    DragTo(middle + Vector2(kPinchFrom, 0), middle + Vector2(kPinchTo, 0), 20);
    Release();
    engine::Input::FeedKey(engine::KeyCode::LeftControl, false);
    Frames(60);
    DragTo(middle, middle + Vector2(0, -kTiltPixels / 2), 20);
    Release();
    Frames(60);
    const velmora::Annotation& board = annotations().allAnnotations.at("Whiteboard");
    Tap(OnScreen(board.AnnotatedGO->transform().position()));
    ASSERT_TRUE(annotations().activeAnnotation);
    Frames(40);
    Shot("03-open-annotation");
    SceneObject& card = *Named(*annotations().annotationMobile.annotationCanvas, "Card");
    SceneObject& header = *Named(card, "Header");
    // Below the HUD's top bar, whose colour is the header's too.
    ASSERT_LT(OnScreen(header, {0.95f, 1.0f}).y, engine::Device::ScreenHeight() - kTopBarPixels);
    EXPECT_TRUE(Near(Pixel(OnScreen(header, {0.95f, 0.5f})), Of(theme.m_HeaderImageColor)))
        << "the card's header, " << Pixel(OnScreen(header, {0.95f, 0.5f}));
    EXPECT_TRUE(Near(Pixel(OnScreen(card, {0.95f, 0.08f})), Of(theme.m_BackgroundColor)))
        << "the card's body, " << Pixel(OnScreen(card, {0.95f, 0.08f}));

    // The model's tap closes it: the card has gone from where it stood.
    const Vector2 cardBody = OnScreen(card, {0.95f, 0.08f});
    Tap(OnScreen(board.AnnotationModel->transform().position()));
    EXPECT_FALSE(annotations().activeAnnotation);
    Frames(20);
    Shot("04-closed");
    EXPECT_FALSE(Near(Pixel(cardBody), Of(theme.m_BackgroundColor), 4)) << Pixel(cardBody);
}

INSTANTIATE_TEST_SUITE_P(BothSets, AnnotationWindowTest, ::testing::Bool(), SetName);

}  // namespace
}  // namespace app_test
