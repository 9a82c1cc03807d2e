#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_loading/records/SpawnableBase.h"
#include "content_loading/records/SpawnableObject.h"
#include "core/records/ObjectFamily.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace velmora {

class CatalogButtonContoller;
class TrainingMenu;
struct Project;

// The world-space furniture menus of one widget set: the interaction menu, the catalogue of one
// object family (four entries a page, with a scroll thumb and two page buttons) and, through the
// training subsystem's TrainingMenu, the training menu and sub-menu. It shows, hides and pages
// them; it never moves them (where they stand is the scene's). At most one of the interaction
// menu and the catalogue is visible: every show first hides everything. The catalogue opens
// 0.5 s after it is asked for; HideMenu, and with it the project teardown, cancels that wait.
//
// One per widget set, reached as the menuManager of UIManager::CurrentPlatformUI. While enabled
// it fills CatalogItems and objectFamilies from the loader's project record when a project has
// loaded (CatalogItems points into LoadManager::currentProject.data.objects) and empties both
// before the next load replaces that record; the teardown empties them too. Nothing here reports
// an error: a family without entries opens an empty catalogue.
class MenuManager : public engine::Component {
public:
    static constexpr int kItemsPerPage = 4;
    static constexpr float kCatalogueDelay = 0.5f;

    engine::Ref<engine::SceneObject> InteractionMenu;
    engine::Ref<engine::SceneObject> CatalogMenu;
    engine::Ref<TrainingMenu> trainingMenu;
    std::vector<engine::Ref<engine::SceneObject>> InteractionButtons;  // each with a MenuButtonHandler
    std::vector<SpawnableBase*> CatalogItems;  // every catalogue entry of the project, all families
    std::vector<engine::Ref<CatalogButtonContoller>> CatalogButtons;  // one page, in display order
    engine::Ref<engine::SceneObject> ScrollBar;                       // the thumb beside the items
    float CurrenScrollBarSize = 0.0f;
    std::int32_t CurrentScrollPageNo = 0;
    std::string CurrentFamilyName;
    engine::Ref<engine::SceneObject> scrollUpButton;
    engine::Ref<engine::SceneObject> scrollDownButton;
    std::vector<ObjectFamily> objectFamilies;  // the project's families, in order of first entry
    engine::Prefab objectFamilyButtonPrefab;   // one family button
    engine::Ref<engine::SceneObject> objectFamilyButtonSpawnablePoint;
    engine::AudioClipPtr interactionMenuPopUpAudioClip;
    engine::AudioClipPtr catalogMenuPopUpAudioClip;
    engine::Ref<engine::SceneObject> replaceButton;

    bool IsInteractionMenuEnable() const;
    bool IsCatalogueMenuEnable() const;
    // The frame in which a menu was last shown (-1 before any); the click-away closer leaves the
    // menus of the press that opened them alone.
    long LastShownFrame() const { return lastShownFrame_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HideMenu();
    void ShowInteractionMenu();
    void ShowCatalogMenu(const std::string& FamilyName);
    void ShowHowToMenu() { HideMenu(); }
    void ShowTrainingMenu(int furnitureid, const std::string& trainingGuid, int trainableId);
    void ShowTrainingSubMenu(int furnitureid, const std::string& trainingGuid, int trainableId,
                             int SectionId);
    void OpenTrainingMenu(int furnitureid, const std::string& trainingGuid, int productId);
    void OpenTrainingSubMenu(int furnitureid, const std::string& trainingGuid, int trainableId,
                             int trainingType);
    void CloseTraining();
    void CloseTrainingSync();
    void ScrollUpCatalogItems();
    void ScrollDownCatalogItems();
    // Presses every interaction button whose id matches: SelectMenuItem first to last,
    // buttonAction last to first.
    void SelectMenuItem(int buttonId);
    void buttonAction(int id);
    void SpawnObjectFamilyButtons();
    void OnObjectFamilyButtonClick(const std::string& objFamily);
    void DestroyObjectFamilyButtons();
    void PlayInteractionAudio();
    void PlayCatalogueMenuAudio();

    // The entries of CatalogItems whose family equals the name exactly, in list order.
    std::vector<SpawnableBase*> GetFilteredCatalogItemByFamilyName(const std::string& family) const;
    // CatalogItems and objectFamilies (grouped by ObjectFamily, in order of first entry) from the
    // project record's catalogue objects; the entries must outlive the catalogue (the loader's
    // record does until the next load or the teardown). The target registry lists them too, so the
    // command director finds their models.
    void FillCatalogue(std::vector<velmora::SpawnableObject>& objects);
    void ClearCatalogue();

private:
    void Listen(bool on);
    void OnProjectLoadComplete(const Project& project);
    void PopulateCatalogMenu(int page);
    void ReCalculateScrollBarSize();
    void UpdateScrollPosition();
    engine::Task WaitAndEnableCatalogue(float waitTime);
    void PressInteractionButton(engine::SceneObject* button);
    void MarkShown();

    engine::Task catalogueOpening_;
    long lastShownFrame_ = -1;
};

}  // namespace velmora
