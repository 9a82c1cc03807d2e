// The console tour in a window, reached as a person reaches it: sign in, open the office, load its
// space, free look, the station's menu, the "Role play" family and "Console tour"; then the
// viewer walks into the reception stop's trigger, faces its annotations and taps the text marker.
// The stop panel with its markers and the slid-in text are saved as "<set>-tour-NN-<what>.png" in
// the test's build directory, for a person to look at, after the code checked what each shows.
#include <gtest/gtest.h>

#include "core/extensions/CustomExtensions.h"
#include "core/save/VelmoraData.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "tests/app/AppShellScene.h"
#include "tests/training/support/MenuButtons.h"
#include "tests/viewers/support/WindowScene.h"
#include "training/experience/ExperienceManager.h"
#include "training/menu/TrainingMenu.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourAnnotationScreen.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "ui/menus/MenuManager.h"
#include "ui/style/Palette.h"

namespace app_test {
namespace {

using engine::Vector3;
using velmora::TourAnnotation;

class TourWindowTest : public WindowScene<AppShellScene> {
protected:
    TourWindowTest() : WindowScene("tour-") {}

    velmora::TrainingMenu& menu() { return *set().menuManager->trainingMenu; }
    velmora::TourManager& tours() { return *velmora::ExperienceManager::Instance()->tourManager; }
    velmora::TourAnnotationScreen& screen() { return *set().tourAnnotationScreen; }

    // Stands the free-look camera at `from` looking at `to`.
    void Look(const Vector3& from, const Vector3& to) {
        engine::Transform& view = rig().virtualCameraFreeLook->transform();
        view.SetPosition(from);
        view.SetRotation(engine::LookRotation(to - from, engine::kUp));
        Frames(3);
    }
    // Free look in front of the console, a tap on it, then the family and the tour's section.
    bool OpenTheTour() {
        hub().OnFreeLookModeInvoke();
        if (!FramesUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }, 120))
            return false;
        const auto* console = velmora::FurnitureReferenceManger::Instance()->Find(ids::kStationId);
        if (!console || !console->Realsize)
            return false;
        const Vector3 target =
            velmora::CustomExtensions::CalculateBoundsWithChildren(*console->Realsize->Wrapper()).center;
        Look(target + Vector3(0.0f, 0.6f, -2.0f), target);
        Tap(OnScreen(target));
        if (!StepUntil([&] {
                return training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyTourName);
            }))
            return false;
        Frames(30);
        // The family's one section, the tour, starts by itself.
        training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyTourName)
            ->button->onClick.Invoke();
        return StepUntil([&] { return tours().tourReferenceList.size() == 2; }, 30);
    }
    static TourAnnotation* OnPanel(const velmora::TourReference& stop, int annotationId) {
        for (TourAnnotation* annotation :
             stop.tourStopUI->gameObject().GetComponentsInChildren<TourAnnotation>(true))
            if (annotation->AnnotationId() == annotationId)
                return annotation;
        return nullptr;
    }
};

TEST_P(TourWindowTest, AStopPanelWithItsMarkersAndATextSlidIn) {
    ASSERT_NO_FATAL_FAILURE(StartFresh(Tablet(), false));
    ASSERT_TRUE(app_->HasWindow());
    state().velmoraData->velmoraUser.isCoachMarkPlayed = true;  // a returning user: no tips
    ASSERT_TRUE(StepUntil([&] { return !TileNames().empty(); }, 20));
    ASSERT_TRUE(SignInAsAda());
    ASSERT_TRUE(OpenOffice());
    ASSERT_TRUE(LoadOfficeSpace());
    ASSERT_TRUE(OpenTheTour());
    set().menuManager->HideMenu();

    const velmora::TourReference& reception = tours().tourReferenceList.front();
    ASSERT_TRUE(reception.realScaleTourStopPoint && reception.tourStopUI);
    TourAnnotation* text = OnPanel(reception, ids::kTourTextAnnotation);
    TourAnnotation* image = OnPanel(reception, ids::kTourImageAnnotation);
    ASSERT_TRUE(text && image);
    // Into the trigger, facing the point between the two markers; then a step back and aside (the
    // panel stays within reach of its stop), so that the viewer's own meeple stays out of view.
    const Vector3 trigger = reception.realScaleTourStopPoint->StopTrigger()->transform().position();
    const Vector3 between = (text->transform().position() + image->transform().position()) * 0.5f;
    Look(trigger, between);
    EXPECT_EQ(tours().ActiveStopTrigger(), reception.realScaleTourStopPoint->StopTrigger());
    const Vector3 back = glm::normalize(Vector3(trigger.x - between.x, 0.0f, trigger.z - between.z));
    Look(trigger + back * (Tablet() ? 1.2f : 1.9f) + Vector3(0.3f, 0.0f, 0.0f), between);
    ASSERT_TRUE(StepUntil([&] { return image->thumbnailImage->sprite != nullptr; }));
    Frames(10);
    EXPECT_TRUE(reception.tourStopUI->gameObject().activeInHierarchy());
    EXPECT_TRUE(InView(text->gameObject()));
    EXPECT_TRUE(InView(image->gameObject()));
    Shot("01-stop-panel");

    // A tap on the text marker slides its note in.
    Tap(OnScreen(text->transform().position()));
    ASSERT_TRUE(StepUntil([&] { return screen().IsTextShown(); }, 2));
    Frames(30);
    EXPECT_EQ(screen().descriptionText->text, ids::kTourText);
    const Vector3 target = screen().textTargetPanel->transform().localPosition();
    const Vector3 at = screen().textPanel->transform().localPosition();
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y, target.y, 0.5f);
    Shot("02-text-slid-in");
    // The card's face is the palette's surface, beside the markers still on view.
    const auto corners =
        engine::RectTransform::Of(*screen().descriptionText->gameObject().parent()).GetWorldCorners();
    const Vector2 inside{corners[0].x + 12.0f, corners[0].y + 12.0f};
    EXPECT_TRUE(Near(Pixel(inside), Of(velmora::Palette::Current().surface), 24)) << Pixel(inside);
}

INSTANTIATE_TEST_SUITE_P(Sets, TourWindowTest, ::testing::Values(false, true), SetName);

}  // namespace
}  // namespace app_test
