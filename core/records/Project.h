#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_loading/records/SpawnableObject.h"
#include "content_loading/records/SpawnableSpace.h"
#include "core/records/ObjectFamilies.h"
#include "core/records/ProjectMetaData.h"
#include "core/records/ProjectSection.h"
#include "engine/json/Record.h"

namespace velmora {

// A project as the project-details reply describes it.
struct Data {
    std::int32_t ProjectId = 0;
    std::string ProjectName;
    std::int32_t AppID = 0;
    std::string Thumbnail;  // media path of the project's thumbnail
    std::int32_t ProjectStatus = 0;
    std::int32_t ProjectType = 0;
    std::string TimeStamp;  // version of the project's cached files
    std::int32_t OrganizationID = 0;
    std::string OrganizationName;
    std::string OrganizationLogo;  // media path; empty when the organisation has no logo
    std::vector<SpawnableSpace> floors;
    std::vector<SpawnableObject> objects;
    ProjectMetaData MetaData;
    std::vector<velmora::ObjectFamilies> ObjectFamilies;
    std::vector<ProjectSection> projectSections;
    ENGINE_JSON_RECORD(Data, ProjectId, ProjectName, AppID, Thumbnail, ProjectStatus, ProjectType, TimeStamp,
                       OrganizationID, OrganizationName, OrganizationLogo, floors, objects, MetaData,
                       ObjectFamilies, projectSections)
};

// Reply of the project-details and side-loaded-project addresses.
struct Project {
    std::int32_t code = 0;
    velmora::Data data;
    std::string token;  // a service token (the side-load start-up signs in with it)
    std::string message;
    ENGINE_JSON_RECORD(Project, code, data, token, message)
};

}  // namespace velmora
