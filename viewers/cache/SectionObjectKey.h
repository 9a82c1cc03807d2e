#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "content_loading/cache/CachedAsset.h"
#include "engine/storage/Hash128.h"

namespace velmora {

// The cache key of a file that belongs to one object of a project section (a video, its
// thumbnail, a contact's picture): the project id as the folder, the sub-name
// `folderWord` + section id + the platform's directory separator + `fileWord` + object id, the
// kind, and the hash of the record's version text (of "" when the record has none). Two records
// with the same ids and version share one file; a new version is a new file.
inline CachedAsset SectionObjectKey(std::int32_t projectId, std::string_view folderWord,
                                    std::string_view fileWord, std::int32_t projectSectionId,
                                    std::int32_t sectionObjectId, CachedAssetType type,
                                    std::string_view updatedOn) {
    std::string subName(folderWord);
    subName += std::to_string(projectSectionId);
    subName += std::filesystem::path::preferred_separator;
    subName += fileWord;
    subName += std::to_string(sectionObjectId);
    return {{std::to_string(projectId), std::move(subName)}, type, engine::Hash128::Compute(updatedOn)};
}

}  // namespace velmora
