/*
 * Turns a section record into the description of its cached fetch, without starting it. KindOf
 * picks what depends on the section's kind, and For combines that with the project and section ids
 * into the cache key and log line. An unsupported kind comes back as nothing from both, so callers
 * must test the result.
 */
#include "content_loading/replies/SectionReplyFetch.h"

#include "core/config/AppConfig.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/storage/Hash128.h"

namespace velmora {

namespace {

// The parts that differ between section kinds; the version text is also the sub-name's prefix.
struct SectionKind {
    std::string address;
    // Points at a string literal, so it stays valid when the struct is returned or moved.
    const char* version;
    const char* logPrefix;
    ReplyCheck check;
};

// SectionID tells the kind of section, while ProjectSectionID tells which section it is; only the
// latter goes into the address.
std::optional<SectionKind> KindOf(const ProjectSection& section, const ProjectSectionAPI& api) {
    const std::int32_t project = section.ProjectID;
    const std::int32_t id = section.ProjectSectionID;
    switch (static_cast<ProjectSectionType>(section.SectionID)) {
        case ProjectSectionType::Image:
            return SectionKind{api.ApiGetProjectsForGallery(project, id), "Gallery",
                               "GetGalleryDataResponse -> ",
                               ReplyChecks::Envelope<ProjectSectionGalleryRespnse>()};
        case ProjectSectionType::Video:
            return SectionKind{api.ApiGetVideoDataForProject(project, id), "Videos",
                               "GetVideoDataResponse -> ",
                               ReplyChecks::Envelope<ProjectSectionVideoRespnse>()};
        // The space reply is checked by its own reader instead of the envelope template.
        case ProjectSectionType::Space:
            return SectionKind{api.ApiGetAssetDataForProject3DSpace(project, id), "Spaces",
                               "GetSceneDataResponse -> ", ReplyChecks::Space()};
        case ProjectSectionType::PanoImage:
            return SectionKind{api.ApiGetProjectsForPano(project, id), "Pano", "GetPanoDataResponse -> ",
                               ReplyChecks::Envelope<ProjectSectionPanoRespnse>()};
        // Values outside the enum also end here, since the cast does not check them.
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<SectionReplyFetch> SectionReplyFetch::For(const ProjectSection& section,
                                                        const AppConfig& config) {
    // Not const, because the address and the check are moved out below.
    std::optional<SectionKind> kind = KindOf(section, config.projectSectionAPI);
    if (!kind)
        return std::nullopt;
    const std::string project = std::to_string(section.ProjectID);
    const std::string id = std::to_string(section.ProjectSectionID);
    // For gallery section 31 of project 3 the key is built from "3" and "Gallery31", plus a hash
    // of "Gallery" alone. The hash is thus the same for every gallery section and does not follow
    // the reply's content. Changing a version text changes both the sub-name and the hash.
    return SectionReplyFetch{
        std::move(kind->address),
        CachedAsset({project, kind->version + id}, CachedAssetType::CachedResponses,
                    engine::Hash128::Compute(kind->version)),
        std::move(kind->check),
        kind->logPrefix + project + "   " + id,
    };
}

}  // namespace velmora
