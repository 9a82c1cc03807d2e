/*
 * Keeps app-wide state in two places: the project, the mode flags and the token live in members
 * and end with the process, while the user id, name, email and project JSON go to the settings
 * store on each call. While enabled, the component listens to the event hub, whose events fill in
 * the loaded project and move the AR flag. The cache path is derived from the project id and the
 * configured cache folder, and is kept until it is recomputed.
 */
#include "core/state/VelmoraManager.h"

#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace velmora {
namespace {

// These names are the storage keys; after renaming one, values already stored on a device are no
// longer found.
constexpr const char* kUserIdKey = "userid";
constexpr const char* kUsernameKey = "username";
constexpr const char* kEmailKey = "email";
constexpr const char* kProjectJsonKey = "projectJson";
// What UserId() returns when no id is stored.
constexpr int kNeverSignedIn = -4;

}  // namespace

void VelmoraManager::SetProjectId(int projectId) {
    projectId_ = projectId;
    // Must come after the assignment, as the path is built from projectId_.
    UpdateProjectCachePath();
}

void VelmoraManager::UpdateProjectCachePath() {
    const APIManager* api = APIManager::Instance();
    const std::string cacheDir = api ? api->GetAppConfig().GetLoacalCacheDir() : std::string();
    projectCachePath_ = engine::Paths::Join(cacheDir, std::to_string(projectId_));
}

const std::string& VelmoraManager::ProjectCachePath() {
    // Covers a read before any SetProjectId call; with the initial id the last folder is "0".
    if (projectCachePath_.empty())
        UpdateProjectCachePath();
    return projectCachePath_;
}

int VelmoraManager::UserId() const {
    return engine::Settings::Shared().GetInt(kUserIdKey, kNeverSignedIn);
}
void VelmoraManager::SetUserId(int userId) {
    engine::Settings::Shared().SetInt(kUserIdKey, userId);
}
std::string VelmoraManager::Username() const {
    return engine::Settings::Shared().GetString(kUsernameKey);
}
void VelmoraManager::SetUsername(const std::string& name) {
    engine::Settings::Shared().SetString(kUsernameKey, name);
}
std::string VelmoraManager::UserEmail() const {
    return engine::Settings::Shared().GetString(kEmailKey);
}
void VelmoraManager::SetUserEmail(const std::string& email) {
    engine::Settings::Shared().SetString(kEmailKey, email);
}
std::string VelmoraManager::ProjectJson() const {
    return engine::Settings::Shared().GetString(kProjectJsonKey);
}
void VelmoraManager::SetProjectJson(const std::string& json) {
    engine::Settings::Shared().SetString(kProjectJsonKey, json);
}

void VelmoraManager::OnEnable() {
    Listen(true);
}
void VelmoraManager::OnDisable() {
    Listen(false);
}

void VelmoraManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // One list serves both directions, so a handler added here is passed on enabling and on
    // disabling alike.
    hub->OnProjectLoadComplete.Subscribe({this, &VelmoraManager::HandleProjectLoadComplete}, on);
    hub->OnOrbitMode.Subscribe({this, &VelmoraManager::HandleOrbitMode}, on);
    hub->OnFreeLookMode.Subscribe({this, &VelmoraManager::HandleFreeLookMode}, on);
    hub->OnARMode.Subscribe({this, &VelmoraManager::HandleARMode}, on);
    // These four clear the AR flag only; the project, its id, the cache path and the token stay.
    hub->OnProjectUnloaded.Subscribe({this, &VelmoraManager::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &VelmoraManager::Reset}, on);
    hub->OnStartPrivateSession.Subscribe({this, &VelmoraManager::Reset}, on);
    hub->OnEndPrivateSession.Subscribe({this, &VelmoraManager::Reset}, on);
}

void VelmoraManager::HandleProjectLoadComplete(const Project& project) {
    project_ = project;
    // The name is written here alone, so SetProject does not change what ProjectName() returns.
    projectName_ = project.data.ProjectName;
}

}  // namespace velmora
