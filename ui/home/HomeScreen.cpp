#include "ui/home/HomeScreen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <span>

#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/platform/XRUtility.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Hash128.h"
#include "engine/web/WebRequest.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "ui/UIManager.h"
#include "ui/home/ProjectListKey.h"
#include "ui/home/SettingsScreen.h"
#include "ui/signin/LoginScreen.h"
#include "ui/signin/SignInReply.h"
#include "ui/signin/UserSession.h"

namespace velmora {
namespace {

constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kPlaceholderTextureSize = 2;

VelmoraManager* State() {
    return VelmoraManager::Instance();
}

PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

LoadManager* Loader() {
    VelmoraManager* state = State();
    return state ? state->loadManager.Get() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What one list fetch ended with; shared with the fetch's callbacks, which may outlive the task.
struct ListOutcome {
    std::optional<std::string> reply;
    std::optional<DownloadErrors> failure;
    std::string failureText;
};

constexpr bool kPhoneOrTablet =
    XRUtility::DevicePlatform == DevicePlatform::Android || XRUtility::DevicePlatform == DevicePlatform::iOS;

std::string FindValue(const engine::DeepLinkQuery& link, std::string_view key) {
    const auto it = link.find(key);
    return it == link.end() ? std::string() : it->second;
}

}  // namespace

// ---- Lifecycle ----

void HomeScreen::OnEnable() {
    UserDetails::OnEnable();
    Listen(true);
}

void HomeScreen::OnDisable() {
    Listen(false);
    UserDetails::OnDisable();
}

void HomeScreen::Listen(bool on) {
    if (EventManager* hub = EventManager::Instance())
        hub->OnConnectedBackToInternet.Subscribe({this, &HomeScreen::OnConnectedBackToTheInternet}, on);
    if (on && !linkRegistered_) {
        const engine::Ref<HomeScreen> self(this);
        linkHandler_ = engine::DeepLink::Register([self](const engine::DeepLinkQuery& link) {
            if (self)
                self->OnDeepLinkActivated(link);
        });
        linkRegistered_ = true;
    } else if (!on && linkRegistered_) {
        engine::DeepLink::Unregister(linkHandler_);
        linkRegistered_ = false;
    }
}

void HomeScreen::Start() {
    UserDetails::Start();
    Reset();
}

void HomeScreen::OnUnloadProject() {
    UserDetails::OnUnloadProject();
    Reset();
}

void HomeScreen::Reset() {
    if (searchInput)
        searchInput->SetText("");
}

void HomeScreen::OnHamburgerButtonClick() {
    PlatformUI* set = CurrentSet();
    if (set && set->settingsScreen)
        set->settingsScreen->ShowSettingsPanel();
}

void HomeScreen::OnConnectedBackToTheInternet() {
    engine::Log::Info(std::string("OnConnectedBackToTheInternet -> ") + (isProjectListUpdated ? "True" : "False"));
    if (!isProjectListUpdated)
        GetAllProjectsForUser();
}

void HomeScreen::ShowNotice(const std::string& text) {
    if (!noticeText)
        return;
    noticeText->text = text;
    noticeText->gameObject().SetActive(!text.empty());
}

// ---- The list ----

engine::Task HomeScreen::GetAllProjectsForUser() {
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
    return StartTask(FetchProjectList());
}

engine::Task HomeScreen::FetchProjectList() {
    VelmoraManager* state = State();
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!state || !downloads || !api)
        co_return;
    const int userId = state->UserId();
    engine::Log::Info("GetAllProjectsForUser -> " + std::to_string(userId));
    const ProjectAPI& addresses = api->GetAppConfig().projectAPI;
    const std::string url = userId < 0 ? addresses.ApiGetPublicProjects() : addresses.ApiGetProjectsForUser(userId);

    const auto outcome = std::make_shared<ListOutcome>();
    DownloadManager::FileFetch fetch = downloads->DownloadOrGetFromCache(
        url, ProjectListKey::Key(), [outcome](const CachedAssetHandler& file) { outcome->reply = file.Text(); },
        [outcome](DownloadErrors kind, const std::string& text) {
            outcome->failure = kind;
            outcome->failureText = text;
        },
        {}, FetchRules{ReplyChecks::Envelope<UserProjects>()});
    co_await fetch.task;

    if (outcome->reply) {
        state->SetProjectJson(*outcome->reply);
        ShowList(*outcome->reply);
        co_return;
    }
    if (!outcome->failure)
        co_return;
    const long status = fetch.request ? fetch.request->ResponseCode() : 0;
    // A service that cannot be reached now ends as ContentUnavailable, which is offline as well.
    if (LoadManager* loader = Loader())
        loader->SetOfflineMode(true);
    if (*outcome->failure == DownloadErrors::NetworkHttpError) {
        engine::Log::Error("GetAllProjectsForUser ... ERROR -> NetworkHttpError");
        if (userId >= 0 && (status == kUnauthorized || status == kForbidden)) {
            OnListRefused();
            co_return;
        }
        // A reply the service gave but that is not the list: the tiles and "projectJson" stay.
        if (status > 0 && status < kUnauthorized && isProjectListUpdated)
            co_return;
    }
    const std::string stored = state->ProjectJson();
    if (!stored.empty()) {
        ShowList(stored);
        co_return;
    }
    if (ProjectTileList.empty()) {
        const bool reachable = engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
        if (EventManager* hub = EventManager::Instance())
            hub->OnInternetUnavailableInvoke(kNotConnected, reachable);
    }
}

void HomeScreen::ShowList(const std::string& json) {
    VelmoraManager* state = State();
    UserProjects projects;
    if (!state || !engine::json::Parse(json, projects))
        return;
    state->SetUserProjects(projects);
    if (!projects.UserName.empty())
        state->SetUsername(projects.UserName);
    // A list arrived: the no-internet panel's claim no longer holds.
    if (PlatformUI* set = CurrentSet())
        SetActive(set->noInternetPanel, false);
    UpdateProjectListMobile();
}

void HomeScreen::OnListRefused() {
    ShowNotice(kSessionEnded);
    Logout();
}

void HomeScreen::UpdateProjectListMobile() {
    ProjectTileList.clear();
    ProjectThumbnailsToBeDownloaded.clear();
    DestroyProjectButtons();
    const VelmoraManager* state = State();
    const std::vector<UserProjects::ProjectInfo> projects =
        state ? state->GetUserProjects().data : std::vector<UserProjects::ProjectInfo>{};
    engine::SceneObject* root = projectButtonRoot ? &projectButtonRoot->gameObject() : nullptr;
    for (const UserProjects::ProjectInfo& info : projects) {
        if (!root)
            break;
        engine::SceneObject& tile = gameObject().scene().Instantiate(projectButtonPrefab, root);
        tile.SetLayer(root->layer());
        auto* controller = tile.GetComponent<ProjectButtonController>();
        if (!controller)
            continue;
        controller->SetProjectName(info.ProjectName);
        if (auto* button = tile.GetComponent<engine::Button>()) {
            const std::int32_t projectId = info.ProjectId;
            button->onClick.AddListener([projectId] {
                if (VelmoraManager* holder = VelmoraManager::Instance())
                    holder->SetProjectId(projectId);
                if (LoadManager* loader = Loader())
                    loader->LoadProject();
            });
        }
        ProjectTileList.emplace_back(controller, info.ProjectName);
        ProjectThumbnailsToBeDownloaded.push_back({info, controller});
    }
    SetActive(emptyListPanel, projects.empty());
    if (kPhoneOrTablet) {
        if (ARAnchorPlacementManager* anchoring = ARAnchorPlacementManager::Instance())
            anchoring->CleanUpArObjects();
    }
    DownloadMobileProjectThumbnails();
    isProjectListUpdated = true;
}

void HomeScreen::DestroyProjectButtons() {
    // The thumbnails still owed to these tiles are dropped with them, and the filter sees them no
    // more.
    ++tileGeneration_;
    ProjectThumbnailsToBeDownloaded.clear();
    ProjectTileList.clear();
    if (!projectButtonRoot)
        return;
    engine::SceneObject& root = projectButtonRoot->gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i)
        gameObject().scene().Destroy(root.GetChild(i));
}

void HomeScreen::FilterProject(const engine::InputField& inputField) {
    const std::string wanted = Lower(inputField.text());
    for (const auto& [tile, name] : ProjectTileList) {
        if (tile)
            tile->gameObject().SetActive(Lower(name).find(wanted) != std::string::npos);
    }
}

// ---- Thumbnails ----

void HomeScreen::DownloadMobileProjectThumbnails() {
    StartTask(LoadThumbnails(tileGeneration_));
}

engine::Task HomeScreen::LoadThumbnails(std::uint64_t generation) {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        co_return;
    // One fetch at a time; a failed one goes on to the next, and a rebuild ends this walk.
    while (generation == tileGeneration_ && !ProjectThumbnailsToBeDownloaded.empty()) {
        ProjectThumbnailReference reference = ProjectThumbnailsToBeDownloaded.front();
        ProjectThumbnailsToBeDownloaded.pop_front();
        if (!reference.ProjectButton)
            continue;
        const engine::Ref<HomeScreen> self(this);
        CachedAsset key{{std::to_string(reference.projectInfo.ProjectId), kThumbnailName},
                        CachedAssetType::ProjectTextures, engine::Hash128::Compute(reference.projectInfo.TimeStamp)};
        DownloadManager::FileFetch fetch = downloads->DownloadOrGetFromCache(
            reference.projectInfo.Thumbnail, key,
            [self, reference, generation](const CachedAssetHandler& file) {
                if (self)
                    self->ApplyThumbnail(reference, file.Path, generation);
            },
            [](DownloadErrors, const std::string&) {});
        co_await fetch.task;
    }
}

void HomeScreen::ApplyThumbnail(const ProjectThumbnailReference& reference, const std::string& path,
                                std::uint64_t generation) {
    ProjectButtonController* tile = reference.ProjectButton.Get();
    if (generation != tileGeneration_ || !tile)
        return;
    const std::string bytes = CachedAssetHandler(path).Bytes();
    auto texture = std::make_shared<engine::Texture>();
    std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (decoded) {
        *texture = std::move(*decoded);
    } else {
        texture->width = kPlaceholderTextureSize;
        texture->height = kPlaceholderTextureSize;
        texture->pixels.assign(static_cast<std::size_t>(kPlaceholderTextureSize * kPlaceholderTextureSize * 4), 0xff);
    }
    texture->name = reference.projectInfo.ProjectName;
    tile->SetProjectThumbnailSprite(engine::Sprite::Create(std::move(texture)));
    tile->SetAspectRatio();
}

// ---- Deep links ----

void HomeScreen::OnDeepLinkActivated(const engine::DeepLinkQuery& link) {
    if (std::string token = FindValue(link, "token"); !token.empty()) {
        StartTask(LoginUsingDeepLink(std::move(token)));
        return;
    }
    const std::string email = FindValue(link, "e");
    const std::string code = FindValue(link, "o");
    if (email.empty() || code.empty())
        return;
    pending_ = {PendingLink::Kind::Code, email, code, -1, ""};
    AskToConfirm("Sign in as " + email + "?");
}

engine::Task HomeScreen::LoginUsingDeepLink(std::string token) {
    const APIManager* api = APIManager::Instance();
    if (!api)
        co_return;
    WebRequestPtr request = engine::WebRequest::Get(api->GetAppConfig().loginAPI.DeepLinkingLogin(token));
    request->Send();
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        engine::Log::Error("Could not verify otp. " + request->Error());
        co_return;
    }
    const std::optional<UserTokenResponse::Response> reply = SignInReply::Token(request->Text());
    if (!reply) {
        engine::Log::Error("Could not verify otp. The reply is not a sign-in");
        co_return;
    }
    pending_ = {PendingLink::Kind::Token, reply->data.Email, std::move(token), reply->data.UserID,
                reply->data.UserName};
    AskToConfirm("Sign in as " + reply->data.UserName + "?");
}

void HomeScreen::AskToConfirm(const std::string& question) {
    if (linkConfirmText)
        linkConfirmText->text = question;
    SetActive(linkConfirmPanel, true);
}

void HomeScreen::ConfirmDeepLink() {
    SetActive(linkConfirmPanel, false);
    const PendingLink link = std::exchange(pending_, {});
    if (link.kind == PendingLink::Kind::Code) {
        PlatformUI* set = CurrentSet();
        if (set && set->loginScreen)
            set->loginScreen->PostOTP({link.email, link.secret});
    } else if (link.kind == PendingLink::Kind::Token) {
        StoreTokenSignIn(link);
    }
}

void HomeScreen::CancelDeepLink() {
    SetActive(linkConfirmPanel, false);
    pending_ = {};
}

void HomeScreen::StoreTokenSignIn(const PendingLink& link) {
    VelmoraManager* state = State();
    if (!state)
        return;
    state->SetUserId(link.userId);
    state->SetUserEmail(link.email);
    state->SetUsername(link.userName);
    // The link's token is the one credential the service checked; the list asks with it.
    UserSession::SetToken(link.secret);
    GetAllProjectsForUser();
}

}  // namespace velmora
