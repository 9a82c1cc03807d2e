/*
 * Builds the addresses of section data in two ways. Section-object, gallery, 360-image, contact
 * and 3D-space addresses go through Logged, which writes them to the log without the token's
 * value; the two video addresses are returned unlogged. SectionAddress and VideoAddress hold the
 * shared address shapes, so a change in either reaches all of its callers at once.
 */
#include "core/service/ProjectSectionAPI.h"

#include <string_view>

#include "core/service/AddressParts.h"

namespace velmora {
namespace {

using namespace address_parts;

// "<B>/project/<operation>/<projectId>/<sectionId>?" then the args, platform and token parts.
std::string SectionAddress(std::string_view operation, std::int32_t projectId, std::int32_t sectionId) {
    // Operation "getContactDataForProject" with project 7 and section 12 gives
    // "/project/getContactDataForProject/7/12?" after the base. Both ids are plain integers, so
    // swapping them would still compile and ask for the wrong section.
    return Base() + "/project/" + std::string(operation) + "/" + std::to_string(projectId) + "/" +
           std::to_string(sectionId) + "?" + Args() + Platform() + Token();
}

std::string VideoAddress(std::int32_t projectId, std::int32_t sectionId) {
    // The token part follows the section id directly, as in "/7/12&token=".
    return Base() + "/project/getVideoDataForProject/" + std::to_string(projectId) + "/" +
           std::to_string(sectionId) + Token();
}

// Takes the address by value so that the parameter itself can be moved out as the result;
// LogAddress reads it through a const reference first.
std::string Logged(std::string_view prefix, std::string address) {
    LogAddress(prefix, address);
    return address;
}

}  // namespace

std::string ProjectSectionAPI::ApiGetSectionObjectDetails(std::int32_t sectionObjectId) const {
    // Here the id comes before the operation name, so SectionAddress does not fit.
    return Logged("ApiGetSectionObjectDetails -> ", Base() + "/project/" + std::to_string(sectionObjectId) +
                                                        "/getSectionObjectDetails?" + Args() + Platform() +
                                                        Token());
}

std::string ProjectSectionAPI::ApiGetProjectsForGallery(std::int32_t projectID,
                                                        std::int32_t projectsectionID) const {
    return Logged("ApiGetProjectsForGallery -> ",
                  SectionAddress("getGalleryDataForProject", projectID, projectsectionID));
}

std::string ProjectSectionAPI::ApiGetProjectsForPano(std::int32_t projectID,
                                                     std::int32_t projectsectionID) const {
    // The operation is the gallery's; in the log only the prefix tells the two requests apart.
    return Logged("ApiGetProjectsForPano -> ",
                  SectionAddress("getGalleryDataForProject", projectID, projectsectionID));
}

std::string ProjectSectionAPI::ApiGetContactDataForProject(std::int32_t projectID,
                                                           std::int32_t projectsectionID) const {
    return Logged("ApiGetContactDataForProject -> ",
                  SectionAddress("getContactDataForProject", projectID, projectsectionID));
}

std::string ProjectSectionAPI::ApiGetAssetDataForProject3DSpace(std::int32_t projectId,
                                                                std::int32_t projectSectionId) const {
    return Logged("ApiGetAssetDataForProject3DSpace -> ",
                  SectionAddress("getAssetDataForProject3DSpace", projectId, projectSectionId));
}

std::string ProjectSectionAPI::ApiGetVideoDataForProject(std::int32_t projectId,
                                                         std::int32_t projectSectionID) const {
    return VideoAddress(projectId, projectSectionID);
}

std::string ProjectSectionAPI::ApiGetVideo360DataForProject(std::int32_t projectId,
                                                            std::int32_t projectSectionID) const {
    return VideoAddress(projectId, projectSectionID);
}

}  // namespace velmora
