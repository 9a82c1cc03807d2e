/*
 * Drives the section panel of an opened office project by tapping its buttons, then reads back the
 * request, the cached reply, the sub-screen or viewer that opened and the text in the header. The
 * fixture signs in and opens the office before each test, so a test body begins with the project's
 * buttons in place. Replies arrive over several frames, so tests wait with StepUntil and assert
 * its result before they read what the reply filled. The counts map, keyed by event name, shows
 * how often an event was raised, and tests clear it where earlier events would blur the number.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/records/ProjectSectionType.h"
#include "engine/storage/Hash128.h"
#include "tests/ui/support/ProjectOpenScene.h"
#include "ui/project/DesignController.h"
#include "ui/project/SectionDataRequest.h"
#include "ui/project/SpaceButtonController.h"
#include "viewers/contacts/ContactController.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/video/VideoButtonController.h"

namespace project_open_test {
namespace {

using velmora::ProjectSectionType;

// Shared helpers work from a section id: they find its button and derive the request and the cache
// entry from the section that button holds.
class SectionPanel : public ProjectOpenScene {
protected:
    void SetUp() override {
        ProjectOpenScene::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // sign-in would still run on a scene that was not fully set up.
        if (HasFatalFailure())
            return;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the office open.
        ASSERT_TRUE(SignInAndOpenOffice()) << "the office did not open";
    }
    // Builds the request from the section on the button and the current config. ASSERT cannot be
    // used in a function that returns a value, so a missing request is recorded as a failure and a
    // default one is returned to let the test go on.
    velmora::SectionDataRequest RequestOf(int projectSectionId) {
        const auto request = velmora::SectionDataRequest::For(Button(projectSectionId).projectSection,
                                                              velmora::APIManager::Instance()->GetAppConfig());
        EXPECT_TRUE(request.has_value());
        return request.value_or(velmora::SectionDataRequest{});
    }
    // A cached reply is looked up by its key together with the extension taken from the request's
    // address, the same pair that gives the file's path in the unreadable-reply test.
    static bool Cached(const velmora::SectionDataRequest& request) {
        return velmora::CacheManagerExtensions::IsAssetCached(
            request.key, velmora::CacheManagerExtensions::AddressExtension(request.address));
    }
    // The network up, the service gone: transfers cannot connect.
    void StopTheService() {
        service.Stop();
        // The override keeps the device reporting a local network, so a failure comes from the
        // connection attempt and not from a device that says it is offline.
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(SectionPanel, EachSectionButtonShowsItsKindsIcon) {
    struct IconRow {
        int section;
        // A pointer to the button field that holds this kind's icon, so one loop can compare a
        // different field for each row.
        engine::SpritePtr velmora::ProjectSectionButtonController::*sprite;
    };
    using B = velmora::ProjectSectionButtonController;
    const IconRow rows[] = {
        {ids::kOfficeSpaces, &B::sceneSprite},    {ids::kOfficeGallery, &B::gallerySprite},
        {ids::kOfficePanoSet, &B::panoSprite},    {ids::kOfficeVideos, &B::videoSprite},
        {ids::kOfficeVideos360, &B::video360Sprite}, {ids::kOfficeContacts, &B::contactSprite},
    };
    // The table must cover the whole list: an extra section without a row fails here instead of
    // going unchecked.
    ASSERT_EQ(panel().projectSectionButtonList.size(), std::size(rows));
    for (const IconRow& row : rows) {
        SCOPED_TRACE(row.section);
        B& button = Button(row.section);
        // The kind's sprite must be set first, since two null sprites would pass the comparison
        // below.
        ASSERT_TRUE(button.*row.sprite);
        EXPECT_EQ(button.imageContainer->sprite, button.*row.sprite);
        EXPECT_EQ(button.projectSectionHeader->text, button.projectSection.ProjectSectionName);
    }
    // The settings buttons follow the sections in the list.
    const engine::SceneObject& root = panel().projectSectionButtonRoot->gameObject();
    EXPECT_EQ(root.childCount(), std::size(rows) + panel().settingsButtonList.size());
    // Six rows take child indices 0 to 5, so the first settings button is expected at index 6.
    EXPECT_EQ(root.GetChild(std::size(rows)), &panel().settingsButtonList.front()->gameObject());
}

TEST_F(SectionPanel, EachSectionIsOneCachedReplyOfItsKind) {
    struct KeyRow {
        int section;
        const char* builderPath;  // a part of the address the kind's builder makes
        // The kind's name followed by the number that ends the address, as in Gallery12 for /1/12.
        const char* subName;
        // The text hashed into the key: subName without its number, so Gallery for Gallery12.
        const char* version;
    };
    const KeyRow rows[] = {
        {ids::kOfficeSpaces, "getAssetDataForProject3DSpace/1/11", "Spaces11", "Spaces"},
        {ids::kOfficeGallery, "/1/12", "Gallery12", "Gallery"},
        {ids::kOfficePanoSet, "/1/13", "Pano13", "Pano"},
        {ids::kOfficeVideos, "/1/14", "Videos14", "Videos"},
        {ids::kOfficeVideos360, "/1/15", "Video360s15", "Video360s"},
        {ids::kOfficeContacts, "/1/16", "Contacts16", "Contacts"},
    };
    const velmora::AppConfig& config = velmora::APIManager::Instance()->GetAppConfig();
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.section);
        const velmora::SectionDataRequest request = RequestOf(row.section);
        EXPECT_NE(request.address.find(row.builderPath), std::string::npos) << request.address;
        // The first half of the name is the project id as text, the same 1 that is passed to the
        // address builders below; the second half tells the sections of that project apart.
        EXPECT_EQ(request.key.Name, (std::pair<std::string, std::string>{"1", row.subName}));
        EXPECT_EQ(request.key.AssetType, velmora::CachedAssetType::CachedResponses);
        EXPECT_EQ(request.key.Hash, engine::Hash128::Compute(row.version));
        // The gallery and 360-image addresses are one builder's, and so are the two video ones.
        const velmora::ProjectSection& section = Button(row.section).projectSection;
        // A fragment such as /1/15 does not tell which builder made the address, so this kind and
        // the contacts are compared with the whole address from their own builder.
        if (row.section == ids::kOfficeVideos360) {
            EXPECT_EQ(request.address, config.projectSectionAPI.ApiGetVideo360DataForProject(1, row.section));
        }
        if (row.section == ids::kOfficeContacts) {
            EXPECT_EQ(request.address, config.projectSectionAPI.ApiGetContactDataForProject(1, row.section));
        }
        EXPECT_EQ(section.ProjectSectionID, row.section);
    }
    // The first section's reply is the loader's; the panel's taps leave one file per section.
    EXPECT_TRUE(Cached(RequestOf(ids::kOfficeSpaces)));
    for (const int section : {ids::kOfficeGallery, ids::kOfficeVideos, ids::kOfficeContacts}) {
        SCOPED_TRACE(section);
        // Checked before the tap, so that the file found afterwards can only come from this tap.
        EXPECT_FALSE(Cached(RequestOf(section)));
        Tap(section);
        // The file appears once the reply has arrived and been stored, so the lookup is repeated
        // on each step instead of being made once after the tap.
        ASSERT_TRUE(StepUntil([&] { return Cached(RequestOf(section)); }));
    }
}

// Three kinds are opened one after another in the same panel, so each step also starts from
// whatever the previous section left showing.
TEST_F(SectionPanel, ATappedSectionFillsItsSubScreen) {
    Tap(ids::kOfficeGallery);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().galleryPanel); }));
    ASSERT_TRUE(set().galleryManager->Gallery().has_value());
    // The viewer keeps the id of the section it was filled for, which ties the open panel to the
    // tapped button and not just to some gallery.
    EXPECT_EQ(set().galleryManager->Gallery()->ProjectSectionID, ids::kOfficeGallery);
    EXPECT_EQ(panel().CurrentProjectSectionType(), ProjectSectionType::Image);

    Tap(ids::kOfficeVideos);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().videoPanel); }));
    // Opening the videos must also close the gallery, as the sub-screens take turns in the panel.
    EXPECT_FALSE(Shows(panel().galleryPanel));
    Frame();
    EXPECT_EQ(panel().videoRoot->gameObject().GetComponentsInChildren<velmora::VideoButtonController>().size(), 2u);

    Tap(ids::kOfficeContacts);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().contactPanel); }));
    // Fatal on purpose: the lines below index cards 0 and 2.
    ASSERT_EQ(panel().contactButtonList.size(), 4u);
    EXPECT_EQ(panel().contactButtonList[0]->contactAssetdata.TextContent.ContactName, "Ada Lindqvist");
    // The count is that of the whole list, so the third card reports 4 and not its own position. A
    // card that was never initialised reports -1.
    EXPECT_EQ(panel().contactButtonList[2]->CardCount(), 4);
    // A contact section puts its own name in the header, whereas the 360 kinds below leave the
    // space's name there.
    EXPECT_EQ(hud().header->text, "Contacts");
    EXPECT_FALSE(Shows(loading().loadingPanel));
}

// The 360 kinds open in the side menu: the panel slides away, the header keeps the loaded space's
// name, and the reply reaches its side-menu viewer.
class SectionPanel360 : public SectionPanel, public ::testing::WithParamInterface<int> {
protected:
    // The two kinds leave different traces: the image set is held by its viewer, while the 360
    // videos show as children under the design controller's root.
    bool Opened() {
        if (GetParam() == ids::kOfficePanoSet)
            return set().panoImageController->PanoSet().has_value();
        const velmora::DesignController& design = *velmora::DesignController::Instance();
        // The root is tested before it is used, so a root that is not set yet counts as not opened
        // and the wait goes on.
        return design.video360Root && design.video360Root->gameObject().childCount() > 0;
    }
};

TEST_P(SectionPanel360, OpensInTheSideMenuAndLeavesTheHeaderToTheSpace) {
    Tap(GetParam());
    // Both conditions must hold in the same step, so the header is read after the viewer is filled
    // and the loading panel has gone.
    ASSERT_TRUE(StepUntil([&] { return Opened() && !Shows(loading().loadingPanel); }));
    EXPECT_EQ(panel().CurrentProjectSection()->ProjectSectionID, GetParam());
    EXPECT_EQ(hud().header->text, "Harbour Office");  // the loaded space's name
    // The section panel goes inactive only after its slide, so time has to pass before the check.
    StepFor(0.3);
    EXPECT_FALSE(Shows(panel().projectSectionPanel->gameObject()));
}

// Each value becomes a separate test with its own SetUp, so the second kind does not inherit a
// side menu opened by the first.
INSTANTIATE_TEST_SUITE_P(Kinds, SectionPanel360, ::testing::Values(ids::kOfficePanoSet, ids::kOfficeVideos360));

TEST_F(SectionPanel, TheCurrentSpaceSectionShowsItsTilesAndATileLoadsItsSpace) {
    // The office's first space stands and its section's space tiles have arrived.
    ASSERT_TRUE(StepUntil([&] {
        return state().spaceManager->CurrentSpace() && !state().spaceManager->IsLoading() &&
               !Shows(loading().loadingPanel) && panel().SpaceCount() == 2;
    }));
    Tap(ids::kOfficeSpaces);
    // There is no condition to wait for, because the point is that nothing is sent. The frames
    // give a request time to start before its count is read as zero.
    Frames(30);
    ASSERT_TRUE(Shows(panel().spacePanel));  // no request: the office's two spaces are shown again
    EXPECT_EQ(counts["OnDownloadStart"], 0);
    ASSERT_EQ(panel().SpaceCount(), 2);
    EXPECT_TRUE(hud().collectionButton->gameObject().activeSelf());
    // The second of the two tiles is used because the first space is already loaded; clicking it
    // forces a real change of space.
    velmora::SpaceButtonController& pod = *panel().spaceButtonList[1];
    ASSERT_TRUE(pod.SpaceAssetData().has_value());
    EXPECT_EQ(pod.spaceName->text, pod.SpaceAssetData()->SectionObjectName);
    ASSERT_TRUE(StepUntil([&] { return pod.spaceImage->sprite != nullptr; }));  // its thumbnail
    Click(pod);
    // Checked without a frame in between: the click itself hides the tiles, before the new space
    // has loaded.
    EXPECT_FALSE(Shows(panel().spacePanel));
    ASSERT_TRUE(StepUntil([&] {
        const velmora::SpaceAssetData* space = state().spaceManager->CurrentSpace();
        // A current space alone is not enough, as it could still be the one from before the click.
        // The id shows that the clicked tile's space has taken its place.
        return space && space->SectionObjectID == ids::kPodSpace && !Shows(loading().loadingPanel);
    }));
    EXPECT_EQ(hud().header->text, state().spaceManager->CurrentSpace()->SectionObjectName);
    // Lets the panel finish sliding out before its active flag is read.
    Frames(30);
    EXPECT_FALSE(Shows(set().projectSectionPanel));
}

TEST_F(SectionPanel, TwoQuickTapsSendOneRequestAndAFailedOneCanBeSentAgain) {
    velmora::ProjectSectionButtonController& contacts = Button(ids::kOfficeContacts);
    // The button's method is called directly, with no frame between the two calls, so the second
    // one comes while the first reply is still pending and must not start another download.
    contacts.ShowProjectSection();
    contacts.ShowProjectSection();
    EXPECT_EQ(counts["OnDownloadStart"], 1);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().contactPanel); }));
    // The cards' pictures arrive before the service goes, so only the section counts below.
    ASSERT_TRUE(StepUntil([&] {
        // A card without a media path has no picture to wait for and counts as done at once; any
        // other card is done when its thumbnail count reaches 1.
        return std::all_of(panel().contactButtonList.begin(), panel().contactButtonList.end(), [](const auto& card) {
            return card->contactAssetdata.MediaFilePath.empty() || card->numberofThumbnail == 1;
        });
    }));

    velmora::ProjectSectionButtonController& videos = Button(ids::kOfficeVideos);
    StopTheService();
    // The second attempt matters most: it can only raise the count to 2 if the first failure
    // released the button. Left waiting, the button would ignore the call, as the contacts button
    // did above.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        videos.ShowProjectSection();
        // The count runs on across both attempts, so attempt 1 waits for a total of 1 and attempt
        // 2 for a total of 2.
        ASSERT_TRUE(StepUntil([&] { return counts["OnContentUnavailable"] == attempt; }));
        EXPECT_FALSE(videos.waitForResponse);
    }
}

// With the network up and the service gone, a transfer that cannot connect counts as offline: a
// section seen before opens from the cache, one never seen shows the not-cached panel.
TEST_F(SectionPanel, WithTheServiceStoppedAnUncachedSectionShowsNotCached) {
    // Opened while the service still answers, which leaves the gallery's reply in the cache for
    // the last step.
    Tap(ids::kOfficeGallery);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().galleryPanel); }));
    Frames(30);  // the panel slides out, which frees its buttons for another tap
    StopTheService();
    Tap(ids::kOfficeContacts);
    ASSERT_TRUE(StepUntil([&] { return Shows(set().notCachedPanel); }));
    // One failed tap reports once, even though the panel, the loading screen and the button all
    // have to react to it.
    EXPECT_EQ(counts["OnContentUnavailable"], 1);
    EXPECT_FALSE(Shows(panel().contactPanel));
    EXPECT_FALSE(Shows(loading().loadingPanel));
    // The first button found under the panel is the one that dismisses it.
    Click(*set().notCachedPanel->GetComponentInChildren<engine::Button>());
    EXPECT_FALSE(Shows(set().notCachedPanel));

    // The service is still down, so this reply has to come from the file stored by the first tap.
    Tap(ids::kOfficeGallery);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().galleryPanel); }));
}

// Plants a reply at the exact path the request would use, then taps with no service, so the
// planted file is the only source. An unusable reply must end like a failed download, with the
// button free again.
TEST_F(SectionPanel, AnUnreadableCachedReplyIsAFailureNotAnEmptySubScreen) {
    const velmora::SectionDataRequest request = RequestOf(ids::kOfficeContacts);
    const std::string path = velmora::CacheManagerExtensions::GetCachedAssetPath(
        request.key, velmora::CacheManagerExtensions::AddressExtension(request.address));
    // Opening an output file does not create its folder. Without this step nothing would be
    // written and the test would fall into the uncached case.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Valid JSON whose data is a plain string and not a set of contacts: the file is found, and
    // the failure comes from its content. The temporary stream closes at the end of the statement,
    // so the text is on disk before the tap.
    std::ofstream(path) << R"({"code":200,"data":"maintenance","message":"later"})";
    StopTheService();
    counts.clear();
    Tap(ids::kOfficeContacts);
    // The awaited event is the cancelled download, not the content-unavailable one that a section
    // missing from the cache raises.
    ASSERT_TRUE(StepUntil([&] { return counts["OnDownloadCancel"] == 1; }));
    EXPECT_FALSE(Shows(panel().contactPanel));
    EXPECT_TRUE(panel().contactButtonList.empty());
    EXPECT_FALSE(Button(ids::kOfficeContacts).waitForResponse);
    EXPECT_FALSE(Shows(loading().loadingPanel));
}

// Opens a section first so that there is something to forget, then leaves through the panel's own
// home button as a user would.
TEST_F(SectionPanel, GoingHomeEmptiesThePanelAndForgetsItsSections) {
    Tap(ids::kOfficeGallery);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().galleryPanel); }));
    ASSERT_TRUE(panel().spaceProjectSection.has_value());
    Tap(ids::kOfficeSpaces);  // the panel again, then its home button below the sections
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().spacePanel); }));  // its reply closes the panel
    // The reply closed the panel, so it has to be opened again and given frames to slide in before
    // the home button can be pressed.
    Click(*hud().hamburgerButton);
    Frames(30);
    // The home button is the first of the settings buttons.
    const auto* home = panel().settingsButtonList.front()->gameObject().GetComponent<engine::Button>();
    counts.clear();  // opening the office counted the teardown before it
    Click(*home);
    ASSERT_TRUE(StepUntil([&] { return counts["OnProjectUnloaded"] >= 1; }));
    // Destroyed buttons leave their parent at the end of the frame, so the child counts below need
    // one more.
    Frame();
    EXPECT_FALSE(panel().CurrentProjectSection().has_value());
    EXPECT_FALSE(panel().spaceProjectSection.has_value());
    EXPECT_TRUE(panel().projectSectionButtonList.empty());
    EXPECT_EQ(panel().projectSectionButtonRoot->gameObject().childCount(), 0u);
    // With the project open, the settings buttons stood below the sections under
    // projectSectionButtonRoot. At home they are counted under settingsContent, which is how the
    // section root can be empty.
    EXPECT_EQ(panel().settingsContent->gameObject().childCount(), panel().settingsButtonList.size());
    EXPECT_FALSE(set().galleryController->Gallery().has_value());
    EXPECT_TRUE(Shows(set().homeScreen->homeScreenPanel));
}

// The teardown unloads the space before it raises OnProjectUnloaded; the HUD's OnOrbitMode then
// reaches every mode handler with no space loaded.
TEST_F(SectionPanel, TheOrbitModeOfTheTeardownFindsNoSpaceAndTheViewHides) {
    // Drops what opening the office has already counted, so the single OnOrbitMode below belongs
    // to this teardown.
    counts.clear();
    loader().UnloadProject(true);
    Frame();
    EXPECT_EQ(counts["OnOrbitMode"], 1);
    EXPECT_EQ(state().spaceManager->CurrentSpace(), nullptr);
    EXPECT_FALSE(Shows(hud().projectPanel));
    for (const auto& button : {hud().orbitButton, hud().freeLookButton, hud().arButton})
        EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(Shows(hud().floorPanel));
    // Opening another project shows that the hidden view comes back and is not lost with the first
    // teardown.
    ASSERT_TRUE(Open(ids::kRiversideClinic));
    EXPECT_TRUE(Shows(hud().projectPanel));
}

TEST_F(SectionPanel, EachSetHasOneGalleryViewerAndTheOtherSetsViewersAreNeverReached) {
    velmora::UIManager& manager = ui();
    // The set that is not on screen, told by the shown set's object name. It is only used to prove
    // that nothing reaches it.
    velmora::PlatformUI& other = set().gameObject().name() == "PhoneUI" ? *manager.ipadUI : *manager.mobileUI;
    for (velmora::PlatformUI* widgets : {&set(), &other}) {
        SCOPED_TRACE(widgets->gameObject().name());
        EXPECT_EQ(widgets->galleryController, widgets->galleryManager);
        EXPECT_EQ(widgets->projectSectionScreen->galleryManagerPrefab, widgets->galleryManager);
    }
    velmora::DesignController& design = *velmora::DesignController::Instance();
    ASSERT_EQ(design.CurrentPlatformUI(), &set());
    velmora::PanoAssetData pano;
    pano.ProjectSectionID = ids::kOfficePanoSet;
    // The other set's viewer is filled by hand, so a reset that reached it would show as a lost
    // image set.
    other.panoImageController->Init(pano);
    design.InitPano(pano);
    EXPECT_TRUE(set().panoImageController->PanoSet().has_value());
    design.ResetUI();
    EXPECT_FALSE(set().panoImageController->PanoSet().has_value());
    EXPECT_TRUE(other.panoImageController->PanoSet().has_value());  // untouched
    // A default gallery has section id 0. If the tapped section's reply reached the other set,
    // that id would change to the gallery's.
    velmora::GalleryAssetData gallery;
    other.galleryController->Init(gallery);
    Tap(ids::kOfficeGallery);
    ASSERT_TRUE(StepUntil([&] { return Shows(panel().galleryPanel); }));
    EXPECT_EQ(other.galleryController->Gallery()->ProjectSectionID, 0);
    // Even with no image given, the call opens the full-screen panel, and only on the shown set.
    design.SetGalleryFullScreenImage(nullptr);
    EXPECT_TRUE(set().galleryFullScreenPanel->activeSelf());
    EXPECT_FALSE(other.galleryFullScreenPanel->activeSelf());
}

}  // namespace
}  // namespace project_open_test
