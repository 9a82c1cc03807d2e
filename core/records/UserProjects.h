#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/ProjectSection.h"
#include "core/records/SpatialAnchor.h"
#include "engine/json/Record.h"

namespace velmora {

// Reply of the projects-of-a-user and public-projects addresses.
struct UserProjects {
    struct ProjectInfo {
        std::int32_t ProjectId = 0;
        std::string ProjectName;
        std::int32_t ProjectType = 0;
        std::string Thumbnail;
        std::string TimeStamp;
        std::vector<SpatialAnchor> SpatialAnchors;
        std::vector<ProjectSection> projectSections;
        ENGINE_JSON_RECORD(ProjectInfo, ProjectId, ProjectName, ProjectType, Thumbnail, TimeStamp,
                           SpatialAnchors, projectSections)
    };

    std::int32_t code = 0;
    std::vector<ProjectInfo> data;
    std::string message;
    std::string UserName;  // the signed-in user's name
    ENGINE_JSON_RECORD(UserProjects, code, data, message, UserName)
};

}  // namespace velmora
