// The office's whole training programme in one run, headless against the fixture, started from
// the console station's menu: the role play, the slide deck, the model and phone-app slides and
// the tour, each to its end; a table of every step for the closing note. Then the deck's
// placement: what a drag and a resize cost, and where a restarted client shows the panel.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/extensions/CustomExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/StreamVideoPlayer.h"
#include "tests/training/programme/ProgrammeScene.h"
#include "training/handles/MovePanel.h"
#include "training/handles/ScalePanel.h"
#include "training/slides/CloseAnnotationDisplay.h"
#include "training/slides/ModelAnnotation.h"
#include "training/slides/MoveSlide.h"
#include "training/slides/SlideAnnotationManager.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourStopUI.h"

namespace programme_test {
namespace {

namespace paths = velmora::sample::paths;
using velmora::PageSlideDirection;
using velmora::CustomExtensions::FindDeepChild;

// Helpers for walking a section and reading what it shows. The role play and tour walk presses
// whatever control a node offers, while the slide steps name their action and the state they wait
// for. Both end in Account, which adds the row to the table.
class ProgrammeTest : public ProgrammeScene {
protected:
    // The path is set before a test calls OpenOffice, so the app already finds it when it starts.
    // The hotspot cursor checked below is read from there.
    void SetUp() override { engine::Paths::SetReadOnlyDataPath(content_.Root() / "readonly"); }

    // ---- Role play and tour ----
    std::string RolePlayPanels() {
        // Builds the mode cell from what is visible at this moment, in a fixed order. A node with
        // its text, three answers and a hint gives "text, 3 answers, hint".
        auto& ui = runner();
        std::vector<std::string> shown;
        if (Shown(ui.m_BackgroundPanel))
            shown.push_back("text");
        // The grid may be active with no buttons in it, so the list must hold some as well.
        if (Shown(ui.m_BtnGridContent) && !ui.m_TraineeOptionUIList.empty())
            shown.push_back(std::to_string(ui.m_TraineeOptionUIList.size()) + " answers");
        if (Shown(ui.m_TrainerHint))
            shown.push_back("hint");
        if (Shown(ui.m_CustomerImage))
            shown.push_back("picture");
        if (ui.m_CustomerAudioSource && ui.m_CustomerAudioSource->isPlaying())
            shown.push_back("sound");
        if (Shown(ui.smallUiPanel))
            shown.push_back("small panel");
        if (!ui.CurrentManipChoices.empty())
            shown.push_back(std::to_string(ui.CurrentManipChoices.size()) + " colliders");
        std::string text;
        for (const std::string& part : shown)
            text += (text.empty() ? "" : ", ") + part;
        // A dash keeps the cell from being blank when nothing is shown.
        return text.empty() ? "-" : text;
    }
    // ASSERT macros return from the function they stand in and need a void one. A failure here
    // leaves only this press undone; the walk then reports that the node did not move on.
    static void PressTarget(SceneObject& object) {
        auto* tap = object.GetComponent<velmora::TouchInteractionManager>();
        ASSERT_NE(tap, nullptr) << object.name() << " is not tappable";
        engine::PointerEventData press;
        press.pointerPress = object;
        tap->OnPointerDown(press);
    }
    // The node's own control and what it is; an empty label when the node offers none.
    std::string NodeControl(std::function<void()>& press) {
        // The order of the checks matters: a node with answers may show its text panel too, and
        // then an answer has to be chosen, not the continue button. Colliders and small-panel
        // targets come after the buttons.
        auto& ui = runner();
        if (Shown(ui.m_BtnGridContent) && !ui.m_TraineeOptionUIList.empty()) {
            // The local ui is a reference to the runner, so the stored action still reaches the
            // runner after this function has returned. The first answer is looked up when pressed.
            press = [&] { ui.m_TraineeOptionUIList.front()->optionButton->onClick.Invoke(); };
            return "first answer";
        }
        if (Shown(ui.m_BackgroundPanel) && ui.m_Btn) {
            press = [&] { ui.m_Btn->onClick.Invoke(); };
            return "continue";
        }
        for (const auto& collider : ui.CurrentManipChoices) {
            if (collider && collider->GetComponent<velmora::TouchInteractionManager>()) {
                // A plain pointer is copied into the action because the loop variable ends with
                // the loop. The walk presses without running a frame in between.
                SceneObject* target = collider.Get();
                press = [target] { PressTarget(*target); };
                return "collider " + target->name();
            }
        }
        if (Shown(ui.smallUiPanel)) {
            // The small panel offers no button of its own here, so the first visible, tappable
            // object of the playspace is taken, in the container's order.
            for (const auto& [name, object] : playspace().ObjectReference) {
                if (Shown(object) && object->GetComponent<velmora::TouchInteractionManager>()) {
                    SceneObject* target = object.Get();
                    press = [target] { PressTarget(*target); };
                    return "target " + target->name();
                }
            }
        }
        // The press action is left unset in this case, so a caller must check the label before
        // calling it.
        return "";
    }
    // From the shown node to the section's end, one row a node.
    void WalkRolePlay(const std::string& section) {
        auto& ui = runner();
        // The bound stops a walk whose nodes lead back to one another. After 40 nodes the loop
        // ends with the section still loaded, and the check behind it fails.
        for (int guard = 0; guard < 40 && ui.CurrentTrainingData; ++guard) {
            // Waiting for the download puts the node's files and requests in its own row. A
            // timeout is recorded as a failure, but the walk goes on.
            if (!StepUntil([&] { return ui.CurrentDownloadCoroutine.IsDone(); }, 20))
                ADD_FAILURE() << "the media of node " << ui.CurrentLoadedSectionObjectId << " did not arrive";
            Frames(10);
            Row row;
            row.section = section;
            row.where = std::to_string(ui.CurrentLoadedSectionObjectId) + " " +
                        ui.CurrentTrainingData->data.SectionObjectName.value_or("");
            row.mode = RolePlayPanels();
            std::function<void()> press;
            row.what = NodeControl(press);
            // The row is closed before the press, so it holds the cost of loading this node, which
            // the previous press set off. What this press causes goes to the next row.
            Account(row);
            // Tested after Account, so that the node where the walk got stuck is still in the
            // table.
            if (row.what.empty()) {
                ADD_FAILURE() << "node " << row.where << " offers no control; panels " << row.mode;
                return;
            }
            // Copied before the press, since the runner overwrites the field when the next node
            // loads.
            const int shown = ui.CurrentLoadedSectionObjectId;
            press();
            // Either the section has ended or another node is shown. A node that led to itself
            // would keep its id and run into the time limit.
            if (!StepUntil(
                    [&] { return !ui.CurrentTrainingData || ui.CurrentLoadedSectionObjectId != shown; },
                    20)) {
                ADD_FAILURE() << "node " << row.where << " did not move on";
                return;
            }
        }
        // Reached when the runner has dropped its training data and when the 40 rounds are used
        // up; only the first passes.
        EXPECT_FALSE(ui.CurrentTrainingData.has_value()) << section << " did not end";
    }

    // ---- The slide deck ----
    std::size_t ActiveHotspots() {
        // Hidden children are skipped, so the count falls to zero while an annotation covers the
        // slide and returns to the page's number once it is closed. Without a holder it is zero.
        std::size_t active = 0;
        if (deck().SlideAnnotationHolder) {
            for (std::size_t i = 0; i < deck().SlideAnnotationHolder->childCount(); ++i)
                active += deck().SlideAnnotationHolder->GetChild(i)->activeSelf() ? 1 : 0;
        }
        return active;
    }
    // Describes the deck from its state, not from the action taken, so a failed step shows what
    // was really there. A page in the room might read "world, slide 1280x720, 4 hotspots".
    std::string DeckMode() {
        velmora::SlideDeckManager& d = deck();
        std::vector<std::string> shown;
        shown.push_back(d.worldSpace ? "world" : "full screen");
        if (Shown(d.moveResizePanel))
            shown.push_back("edit");
        if (Shown(d.SlideHolder) && d.myTexture)
            shown.push_back("slide " + std::to_string(d.myTexture->width) + "x" +
                            std::to_string(d.myTexture->height) + ", " + std::to_string(ActiveHotspots()) +
                            " hotspots");
        if (Shown(d.AnnotationImage) && d.myAnnotationTexture)
            shown.push_back("image annotation");
        if (Shown(d.TextAnnotaionDisplay))
            shown.push_back("text annotation");
        // The holder can be visible while the player stands still; the extra word tells the two
        // apart.
        if (Shown(d.VideoHolder))
            shown.push_back(std::string("video") + (d.vp && d.vp->IsPlaying() ? " playing" : ""));
        if (d.m_LoadedModel)
            shown.push_back("model " + d.m_LoadedModel->name());
        if (d.SecondaryDisplay)
            shown.push_back("device screen");
        std::string text;
        for (const std::string& part : shown)
            text += (text.empty() ? "" : ", ") + part;
        return text;
    }
    // The slide the runner shows: its index in the section's reply and its id.
    std::string Page() {
        // Looks up the runner's current id in the section's reply. The index counts from zero, so
        // the first slide is "page 0" followed by its id; an id that is not in the reply gives a
        // dash.
        const auto& slides = runner().SRC.response.Data;
        for (std::size_t i = 0; i < slides.size(); ++i) {
            if (slides[i].SectionObjectID == runner().CurrentLoadedSectionObjectId)
                return "page " + std::to_string(i) + " (" + std::to_string(slides[i].SectionObjectID) + ")";
        }
        return "-";
    }
    // One step of a slide section: the action, then frames until `done`; a row with the outcome.
    bool SlideStep(const std::string& section, const std::string& what, const std::function<void()>& act,
                   const std::function<bool()>& done) {
        // An empty action turns the step into a plain wait, as for "section started", where
        // StartSection has already done the work.
        act();
        const bool reached = StepUntil(done, 20);
        Frames(5);
        Row row;
        row.section = section;
        // Read after the action, so the row names the page arrived at. The role-play rows differ:
        // they name the node about to be left.
        row.where = Page();
        row.what = what;
        row.mode = DeckMode();
        // The row is added even when the wait ran out. The result lets a caller stop with
        // ASSERT_TRUE where later steps depend on this one; elsewhere it is ignored and the run
        // continues.
        Account(row);
        if (!reached)
            ADD_FAILURE() << what << " did not show; the deck shows " << row.mode;
        return reached;
    }
    // The runner's id alone does not show that the picture has arrived, so the texture's width and
    // the number of hotspots must fit too. An annotation still open over the slide also makes it
    // false.
    bool ShowsPage(int sectionObjectId, int width, std::size_t hotspots) {
        return runner().CurrentLoadedSectionObjectId == sectionObjectId && deck().myTexture &&
               deck().myTexture->width == width && ActiveHotspots() == hotspots &&
               Shown(deck().SlideHolder) && !Shown(deck().AnnotationDisplayPanel);
    }
    // Searches the holder's children whether active or not, and answers null while there is no
    // holder or no match. Callers look a hotspot up again each time instead of keeping the pointer
    // across page changes.
    velmora::SlideAnnotationManager* Hotspot(int annotationId) {
        if (!deck().SlideAnnotationHolder)
            return nullptr;
        for (std::size_t i = 0; i < deck().SlideAnnotationHolder->childCount(); ++i) {
            auto* hotspot =
                deck().SlideAnnotationHolder->GetChild(i)->GetComponent<velmora::SlideAnnotationManager>();
            if (hotspot && hotspot->AnnotationId == annotationId)
                return hotspot;
        }
        return nullptr;
    }
    // A missing hotspot fails with its id instead of being dereferenced; the step then waits in
    // vain and reports what the deck shows.
    void ClickHotspot(int annotationId) {
        velmora::SlideAnnotationManager* hotspot = Hotspot(annotationId);
        ASSERT_NE(hotspot, nullptr) << "no hotspot " << annotationId;
        engine::PointerEventData click;
        click.pointerPress = hotspot->gameObject();
        hotspot->OnPointerClick(click);
    }
    // The page turns on the pointer's release, handled by the MoveSlide component on the button,
    // so the release is sent there and not to an onClick event.
    static void PressPageButton(const engine::Ref<SceneObject>& button) {
        ASSERT_TRUE(button);
        auto* page = button->GetComponent<velmora::MoveSlide>();
        ASSERT_NE(page, nullptr) << button->name() << " turns no page";
        engine::PointerEventData up;
        page->OnPointerUp(up);
    }
    // Finds the close control by its component, so the node's name does not matter, and goes
    // through the button's onClick, so the link from button to handler is tested as well.
    void CloseAnnotation() {
        ASSERT_TRUE(deck().AnnotationDisplayPanel);
        SceneObject* close = FindDeepChild(*deck().AnnotationDisplayPanel, [](const SceneObject& node) {
            return node.GetComponent<velmora::CloseAnnotationDisplay>() != nullptr;
        });
        ASSERT_NE(close, nullptr) << "the annotation display has no close button";
        auto* button = close->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // The slide's hotspots have to be hidden while the annotation is open. The steps that close
    // one wait for the full number to come back.
    bool AnnotationShown() { return Shown(deck().AnnotationDisplayPanel) && ActiveHotspots() == 0; }

    // ---- Model slides ----
    velmora::ModelAnnotation* ModelButton(const char* node) {
        // Null until the model is loaded, which lets the same call serve as a wait condition. The
        // node's name is completed with "AnnotationButton" before the search.
        if (!deck().m_LoadedModel)
            return nullptr;
        SceneObject* button = FindDeepChild(*deck().m_LoadedModel, std::string(node) + "AnnotationButton");
        return button ? button->GetComponent<velmora::ModelAnnotation>() : nullptr;
    }
    // The popup counts as shown only at nearly full size, so opening is waited for to its end. The
    // negated form turns true sooner: as soon as the scale is 0.99 or less, closing has begun and
    // the step is done.
    bool PopupShown(const char* node) {
        velmora::ModelAnnotation* button = ModelButton(node);
        return button && Shown(button->m_CurrentAnnotation) &&
               button->m_CurrentAnnotation->transform().localScale().x > 0.99f;
    }
    // Counts the log lines that begin with this text; rfind with position 0 matches at the start
    // only. The count covers the captured log from its beginning, so a later check compares it
    // with the total so far.
    int ModelLoads() {
        int loads = 0;
        for (const auto& [type, line] : log_.lines())
            loads += line.rfind("LoadModel : ", 0) == 0 ? 1 : 0;
        return loads;
    }
};

// The four sections run in one app, one after another. Each slide section is closed back to the
// family list, and StartSection opens the menu anew where the list is not showing.
TEST_F(ProgrammeTest, TheOfficesWholeProgrammeFromTheConsolesMenu) {
    // The table is written however far the run gets.
    struct ReportOnExit {
        std::function<void()> write;
        // A destructor also runs when an ASSERT returns early, so the rows gathered so far are
        // written. The fixture outlives the test body, which keeps the captured rows valid.
        ~ReportOnExit() { write(); }
    } report{[this] { Report("programme.md", Table(rows_)); }};
    OpenOffice();
    // Files and requests up to here belong to opening the office. Taking them as already seen
    // keeps them out of the first row.
    filesSeen_ = MediaFiles();
    requestsSeen_ = RequestLines().size();
    const std::string base = menuService_.BaseUrl();

    // ---- Role play 601 ----
    const std::string greeting = "601 Greeting a visitor";
    ASSERT_TRUE(StartSection(ids::kFamilyRolePlayName, "Greeting a visitor", ids::kRolePlaySection));
    WalkRolePlay(greeting);

    // ---- Slides 602: every hotspot of page 0, the plain-storage page, full screen, the last page ----
    const std::string overview = "602 Building overview";
    // Checked first because deck() dereferences the instance without a test.
    ASSERT_NE(velmora::SlideDeckManager::Instance(), nullptr) << "the app has no slide deck";
    ASSERT_TRUE(StartSection(ids::kFamilyAboutName, "Building overview", ids::kSlidesSection));
    // The rest of the section works on this page, so a failure here ends the test. The page is
    // complete when its four hotspots stand.
    ASSERT_TRUE(SlideStep(
        overview, "section started", [] {},
        [&] { return ShowsPage(ids::kOverviewPage0, ids::kOverviewPage0Width, 4); }));
    // The hotspots point with the cursor image of the read-only data, at its hot spot.
    ASSERT_NE(Hotspot(ids::kImageHotspot), nullptr);
    EXPECT_TRUE(Hotspot(ids::kImageHotspot)->cursorTexture) << "the hotspot cursor did not load";
    EXPECT_EQ(Hotspot(ids::kImageHotspot)->hotSpot,
              engine::Vector2(ids::kHotspotCursorHotspotX, ids::kHotspotCursorHotspotY));
    // The image's width shows that this annotation's own picture was loaded, not merely that the
    // display opened.
    SlideStep(
        overview, "hotspot 6202 Info image", [&] { ClickHotspot(ids::kImageHotspot); },
        [&] {
            return AnnotationShown() && deck().myAnnotationTexture &&
                   deck().myAnnotationTexture->width == ids::kAnnotationImageWidth;
        });
    // Four active hotspots again mean that the display has gone and the slide can be used for the
    // next click.
    SlideStep(
        overview, "annotation closed", [&] { CloseAnnotation(); }, [&] { return ActiveHotspots() == 4; });
    SlideStep(
        overview, "hotspot 6203 Info text", [&] { ClickHotspot(ids::kTextHotspot); },
        [&] { return AnnotationShown() && Shown(deck().TextAnnotaionDisplay); });
    SlideStep(
        overview, "annotation closed", [&] { CloseAnnotation(); }, [&] { return ActiveHotspots() == 4; });
    // The player is given the service's storage address of the video, so playing it leaves
    // requests in the fixture's log.
    SlideStep(
        overview, "hotspot 6204 Info video", [&] { ClickHotspot(ids::kVideoHotspot); },
        [&] {
            return Shown(deck().VideoHolder) && deck().vp &&
                   deck().vp->url() == base + "/storage" + paths::kAnnotationVideo;
        });
    // The page is turned with the video still open, so leaving the page has to stop it. The
    // condition therefore asks for a hidden video holder besides the new page.
    SlideStep(
        overview, "next page", [&] { PressPageButton(deck().NextSlideButton); },
        [&] {
            return ShowsPage(ids::kOverviewPage1, ids::kOverviewPage1Width, 1) && !Shown(deck().VideoHolder);
        });
    // Leaving the video stops it: no more of it is fetched.
    EXPECT_FALSE(deck().vp->IsPlaying());
    // The log's length is the mark to count from: requests made while the video was open lie
    // before it, and any line for the video in the next two seconds comes from a player still
    // reading.
    const std::size_t afterVideo = RequestLines().size();
    Seconds(2.0f);
    EXPECT_EQ(RequestsSince(afterVideo, paths::kAnnotationVideo), 0) << "the left video is still fetched";
    // Keeps the same starting mark for the rest of the section, so the check after closing covers
    // the page changes, both space switches and the close.
    const auto videoFetchedAgain = [&] { return RequestsSince(afterVideo, paths::kAnnotationVideo); };
    SlideStep(
        overview, "previous page", [&] { PressPageButton(deck().PreviousSlideButton); },
        [&] { return ShowsPage(ids::kOverviewPage0, ids::kOverviewPage0Width, 4); });
    // The link leads from page 0 straight to page 2. Page 1 is not passed through, so this differs
    // from pressing the next button twice.
    SlideStep(
        overview, "hotspot 6201 LinkSO", [&] { ClickHotspot(ids::kLinkHotspot); },
        [&] { return ShowsPage(ids::kOverviewPage2, ids::kOverviewPage2Width, 1); });
    // SwapSpace toggles, so the same call is used for the way back. Both steps also demand the
    // same slide with its one hotspot, which must survive the switch.
    SlideStep(
        overview, "full screen", [&] { deck().SwapSpace(); },
        [&] { return !deck().worldSpace && ShowsPage(ids::kOverviewPage2, ids::kOverviewPage2Width, 1); });
    SlideStep(
        overview, "back in the space", [&] { deck().SwapSpace(); },
        [&] { return deck().worldSpace && ShowsPage(ids::kOverviewPage2, ids::kOverviewPage2Width, 1); });
    SlideStep(
        overview, "hotspot 6221 Info text", [&] { ClickHotspot(ids::kLastPageHotspot); },
        [&] { return Shown(deck().TextAnnotaionDisplay); });
    // Closing asks for confirmation, so the close click and the yes follow each other in one
    // action. The family list standing again is the sign that the section was left.
    SlideStep(
        overview, "close, yes",
        [&] {
            deck().CloseClicked();
            deck().YesButtonClick();
        },
        [&] { return FamilyListShown(); });
    // A stopped stream stays stopped: switching sets or hiding the deck fetches none of it.
    EXPECT_EQ(videoFetchedAgain(), 0) << "the stopped annotation video was fetched again";

    // ---- Model and phone-app slides 603 ----
    const std::string exits = "603 Emergency exits";
    ASSERT_TRUE(StartSection(ids::kFamilyAboutName, "Emergency exits", ids::kMixedMediaSection));
    // The three buttons are children of the loaded model, so finding them also shows that the
    // model is there.
    ASSERT_TRUE(SlideStep(
        exits, "section started", [] {},
        [&] {
            return ModelButton(ids::kModelImageNode) && ModelButton(ids::kModelTextNode) &&
                   ModelButton(ids::kModelVideoNode);
        }));
    // Kept for comparison only and never dereferenced. An address could be used again by a newly
    // loaded object, which is why the number of loads is checked beside it.
    const SceneObject* model = deck().m_LoadedModel.Get();
    EXPECT_EQ(ModelLoads(), 1);
    // The same model slide shown again: no second load.
    SlideStep(
        exits, "first page again", [&] { deck().MoveSlide(PageSlideDirection::SLIDE_FIRST); },
        [] { return true; });
    // The step before had nothing visible to wait for and ended at once. These frames give a
    // second load time to appear in the log before it is counted.
    Frames(60);
    EXPECT_EQ(ModelLoads(), 1) << "the model slide shown twice loaded twice";
    EXPECT_EQ(deck().m_LoadedModel.Get(), model);
    // One event without a position serves the clicks and hovers below; the button that receives it
    // decides which popup opens.
    engine::PointerEventData pointer;
    SlideStep(
        exits, "model annotation image (click)",
        [&] { ModelButton(ids::kModelImageNode)->OnPointerClick(pointer); },
        [&] { return PopupShown(ids::kModelImageNode); });
    SlideStep(
        exits, "image closed", [&] { ModelButton(ids::kModelImageNode)->CloseAnnotation(); },
        [&] { return !PopupShown(ids::kModelImageNode); });
    // The text opens by hover, so the pointer's leaving closes it. The image and the video open by
    // click and are closed by a call of their own.
    SlideStep(
        exits, "model annotation text (hover)",
        [&] { ModelButton(ids::kModelTextNode)->OnPointerEnter(pointer); },
        [&] { return PopupShown(ids::kModelTextNode); });
    SlideStep(
        exits, "pointer left", [&] { ModelButton(ids::kModelTextNode)->OnPointerExit(pointer); },
        [&] { return !PopupShown(ids::kModelTextNode); });
    SlideStep(
        exits, "model annotation video (click)",
        [&] { ModelButton(ids::kModelVideoNode)->OnPointerClick(pointer); },
        [&] { return PopupShown(ids::kModelVideoNode); });
    {
        velmora::ModelAnnotation& video = *ModelButton(ids::kModelVideoNode);
        ASSERT_TRUE(video.m_AnnotationVideoPlayer);
        EXPECT_EQ(video.m_AnnotationVideoPlayer->url(), base + "/storage" + paths::kModelAnnotationVideo);
        // Counted from the start of the log, because the first fetch may have gone out before the
        // popup reached its full size and the step returned.
        EXPECT_TRUE(StepUntil([&] { return RequestsSince(0, paths::kModelAnnotationVideo) > 0; }))
            << "the model annotation's video was never fetched";
    }
    SlideStep(
        exits, "video closed", [&] { ModelButton(ids::kModelVideoNode)->CloseAnnotation(); },
        [&] { return !PopupShown(ids::kModelVideoNode); });
    // The button belongs to the model's canvas, not to the slide's. The next slide swaps the model
    // for a device, so the condition asks for the new model's name, the device screen and the
    // slide's texture together; any one of them could be ready before the others.
    SlideStep(
        exits, "next page (model canvas)", [&] { PressPageButton(deck().ModelAnnotationNextButton); },
        [&] {
            return deck().m_LoadedModel &&
                   deck().m_LoadedModel->name().find(ids::kDeviceRoot) != std::string::npos &&
                   deck().SecondaryDisplay && ShowsPage(ids::kExitsAppSlide, ids::kExitsAppSlideWidth, 0);
        });
    // The phone-app slide shows on the device's own screen material.
    ASSERT_TRUE(deck().m_LoadedModel);
    SceneObject* screen = FindDeepChild(*deck().m_LoadedModel, ids::kDeviceScreenNode);
    ASSERT_NE(screen, nullptr);
    auto* renderer = screen->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The mesh must hold the very material the deck writes to, and that material the current
    // slide's texture. Were the material a copy, the deck could show the right slide while the
    // device's screen kept another picture.
    EXPECT_EQ(renderer->material(), deck().SecondaryDisplay);
    EXPECT_EQ(deck().SecondaryDisplay->GetTexture("_MainTex"), deck().myTexture);
    SlideStep(
        exits, "close, yes",
        [&] {
            deck().CloseClicked();
            deck().YesButtonClick();
        },
        [&] { return FamilyListShown(); });

    // ---- Tour 604 ----
    const std::string tour = "604 Console tour";
    ASSERT_TRUE(StartSection(ids::kFamilyTourName, "Console tour", ids::kTourSection));
    auto* tours = scene().FindObjectOfType<velmora::TourManager>(true);
    ASSERT_NE(tours, nullptr);
    SceneObject* real = playspace().CurrentRealSizeModel();
    // The triggers are searched below this model, so without it there is no stop to step into.
    ASSERT_NE(real, nullptr);
    // The viewer steps into each stop's trigger in turn; the stop's panel shows.
    for (const char* stop : {ids::kReceptionStop, ids::kConsoleStop}) {
        // A stop's trigger is found by its name with "_Trigger" added.
        SceneObject* trigger = FindDeepChild(*real, std::string(stop) + "_Trigger");
        ASSERT_NE(trigger, nullptr) << stop;
        Row row;
        row.section = tour;
        row.where = std::to_string(runner().CurrentLoadedSectionObjectId) + " " + stop;
        row.what = "viewer in " + trigger->name();
        ASSERT_TRUE(StepUntil([&] { return !tours->tourReferenceList.empty(); }, 20)) << "no stops built";
        // Moving the free-look camera is what counts as the viewer walking; no tap or key is
        // involved.
        rig().virtualCameraFreeLook->transform().SetPosition(trigger->transform().position());
        // The active trigger is compared as well as the panel, since at the second stop the first
        // one's panel may still be up and would satisfy a check for visibility alone.
        const bool shown = StepUntil(
            [&] { return tours->activeStopTrigger.Get() == trigger && Shown(tours->activeTourStopUI); });
        row.mode = shown ? "stop panel, " + RolePlayPanels() : RolePlayPanels();
        // The row goes in before the check, and the check does not end the test, so the second
        // stop is tried even if the first showed nothing.
        Account(row);
        EXPECT_TRUE(shown) << "the panel of " << stop << " did not show";
    }
    // From here the tour's nodes are pressed through like those of the role play, until the runner
    // holds no section.
    WalkRolePlay(tour);
}

// The deck's placement: entering the edit mode costs nothing, a drag release and a resize release
// each store the placement (one POST) and read the store back (one GET); a restarted client shows
// the panel where and as large as it was left.
TEST_F(ProgrammeTest, APlacedPanelIsStoredOnceAndShownThereAfterARestart) {
    OpenOffice();
    ASSERT_NE(velmora::SlideDeckManager::Instance(), nullptr) << "the app has no slide deck";
    ASSERT_TRUE(StartSection(ids::kFamilyAboutName, "Building overview", ids::kSlidesSection));
    ASSERT_TRUE(StepUntil([&] { return ShowsPage(ids::kOverviewPage0, ids::kOverviewPage0Width, 4); }, 20));
    // Both count from a given log position. The position is taken anew before each action, so
    // every phase is charged with its own requests only.
    const auto posts = [&](std::size_t from) { return RequestsSince(from, "CreateLocationRecord"); };
    const auto gets = [&](std::size_t from) { return RequestsSince(from, "GetLocationRecord"); };

    std::size_t from = RequestLines().size();
    deck().EditButton();
    ASSERT_TRUE(StepUntil([&] { return Shown(deck().moveResizePanel); }));
    // A request that starts late would still be logged within these frames; checking straight
    // after the switch could miss it.
    Frames(60);
    EXPECT_EQ(posts(from), 0);
    EXPECT_EQ(gets(from), 0);

    auto* move = deck().moveResizePanel->GetComponent<velmora::MovePanel>();
    ASSERT_NE(move, nullptr);
    // The handle moves another object, its refObj. That is the panel whose position and scale are
    // followed through the rest of the test.
    SceneObject& panel = *move->refObj;
    const Vector3 before = panel.transform().position();
    from = RequestLines().size();
    const engine::Vector2 grab{640, 300};
    engine::PointerEventData drag;
    // Press and current position start equal, so the drag begins with no offset.
    drag.position = drag.pressPosition = grab;
    move->OnPointerDown(drag);
    // The pointer moves by 12 and 4 per step, from (640, 300) to (760, 340), with a frame after
    // each. The log mark was taken before the press, so a save during the drag would add to the
    // count and break the expected single POST.
    for (int step = 1; step <= 10; ++step) {
        drag.position = grab + engine::Vector2{step * 12.0f, step * 4.0f};
        move->OnDrag(drag);
        Frame();
    }
    move->OnPointerUp(drag);
    ASSERT_TRUE(StepUntil([&] { return posts(from) == 1 && gets(from) == 1; }));
    // The wait above ends as soon as one of each has arrived. These frames let a surplus request
    // come in, and the counts are then checked again.
    Frames(60);
    EXPECT_EQ(posts(from), 1);
    EXPECT_EQ(gets(from), 1);
    EXPECT_GT(glm::length(panel.transform().position() - before), 0.01f);

    ASSERT_FALSE(deck().m_FocusedObjs.empty());
    // The edit mode is still on, so the focused handles are there. The last of them is used for
    // the resize.
    velmora::ScalePanel& resize = *deck().m_FocusedObjs.back();
    const Vector3 smaller = panel.transform().localScale();
    from = RequestLines().size();
    engine::PointerEventData pull;
    pull.position = pull.pressPosition = {900, 360};
    resize.OnPointerDown(pull);
    for (int step = 1; step <= 10; ++step) {
        // Only x changes, from 900 to 1000 in ten steps, while the press position stays at 900.
        pull.position.x += 10.0f;
        resize.OnDrag(pull);
        Frame();
    }
    resize.OnPointerUp(pull);
    ASSERT_TRUE(StepUntil([&] { return posts(from) == 1 && gets(from) == 1; }));
    Frames(60);
    EXPECT_EQ(posts(from), 1);
    EXPECT_EQ(gets(from), 1);
    // Asks for a change of scale, not for its direction; without one the comparison after the
    // restart would prove nothing about resizing.
    EXPECT_NE(panel.transform().localScale().x, smaller.x);

    // Leaving the edit mode must not store again, since both releases have already done so.
    from = RequestLines().size();
    deck().EditButton();
    ASSERT_TRUE(StepUntil([&] { return !Shown(deck().moveResizePanel); }));
    Frames(60);
    EXPECT_EQ(posts(from), 0);
    EXPECT_EQ(gets(from), 0);
    // Copied by value, because the panel reference points into the app that is about to be
    // destroyed.
    const Vector3 placed = panel.transform().position();
    const Vector3 scale = panel.transform().localScale();

    // A new client on the same data folder and fixture.
    app_.reset();
    // The fixture and its records stay as they are; only the client starts afresh, so the
    // placement can reach the new panel through the load and not from memory.
    OpenOffice();
    ASSERT_TRUE(StartSection(ids::kFamilyAboutName, "Building overview", ids::kSlidesSection));
    ASSERT_TRUE(StepUntil([&] { return ShowsPage(ids::kOverviewPage0, ids::kOverviewPage0Width, 4); }, 20));
    // Found again from the new deck, as the earlier references died with the old app.
    SceneObject& again = *deck().moveResizePanel->GetComponent<velmora::MovePanel>()->refObj;
    EXPECT_LT(glm::length(again.transform().position() - placed), 1e-3f);
    // The scale has a much tighter bound than the position because panel scales are small: for one
    // like 0.003, a tolerance of 0.001 would accept an error of a third.
    EXPECT_LT(glm::length(again.transform().localScale() - scale), 1e-6f);
}

}  // namespace
}  // namespace programme_test
