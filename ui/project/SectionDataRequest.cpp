/*
 * Turns a section record into what is needed to fetch its data: an address, a cache key, a check
 * for the reply and a line for the log. Contacts and 360 videos are put together here, and the
 * remaining types are handed to SectionReplyFetch.
 */
#include "ui/project/SectionDataRequest.h"

#include "content_loading/replies/SectionReplyFetch.h"
#include "core/config/AppConfig.h"
#include "core/records/ContactRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "engine/storage/Hash128.h"

namespace velmora {

namespace {

// The word keeps the cache keys of different kinds apart. With project 12, section 34 and
// "Contacts", the key parts are "12" and "Contacts34". The hash is computed from the word alone,
// so it is equal for all contact sections and only the ids separate them.
SectionDataRequest Build(std::string address, const ProjectSection& section, const std::string& word,
                         ReplyCheck check, const std::string& logPrefix) {
    const std::string project = std::to_string(section.ProjectID);
    const std::string id = std::to_string(section.ProjectSectionID);
    return {std::move(address),
            CachedAsset({project, word + id}, CachedAssetType::CachedResponses, engine::Hash128::Compute(word)),
            std::move(check), logPrefix + project + "   " + id};
}

}  // namespace

std::optional<SectionDataRequest> SectionDataRequest::For(const ProjectSection& section, const AppConfig& config) {
    const ProjectSectionAPI& api = config.projectSectionAPI;
    switch (static_cast<ProjectSectionType>(section.SectionID)) {
        case ProjectSectionType::Contact:
            return Build(api.ApiGetContactDataForProject(section.ProjectID, section.ProjectSectionID), section,
                         "Contacts", ReplyChecks::Envelope<ContactRespnse>(), "GetContactDataResponse -> ");
        case ProjectSectionType::Video360:
            return Build(api.ApiGetVideo360DataForProject(section.ProjectID, section.ProjectSectionID), section,
                         "Video360s", ReplyChecks::Envelope<ProjectSectionVideo360Response>(),
                         "GetVideo360DataResponse -> ");
        default:
            break;
    }
    // An empty result means the section has no request, and callers have to test for it.
    std::optional<SectionReplyFetch> fetch = SectionReplyFetch::For(section, config);
    if (!fetch)
        return std::nullopt;
    return SectionDataRequest{std::move(fetch->address), std::move(fetch->key), std::move(fetch->check),
                              std::move(fetch->logLine)};
}

}  // namespace velmora
