/*
 * Loads a station's training menu and shows it as a list of families, then as a paged list of one
 * family's sections, ending in the start of a chosen section. OpenMenu and OpenSubMenu both go
 * through LoadTrainingMenuJSON, whose reply is stored, shown and, when it was not fresh, checked
 * for newer data. load_ describes the latest load: its id marks late replies and its open flag
 * says whether a reply may still be shown. Two tasks fill the lists button by button, so each
 * closing or reloading path stops them before it destroys buttons. Opening a section list and
 * closing the menu are asked of the network director.
 */
#include "training/menu/TrainingMenu.h"

#include <algorithm>

#include "collaboration/NetworkDirector.h"
#include "collaboration/SocketNetworkManager.h"
#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "core/platform/Constants.h"
#include "core/platform/XRUtility.h"
#include "core/service/TrainingAPI.h"
#include "core/state/VelmoraManager.h"
#include "core/theme/ThemeLoader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/menu/TrainingButton.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/PrivateSeesionTrainingResponse.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

// Arguments for NetworkDirector::BringUpMenu: open or closed, then which menu. Its last argument
// is a family type when a section list opens and kNoSubMenu when the menu closes.
constexpr std::int32_t kMenuClosed = 0;
constexpr std::int32_t kMenuOpen = 1;
constexpr std::int32_t kNoMenu = 0;
constexpr std::int32_t kTrainingSubMenu = 4;
constexpr std::int32_t kNoSubMenu = -1;

// Looked up anew at each use and null when the state manager or its playspace is absent, so
// callers test the result.
PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// The roles that watch a session: the menu opens for them, but none of its buttons acts.
bool UserMayNotAct() {
    // Without a playspace there is no role to check, and the user may act.
    const PlayspaceManager* playspace = Playspace();
    return playspace && (playspace->currentRole == Constant::HOST_ROLE ||
                         playspace->currentRole == Constant::OBSERVER_ROLE);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Image>& image, bool active) {
    if (image)
        image->gameObject().SetActive(active);
}

void Rebuild(const engine::Ref<engine::SceneObject>& panel) {
    if (panel)
        engine::LayoutRebuilder::Rebuild(engine::RectTransform::Of(*panel));
}

void CloseOpenAnnotation() {
    // On platforms other than Android and iOS an open annotation is left alone.
    if (XRUtility::DevicePlatform != DevicePlatform::Android &&
        XRUtility::DevicePlatform != DevicePlatform::iOS)
        return;
    if (DollhouseAnnotationManager* annotations = DollhouseAnnotationManager::Instance())
        annotations->HideActiveAnnotationSynced();
}

void RaiseNotConnected() {
    if (const EventManager* hub = EventManager::Instance())
        hub->OnInternetUnavailableInvoke(TrainingMenu::kNotConnected, true);
}

}  // namespace

// ---- Lifecycle ----

void TrainingMenu::Start() {
    const ThemeConfig& theme = ThemeLoader::Theme();
    SetActive(m_TrainingBG, false);
    if (m_Header)
        m_Header->color = theme.m_TextColor;
    if (headerImage)
        headerImage->color = theme.m_HeaderImageColor;
    if (mainBackground)
        mainBackground->color = theme.m_BackgroundColor;
    if (m_LoadingImageBG)
        m_LoadingImageBG->color = theme.m_BackgroundColor;
    if (m_NextButtonImage)
        m_NextButtonImage->color = theme.m_PanelNextButtonColor;
}

void TrainingMenu::OnEnable() {
    Listen(true);
    // Covers a menu enabled after the anchor was placed, when OnAnchorPlaced has already gone by.
    // Otherwise the root keeps its state until one of the subscribed events arrives.
    const ARAnchorPlacementManager* anchoring = ARAnchorPlacementManager::Instance();
    if (anchoring && anchoring->isAnchorindDone && anchoring->isARSupported)
        ShowRoot(true);
}

void TrainingMenu::OnDisable() {
    Listen(false);
}

// One list serves both subscribing and unsubscribing, so an event added here is also released in
// OnDisable.
void TrainingMenu::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnOrbitMode.Subscribe({this, &TrainingMenu::HideOnViewChange}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &TrainingMenu::HideOnViewChange}, on);
    hub->OnFreeLookMode.Subscribe({this, &TrainingMenu::ShowOnViewChange}, on);
    hub->OnAnchorPlaced.Subscribe({this, &TrainingMenu::ShowOnViewChange}, on);
    hub->OnARMode.Subscribe({this, &TrainingMenu::OnARMode}, on);
}

void TrainingMenu::ShowRoot(bool shown) {
    SetActive(trainingPanelParent, shown);
}

void TrainingMenu::OnARMode() {
    const ARAnchorPlacementManager* anchoring = ARAnchorPlacementManager::Instance();
    // On a device with AR support whose anchor is still pending the root is not shown yet;
    // OnAnchorPlaced shows it later.
    if (!anchoring || anchoring->isAnchorindDone || !anchoring->isARSupported)
        ShowRoot(true);
}

// ---- Opening ----

void TrainingMenu::OpenMenu(std::int32_t furnitureid, const std::string& trainingGuid,
                            std::int32_t productId) {
    CloseOpenAnnotation();
    // Kept for later steps: section lists are built with these two values, and confirming the
    // close panel reopens the menu with them.
    currentfurnitureid = furnitureid;
    CurrentTrainingGuid = trainingGuid;
    // Either key is enough: product 0 with a guid still loads by guid, and product 7 without one
    // loads by product. Only when both are missing does the method stop.
    if (productId <= 0 && trainingGuid.empty()) {
        // Nothing to load: the loading panel the station's tap showed must not stay.
        EndLoading();
        return;
    }
    if (PlayspaceManager* playspace = Playspace())
        playspace->CurrentTrainingProductId = productId;
    LoadTrainingMenuJSON(furnitureid, trainingGuid, productId, std::nullopt);
}

void TrainingMenu::OpenSubMenu(std::int32_t furnitureid, const std::string& trainingGuid,
                               std::int32_t trainableId, std::int32_t trainingType) {
    CloseOpenAnnotation();
    currentfurnitureid = furnitureid;
    CurrentTrainingGuid = trainingGuid;
    // The trainable id takes the place of the product id in the request. A family type is passed
    // along, so the reply opens that family's sections instead of the family list.
    LoadTrainingMenuJSON(furnitureid, trainingGuid, trainableId,
                         static_cast<TrainingFamilyType>(trainingType));
}

void TrainingMenu::LoadTrainingMenuJSON(std::int32_t furnitureid, const std::string& trainingGuid,
                                        std::int32_t productId, std::optional<TrainingFamilyType> subMenu) {
    // The old list is stopped and both panels are cleared before the new request, so buttons of
    // the previous station cannot mix with the new ones.
    loadingMenu.Stop();
    CloseTrainingMenu();
    CloseSubTrainingMenu();
    if (AgentTrainingUI* runner = AgentTrainingUI::Instance())
        runner->ResetTrainingDemo();
    if (m_Header)
        m_Header->text = kLoadingHeader;
    // Assigned after the two closes because they clear load_.open; set earlier, the new load would
    // count as closed and its reply would not be shown. The id grows with each load, so while load
    // 2 is the latest, a reply tagged 1 no longer matches.
    load_ = {++loads_,
             true,
             trainingGuid.empty() ? TrainingApiEnums::TRAININGMENU : TrainingApiEnums::TRAININGMENUBYGUID,
             furnitureid,
             trainingGuid,
             productId,
             subMenu};
    // A section list shows its panel at once, still without buttons; the family list's panel waits
    // for the reply.
    if (subMenu) {
        SetActive(mainBackground, true);
        SetActive(m_TrainingSubMenuBG, true);
        Rebuild(m_TrainingSubMenuBG);
    }
    // The callback captures a copy of the id, since load_ itself is overwritten by the next load
    // and would then match any reply.
    const std::uint64_t id = load_.id;
    StartTask(DownloadManager::GetApiData(
        load_.kind, productId, trainingGuid,
        [this, id](const std::string& text, bool fresh) { OnMenuReply(id, text, fresh); },
        TrainingResponseClass::IsMenuReply));
}

void TrainingMenu::EndLoading() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->loadingScreen)
        set->loadingScreen->HideLoading();
}

void TrainingMenu::OnMenuReply(std::uint64_t load, const std::string& text, bool fresh) {
    // Only the latest load may hide the loading screen; a late reply of an older one would
    // otherwise hide it while the newer request still runs. A load closed in the meantime still
    // hides it.
    if (load == load_.id)
        EndLoading();
    const std::optional<TrainingResponseClass::Response> reply = TrainingResponseClass::Parse(text);
    const bool current = load == load_.id && load_.open;
    if (!reply) {
        // An empty text is not logged as malformed. For a load that is still current, both cases
        // close the panels and raise the connection notice.
        if (!text.empty())
            engine::Log::Error("The training menu reply is not a menu; nothing is shown");
        if (!current)
            return;
        CloseTrainingMenu();
        CloseSubTrainingMenu();
        RaiseNotConnected();
        return;
    }
    trainingMenuDataContainer.response = *reply;
    // Stored together with the response, because OnRevalidation compares this stamp to decide
    // whether the list must be rebuilt.
    shownVersion_ = reply->Data.UpdatedOn;
    if (!current)
        return;
    ShowLoadedList();
    // A fresh reply needs no second request. Any other is shown first and checked afterwards, so
    // the user does not wait for the check.
    if (fresh)
        return;
    StartTask(DownloadManager::CheckApiForNewData(
        load_.kind, load_.productId, load_.trainingGuid,
        [this, load](const std::string& fresher) { OnRevalidation(load, fresher); },
        TrainingResponseClass::IsMenuReply));
}

void TrainingMenu::OnRevalidation(std::uint64_t load, const std::string& text) {
    // A failed check leaves the shown menu in place and only raises the notice.
    if (text.empty()) {
        RaiseNotConnected();
        return;
    }
    const std::optional<TrainingResponseClass::Response> reply = TrainingResponseClass::Parse(text);
    if (!reply) {
        engine::Log::Error("The revalidated training menu reply is not a menu; the shown menu stays");
        return;
    }
    // An equal stamp leaves the buttons and the current page untouched, so an unchanged menu does
    // not flicker or jump back.
    if (reply->Data.UpdatedOn == shownVersion_)
        return;
    trainingMenuDataContainer.response = *reply;
    shownVersion_ = reply->Data.UpdatedOn;
    // After a close, or once a newer load runs, the fresh reply waits for the next open.
    if (load != load_.id || !load_.open)
        return;
    CloseTrainingMenu();
    CloseSubTrainingMenu();
    // Both closes have just cleared the flag although the same load goes on. The rebuilt section
    // list starts at the first page, as CloseSubTrainingMenu also resets currentPage.
    load_.open = true;
    ShowLoadedList();
}

void TrainingMenu::ShowLoadedList() {
    if (!load_.subMenu) {
        loadingMenu =
            StartTask(RenderTrainingMenu(load_.furnitureid, load_.trainingGuid, trainingMenuDataContainer));
        return;
    }
    SetActive(mainBackground, true);
    SetActive(m_TrainingSubMenuBG, true);
    StartSectionList(*load_.subMenu);
    Rebuild(m_TrainingSubMenuBG);
}

// ---- The family list ----

engine::Task TrainingMenu::RenderTrainingMenu(std::int32_t furnitureid, std::string trainingGuid,
                                              TrainingResponseClass reply) {
    // The task outlives its caller's statement, so its parameters are values and the data is held
    // in its own frame. A reply that replaces the container during a wait does not disturb the
    // loop. A missing response gives a default Data.
    const TrainingResponseClass::Data data =
        reply.response ? reply.response->Data : TrainingResponseClass::Data{};
    if (m_Header)
        m_Header->text = data.ProductName;
    SetActive(m_TrainingBG, true);
    // A lone entry gets no button: after one pause it is handled as if clicked, and since its
    // family then has one section, that section starts directly. The role check in the click
    // handler still applies.
    if (data.TrainingMenu.size() == 1) {
        co_await engine::WaitForSeconds(kFamilyButtonPace);
        const TrainingResponseClass::TrainingMenu& entry = data.TrainingMenu.front();
        OnTrainingButtonClick(furnitureid, trainingGuid, entry.SectionID, entry.TrainingFamilyID,
                              entry.TrainingSectionID, entry.TrainingFamilyName);
        co_return;
    }
    // One button per family name, made from the first entry with that name. Entries named A, A, B
    // give two buttons; clicking A finds two sections and opens their list, while clicking B finds
    // one and starts it.
    std::vector<std::string> seen;
    for (const TrainingResponseClass::TrainingMenu& entry : data.TrainingMenu) {
        if (std::find(seen.begin(), seen.end(), entry.TrainingFamilyName) != seen.end())
            continue;
        seen.push_back(entry.TrainingFamilyName);
        if (!m_TrainingButtonGrid)
            break;
        TrainingButton& button = CreateButton(*m_TrainingButtonGrid, entry.TrainingFamilyName);
        // The entry is captured by value because the button outlives this task and its data.
        button.button->onClick.AddListener([this, furnitureid, trainingGuid, entry] {
            OnTrainingButtonClick(furnitureid, trainingGuid, entry.SectionID, entry.TrainingFamilyID,
                                  entry.TrainingSectionID, entry.TrainingFamilyName);
        });
        m_TrainingButtonList.emplace_back(button);
        Rebuild(m_TrainingBG);
        // The pause makes the buttons appear one after another; the background follows after the
        // last one.
        co_await engine::WaitForSeconds(kFamilyButtonPace);
    }
    Rebuild(m_TrainingBG);
    SetActive(mainBackground, true);
}

void TrainingMenu::OnTrainingButtonClick(std::int32_t furnitureid, const std::string& trainingGuid,
                                         TrainingSectionTypes sectionId, TrainingFamilyType trainingType,
                                         std::int32_t trainingSectionID, const std::string& subHeaderName) {
    if (UserMayNotAct())
        return;
    // A family with a single section skips the section list. Sections are counted by family name,
    // the same key that merged the buttons.
    if (GetSectionChildCount(subHeaderName) == 1) {
        OnTrainingSubButtonClick(furnitureid, trainingGuid, sectionId, trainingSectionID);
        return;
    }
    if (m_Header)
        m_Header->text = subHeaderName;
    PlayspaceManager* playspace = Playspace();
    const FurnitureController* station = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    NetworkDirector* director = NetworkDirector::Instance();
    // With an active station the opening goes through the director, and nothing is opened here;
    // the family type travels as the last argument.
    if (station && director) {
        director->BringUpMenu(station->id, kMenuOpen, kTrainingSubMenu, station->currentPosId,
                              static_cast<std::int32_t>(trainingType));
        return;
    }
    // A menu opened for no station (the tours open one for station 1): its section list opens here.
    OpenSubMenu(currentfurnitureid, CurrentTrainingGuid, playspace ? playspace->CurrentTrainingProductId : 0,
                static_cast<std::int32_t>(trainingType));
}

// ---- The section list ----

void TrainingMenu::StartSectionList(TrainingFamilyType trainingType) {
    // Two fills running at once would both add buttons to the same grid, so the earlier one is
    // stopped first.
    lastRoutine.Stop();
    lastRoutine = StartTask(AnimatedSubmenu(currentfurnitureid, CurrentTrainingGuid, trainingType));
}

engine::Task TrainingMenu::AnimatedSubmenu(std::int32_t furnitureid, std::string trainingGuid,
                                           TrainingFamilyType trainingType) {
    // Both arrows stay hidden while the page fills; CheckForScrollButtons sets them at the end.
    SetActive(GoUpButton, false);
    SetActive(GoDownButton, false);
    CurrentFamilyType = trainingType;
    int count = 0;
    DestroyButtons(m_TrainingSubButtonList);
    // Copied because the loop waits between buttons and a newer reply may replace the container
    // meanwhile, which would invalidate references into it.
    const std::vector<TrainingResponseClass::TrainingMenu> entries =
        trainingMenuDataContainer.response ? trainingMenuDataContainer.response->Data.TrainingMenu
                                           : std::vector<TrainingResponseClass::TrainingMenu>{};
    // Positions count within the family, not within the whole menu. If a page held 4 sections,
    // page 1 would show positions 4 to 7.
    const int first = currentPage * kSectionsPerPage;
    for (const TrainingResponseClass::TrainingMenu& entry : entries) {
        if (entry.TrainingFamilyID != CurrentFamilyType)
            continue;
        if (m_Header)
            m_Header->text = entry.TrainingFamilyName;
        if (count >= first && count < first + kSectionsPerPage && m_TrainingSubMenuButtonGrid) {
            TrainingButton& button = CreateButton(*m_TrainingSubMenuButtonGrid, entry.TrainingSectionName);
            button.button->onClick.AddListener([this, furnitureid, trainingGuid, entry] {
                OnTrainingSubButtonClick(furnitureid, trainingGuid, entry.SectionID, entry.TrainingSectionID);
            });
            m_TrainingSubButtonList.emplace_back(button);
            Rebuild(m_TrainingSubMenuBG);
            // Only a button that was made costs a pause; entries before or after the page are
            // passed without waiting.
            co_await engine::WaitForSeconds(kSectionButtonPace);
        }
        // Counts entries of the family on other pages too, or later pages would never reach their
        // first position.
        ++count;
    }
    SetActive(m_TrainingSubMenuBG, true);
    Rebuild(m_TrainingSubMenuBG);
    CheckForScrollButtons(CurrentFamilyType);
}

void TrainingMenu::OnTrainingSubButtonClick(std::int32_t furnitureid, const std::string& trainingGuid,
                                            TrainingSectionTypes sectionId, std::int32_t trainingSectionId) {
    if (UserMayNotAct())
        return;
    CloseMenu();
    const PlayspaceManager* playspace = Playspace();
    // Registration runs as its own task, so the start of the training below does not wait for its
    // reply.
    if (playspace && !playspace->PrivateSessionId.empty())
        StartTask(SubmitPrivateSessionTrainingSectionInfo(trainingSectionId));
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncTraining(furnitureid, trainingGuid, 0, MixedJsonResponseClass::Data{}, std::nullopt,
                               sectionId, trainingSectionId, "", TrainingDisplayTemplate::PRELOAD, -1);
}

// ---- Paging ----

int TrainingMenu::GetSectionChildCount(const std::string& TrainingFamilyName) const {
    if (!trainingMenuDataContainer.response)
        return 0;
    const auto& entries = trainingMenuDataContainer.response->Data.TrainingMenu;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.TrainingFamilyName == TrainingFamilyName;
    }));
}

// Counts by family id, the same test AnimatedSubmenu filters by, so the paging limits agree with
// what the list shows. GetSectionChildCount matches the name instead.
int TrainingMenu::getCountOfItems(TrainingFamilyType trainingType) const {
    if (!trainingMenuDataContainer.response)
        return 0;
    const auto& entries = trainingMenuDataContainer.response->Data.TrainingMenu;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.TrainingFamilyID == trainingType;
    }));
}

void TrainingMenu::CheckForScrollButtons(TrainingFamilyType trainingType) {
    SetActive(GoUpButton, currentPage > 0);
    // Down shows only if an entry lies beyond this page. With 4 per page and 9 entries, pages 0
    // and 1 show it (4 < 9, 8 < 9) and page 2 does not; with 8 entries page 1 is the last, so no
    // empty page can follow.
    SetActive(GoDownButton, (currentPage + 1) * kSectionsPerPage < getCountOfItems(trainingType));
}

void TrainingMenu::ScrollUp() {
    if (UserMayNotAct() || currentPage <= 0)
        return;
    // The page must change before the list starts, because the new fill computes its first
    // position from currentPage. The check above keeps it from going below 0.
    --currentPage;
    StartSectionList(CurrentFamilyType);
}

void TrainingMenu::ScrollDown() {
    // Repeats the limit of the down arrow, so a call made while the arrow is hidden cannot move
    // past the last page.
    if (UserMayNotAct() || (currentPage + 1) * kSectionsPerPage >= getCountOfItems(CurrentFamilyType))
        return;
    ++currentPage;
    StartSectionList(CurrentFamilyType);
}

void TrainingMenu::StopLastCoroutine() {
    // Buttons already made stay. A fill stopped midway does not reach CheckForScrollButtons, so
    // its arrows remain hidden.
    lastRoutine.Stop();
}

// ---- Closing ----

void TrainingMenu::CloseTrainingMenu() {
    // The tasks stop before the buttons go; a fill still running would add new ones to the closed
    // panel.
    lastRoutine.Stop();
    loadingMenu.Stop();
    // A reply still on its way is then stored but not shown.
    load_.open = false;
    SetActive(m_TrainingBG, false);
    SetActive(mainBackground, false);
    DestroyButtons(m_TrainingButtonList);
}

void TrainingMenu::CloseSubTrainingMenu() {
    lastRoutine.Stop();
    loadingMenu.Stop();
    load_.open = false;
    SetActive(m_TrainingSubMenuBG, false);
    SetActive(m_CloseSubPanel, false);
    SetActive(mainBackground, false);
    DestroyButtons(m_TrainingSubButtonList);
    // Only a full close returns to the first page; ScrollUp and ScrollDown restart the list
    // without passing here and so keep their page.
    currentPage = 0;
}

void TrainingMenu::CloseMenu() {
    if (UserMayNotAct())
        return;
    NetworkDirector* director = NetworkDirector::Instance();
    if (!director)
        return;
    const PlayspaceManager* playspace = Playspace();
    const FurnitureController* station = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    // Touches no panel itself: the closing is asked of the director, and without one nothing
    // happens. With no active station, id and position are sent as 0.
    director->BringUpMenu(station ? station->id : 0, kMenuClosed, kNoMenu,
                          station ? station->currentPosId : 0, kNoSubMenu);
}

// Swaps the section list for the confirmation panel. Unlike CloseSubTrainingMenu it keeps the
// buttons, the page and the open load, so answering no can show the same list again.
void TrainingMenu::CloseSubTraining() {
    SetActive(m_TrainingSubMenuBG, false);
    SetActive(m_CloseSubPanel, true);
    lastRoutine.Stop();
}

void TrainingMenu::CloseSubTrianingYesClick() {
    if (UserMayNotAct())
        return;
    SetActive(m_CloseSubPanel, false);
    const PlayspaceManager* playspace = Playspace();
    // Goes back to the family list by a complete new load. Without a playspace the product is 0,
    // and OpenMenu then loads only if a guid is stored.
    OpenMenu(currentfurnitureid, CurrentTrainingGuid, playspace ? playspace->CurrentTrainingProductId : 0);
}

void TrainingMenu::CloseSubTrianingNoClick() {
    if (UserMayNotAct())
        return;
    SetActive(m_CloseSubPanel, false);
    SetActive(m_TrainingSubMenuBG, true);
    if (SlideDeckManager* deck = SlideDeckManager::Instance())
        deck->HideSlideDeck(false);
    lastRoutine.Stop();
}

// ---- Buttons ----

TrainingButton& TrainingMenu::CreateButton(engine::SceneObject& grid, const std::string& label) {
    engine::SceneObject& object = grid.scene().Instantiate(m_TrainingButtonPrefab, &grid);
    TrainingButton* button = object.GetComponent<TrainingButton>();
    if (!button)
        button = &object.AddComponent<TrainingButton>();
    button->Init();
    // Callers add a click listener through this reference without testing it, so it must be set
    // here even when the prefab brings no button component.
    if (!button->button)
        button->button = object.AddComponent<engine::Button>();
    if (button->buttonText)
        button->buttonText->text = label;
    return *button;
}

void TrainingMenu::DestroyButtons(std::vector<engine::Ref<TrainingButton>>& buttons) {
    for (const engine::Ref<TrainingButton>& button : buttons) {
        // A button destroyed elsewhere leaves a null reference, which is skipped; the list is
        // emptied in any case.
        if (!button)
            continue;
        // Out of the layout at once; the object itself goes at the end of the frame.
        engine::SceneObject& object = button->gameObject();
        object.SetActive(false);
        object.scene().Destroy(&object);
    }
    buttons.clear();
}

// ---- Registering the section of a private session ----

engine::Task TrainingMenu::SubmitPrivateSessionTrainingSectionInfo(std::int32_t trainingSectionId) {
    PlayspaceManager* playspace = Playspace();
    engine::WebForm form;
    // Without a playspace the session id is sent as -1.
    form.AddField("PrivateSessionID", std::to_string(playspace ? playspace->GeneratedPrivateSessionID : -1));
    form.AddField("TrainingSectionID", std::to_string(trainingSectionId));
    const auto request =
        engine::WebRequest::Post(TrainingAPI().ApiAddPrivateSessionTrainingSectionInfo(), form);
    request->Send();
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        // The log says True for a connection error and False for other failures; either way no
        // section id is stored or relayed.
        const bool networkError = request->Result() == engine::WebRequestResult::ConnectionError;
        engine::Log::Error(std::string("SubmitPrivateSessionTrainingSectionInfo ERROR : ") +
                           (networkError ? "True" : "False"));
        co_return;
    }
    PrivateSeesionTrainingResponse reply;
    if (!engine::json::Parse(request->Text(), reply.response)) {
        engine::Log::Error("SubmitPrivateSessionTrainingSectionInfo: the reply is not a registration");
        co_return;
    }
    // Fetched again because the playspace may have gone while the request was awaited, and the
    // earlier pointer would then dangle.
    playspace = Playspace();
    if (playspace)
        playspace->psTrainingSectionId = reply.response.Data.PSTrainingSectionID;
    // The relay gets the id from the reply, so it is told even when there is no playspace to store
    // it in.
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->SendCmdData(kSectionRegisteredCommand,
                           std::to_string(reply.response.Data.PSTrainingSectionID));
    co_await engine::NextFrame();
}

}  // namespace velmora
