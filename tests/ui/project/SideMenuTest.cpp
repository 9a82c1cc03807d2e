/*
 * Checks the design controller behind the side menu by calling it directly or raising hub events,
 * then reading the widgets of the current set. Most of the tests hand in small made-up records, so
 * results can be read at once or after a frame, without waiting for replies. Some widgets are
 * first given a marker or the opposite state, so that a call that does nothing cannot pass. The
 * last test keeps apart three owners of buttons: the controller's lists, the section panel's list
 * and the list a caller passes in.
 */
#include "stage/playspace/PlayspaceManager.h"
#include "tests/ui/support/ProjectViewScene.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/SpaceButtonController.h"
#include "viewers/contacts/ContactController.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/video/VideoButtonController.h"

namespace project_view_test {
namespace {

// The side-menu controller over the phone set's project view, with a playspace that holds the
// private-session id and reacts to nothing.
class SideMenu : public ProjectViewScene {
protected:
    void SetUp() override {
        ProjectViewScene::SetUp();
        SceneObject& dormant = scene().CreateObject("DormantPlayspace");
        // Switched off before the component is added, so the playspace is never attached to an
        // active object, where it could start to react to events.
        dormant.SetActive(false);
        playspace_ = &dormant.AddComponent<velmora::PlayspaceManager>();
        // The shared state points at the playspace, so a session id written through playspace() is
        // the one found there.
        state().playspaceManager = playspace_;
    }
    // Climbs from the object's parent up to the top, so any depth counts but an object is not
    // under itself.
    static bool Under(const SceneObject& object, const SceneObject& root) {
        for (const SceneObject* at = object.parent(); at; at = at->parent()) {
            if (at == &root)
                return true;
        }
        return false;
    }
    velmora::DesignController& design() { return *velmora::DesignController::Instance(); }
    velmora::PlayspaceManager& playspace() { return *playspace_; }

private:
    velmora::PlayspaceManager* playspace_ = nullptr;
};

// The 360-image loader reports its progress; near the end it counts as done.
TEST_F(SideMenu, TheImageSetsProgressFillsTheSliderAndHidesThePanelFromNinetyEightPercent) {
    struct ProgressRow {
        float progress;
        float slider;
        bool panelShown;
    };
    // The two middle rows mark the limit: 0.97 is shown as it is and keeps the panel, while 0.98
    // fills the slider to 1 and hides it.
    const ProgressRow rows[] = {
        {0.5f, 0.5f, true}, {0.97f, 0.97f, true}, {0.98f, 1.0f, false}, {1.0f, 1.0f, false}};
    for (const ProgressRow& row : rows) {
        SCOPED_TRACE(row.progress);
        // Shown again for each row, since a row that ends the loading leaves the panel hidden for
        // the next one.
        loading().ShowLoading();
        design().UploadDownloadSliderValue(row.progress);
        EXPECT_FLOAT_EQ(set().downloadSlider->value(), row.slider);
        EXPECT_EQ(Shows(loading().loadingPanel), row.panelShown);
    }
}

TEST_F(SideMenu, AnImageSetReplyWithNoCurrentSectionOpensTheViewerAndLeavesTheTitle) {
    // The precondition of the test: with no current section there is no section name to put in the
    // title.
    ASSERT_FALSE(design().CurrentProjectSection().has_value());
    set().projectSectionTitle->text = "Lobby";
    velmora::PanoAssetData pano;
    pano.ProjectSectionID = 13;
    // The selection comes first and the reply second, the order in which a tap and its data would
    // reach the controller.
    design().OnPanoSelect();
    design().InitPano(pano);
    Frame();
    EXPECT_TRUE(Shows(set().panoImageController));
    ASSERT_TRUE(set().panoImageController->PanoSet().has_value());
    EXPECT_EQ(set().panoImageController->PanoSet()->ProjectSectionID, 13);
    EXPECT_TRUE(Shows(set().sideMenuPanel));
    // The marker text is still there, so the reply did not blank the title for want of a section.
    EXPECT_EQ(set().projectSectionTitle->text, "Lobby");
}

TEST_F(SideMenu, TheStartPrivateSessionButtonShowsOnlyToASignedInUserInAROutsideASession) {
    struct SessionRow {
        const char* name;
        int userId;
        bool ar;
        const char* sessionId;
        bool shown;
    };
    // The first row meets all three conditions; each of the others breaks exactly one, so a
    // failing row points to the condition at fault.
    const SessionRow rows[] = {
        {"signed in, in AR, no session", 7, true, "", true},
        {"signed out", -1, true, "", false},
        {"outside AR", 7, false, "", false},
        {"during a private session", 7, true, "ps-42", false},
    };
    for (const SessionRow& row : rows) {
        SCOPED_TRACE(row.name);
        state().SetUserId(row.userId);
        playspace().PrivateSessionId = row.sessionId;
        // The mode is changed through the hub's events, so whatever listens to them takes part as
        // in the app.
        if (row.ar)
            hub().OnARModeInvoke();
        else
            hub().OnOrbitModeInvoke();
        set().startPrivateSessionButton->gameObject().SetActive(!row.shown);
        // The button was just put in the opposite state, so this call has to switch it on or off
        // itself.
        design().EnablePrivateSessionButton();
        EXPECT_EQ(Shows(set().startPrivateSessionButton), row.shown);
    }
}

// The section panel's mute button, pressed where it stands among the settings buttons of an open
// project without sections.
TEST_F(SideMenu, TheMuteButtonAlternatesUnmuteAndMuteStartingUnmuted) {
    // With an empty list no section buttons are made, and the panel holds only the settings
    // buttons.
    panel().InstantiateProjectSectionButtons({});
    hub().OnProjectLoadCompleteInvoke(ProjectNamed("Harbour Office"));
    Click(*hud().hamburgerButton);
    Frames(30);  // the slide
    const engine::SceneObject& button = panel().muteUnmuteButton->gameObject();
    // The button's child 0 carries the icon and child 1 the label, so a change of that order in
    // the layout breaks these lookups.
    const auto* label = button.GetChild(1)->GetComponent<engine::Text>();
    const auto* icon = button.GetChild(0)->GetComponent<engine::Image>();
    EXPECT_FALSE(panel().IsMuted);
    EXPECT_EQ(label->text, "Mute");
    // The first press mutes, the second unmutes, and the third shows that the switch does not
    // stick after one round.
    for (const bool muted : {true, false, true}) {
        SCOPED_TRACE(muted);
        Click(*panel().muteUnmuteButton);
        EXPECT_EQ(panel().IsMuted, muted);
        // The label names what the next press will do, so it reads Unmute while muted; the icon
        // shows the present state.
        EXPECT_EQ(label->text, muted ? "Unmute" : "Mute");
        EXPECT_EQ(icon->sprite, muted ? panel().muteOnSprite : panel().muteOffSprite);
    }
}

// Nothing fills the layout's own lists; what its builders make stands under the chosen set's roots,
// and a selection finds only what is in those lists.
TEST_F(SideMenu, TheLayoutsBuildersFillTheChosenSetsRootsAndItsSelectionsItsOwnLists) {
    velmora::ContactAssetdata contact;
    contact.SectionObjectName = "Bram";
    velmora::ContactController* card = design().InstantiateContactUI(contact);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Under(card->gameObject(), set().contactUIRoot->gameObject()));
    EXPECT_EQ(card->contactAssetdata.SectionObjectName, "Bram");
    EXPECT_EQ(card->CardCount(), -1);  // not initialised
    velmora::VideoButtonController* video = design().InstantiateVideoButtons({});
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(Under(video->gameObject(), set().videoButtonRoot->gameObject()));
    // A video button comes back ready for use even from an empty record, unlike the contact card
    // above.
    EXPECT_TRUE(video->Initialised());
    // The tile goes into the list the caller passes in, and the controller's own
    // SpaceControllerList stays empty.
    std::vector<engine::Ref<velmora::SpaceButtonController>> tiles;
    design().Instantiate3dSpaceUI(tiles, Space("Office"));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles.front()->spaceName->text, "Office");
    EXPECT_TRUE(design().SpaceControllerList.empty());

    velmora::ProjectSection gallery;
    gallery.ProjectSectionID = 12;
    // SectionID carries the kind as a number, while ProjectSectionID identifies the one section.
    gallery.SectionID = static_cast<int>(velmora::ProjectSectionType::Image);
    design().InstantiateProjectSectionButtons(gallery);
    ASSERT_EQ(design().projectSectionButtonList.size(), 1u);
    EXPECT_TRUE(panel().projectSectionButtonList.empty());  // the section panel's list is its own
    // The selection looks in the controller's own list, finds the button made above and leaves it
    // waiting for a reply.
    design().SyncProjectSectionSelection(gallery);
    EXPECT_TRUE(design().projectSectionButtonList.front()->waitForResponse);
    design().ResetUIToDefault();
    Frame();  // destroyed objects go at the end of the frame
    EXPECT_TRUE(design().projectSectionButtonList.empty());
    EXPECT_EQ(set().videoButtonRoot->gameObject().childCount(), 0u);
}

}  // namespace
}  // namespace project_view_test
