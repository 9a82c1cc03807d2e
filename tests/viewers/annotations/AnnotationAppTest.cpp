// The office space of the app's own scene on the content-service fixture: its annotations open
// through the command director, its hotspots open their panoramas, online and from the cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/config/APIManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Hash128.h"
#include "engine/ui/PointerEventData.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/app/AppShellScene.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace app_test {
namespace {

using velmora::AnnotationType;
using velmora::DollhouseAnnotationController;
using velmora::DollhouseAnnotationManager;

class AnnotationApp : public AppShellScene {
protected:
    void OpenOfficeSpace() {
        StartFresh(true);
        ASSERT_TRUE(SignInAsAda());
        ASSERT_TRUE(OpenOffice());
        ASSERT_TRUE(LoadOfficeSpace());
        hub().OnDownloadStart.Add(
            [this](const velmora::WebRequestPtr&) { events.push_back("OnDownloadStart"); });
        hub().OnDownloadComplete.Add([this](bool) { events.push_back("OnDownloadComplete"); });
        hub().OnDownloadCancel.Add([this] { events.push_back("OnDownloadCancel"); });
        hub().OnPlayAnnotationAnimation.Add([this] { events.push_back("OnPlayAnnotationAnimation"); });
        hub().OnPanoLoadComplete.Add([this] { events.push_back("OnPanoLoadComplete"); });
        hub().OnHideActiveAnnotation.Add([this](bool active) {
            events.push_back(active ? "OnHideActiveAnnotation(true)" : "OnHideActiveAnnotation(false)");
        });
    }
    // Through the section list again (the side menu's button, the space section, the space's
    // tile); true once the annotations of that space are set up.
    bool LoadSpace(std::size_t tile, int spaceId) {
        ClickOn(*Named(set().gameObject(), "HamburgerButton"));
        Frames(30);
        velmora::ProjectSectionButtonController* section = SectionButton(ids::kOfficeSpaces);
        if (!section) {
            ADD_FAILURE() << "no space section button";
            return false;
        }
        Click(*section);
        if (!StepUntil([&] { return panel().spaceButtonList.size() > tile; })) {
            ADD_FAILURE() << "the space tiles did not come";
            return false;
        }
        Frames(30);
        Click(*panel().spaceButtonList[tile]);
        const bool loaded =
            StepUntil([&] { return annotations().CurrentSpaceId() == spaceId && !spaces().IsLoading(); }, 30);
        EXPECT_TRUE(loaded) << "space " << spaceId << ": annotations of " << annotations().CurrentSpaceId()
                            << (spaces().IsLoading() ? ", still loading" : "");
        return loaded;
    }
    // The pod, then the office again: the office's models and hotspots are made afresh.
    bool ReloadOffice() { return LoadSpace(1, ids::kPodSpace) && LoadSpace(0, ids::kOfficeSpace); }
    DollhouseAnnotationManager& annotations() { return *DollhouseAnnotationManager::Instance(); }
    SceneObject& Dollhouse() { return *state().playspaceManager->CurrentDollHouseModel(); }
    DollhouseAnnotationController* Hotspot(int id) {
        for (auto* controller : Dollhouse().GetComponentsInChildren<DollhouseAnnotationController>(true))
            if (controller->annotationType == AnnotationType::Panaroma && controller->PanoramaId() == id)
                return controller;
        return nullptr;
    }
    bool DetailsArrived() {
        return StepUntil([&] {
            return Hotspot(ids::kLobbyHotspot) && Hotspot(ids::kLobbyHotspot)->panaromaAnnotationData &&
                   Hotspot(ids::kTerraceHotspot) && Hotspot(ids::kTerraceHotspot)->panaromaAnnotationData;
        });
    }
    void ClickHotspot(int id) {
        engine::PointerEventData data;
        Hotspot(id)->OnPointerClick(data);
    }
    bool LoadingShown() { return set().loadingScreen->loadingPanel->activeSelf(); }
    bool SphereTextured() {
        auto* renderer = annotations().sphere->GetComponent<engine::MeshRenderer>();
        return renderer && renderer->material()->GetTexture("_MainTex") != nullptr;
    }
    SceneObject* PanoramaClose() { return Named(set().gameObject(), "PanoramaCloseButton"); }
    void StopTheService() {
        service_.Stop();
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Opens a hotspot and waits for its view; the hub events seen on the way.
    std::vector<std::string> OpenPanorama(int id) {
        events.clear();
        ClickHotspot(id);
        EXPECT_TRUE(StepUntil([&] { return annotations().IsPanoramaViewOpen() && !LoadingShown(); }, 20));
        return events;
    }

    std::vector<std::string> events;
};

TEST_F(AnnotationApp, TheOfficeResolvesBothListsAndOpensThemThroughTheDirector) {
    OpenOfficeSpace();
    struct Row {
        const char* key;
        bool realscale;
        const char* mount;  // parent of the open canvas; "" for none
    };
    const Row rows[] = {{"InfoKiosk", false, "UImount"},
                        {"NoticeBoard", false, DollhouseAnnotationManager::kGeneratedUIMount},
                        {"ReceptionSign", true, "UImount"},
                        {"MeetingRoomDoor", true, ""}};
    ASSERT_EQ(annotations().CurrentSpaceId(), ids::kOfficeSpace);
    EXPECT_TRUE(annotations().IsRealScaleAnnotation);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(annotations().allAnnotations.contains(row.key));
        const velmora::Annotation& record = annotations().allAnnotations.at(row.key);
        EXPECT_EQ(record.IsRealscaleRecord, row.realscale);
        ASSERT_TRUE(record.AnnotatedGO);
        annotations().ShowAnnotationSynced(row.key);
        ASSERT_TRUE(annotations().activeAnnotation);
        EXPECT_EQ(annotations().activeAnnotation->AnnotatedObject, row.key);
        Frames(40);
        SceneObject& canvas = *annotations().annotationMobile.annotationCanvas;
        EXPECT_EQ(canvas.activeSelf(), row.mount[0] != '\0');
        if (row.mount[0] != '\0') {
            EXPECT_EQ(canvas.transform().parent()->gameObject().name(), row.mount);
            EXPECT_EQ(annotations().annotationMobile.annotationTitle->text, record.Title);
        }
    }
    annotations().HideActiveAnnotationSynced();
    EXPECT_FALSE(annotations().activeAnnotation);
    EXPECT_EQ(annotations().annotationType, AnnotationType::None);
}

// A tap on the kiosk in the dollhouse view opens it; a tap on its popped-in model closes it.
TEST_F(AnnotationApp, TappingTheKioskOpensItAndTappingItsModelClosesIt) {
    OpenOfficeSpace();
    const velmora::Annotation& kiosk = annotations().allAnnotations.at("InfoKiosk");
    engine::Camera& camera = *rig().currentActiveCamera;
    const engine::Vector3 at = camera.WorldToScreenPoint(kiosk.AnnotatedGO->transform().position());
    Tap({at.x, at.y});
    ASSERT_TRUE(annotations().activeAnnotation);
    Frames(30);
    ASSERT_TRUE(kiosk.AnnotationModel->activeSelf());
    const engine::Vector3 model = camera.WorldToScreenPoint(kiosk.AnnotationModel->transform().position());
    Tap({model.x, model.y});
    EXPECT_FALSE(annotations().activeAnnotation);
}

TEST_F(AnnotationApp, HotspotsOpenTheirPanoramaAndItsCloseButtonReturnsToTheSpace) {
    OpenOfficeSpace();
    ASSERT_TRUE(DetailsArrived());
    EXPECT_EQ(Hotspot(ids::kLobbyHotspot)->panaromaAnnotationData->SectionObjectID, ids::kLobbyHotspot);
    const std::vector<std::string> opened = OpenPanorama(ids::kLobbyHotspot);
    EXPECT_EQ(opened, (std::vector<std::string>{"OnDownloadStart", "OnDownloadComplete",
                                                "OnPlayAnnotationAnimation", "OnPanoLoadComplete"}));
    EXPECT_TRUE(SphereTextured());
    EXPECT_FALSE(set().mainPanel->activeSelf());
    EXPECT_FALSE(state().playspaceManager->Stage->activeSelf());
    EXPECT_EQ(annotations().annotationType, AnnotationType::Panaroma);
    Frame();
    ASSERT_NE(PanoramaClose(), nullptr);
    ASSERT_TRUE(PanoramaClose()->activeInHierarchy());

    events.clear();
    ClickOn(*PanoramaClose());
    EXPECT_FALSE(annotations().IsPanoramaViewOpen());
    EXPECT_FALSE(PanoramaClose()->activeInHierarchy());  // at once: the next press is the HUD's
    EXPECT_EQ(events, std::vector<std::string>{"OnHideActiveAnnotation(false)"});
    EXPECT_TRUE(set().mainPanel->activeSelf());
    EXPECT_TRUE(state().playspaceManager->Stage->activeSelf());
    EXPECT_FALSE(SphereTextured());
    EXPECT_EQ(annotations().annotationType, AnnotationType::None);

    // The second hotspot replaces the first one's archive.
    OpenPanorama(ids::kTerraceHotspot);
    EXPECT_TRUE(SphereTextured());
    annotations().HideActiveAnnotation();
}

// Every failure ends the panel, and a hide while the archive is still coming cancels the load.
TEST_F(AnnotationApp, AFailedOrCancelledHotspotLoadEndsThePanelAndOpensNothing) {
    OpenOfficeSpace();
    ASSERT_TRUE(DetailsArrived());
    DollhouseAnnotationController& terrace = *Hotspot(ids::kTerraceHotspot);
    terrace.panaromaAnnotationData->AssetBundleURL += ".missing";
    events.clear();
    ClickHotspot(ids::kTerraceHotspot);
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(StepUntil([&] { return !LoadingShown(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"OnDownloadStart", "OnDownloadCancel"}));
    EXPECT_FALSE(annotations().IsPanoramaViewOpen());
    annotations().HideActiveAnnotation();

    ClickHotspot(ids::kLobbyHotspot);
    ASSERT_TRUE(annotations().IsPanoramaLoading());
    ClickHotspot(ids::kTerraceHotspot);  // a second click while loading does nothing
    annotations().HideActiveAnnotation();
    EXPECT_FALSE(annotations().IsPanoramaLoading());
    EXPECT_FALSE(LoadingShown());
    Frames(60);
    EXPECT_FALSE(annotations().IsPanoramaViewOpen());
    EXPECT_TRUE(set().mainPanel->activeSelf());
}

// Offline, a space loaded before gives its hotspots their details from the cache and a hotspot
// opened before opens from the archive cache.
TEST_F(AnnotationApp, OfflineAHotspotOpenedBeforeOpensFromTheCache) {
    OpenOfficeSpace();
    ASSERT_TRUE(ReloadOffice());  // online, so that the pod is cached too
    ASSERT_TRUE(DetailsArrived());
    OpenPanorama(ids::kLobbyHotspot);
    annotations().HideActiveAnnotation();
    StopTheService();
    ASSERT_TRUE(ReloadOffice());
    ASSERT_TRUE(DetailsArrived());
    const std::vector<std::string> opened = OpenPanorama(ids::kLobbyHotspot);
    EXPECT_TRUE(annotations().IsPanoramaViewOpen());
    EXPECT_TRUE(SphereTextured());
    EXPECT_EQ(opened.back(), "OnPanoLoadComplete");
}

// The details are fetched unasked at every space load: offline and not cached that stays quiet
// until the hotspot is clicked, which then says the content is not cached.
TEST_F(AnnotationApp, OfflineUncachedHotspotDetailsSayNotCachedOnlyWhenClicked) {
    OpenOfficeSpace();
    ASSERT_TRUE(ReloadOffice());  // online, so that the pod is cached too
    ASSERT_TRUE(DetailsArrived());
    const std::string address =
        velmora::APIManager::Instance()->GetAppConfig().projectSectionAPI.ApiGetSectionObjectDetails(
            ids::kLobbyHotspot);
    const velmora::CachedAsset key(
        {std::to_string(ids::kHarbourOffice),
         DollhouseAnnotationController::kPanoramaDetailsKey + std::to_string(ids::kLobbyHotspot)},
        velmora::CachedAssetType::CachedResponses,
        engine::Hash128::Compute(DollhouseAnnotationController::kPanoramaDetailsKey));
    const std::filesystem::path cached = velmora::CacheManagerExtensions::GetCachedAssetPath(
        key, velmora::CacheManagerExtensions::AddressExtension(address));
    ASSERT_TRUE(std::filesystem::remove(cached)) << cached;
    StopTheService();
    ASSERT_TRUE(ReloadOffice());
    ASSERT_TRUE(StepUntil([&] { return Hotspot(ids::kTerraceHotspot)->panaromaAnnotationData.has_value(); }));
    Frames(10);
    EXPECT_FALSE(set().notCachedPanel->activeInHierarchy());
    EXPECT_FALSE(Hotspot(ids::kLobbyHotspot)->panaromaAnnotationData);
    ClickHotspot(ids::kLobbyHotspot);
    EXPECT_TRUE(set().notCachedPanel->activeInHierarchy());
    EXPECT_FALSE(annotations().IsPanoramaLoading());
}

}  // namespace
}  // namespace app_test
