#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/FileTime.h"
#include "engine/storage/Paths.h"

namespace velmora::SpawnableFiles {

// The lower-case extension, dot included, of a file name or address; empty when it has none.
inline std::string LowerExtension(std::string_view source) {
    std::string extension = std::filesystem::path(std::string(source)).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// "<stem><file time of timestamp><lower-case extension of source>" joined to the folder. The
// names come from downloaded records, so the result never leaves the folder: a name that would
// (a separator, "..", a NUL) or a time stamp that is not a date and time gives an empty path.
inline std::string VersionedFile(const std::filesystem::path& folder, std::string_view stem,
                                 std::string_view timestamp, std::string_view source) {
    if (folder.empty())
        return {};
    const std::optional<std::int64_t> fileTime = engine::FileTime::Parse(timestamp);
    if (!fileTime)
        return {};
    const std::string name = std::string(stem) + std::to_string(*fileTime) + LowerExtension(source);
    const std::optional<std::filesystem::path> path = engine::Paths::SafeJoin(folder, name);
    return path ? path->string() : std::string();
}

inline bool Exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// A scenario's thumbnail in the project cache folder:
// "SpawnableSpace<space id>_<scenario object>_<file time><ext of thumbnail>".
inline std::string ScenarioThumbnailPath(const std::filesystem::path& projectCacheFolder,
                                         std::int32_t spaceId, std::string_view scenarioObject,
                                         std::string_view timestamp, std::string_view thumbnail) {
    const std::string stem =
        "SpawnableSpace" + std::to_string(spaceId) + "_" + std::string(scenarioObject) + "_";
    return VersionedFile(projectCacheFolder, stem, timestamp, thumbnail);
}

// A panorama's archive in the "Panoramas" folder of the project cache folder:
// "SpawnableSpace<space id>_<panorama name>_<file time><ext of archive>".
inline std::string PanoramaArchivePath(const std::filesystem::path& projectCacheFolder, std::int32_t spaceId,
                                       std::string_view panoramaName, std::string_view timestamp,
                                       std::string_view assetBundle) {
    if (projectCacheFolder.empty())
        return {};
    const std::string stem =
        "SpawnableSpace" + std::to_string(spaceId) + "_" + std::string(panoramaName) + "_";
    return VersionedFile(projectCacheFolder / "Panoramas", stem, timestamp, assetBundle);
}

}  // namespace velmora::SpawnableFiles
