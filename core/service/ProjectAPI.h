#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Project-details and project-list addresses; each is logged (without the token) when built.
class ProjectAPI {
public:
    std::string ProjectDetailsByProjectId(std::int32_t projectId) const;
    std::string ApiGetProjectsForUser(std::int32_t userId) const;
    std::string ApiGetPublicProjects() const;
    // The project of the configured side-load key; it carries no token.
    std::string ApiGetSideLoadedProject() const;
};

}  // namespace velmora
