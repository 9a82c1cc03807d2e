#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/training/slides/SlideDeckScene.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/slides/SlideAnnotationManager.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"

namespace slides_test {
namespace {

using velmora::PageSlideDirection;
using velmora::SlideAnnotationManager;

constexpr float kEps = 1e-3f;

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

class SlideDeckTest : public SlideDeckScene {
protected:
    // Opens the office and shows page 0 with its picture.
    void ShowFirstPage() {
        ASSERT_NO_FATAL_FAILURE(OpenOfficeForSlides());
        StartOverview(0);
        ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20)) << "page 0 was not shown";
    }
    SlideAnnotationManager* Hotspot(int annotationId) {
        for (SceneObject* hotspot : Hotspots()) {
            auto* manager = hotspot->GetComponent<SlideAnnotationManager>();
            if (manager && manager->AnnotationId == annotationId)
                return manager;
        }
        return nullptr;
    }
    int Logged(const std::string& text) {
        return static_cast<int>(
            std::count_if(log_.lines().begin(), log_.lines().end(),
                          [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static bool PageButtonsAre(const SlideDeckManager& deck, bool previous, bool next) {
        return deck.PreviousSlideButton->activeSelf() == previous &&
               deck.NextSlideButton->activeSelf() == next;
    }
};

// A page is shown at the station's slide anchor at the initial scale, laid out 500 wide, with one
// hotspot per annotation where the slide puts it; its picture is fetched once into the stored name
// while the indicator shows the download.
TEST_F(SlideDeckTest, ShowsAPageAtTheStationWithItsHotspots) {
    ASSERT_NO_FATAL_FAILURE(OpenOfficeForSlides());
    StartOverview(0);
    ASSERT_TRUE(StepUntil([&] { return deck().LoadScreen->gameObject().activeSelf(); }, 20))
        << "no download progress shown";
    EXPECT_EQ(deck().LoadScreen->messageLabel->text, "Downloading Media");
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20));
    EXPECT_TRUE(StepUntil([&] { return !deck().LoadScreen->gameObject().activeSelf(); }, 5));
    EXPECT_FLOAT_EQ(deck().LoadScreen->Progress(), 1.0f);

    ExpectNear(deck().transform().position(), Station().SlidePosition->transform().position());
    ExpectNear(deck().transform().localScale(), engine::Vector3(0.002f));
    EXPECT_EQ(deck().currentuid, SlideDeckManager::PanelId(ids::kHarbourOffice, playspace().currentFloorId,
                                                           ids::kSlidesSection));
    EXPECT_TRUE(Active(deck().SlideHolder));
    EXPECT_TRUE(Active(deck().SlideToolPanel));
    EXPECT_FALSE(Active(deck().AnnotationDisplayPanel));
    const engine::Vector2 slide = deck().SlideDeckTranform->sizeDelta();
    EXPECT_FLOAT_EQ(slide.x, 500.0f);
    EXPECT_FLOAT_EQ(slide.y, 281.25f);

    const float ratio = 500.0f / ids::kOverviewPage0Width;
    const auto& annotations = runner().SRC.response.Data[0].Annotations;
    ASSERT_EQ(Hotspots().size(), annotations.size());
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        SCOPED_TRACE(annotations[i].AnnotationID);
        SceneObject& hotspot = *Hotspots()[i];
        const auto& rect = *hotspot.GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect.anchoredPosition().x, ratio * annotations[i].X_Coordinate, kEps);
        EXPECT_NEAR(rect.anchoredPosition().y, -ratio * annotations[i].Y_Coordinate, kEps);
        EXPECT_NEAR(rect.sizeDelta().x, ratio * ids::kHotspotWidth, kEps);
        EXPECT_NEAR(rect.sizeDelta().y, ratio * ids::kHotspotHeight, kEps);
        const auto& collider = *hotspot.GetComponent<engine::BoxCollider>();
        ExpectNear(collider.center,
                   {0.5f * ratio * ids::kHotspotWidth, -0.5f * ratio * ids::kHotspotHeight, 0});
        const auto& manager = *hotspot.GetComponent<SlideAnnotationManager>();
        EXPECT_EQ(manager.AnnotationId, annotations[i].AnnotationID);
        EXPECT_EQ(manager.GotoSlideId, annotations[i].SectionObjectLinkID);
        EXPECT_EQ(manager.BehaviorType, annotations[i].BehaviorType);
        EXPECT_EQ(manager.MetaData, annotations[i].MediaFilePath);
        EXPECT_EQ(manager.traverseId, 0);
        EXPECT_EQ(manager.furnitureId, ids::kStationId);
        EXPECT_NE(manager.cursorTexture, nullptr) << "the hotspot cursor of the read-only data";
    }
    EXPECT_TRUE(fs::exists(SlideFile("building-overview", ids::kOverviewPage0Medium, ".jpg")));
    EXPECT_EQ(Requests("building-overview.jpg?w=1080"), 1);
}

// A stored placement places the panel relative to the real-scale model; a stored scale of zero
// and a stored position of exactly zero count as none.
TEST_F(SlideDeckTest, StoredPlacementsAndTheirDefaults) {
    ShowFirstPage();
    auto& anchors = *velmora::GlobalAnchorManager::Instance();
    const engine::SceneObject* model = playspace().CurrentRealSizeModel();
    ASSERT_NE(model, nullptr);
    const engine::Vector3 anchor = Station().SlidePosition->transform().position();
    const struct {
        engine::Vector3 location, scale;
        engine::Vector3 expectedScale;
        bool atAnchor;
    } cases[] = {
        {{0.5f, 1.2f, -0.3f}, {0.004f, 0.004f, 0.004f}, {0.004f, 0.004f, 0.004f}, false},
        {{0.5f, 1.2f, -0.3f}, {0, 0, 0}, {0.002f, 0.002f, 0.002f}, false},
        {{0, 0, 0}, {0.003f, 0.003f, 0.003f}, {0.003f, 0.003f, 0.003f}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.location.x + row.scale.x);
        velmora::PanelLocationData::Data record;
        record.id = record.panelId = deck().currentuid;
        record.Location =
            velmora::PanelLocationData::Location(row.location.x, row.location.y, row.location.z);
        record.panelScale = row.scale;
        anchors.SavePanelPositionLocal(record);
        StartOverview(0);
        ExpectNear(deck().transform().position(),
                   row.atAnchor ? anchor : model->transform().TransformPoint(row.location));
        ExpectNear(deck().transform().localScale(), row.expectedScale);
    }
}

// Page buttons and page turns of decks of one, two and three pages: only turns that lead to
// another page send a step; the buttons show where there is a page to go to.
class PageTurnTest : public SlideDeckTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageTurnTest, ButtonsAndTurnsFollowThePageCount) {
    const int pages = GetParam();
    ServePages(static_cast<std::size_t>(pages));
    ShowFirstPage();
    EXPECT_TRUE(PageButtonsAre(deck(), false, pages >= 2));

    const int turnsRight = Logged("---- 10 ----");
    deck().MoveSlide(PageSlideDirection::SLIDE_RIGHT);
    Frames(2);
    EXPECT_EQ(Page(), pages >= 2 ? 1 : 0);
    EXPECT_EQ(Logged("---- 10 ----"), turnsRight + (pages >= 2 ? 1 : 0));

    deck().MoveSlide(PageSlideDirection::SLIDE_LAST);
    Frames(2);
    EXPECT_EQ(Page(), pages - 1);
    EXPECT_TRUE(PageButtonsAre(deck(), pages >= 2, false));
    // On the last page a turn to the right sends nothing.
    const int sent = Logged("---- 10 ----");
    deck().MoveSlide(PageSlideDirection::SLIDE_RIGHT);
    Frames(2);
    EXPECT_EQ(Page(), pages - 1);
    EXPECT_EQ(Logged("---- 10 ----"), sent);

    deck().MoveSlide(PageSlideDirection::SLIDE_FIRST);
    Frames(2);
    EXPECT_EQ(Page(), 0);
    const int turnsLeft = Logged("---- 9 ----");
    deck().MoveSlide(PageSlideDirection::SLIDE_LEFT);
    Frames(2);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Logged("---- 9 ----"), turnsLeft);
    if (pages == 3) {
        deck().MoveSlide(PageSlideDirection::SLIDE_RIGHT);
        Frames(2);
        EXPECT_TRUE(PageButtonsAre(deck(), true, true));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTurnTest, ::testing::Values(1, 2, 3));

// A slide without a usable size is laid out from its decoded picture, its hotspots once that size
// is known; the Part's example hotspot lands at half its coordinates on a slide shown at half size.
TEST_F(SlideDeckTest, LayoutFromStatedOrDecodedSize) {
    nlohmann::ordered_json reply = ReadServedReply();
    reply["Data"][0]["MediaFileSize"] = R"({"Width":0,"Height":0})";
    auto& lastPage = reply["Data"][2];
    lastPage["Annotations"][0]["X_Coordinate"] = 100;
    lastPage["Annotations"][0]["Y_Coordinate"] = 50;
    lastPage["Annotations"][0]["Size"] = R"({"Width":200,"Height":100})";
    Serve(reply);
    ShowFirstPage();

    // Page 2: stated 1000 x 500, shown 500 x 250.
    StartOverview(2);
    ASSERT_TRUE(StepUntil([&] { return Hotspots().size() == 1; }));
    EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().x, 500.0f);
    EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().y, 250.0f);
    const auto& rect = *Hotspots()[0]->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, kEps);
    EXPECT_NEAR(rect.anchoredPosition().y, -25.0f, kEps);
    EXPECT_NEAR(rect.sizeDelta().x, 100.0f, kEps);
    EXPECT_NEAR(rect.sizeDelta().y, 50.0f, kEps);
    ExpectNear(Hotspots()[0]->GetComponent<engine::BoxCollider>()->center, {50.0f, -25.0f, 0.0f});
    ExpectNear(Hotspots()[0]->GetComponent<engine::BoxCollider>()->size, {100.0f, 50.0f, 0.0f});

    // Page 1 has no "MediaFileSize", page 0 a zero one: both take their picture's size.
    for (const int page : {1, 0}) {
        SCOPED_TRACE(page);
        StartOverview(page);
        if (!SlideSize().x) {
            EXPECT_TRUE(Hotspots().empty()) << "hotspots laid out before the size was known";
        }
        ASSERT_TRUE(StepUntil([&] { return SlideSize().x > 0 && !Hotspots().empty(); }, 20));
        const engine::Vector2 picture = SlideSize();
        const engine::Vector2 shown = SlideDeckManager::WorldSlideSize(picture.x, picture.y);
        EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().x, shown.x);
        EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().y, shown.y);
        const auto& annotation = runner().SRC.response.Data[static_cast<std::size_t>(page)].Annotations[0];
        const auto& hotspot = *Hotspots()[0]->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(hotspot.anchoredPosition().x, annotation.X_Coordinate * shown.x / picture.x, kEps);
    }
}

// A stored picture shows without a request, also with the service gone; one that failed to
// download or does not decode is deleted and logged, so the next show fetches it again.
TEST_F(SlideDeckTest, StoredFailedAndUndecodablePictures) {
    const fs::path plain = ServedFile(velmora::content::kStorageDir, paths::kOverviewPage1Image);
    const fs::path terrace = ServedFile(velmora::content::kImagesDir, paths::kOverviewPage2Image);
    const std::string planBytes = ReadFile(plain);
    const std::string terraceBytes = ReadFile(terrace);
    WriteBytes(plain, "not a picture");
    fs::remove(terrace);
    ShowFirstPage();

    StartOverview(1);
    ASSERT_TRUE(StepUntil([&] { return Logged("does not decode") == 1; }, 20));
    EXPECT_FALSE(fs::exists(SlideFile("floor-plan", ids::kOverviewPage1Medium, ".png")));
    EXPECT_EQ(deck().myTexture, nullptr);
    StartOverview(2);
    ASSERT_TRUE(StepUntil(
        [&] {
            return Requests("terrace.jpg") == 1 && deck().LoadScreen && !deck().LoadScreen->IsFollowing();
        },
        20));
    Frames(2);
    EXPECT_FALSE(fs::exists(SlideFile("terrace", ids::kOverviewPage2Medium, ".jpg")));
    EXPECT_EQ(deck().myTexture, nullptr);

    // Mended at the service: fetched again and shown.
    WriteBytes(plain, planBytes);
    WriteBytes(terrace, terraceBytes);
    for (const int page : {1, 2}) {
        StartOverview(page);
        ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20)) << page;
    }
    EXPECT_EQ(Requests("floor-plan.png"), 2);
    EXPECT_EQ(Requests("terrace.jpg"), 2);

    // Offline every stored page still shows, without a request.
    menuService_.Stop();
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        StartOverview(page);
        EXPECT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 2));
    }
    EXPECT_EQ(Requests("building-overview.jpg"), 1);
}

// A picture that arrives after another page was shown is not put on the panel.
TEST_F(SlideDeckTest, ALatePictureOfAnEarlierPageIsDropped) {
    ShowFirstPage();
    StartOverview(2);
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20));
    StartOverview(1);  // its picture is on its way ...
    StartOverview(2);  // ... while the stored page 2 is shown
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 5));
    const engine::TexturePtr lastPage = deck().myTexture;
    ASSERT_TRUE(StepUntil(
        [&] { return fs::exists(SlideFile("floor-plan", ids::kOverviewPage1Medium, ".png")); }, 20));
    Frames(5);
    EXPECT_EQ(deck().myTexture, lastPage);
    EXPECT_EQ(Logged("arrived after another page was shown; dropped"), 1);
}

// An "UpdatedOn" that is no date keeps the plain name.
TEST_F(SlideDeckTest, NamesWithoutADateKeepThePlainName) {
    SetServedSlideField(2, "UpdatedOn", "version 7");
    ShowFirstPage();
    StartOverview(2);
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20));
    EXPECT_TRUE(fs::exists(SlideFile("terrace", ids::kOverviewPage2Medium, ".jpg", false)));
}

// The hotspots: a link turns to its slide; "Info" opens the image or the text annotation over the
// slide, and closing the display shows the hotspots again.
TEST_F(SlideDeckTest, HotspotsLinkAndOpenAnnotations) {
    ShowFirstPage();
    ASSERT_NE(Hotspot(ids::kImageHotspot), nullptr);
    Hotspot(ids::kImageHotspot)->AnnotationClicked();
    ASSERT_TRUE(
        StepUntil([&] { return Active(deck().AnnotationDisplayPanel) && deck().myAnnotationTexture; }, 20));
    EXPECT_TRUE(deck().AnnotationImage->gameObject().activeSelf());
    EXPECT_EQ(deck().AnnotationImage->texture, deck().myAnnotationTexture);
    EXPECT_TRUE(fs::exists(AnnotationFile()));
    for (SceneObject* hotspot : Hotspots())
        EXPECT_FALSE(hotspot->activeSelf());
    deck().ClearAnnotation();
    EXPECT_FALSE(Active(deck().AnnotationDisplayPanel));
    for (SceneObject* hotspot : Hotspots())
        EXPECT_TRUE(hotspot->activeSelf());

    Hotspot(ids::kTextHotspot)->AnnotationClicked();
    Frames(2);
    ASSERT_TRUE(Active(deck().AnnotationDisplayPanel));
    EXPECT_TRUE(deck().TextAnnotaionDisplay->gameObject().activeSelf());
    EXPECT_FALSE(deck().AnnotationImage->gameObject().activeSelf());
    EXPECT_EQ(deck().TextAnnotaionDisplay->gameObject().GetComponentInChildren<engine::Text>()->text,
              ids::kTextHotspotText);
    deck().ClearAnnotation();

    // The video annotation plays in the video holder, the world slide rectangle square.
    Hotspot(ids::kVideoHotspot)->AnnotationClicked();
    Frames(2);
    EXPECT_TRUE(Active(deck().VideoHolder));
    EXPECT_FALSE(Active(deck().SlideHolder));
    EXPECT_EQ(deck().vp->url(), menuService_.StorageUrl() + paths::kAnnotationVideo);
    EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().x, 500.0f);
    EXPECT_FLOAT_EQ(deck().SlideDeckTranform->sizeDelta().y, 500.0f);

    Hotspot(ids::kLinkHotspot)->GoToSlideWithAnnoationSectionObjectId();
    ASSERT_TRUE(StepUntil([&] { return Hotspots().size() == 1 && Hotspot(ids::kLastPageHotspot); }, 20))
        << "the link did not lead to the last page";
    EXPECT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 20));
    EXPECT_FALSE(Active(deck().VideoHolder)) << "a new page stops the video";
    EXPECT_TRUE(Active(deck().SlideHolder));
}

// The edit button toggles the edit mode (without a placement request); closing the deck while in
// edit mode ends it.
TEST_F(SlideDeckTest, EditModeTogglesAndEndsWithTheDeck) {
    ShowFirstPage();
    const int placementRequests = Requests("PersistentStorage");
    for (const bool editing : {true, false, true}) {
        SCOPED_TRACE(editing);
        deck().EditButton();
        EXPECT_EQ(deck().moveResizePanel->activeSelf(), editing);
        EXPECT_EQ(deck().moveResizeButtonHolder->activeSelf(), editing);
        EXPECT_EQ(deck().editButton->activeSelf(), !editing);
        EXPECT_EQ(deck().CloseButton->activeSelf(), !editing);
    }
    Frames(10);
    EXPECT_EQ(Requests("PersistentStorage"), placementRequests);
    deck().CloseClicked();
    EXPECT_TRUE(deck().m_SliderClosePopupPanel->activeSelf());
    deck().SliderYesButtonClick();
    EXPECT_FALSE(deck().moveResizePanel->activeSelf());
    EXPECT_TRUE(deck().editButton->activeSelf());
    EXPECT_FALSE(deck().m_SliderClosePopupPanel->activeSelf());
    EXPECT_FALSE(Active(deck().SlideHolder));
    EXPECT_TRUE(deck().m_SlideDeckPanel->activeSelf()) << "the panel root stays";
}

// Full screen hides the shell's main panel and fits the same page into the screen area; back in
// the space the main panel returns.
TEST_F(SlideDeckTest, FullScreenAndBack) {
    ShowFirstPage();
    deck().MoveSlide(PageSlideDirection::SLIDE_LAST);
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr && Hotspots().size() == 1; }, 20));
    engine::SceneObject* mainPanel = velmora::UIManager::Instance()->CurrentPlatformUI()->mainPanel.Get();
    deck().SwapSpace();
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }, 5));
    EXPECT_FALSE(deck().worldSpace);
    EXPECT_TRUE(deck().mobileSlideDeck->activeSelf());
    EXPECT_FALSE(deck().m_SlideDeckPanelWorld->activeSelf());
    EXPECT_FALSE(mainPanel && mainPanel->activeSelf());
    EXPECT_EQ(deck().slideRendererReference, deck().SliderRendererScreen);
    const engine::Vector2 area = deck().slidesRectTransform->size();
    const engine::Vector2 fitted = SlideDeckManager::ScreenSlideSize(
        ids::kOverviewPage2Width, ids::kOverviewPage2Height, area.x, area.y);
    EXPECT_FLOAT_EQ(deck().SlideDeckTranformScreen->sizeDelta().x, fitted.x);
    EXPECT_FLOAT_EQ(deck().SlideDeckTranformScreen->sizeDelta().y, fitted.y);
    EXPECT_EQ(Hotspots().size(), 1u);
    EXPECT_TRUE(Active(deck().SlideToolPanelScreen));

    deck().ScreenSpaceSlideClose();
    EXPECT_TRUE(deck().worldSpace);
    EXPECT_FALSE(deck().mobileSlideDeck->activeSelf());
    EXPECT_TRUE(mainPanel && mainPanel->activeSelf());
    EXPECT_TRUE(Active(deck().SlideHolderWorld));
}

// The viewing modes hide and show the deck; every orientation change shows the page again.
TEST_F(SlideDeckTest, ViewingModesAndOrientationChanges) {
    ShowFirstPage();
    deck().MoveSlide(PageSlideDirection::SLIDE_RIGHT);
    Frames(2);
    const struct {
        void (velmora::EventManager::*raise)() const;
        bool shown;
    } modes[] = {
        {&velmora::EventManager::OnOrbitModeInvoke, false},
        {&velmora::EventManager::OnFreeLookModeInvoke, true},
        {&velmora::EventManager::OnStartAnchorPlacementInvoke, false},
        {&velmora::EventManager::OnAnchorPlacedInvoke, true},
    };
    for (const auto& mode : modes) {
        (hub().*mode.raise)();
        EXPECT_EQ(deck().slideDeckParentPanel->activeSelf(), mode.shown);
        EXPECT_EQ(deck().loadingScreenPanel->activeSelf(), mode.shown);
    }

    const int reshows = Logged("Entered Upadte 3");
    const int shows = Logged("ShowSlideDeckData : ");
    for (const auto orientation :
         {engine::DeviceOrientation::Portrait, engine::DeviceOrientation::LandscapeLeft,
          engine::DeviceOrientation::PortraitUpsideDown}) {
        engine::Device::SetOrientation(orientation);
        Frames(2);
    }
    EXPECT_EQ(Logged("Entered Upadte 3"), reshows + 3);
    EXPECT_EQ(Logged("ShowSlideDeckData : "), shows + 3);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(Active(deck().SlideHolder));
}

}  // namespace
}  // namespace slides_test
