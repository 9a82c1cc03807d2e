#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/app/AppShellScene.h"
#include "tests/training/support/MenuButtons.h"
#include "tests/viewers/support/WindowScene.h"
#include "tools/content-service/ContentLayout.h"
#include "training/handles/MovePanel.h"
#include "training/handles/ScalePanel.h"
#include "training/menu/TrainingMenu.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideAnnotationManager.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/coachmarks/CoachMarkTutorial.h"
#include "ui/menus/MenuManager.h"
#include "ui/style/Palette.h"

namespace app_test {
namespace {

using engine::Vector3;

constexpr const char* kSectionName = "Building overview";
// The console's training menu, as its tap brings it up.
constexpr int kTrainingMenuType = 3;
constexpr int kNoSubMenu = -1;
constexpr int kTrainingMenuPosition = 3;
// The viewer stands this far in front of the deck: farther with the phone's narrow view.
constexpr float kTabletViewingDistance = 1.4f;
constexpr float kPhoneViewingDistance = 2.6f;

// The office's slide deck in a window, reached as a person reaches it: sign in, open the office,
// load its space, free look, the console's training menu, "About" and "Building overview". Each stop is
// saved as "<set>-slide-deck-NN-<what>.png" in the test's build directory after the code checked
// what it shows.
class SlideDeckWindowTest : public WindowScene<AppShellScene> {
protected:
    SlideDeckWindowTest() : WindowScene("slide-deck-") {}

    velmora::TrainingMenu& menu() { return *set().menuManager->trainingMenu; }
    velmora::SlideDeckManager& deck() { return *velmora::SlideDeckManager::Instance(); }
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
    Rgb PixelAt(const Vector3& world) {
        const Vector3 at = camera().WorldToScreenPoint(world);
        return Pixel({at.x, at.y});
    }

    // Free look (the HUD's button), the console's training menu as its tap brings it up, then
    // taps on "About" and the section; true once the first page's picture is on the panel, with
    // the viewer standing in front of it.
    bool OpenTheSlides() {
        velmora::FurnitureController* console = nullptr;
        for (const auto& [id, entry] : velmora::FurnitureReferenceManger::Instance()->FurnitureList)
            if (entry.Realsize && entry.Realsize->id == ids::kStationId)
                console = entry.Realsize.Get();
        if (!console) {
            ADD_FAILURE() << "the console is not in the office";
            return false;
        }
        hub().OnFreeLookModeInvoke();
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120)) {
            ADD_FAILURE() << "no free look";
            return false;
        }
        // The first visit's tips are put away as the user would close them.
        if (velmora::CoachMarkTutorial* tips = set().coachMarkTutorial.Get()) {
            tips->coachMarkCouroutine.Stop();
            tips->gameObject().SetActive(false);
        }
        Frames(30);
        console->BringUpMenu(kTrainingMenuType, kNoSubMenu, kTrainingMenuPosition);
        if (!StepUntil(
                [&] {
                    return training_test::ButtonLabelled(menu().m_TrainingButtonList,
                                                         ids::kFamilyAboutName) &&
                           menu().loadingMenu.IsDone();
                },
                20)) {
            ADD_FAILURE() << "no family list";
            return false;
        }
        TapWidget(
            training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyAboutName)->gameObject());
        if (!StepUntil(
                [&] {
                    return training_test::ButtonLabelled(menu().m_TrainingSubButtonList, kSectionName) &&
                           menu().lastRoutine.IsDone();
                },
                20)) {
            ADD_FAILURE() << "no section list";
            return false;
        }
        TapWidget(training_test::ButtonLabelled(menu().m_TrainingSubButtonList, kSectionName)->gameObject());
        if (!StepUntil([&] { return deck().myTexture && deck().SlideHolder->activeInHierarchy(); }, 30)) {
            ADD_FAILURE() << "the deck shows no slide";
            return false;
        }
        StandInFrontOfTheDeck();
        return true;
    }
    // The viewer in front of the panel's face (the canvas faces its -z), looking at the slide.
    void StandInFrontOfTheDeck() {
        const Vector3 centre = WorldCentreOf(deck().SlideDeckTranform->gameObject());
        const Vector3 facing = -deck().transform().forward();
        rig().virtualCameraFreeLook->transform().SetPosition(
            centre + facing * (Tablet() ? kTabletViewingDistance : kPhoneViewingDistance));
        Frames(3);
        TurnTo(centre);
    }
    velmora::SlideAnnotationManager* Hotspot(int annotationId) {
        SceneObject* holder = deck().SlideAnnotationHolder.Get();
        for (std::size_t i = 0; holder && i < holder->childCount(); ++i) {
            auto* manager = holder->GetChild(i)->GetComponent<velmora::SlideAnnotationManager>();
            if (manager && manager->AnnotationId == annotationId)
                return manager;
        }
        return nullptr;
    }
};

TEST_P(SlideDeckWindowTest, DeckInTheSpaceEditModeAnnotationAndFullScreen) {
    // The sample's read-only data holds the cursor images.
    engine::Paths::SetReadOnlyDataPath(
        std::filesystem::path(velmora::testing::ContentServiceProcess::DefaultRoot()) /
        velmora::content::kReadOnlyDir);
    ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false));
    ASSERT_TRUE(app_->HasWindow());
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    ASSERT_TRUE(OpenTheSlides());

    // The first page at the console with its four hotspots and the tool panel below.
    SceneObject& slide = deck().SlideDeckTranform->gameObject();
    EXPECT_TRUE(InView(slide));
    EXPECT_TRUE(InView(*deck().SlideToolPanel));
    ASSERT_NE(Hotspot(ids::kImageHotspot), nullptr);
    EXPECT_EQ(deck().SlideAnnotationHolder->childCount(), 4u);
    EXPECT_TRUE(deck().NextSlideButton->activeSelf());
    EXPECT_FALSE(deck().PreviousSlideButton->activeSelf());
    Shot("01-deck-with-hotspots");
    // The slide's picture is drawn, not the bare frame.
    EXPECT_GT(PixelAt(WorldCentreOf(slide)).DistanceTo(Of(velmora::Palette::Current().surface)), 30);

    // Edit mode: the move area over the slide, the handles, and the marker over the pointer.
    TapWidget(*deck().editButton);
    ASSERT_TRUE(StepUntil([&] { return deck().moveResizePanel->activeSelf(); }, 5));
    EXPECT_FALSE(deck().editButton->activeSelf());
    TurnTo(WorldCentreOf(slide));
    const Vector2 over = OnScreen(WorldCentreOf(slide) + Vector3(0.1f, 0.05f, 0.0f));
    engine::Input::FeedMouseMove(over);
    Frames(4);
    auto* move = deck().moveResizePanel->GetComponent<velmora::MovePanel>();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->isReadytoDrag);
    // The marker of this build (the phone and tablet one here) stands over the handle.
    const bool marked =
        (move->mouseCursorMobile && move->mouseCursorMobile->gameObject().activeInHierarchy()) ||
        (move->mouseCursor && move->mouseCursor->gameObject().activeInHierarchy());
    EXPECT_TRUE(marked);
    EXPECT_TRUE(deck().moveResizeButtonHolder->activeSelf());
    EXPECT_TRUE(InView(*deck().m_FocusedObjs.front()->gameObject().parent()));
    Shot("02-edit-mode-with-handles");

    // Out of the edit mode, the image hotspot opens its picture over the slide.
    deck().EditButton();
    ASSERT_FALSE(deck().moveResizePanel->activeSelf());
    TapWidget(Hotspot(ids::kImageHotspot)->gameObject());
    ASSERT_TRUE(StepUntil(
        [&] { return deck().myAnnotationTexture && deck().AnnotationImage->gameObject().activeSelf(); }, 20));
    TurnTo(WorldCentreOf(slide));
    EXPECT_TRUE(InView(*deck().AnnotationDisplayPanel));
    Shot("03-image-annotation");

    // Full screen: the page fitted into the screen panel, the shell's main panel hidden.
    deck().ClearAnnotation();
    deck().MoveSlide(velmora::PageSlideDirection::SLIDE_FIRST);
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 10));
    TapWidget(*deck().MaximizeButton);
    ASSERT_TRUE(StepUntil([&] { return !deck().worldSpace && deck().myTexture; }, 10));
    EXPECT_TRUE(deck().mobileSlideDeck->activeInHierarchy());
    EXPECT_FALSE(set().mainPanel->activeSelf());
    EXPECT_EQ(deck().SlideAnnotationHolder->childCount(), 4u);
    Shot("04-full-screen");
}

INSTANTIATE_TEST_SUITE_P(Sets, SlideDeckWindowTest, ::testing::Values(true, false), SetName);

}  // namespace
}  // namespace app_test
