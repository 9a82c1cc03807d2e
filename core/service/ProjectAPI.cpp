/*
 * Builds project detail and list addresses from the shared parts and logs each through LogAddress,
 * which cuts out the token's value, before returning it. The user and public lists add the
 * platform part, the details address does not, and the side-load address names a project key in
 * place of a token.
 */
#include "core/service/ProjectAPI.h"

#include "core/config/APIManager.h"
#include "core/service/AddressParts.h"
#include "engine/log/Log.h"
#include "engine/web/UrlEncode.h"

namespace velmora {

using namespace address_parts;

std::string ProjectAPI::ProjectDetailsByProjectId(std::int32_t projectId) const {
    // Device() is the first parameter after "?" and has no separator of its own, so the parts
    // behind it must bring their "&", as Token() does.
    const std::string address = Base() + "/project/projectDetailsbyprojectid/" + std::to_string(projectId) +
                                "/v1?" + std::string(Device()) + Args() + Token();
    LogAddress("ApiDetailsByProjectId -> ", address);
    return address;
}

std::string ProjectAPI::ApiGetProjectsForUser(std::int32_t userId) const {
    engine::Log::Info("userId -> " + std::to_string(userId));
    const std::string address = Base() + "/project/getProjectsForUser/" + std::to_string(userId) + "/v1?" +
                                std::string(Device()) + Args() + Platform() + Token();
    LogAddress("ApiGetProjectsForUser -> ", address);
    return address;
}

std::string ProjectAPI::ApiGetPublicProjects() const {
    const std::string address =
        Base() + "/project/getAllPublicProjects/v1?" + std::string(Device()) + Args() + Platform() + Token();
    LogAddress("ApiGetPublicProjects -> ", address);
    return address;
}

std::string ProjectAPI::ApiGetSideLoadedProject() const {
    const APIManager* api = APIManager::Instance();
    // Encoded because it becomes a query value; without a configuration the address is still
    // built, with nothing after "projectKey=".
    const std::string key = api ? engine::UrlEncode(api->GetAppConfig().projectKey) : std::string();
    const std::string address =
        Base() + "/project/getsideloadedproject/v1?projectKey=" + key + Args() + Platform();
    LogAddress("ApiGetSideLoadedProject -> ", address);
    return address;
}

}  // namespace velmora
