#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/service/TrainingApiEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "training/menu/TrainingResponseClass.h"
#include "training/records/TrainingEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

class TrainingButton;

// The world-space training menu of a station: first one button per family of the product's menu
// (the family list), then the sections of one family four to a page (the section list). Picking a
// section closes the menus and hands a PRELOAD step to the runner through the command director.
//
// The product's menu reply comes from the fetcher's training store: a stored reply is shown at
// once and then revalidated; a fresh reply with another "UpdatedOn" replaces it and the list on
// screen is built again once. A reply that does not parse, or none at all, closes the lists and
// raises OnInternetUnavailable; either way the shell's loading panel is hidden when the load ends.
// Lists are built by routines that pace their buttons (0.2 s a family, 0.1 s a section); every
// close and every load stops them, and a reply that answers after a close only replaces the
// stored reply. The roles "host" and "observer" see the menu but its buttons do nothing for them.
//
// The panels are the scene's (fields below, set by the view); the component must stay on an
// active object for its routines to run, so the panels hang below it under trainingPanelParent.
class TrainingMenu : public engine::Component {
public:
    static constexpr int kSectionsPerPage = 4;
    static constexpr float kFamilyButtonPace = 0.2f;
    static constexpr float kSectionButtonPace = 0.1f;
    static constexpr const char* kLoadingHeader = "Loading...";
    static constexpr const char* kNotConnected = "Not connected to internet";
    static constexpr const char* kSectionRegisteredCommand = "psTrainingSectionId";

    // ---- Scene references ----
    engine::Ref<engine::SceneObject> trainingPanelParent;  // root of the whole menu
    engine::Ref<engine::Text> m_Header;
    engine::Ref<engine::SceneObject> m_TrainingBG;  // family panel
    engine::Ref<engine::SceneObject> m_TrainingButtonGrid;
    engine::Ref<engine::SceneObject> m_TrainingSubMenuBG;  // section panel
    engine::Ref<engine::SceneObject> m_TrainingSubMenuButtonGrid;
    engine::Ref<engine::Image> mainBackground;  // behind both panels
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Image> m_NextButtonImage;
    engine::Ref<engine::Image> m_LoadingImageBG;
    engine::Prefab m_TrainingButtonPrefab;             // a TrainingButton
    engine::Ref<engine::SceneObject> m_CloseSubPanel;  // close confirmation
    engine::Ref<engine::SceneObject> GoUpButton;
    engine::Ref<engine::SceneObject> GoDownButton;

    // ---- State ----
    TrainingResponseClass trainingMenuDataContainer;                   // the reply shown
    std::vector<engine::Ref<TrainingButton>> m_TrainingButtonList;     // family buttons
    std::vector<engine::Ref<TrainingButton>> m_TrainingSubButtonList;  // section buttons of the page
    TrainingFamilyType CurrentFamilyType = TrainingFamilyType::NONE;
    std::int32_t currentPage = 0;
    std::int32_t currentfurnitureid = -1;
    std::string CurrentTrainingGuid;
    engine::Task loadingMenu;  // the family-list build
    engine::Task lastRoutine;  // the section-list build

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- Called from the menu manager ----
    void OpenMenu(std::int32_t furnitureid, const std::string& trainingGuid, std::int32_t productId);
    // The section list of one family. Without a stored reply the section list is built when the
    // reply arrives; until then the section panel shows "Loading...".
    void OpenSubMenu(std::int32_t furnitureid, const std::string& trainingGuid, std::int32_t trainableId,
                     std::int32_t trainingType);
    void CloseTrainingMenu();
    void CloseSubTrainingMenu();
    // The synchronised close of every menu, through the command director.
    void CloseMenu();

    // ---- The menu's own controls ----
    void ScrollUp();
    void ScrollDown();
    void CloseSubTraining();
    void CloseSubTrianingYesClick();
    void CloseSubTrianingNoClick();
    void StopLastCoroutine();

    // A family button: a family of one section starts it, a larger one opens its section list.
    void OnTrainingButtonClick(std::int32_t furnitureid, const std::string& trainingGuid,
                               TrainingSectionTypes sectionId, TrainingFamilyType trainingType,
                               std::int32_t trainingSectionID, const std::string& subHeaderName);
    // A section button: closes the menus and starts the section.
    void OnTrainingSubButtonClick(std::int32_t furnitureid, const std::string& trainingGuid,
                                  TrainingSectionTypes sectionId, std::int32_t trainingSectionId);

    // Entries of the shown reply with this family name, and with this family id.
    int GetSectionChildCount(const std::string& TrainingFamilyName) const;
    int getCountOfItems(TrainingFamilyType trainingType) const;
    // The up button shows after page 0, the down button while a further page exists.
    void CheckForScrollButtons(TrainingFamilyType trainingType);

    // The "UpdatedOn" of the reply shown ("" before any).
    const std::string& ShownVersion() const { return shownVersion_; }

private:
    // What the running load asked for: its address, its station and which list it shows.
    struct Load {
        std::uint64_t id = 0;
        bool open = false;  // false once a close came after the load started
        TrainingApiEnums kind = TrainingApiEnums::TRAININGMENU;
        std::int32_t furnitureid = -1;
        std::string trainingGuid;
        std::int32_t productId = 0;
        std::optional<TrainingFamilyType> subMenu;  // set: the section list of that family
    };

    void LoadTrainingMenuJSON(std::int32_t furnitureid, const std::string& trainingGuid,
                              std::int32_t productId, std::optional<TrainingFamilyType> subMenu);
    void OnMenuReply(std::uint64_t load, const std::string& text, bool fresh);
    void OnRevalidation(std::uint64_t load, const std::string& text);
    // Builds the list the load asked for from the reply held.
    void ShowLoadedList();
    void StartSectionList(TrainingFamilyType trainingType);
    engine::Task RenderTrainingMenu(std::int32_t furnitureid, std::string trainingGuid,
                                    TrainingResponseClass reply);
    engine::Task AnimatedSubmenu(std::int32_t furnitureid, std::string trainingGuid,
                                 TrainingFamilyType trainingType);
    engine::Task SubmitPrivateSessionTrainingSectionInfo(std::int32_t trainingSectionId);

    TrainingButton& CreateButton(engine::SceneObject& grid, const std::string& label);
    static void DestroyButtons(std::vector<engine::Ref<TrainingButton>>& buttons);
    void ShowRoot(bool shown);
    void Listen(bool on);
    void HideOnViewChange() { ShowRoot(false); }
    void ShowOnViewChange() { ShowRoot(true); }
    void OnARMode();
    void EndLoading();

    Load load_;
    std::uint64_t loads_ = 0;
    std::string shownVersion_;
};

}  // namespace velmora
