#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Addresses of a project's section data. The gallery and 360-image addresses are the same, and
// so are the video and 360-video ones: only the reading of the reply differs.
class ProjectSectionAPI {
public:
    std::string ApiGetSectionObjectDetails(std::int32_t sectionObjectId) const;
    std::string ApiGetProjectsForGallery(std::int32_t projectID, std::int32_t projectsectionID) const;
    std::string ApiGetProjectsForPano(std::int32_t projectID, std::int32_t projectsectionID) const;
    std::string ApiGetContactDataForProject(std::int32_t projectID, std::int32_t projectsectionID) const;
    std::string ApiGetAssetDataForProject3DSpace(std::int32_t projectId, std::int32_t projectSectionId) const;
    // The service takes these two without "?" and without the common query part.
    std::string ApiGetVideoDataForProject(std::int32_t projectId, std::int32_t projectSectionID) const;
    std::string ApiGetVideo360DataForProject(std::int32_t projectId, std::int32_t projectSectionID) const;
};

}  // namespace velmora
