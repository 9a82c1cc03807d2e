#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeepLink.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/home/ProjectButtonController.h"
#include "ui/home/ProjectThumbnailReference.h"
#include "ui/shell/UserDetails.h"

namespace velmora {

// The home screen: the tiles of the projects the user may open (the signed-in user's, or the
// public ones when nobody is signed in), fetched through the response cache under one key shared
// by both lists, with the last good reply kept in the stored setting "projectJson" so a failed
// fetch still shows it. Thumbnails are fetched one after the other; a search field filters the
// tiles by name. It also hosts the deep-link sign-in ("e"/"o" and "token" links, each confirmed by
// the user before anything is stored) and opens the settings panel.
//
// A list reply is used only when it parses as the list record: one that does not replaces neither
// "projectJson" nor the tiles. A fetch that fails with nothing to show opens the no-internet panel.
// When the service refuses a stored user's list (401 or 403) the user is signed out with a
// message; while the service cannot be reached the stored list shows. A rebuild drops the
// thumbnails still owed to the old tiles; nothing is written to a destroyed tile.
class HomeScreen : public UserDetails {
public:
    static constexpr const char* kCacheFolder = "_UserCache";
    static constexpr const char* kCacheName = "UserProjects";
    static constexpr const char* kThumbnailName = "ProjectThumbnail";
    static constexpr const char* kNotConnected = "Not connected to internet";
    static constexpr const char* kSessionEnded = "Your session has ended. Please sign in again.";

    engine::Ref<engine::SceneObject> homeScreenPanel;
    engine::Prefab projectButtonPrefab;  // builds a ProjectButtonController tile
    engine::Ref<engine::RectTransform> projectButtonRoot;
    engine::Ref<engine::InputField> searchInput;
    std::vector<std::pair<engine::Ref<ProjectButtonController>, std::string>> ProjectTileList;
    std::deque<ProjectThumbnailReference> ProjectThumbnailsToBeDownloaded;
    bool isProjectListUpdated = false;

    // The deep-link confirmation: a panel asking whether to sign in, with its text and buttons.
    engine::Ref<engine::SceneObject> linkConfirmPanel;
    engine::Ref<engine::Text> linkConfirmText;
    engine::Ref<engine::Button> linkConfirmButton;
    engine::Ref<engine::Button> linkCancelButton;
    // A short notice over the list (the signed-out message); hidden when empty.
    engine::Ref<engine::Text> noticeText;
    // Shown while the list is empty.
    engine::Ref<engine::SceneObject> emptyListPanel;

    void GoBack() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnUnloadProject() override;

    // Activates this screen's object when inactive, then starts the list fetch; returns its task.
    engine::Task GetAllProjectsForUser();
    void UpdateProjectListMobile();
    void DestroyProjectButtons();
    void FilterProject(const engine::InputField& inputField);
    void OnHamburgerButtonClick();
    void Reset();
    void OnConnectedBackToTheInternet();
    void OnDeepLinkActivated(const engine::DeepLinkQuery& link);
    // Exchanges a link's token for the user's id, e-mail and name, then asks to confirm.
    engine::Task LoginUsingDeepLink(std::string token);
    void CloseLoginPanelFromPublicProjects() {}

    // The confirmation's two answers (bound to its buttons).
    void ConfirmDeepLink();
    void CancelDeepLink();
    // Shows (or, with "", hides) the notice.
    void ShowNotice(const std::string& text);

private:
    // What the confirmation would sign in with: an e-mail and code, or a token sign-in's reply.
    struct PendingLink {
        enum class Kind { None, Code, Token } kind = Kind::None;
        std::string email;
        std::string secret;  // the code or the link's token; never logged
        std::int32_t userId = -1;
        std::string userName;
    };

    engine::Task FetchProjectList();
    void ShowList(const std::string& json);
    void OnListRefused();
    void DownloadMobileProjectThumbnails();
    engine::Task LoadThumbnails(std::uint64_t generation);
    void ApplyThumbnail(const ProjectThumbnailReference& reference, const std::string& path,
                        std::uint64_t generation);
    void AskToConfirm(const std::string& question);
    void StoreTokenSignIn(const PendingLink& link);
    void Listen(bool on);

    std::uint64_t tileGeneration_ = 0;  // raised whenever the tiles go: older thumbnails are dropped
    engine::DeepLink::HandlerId linkHandler_ = 0;
    bool linkRegistered_ = false;
    PendingLink pending_;
};

}  // namespace velmora
