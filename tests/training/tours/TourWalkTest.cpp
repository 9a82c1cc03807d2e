// The console tour of the Harbour Office walked against the content-service fixture: opened from
// the console station's menu, its stops built on the office's models, the viewer walking into a
// stop's trigger, its panel shown and the text, image and video annotations opened; then the same
// walk with the fixture stopped, from the files on the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/video/MediaPlayer.h"
#include "stage/camera/CameraManager.h"
#include "tests/training/menu/MenuScene.h"
#include "tests/training/support/MenuButtons.h"
#include "training/experience/ExperienceManager.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourAnnotationScreen.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "training/tours/TourVideoAnnotationPlayer.h"
#include "ui/coachmarks/CoachMarkTutorial.h"

namespace tours_test {
namespace {

namespace ids = velmora::sample::ids;
using engine::SceneObject;
using velmora::TourAnnotation;

class TourWalkTest : public menu_test::MenuScene {
protected:
    velmora::TourManager& tours() { return *velmora::ExperienceManager::Instance()->tourManager; }
    velmora::TourAnnotationScreen& screen() {
        return *velmora::UIManager::Instance()->CurrentPlatformUI()->tourAnnotationScreen;
    }
    velmora::CameraManager& rig() { return *state().cameraManager; }

    // The station's menu and the "Tours" family, whose one section, the console tour, starts by
    // itself; true once the tour's step is the runner's current node.
    bool OpenTheTour() {
        if (!OpenFamilyList(ids::kTrainingGuid, ids::kTrainingProduct, ids::kFamilyCount))
            return Failed("the station's menu did not open");
        Seconds(0.5f);  // the family buttons' paced build
        velmora::TrainingButton* family =
            training_test::ButtonLabelled(menu().m_TrainingButtonList, ids::kFamilyTourName);
        if (!family)
            return Failed("no tours family");
        family->button->onClick.Invoke();
        if (!StepUntil(
                [&] {
                    return runner().CurrentTrainingData &&
                           runner().CurrentTrainingData->data.SectionObjectID == ids::kTourStepNode;
                },
                30))
            return Failed("the tour's step did not show");
        return true;
    }
    static bool Failed(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    const velmora::TourReference* Stop(int stopId) {
        for (const velmora::TourReference& reference : tours().tourReferenceList)
            if (reference.stopId == stopId)
                return &reference;
        return nullptr;
    }
    // The viewer's free-look camera, moved to the trigger of the stop.
    void WalkInto(const velmora::TourReference& stop) {
        const engine::Vector3 at = stop.realScaleTourStopPoint->StopTrigger()->transform().position();
        rig().virtualCameraFreeLook->transform().SetPosition(at);
        Frames(3);
    }
    static TourAnnotation* OnPanel(const velmora::TourReference& stop, int annotationId) {
        for (TourAnnotation* annotation :
             stop.tourStopUI->gameObject().GetComponentsInChildren<TourAnnotation>(true))
            if (annotation->AnnotationId() == annotationId)
                return annotation;
        return nullptr;
    }
    static void Click(TourAnnotation& annotation) {
        engine::PointerEventData event;
        annotation.OnPointerClick(event);
    }

    // The walk: stops built, each trigger entered, its panel shown, its annotations opened.
    void WalkTheTour() {
        ASSERT_TRUE(OpenTheTour());
        ASSERT_TRUE(StepUntil([&] { return tours().tourReferenceList.size() == 2; }));
        const velmora::TourReference* reception = Stop(1);
        const velmora::TourReference* console = Stop(2);
        ASSERT_TRUE(reception && console);
        for (const velmora::TourReference* stop : {reception, console}) {
            ASSERT_TRUE(stop->realScaleTourStopPoint);
            ASSERT_TRUE(stop->dollHouseTourStopPoint);
            ASSERT_TRUE(stop->tourStopUI);
            ASSERT_NE(stop->realScaleTourStopPoint->StopTrigger(), nullptr);
        }
        EXPECT_EQ(reception->tourStopUI->gameObject().name(),
                  std::string(ids::kTourName) + "_" + ids::kReceptionStop);

        WalkInto(*reception);
        EXPECT_TRUE(reception->tourStopUI->gameObject().activeInHierarchy()) << "the stop panel shows";
        TourAnnotation* text = OnPanel(*reception, ids::kTourTextAnnotation);
        TourAnnotation* image = OnPanel(*reception, ids::kTourImageAnnotation);
        ASSERT_TRUE(text && image);
        Click(*text);
        Seconds(0.5f);
        EXPECT_TRUE(screen().IsTextShown());
        EXPECT_EQ(screen().descriptionText->text, ids::kTourText);
        ASSERT_TRUE(StepUntil([&] { return image->thumbnailImage->sprite != nullptr; })) << "no thumbnail";
        Click(*image);
        ASSERT_TRUE(StepUntil([&] {
            const engine::SpritePtr& shown = screen().imageFullscreenThumbnail->sprite;
            return shown && shown->texture && shown->texture->width == ids::kTourImageWidth;
        })) << "the full image did not show";
        EXPECT_TRUE(screen().imagePanel->activeInHierarchy());
        Seconds(0.5f);
        EXPECT_FALSE(screen().IsTextShown()) << "the image view slides the text out";
        screen().CloseMediaViews();

        WalkInto(*console);
        EXPECT_FALSE(reception->tourStopUI->gameObject().activeSelf());
        EXPECT_TRUE(console->tourStopUI->gameObject().activeInHierarchy());
        TourAnnotation* video = OnPanel(*console, ids::kTourVideoAnnotation);
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !video->videoFilePath.empty(); })) << "the video was not fetched";
        Click(*video);
        Frames(3);
        EXPECT_TRUE(screen().videoPanel->activeInHierarchy());
        const engine::MediaPlayer& player = *screen().tourVideoAnnotationPlayer->videoPlayer;
        EXPECT_EQ(player.mediaPath(), video->videoFilePath);
        EXPECT_TRUE(player.errorText().empty()) << player.errorText();
        ASSERT_TRUE(StepUntil([&] { return player.GetCurrentTimeMs() > 0.0; })) << "the video does not play";
        screen().CloseMediaViews();
        EXPECT_FALSE(player.IsPlaying());
    }
};

TEST_F(TourWalkTest, TheConsoleTourWalkedOnlineThenFromTheFilesWithTheFixtureStopped) {
    OpenOffice();
    hub().OnFreeLookModeInvoke();
    ASSERT_TRUE(StepUntil([&] { return rig().cameraMode == velmora::CameraMode::FreeLookMode; }));
    {
        SCOPED_TRACE("online");
        WalkTheTour();
    }
    if (HasFatalFailure())
        return;

    // The fixture stopped: the tour opened again from the stored menu and reply keeps its built
    // stops, and the same walk opens the image and the video from the files on the device.
    runner().ResetTrainingDemo();
    ASSERT_TRUE(StepUntil([&] { return !runner().CurrentTrainingData; })) << "the tour did not close";
    menus().HideMenu();
    menuService_.Stop();
    SCOPED_TRACE("fixture stopped");
    WalkTheTour();
}

// The scene leaves the experience menus to the station (autoStart false); with it set, a loaded
// space opens the menu of each experience its settings list, in list order, and either way the
// tips start on a first visit.
TEST_F(TourWalkTest, ALoadedSpaceOpensEachExperiencesMenuInOrderWhenAutoStartIsSetAndTheTipsEitherWay) {
    OpenOffice();
    const velmora::SpaceAssetData& office = *state().spaceManager->currentSpace;
    ASSERT_EQ(office.MediaFilePropertyBag.ExperienceAssetData.size(), 2u);
    velmora::CoachMarkTutorial& tips =
        *velmora::UIManager::Instance()->CurrentPlatformUI()->coachMarkTutorial;
    EXPECT_FALSE(tours().autoStart);
    // The scene starts as a returning user: the tips have been played and do not start.
    tips.coachMarkCouroutine.Stop();
    hub().OnSpaceAssetbundleLoadCompleteInvoke(office);
    EXPECT_TRUE(tips.coachMarkCouroutine.IsDone()) << "the tips start again for a returning user";
    state().velmoraData->velmoraUser.isCoachMarkPlayed = false;  // a first visit from here on
    for (const bool autoStart : {false, true}) {
        SCOPED_TRACE(autoStart ? "autoStart" : "no autoStart");
        tips.coachMarkCouroutine.Stop();
        const std::size_t before =
            velmora::testing::ContentServiceProcess::RequestLogLines(requestLog_).size();
        tours().autoStart = autoStart;
        hub().OnSpaceAssetbundleLoadCompleteInvoke(office);
        EXPECT_FALSE(tips.coachMarkCouroutine.IsDone()) << "the tips start on a first visit";
        Seconds(1.0f);
        std::vector<std::string> opened;
        const auto lines = velmora::testing::ContentServiceProcess::RequestLogLines(requestLog_);
        for (std::size_t i = before; i < lines.size(); ++i) {
            for (const char* guid : {ids::kTrainingGuid, ids::kOneEntryGuid})
                if (lines[i].find(std::string("getTrainingSectionByProductUniqueID/") + guid) !=
                    std::string::npos)
                    opened.push_back(guid);
        }
        const std::vector<std::string> expected =
            autoStart ? std::vector<std::string>{ids::kTrainingGuid, ids::kOneEntryGuid}
                      : std::vector<std::string>{};
        EXPECT_EQ(opened, expected);
    }
}

}  // namespace
}  // namespace tours_test
