/*
 * Fills the furniture catalogue from the loaded project and shows, hides and pages the
 * interaction, catalogue and training menus. Project events clear the entry lists before a load
 * and refill them after it. The Show methods call HideMenu before opening their own menu and then
 * record the frame, which the click-away check compares with its own. Paging runs on
 * CurrentFamilyName and CurrentScrollPageNo: ShowCatalogMenu sets both, the scroll methods change
 * the page, and PopulateCatalogMenu turns them into bound buttons.
 */
#include "ui/menus/MenuManager.h"

#include <algorithm>

#include "content_loading/project/LoadManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/records/Project.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/interactables/TargetManager.h"
#include "training/menu/TrainingMenu.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/CatalogButtonContoller.h"
#include "ui/menus/MenuButtonHandler.h"

namespace velmora {
namespace {

constexpr float kThumbSize = 60.0f;
constexpr float kThumbTop = 5.0f;  // the thumb's distance below the track's top on page 0

LoadManager* Loader() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->loadManager.Get() : nullptr;
}

// A missing clip or audio manager means silence, so the menus work without sounds.
void PlayOnce(const engine::AudioClipPtr& clip) {
    VelmoraManager* state = VelmoraManager::Instance();
    if (clip && state && state->audioManager)
        state->audioManager->PlayOneShot(clip);
}

}  // namespace

// ---- State ----

bool MenuManager::IsInteractionMenuEnable() const {
    return InteractionMenu && InteractionMenu->activeSelf();
}

bool MenuManager::IsCatalogueMenuEnable() const {
    // Stays false during the opening delay, because the object is activated only when
    // WaitAndEnableCatalogue resumes.
    return CatalogMenu && CatalogMenu->activeSelf();
}

void MenuManager::MarkShown() {
    lastShownFrame_ = engine::Time::frameCount();
}

// ---- Lifecycle ----

void MenuManager::Start() {
    SetActive(InteractionMenu, false);
    // The training menu's object is switched on here once; after that this class opens and closes
    // it through the menu's own methods.
    if (trainingMenu)
        trainingMenu->gameObject().SetActive(true);
}

void MenuManager::OnEnable() {
    Listen(true);
}

void MenuManager::OnDisable() {
    Listen(false);
}

void MenuManager::Listen(bool on) {
    // OnEnable and OnDisable share this method, so the handlers taken off are the same two that
    // were put on.
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // The catalogue points into the loader's project record, which the next load replaces.
    hub->BeforeProjectLoad.Subscribe({this, &MenuManager::ClearCatalogue}, on);
    hub->OnProjectLoadComplete.Subscribe({this, &MenuManager::OnProjectLoadComplete}, on);
}

void MenuManager::OnProjectLoadComplete(const Project& /*project*/) {
    // The entries are kept as non-const pointers, so they are taken from the loader's own record
    // and not from the event's const argument.
    if (LoadManager* loader = Loader())
        FillCatalogue(loader->currentProject.data.objects);
}

// ---- The catalogue's entries ----

void MenuManager::FillCatalogue(std::vector<velmora::SpawnableObject>& objects) {
    // Clearing first keeps a repeated load from listing entries twice.
    ClearCatalogue();
    TargetManager* targets = TargetManager::Instance();
    // The loop variable must be a reference: its address is stored, and the address of a copy
    // would dangle after each pass. For the same reason the vector must not grow or shrink while
    // its entries are listed.
    for (velmora::SpawnableObject& object : objects) {
        CatalogItems.push_back(&object);
        if (targets)
            targets->allSpawnableObjectButtons.push_back(&object);
        // Families keep the order in which they first appear: entries of families A, B, A give two
        // groups, A with two objects and B with one.
        auto family = std::find_if(objectFamilies.begin(), objectFamilies.end(),
                                   [&](const ObjectFamily& f) { return f.family == object.ObjectFamily; });
        // The iterator returned by insert is used from here on, since growing the vector may
        // invalidate older ones.
        if (family == objectFamilies.end())
            family = objectFamilies.insert(objectFamilies.end(), ObjectFamily{object.ObjectFamily, {}});
        family->spawnableObjects.push_back(object);
    }
}

// Only the listings are dropped; the entries that CatalogItems points to belong to the project
// record.
void MenuManager::ClearCatalogue() {
    CatalogItems.clear();
    objectFamilies.clear();
    if (TargetManager* targets = TargetManager::Instance())
        targets->allSpawnableObjectButtons.clear();
}

std::vector<SpawnableBase*> MenuManager::GetFilteredCatalogItemByFamilyName(const std::string& family) const {
    std::vector<SpawnableBase*> filtered;
    for (SpawnableBase* item : CatalogItems) {
        const auto* object = dynamic_cast<const velmora::SpawnableObject*>(item);
        // The family name must match exactly, including case. Matches keep their catalogue order,
        // which the page arithmetic relies on, and an unknown name gives an empty list.
        if (object && object->ObjectFamily == family)
            filtered.push_back(item);
    }
    return filtered;
}

// ---- Showing and hiding ----

void MenuManager::HideMenu() {
    if (trainingMenu) {
        trainingMenu->CloseTrainingMenu();
        trainingMenu->CloseSubTrainingMenu();
    }
    // A catalogue still waiting to open must not open after the menus were closed.
    catalogueOpening_.Stop();
    SetActive(InteractionMenu, false);
    SetActive(CatalogMenu, false);
}

void MenuManager::ShowInteractionMenu() {
    const LoadManager* loader = Loader();
    // Replacing needs something to choose from, so the button is offered only when the project has
    // objects.
    SetActive(replaceButton, loader && !loader->currentProject.data.objects.empty());
    HideMenu();
    // HideMenu switches this menu off too, so the activation has to follow it.
    SetActive(InteractionMenu, true);
    PlayInteractionAudio();
    MarkShown();
}

void MenuManager::ShowCatalogMenu(const std::string& FamilyName) {
    // During the opening delay this test does not stop a second call; HideMenu then cancels the
    // pending opening, and the new family starts its own.
    if (IsCatalogueMenuEnable())
        return;
    HideMenu();
    CurrentScrollPageNo = 0;
    CurrentFamilyName = FamilyName;
    PopulateCatalogMenu(0);
    // The size may follow the populate call: on page 0 the thumb stands at -(size * 0 + 5) = -5
    // whatever size the previous family left behind. Later page turns use the new size.
    ReCalculateScrollBarSize();
    // The task is kept so that HideMenu can stop it before the catalogue appears.
    catalogueOpening_ = StartTask(WaitAndEnableCatalogue(kCatalogueDelay));
    // The frame of the request is recorded, not the later one in which the catalogue appears,
    // because the press to be ignored belongs to this frame.
    MarkShown();
}

engine::Task MenuManager::WaitAndEnableCatalogue(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    SetActive(CatalogMenu, true);
    PlayCatalogueMenuAudio();
}

void MenuManager::ShowTrainingMenu(int furnitureid, const std::string& trainingGuid, int trainableId) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->loadingScreen)
        set->loadingScreen->ShowLoading();
    HideMenu();
    if (trainingMenu)
        trainingMenu->OpenMenu(furnitureid, trainingGuid, trainableId);
    MarkShown();
}

void MenuManager::ShowTrainingSubMenu(int furnitureid, const std::string& trainingGuid, int trainableId,
                                      int SectionId) {
    HideMenu();
    if (trainingMenu)
        trainingMenu->OpenSubMenu(furnitureid, trainingGuid, trainableId, SectionId);
    MarkShown();
}

void MenuManager::OpenTrainingMenu(int furnitureid, const std::string& trainingGuid, int productId) {
    // Unlike ShowTrainingMenu, this leaves the other menus as they are, shows no loading screen
    // and does not record the frame.
    if (trainingMenu)
        trainingMenu->OpenMenu(furnitureid, trainingGuid, productId);
}

void MenuManager::OpenTrainingSubMenu(int furnitureid, const std::string& trainingGuid, int trainableId,
                                      int trainingType) {
    if (trainingMenu)
        trainingMenu->OpenSubMenu(furnitureid, trainingGuid, trainableId, trainingType);
}

void MenuManager::CloseTraining() {
    if (!trainingMenu)
        return;
    trainingMenu->CloseTrainingMenu();
    trainingMenu->CloseSubTrainingMenu();
}

void MenuManager::CloseTrainingSync() {
    if (trainingMenu)
        trainingMenu->CloseMenu();
}

// ---- Catalogue pages ----

void MenuManager::PopulateCatalogMenu(int page) {
    const std::vector<SpawnableBase*> entries = GetFilteredCatalogItemByFamilyName(CurrentFamilyName);
    // A negative page is treated as page 0. Page 2 starts at entry 2 * kItemsPerPage, and each
    // button takes the next index.
    std::size_t k = static_cast<std::size_t>(std::max(page, 0)) * kItemsPerPage;
    for (const engine::Ref<CatalogButtonContoller>& button : CatalogButtons) {
        if (button) {
            const bool shown = k < entries.size();
            // Buttons past the last entry are hidden and keep their old binding until a page needs
            // them again.
            button->gameObject().SetActive(shown);
            if (shown)
                button->SetSpawnable(entries[k]);
        }
        // An empty slot still uses up its index, so the other buttons keep the entries their
        // position calls for.
        ++k;
    }
    // The thumb follows CurrentScrollPageNo, not the page argument, so callers set that field
    // before they populate.
    UpdateScrollPosition();
    const bool paged = entries.size() >= static_cast<std::size_t>(kItemsPerPage);
    SetActive(scrollUpButton, paged);
    SetActive(scrollDownButton, paged);
}

// The thumb is sized by the family on show, so its steps match the pages one can turn.
void MenuManager::ReCalculateScrollBarSize() {
    const std::size_t n = GetFilteredCatalogItemByFamilyName(CurrentFamilyName).size();
    // Up to four entries leave the thumb at 60. Beyond that it shrinks with the count: five
    // entries give 60 / 1.25 = 48, eight give 60 / 2 = 30.
    const float size = n < 5 ? kThumbSize : kThumbSize / (static_cast<float>(n) * 0.25f);
    if (ScrollBar) {
        engine::RectTransform& thumb = engine::RectTransform::Of(*ScrollBar);
        thumb.SetSizeDelta({thumb.sizeDelta().x, size});
    }
    // Kept even without a scroll bar; UpdateScrollPosition uses it as the distance the thumb moves
    // per page.
    CurrenScrollBarSize = size;
}

void MenuManager::UpdateScrollPosition() {
    if (!ScrollBar)
        return;
    engine::Transform& thumb = ScrollBar->transform();
    const engine::Vector3 at = thumb.localPosition();
    // Downwards is negative y: with size 30, page 1 puts the thumb at -(30 * 1 + 5) = -35. x and z
    // stay as the scene set them.
    thumb.SetLocalPosition(
        {at.x, -(CurrenScrollBarSize * static_cast<float>(CurrentScrollPageNo) + kThumbTop), at.z});
}

void MenuManager::ScrollUpCatalogItems() {
    engine::Log::Info("ScrollUpCatalogItems: " + std::to_string(CurrentScrollPageNo) + " " +
                      std::to_string(CatalogItems.size()));
    if (CurrentScrollPageNo <= 0)
        return;
    --CurrentScrollPageNo;
    PopulateCatalogMenu(CurrentScrollPageNo);
}

void MenuManager::ScrollDownCatalogItems() {
    const std::size_t count = GetFilteredCatalogItemByFamilyName(CurrentFamilyName).size();
    // The next page must have a first entry, otherwise it would come up empty. With exactly two
    // pages of entries, page 1 is the last, since 2 * kItemsPerPage equals the count.
    if (static_cast<std::size_t>(CurrentScrollPageNo + 1) * kItemsPerPage >= count)
        return;
    ++CurrentScrollPageNo;
    PopulateCatalogMenu(CurrentScrollPageNo);
}

// ---- Interaction buttons ----

void MenuManager::PressInteractionButton(engine::SceneObject* button) {
    if (auto* handler = button ? button->GetComponent<MenuButtonHandler>() : nullptr)
        handler->ButtonSelected();
}

void MenuManager::SelectMenuItem(int buttonId) {
    // A copy is walked because a press runs other code, and a change to InteractionButtons there
    // would invalidate the loop. Every button with the id is pressed, not just the first.
    const std::vector<engine::Ref<engine::SceneObject>> buttons = InteractionButtons;
    for (const engine::Ref<engine::SceneObject>& button : buttons) {
        const auto* handler = button ? button->GetComponent<MenuButtonHandler>() : nullptr;
        if (handler && handler->id == buttonId)
            PressInteractionButton(button.Get());
    }
}

void MenuManager::buttonAction(int id) {
    const std::vector<engine::Ref<engine::SceneObject>> buttons = InteractionButtons;
    // Walks from the back, so among buttons sharing an id the first listed is pressed last. As
    // each press clears the listed selections, that last press decides which one remains.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        const auto* handler = *button ? (*button)->GetComponent<MenuButtonHandler>() : nullptr;
        if (handler && handler->id == id)
            PressInteractionButton(button->Get());
    }
}

// ---- Family buttons ----

void MenuManager::SpawnObjectFamilyButtons() {
    // Buttons from an earlier call are not removed here; they stay until
    // DestroyObjectFamilyButtons is called.
    if (objectFamilies.empty() || !objectFamilyButtonSpawnablePoint || !objectFamilyButtonPrefab.build)
        return;
    engine::Scene& scene = gameObject().scene();
    for (const ObjectFamily& family : objectFamilies) {
        engine::SceneObject& button =
            scene.Instantiate(objectFamilyButtonPrefab, objectFamilyButtonSpawnablePoint.Get());
        if (auto* label = button.GetComponentInChildren<engine::Text>(true))
            label->text = family.family;
        if (auto* click = button.GetComponentInChildren<engine::Button>(true)) {
            // The listener holds a checked reference to the manager and its own copy of the name,
            // so it does not depend on objectFamilies, which the next load clears.
            click->onClick.AddListener([menus = engine::Ref<MenuManager>(this), name = family.family] {
                if (menus)
                    menus->OnObjectFamilyButtonClick(name);
            });
        }
    }
}

void MenuManager::OnObjectFamilyButtonClick(const std::string& objFamily) {
    engine::Log::Info("OnObjectFamilyButtonClick -> " + objFamily);
    ShowCatalogMenu(objFamily);
}

// No list of created buttons is kept: the children of the spawn point are taken to be the buttons,
// so nothing else should be parented there.
void MenuManager::DestroyObjectFamilyButtons() {
    if (!objectFamilyButtonSpawnablePoint)
        return;
    engine::SceneObject& point = *objectFamilyButtonSpawnablePoint;
    for (std::size_t i = 0; i < point.childCount(); ++i)
        point.scene().Destroy(point.GetChild(i));
}

// ---- Sounds ----

void MenuManager::PlayInteractionAudio() {
    PlayOnce(interactionMenuPopUpAudioClip);
}

void MenuManager::PlayCatalogueMenuAudio() {
    PlayOnce(catalogMenuPopUpAudioClip);
}

}  // namespace velmora
