#include "ui/signin/UserSession.h"

#include <filesystem>
#include <system_error>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/state/VelmoraManager.h"
#include "ui/home/ProjectListKey.h"
#include "ui/signin/StoredToken.h"

namespace velmora {

void UserSession::SetToken(const std::string& token) {
    if (VelmoraManager* state = VelmoraManager::Instance())
        state->SetUserToken(token);
    StoredToken::Save(token);
}

void UserSession::Forget() {
    if (VelmoraManager* state = VelmoraManager::Instance()) {
        state->SetUserId(-1);
        state->SetUsername("");
        state->SetUserEmail("");
        state->SetUserToken("");
        state->SetProjectJson("");
        state->SetUserProjects({});
    }
    StoredToken::Clear();
    const std::string cached = CacheManagerExtensions::GetCachedAssetPath(ProjectListKey::Key(), "");
    std::error_code ignored;
    if (!cached.empty())
        std::filesystem::remove(cached, ignored);
}

void UserSession::RestoreToken() {
    VelmoraManager* state = VelmoraManager::Instance();
    if (!state || state->UserId() < 0)
        return;
    if (std::string token = StoredToken::Load(); !token.empty())
        state->SetUserToken(std::move(token));
}

}  // namespace velmora
