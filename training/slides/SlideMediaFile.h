#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace velmora::slide_media {

// Where the slide deck keeps what it downloads: "StreamingAssets" in the persistent data folder.
std::filesystem::path Folder();

// The local file of a downloaded slide medium: prefix + <name> + "_" + id + "_" + file time + "_" +
// <ext>, where <name> and <ext> (with its dot) come from the last part of the media path (a query
// is ignored) and the file time is that of updatedOn, so changed content gets a new file. An
// updatedOn that is not a date leaves the file time and its "_" out. Empty (logged) when the path
// names nothing that can be a file in the folder.
std::optional<std::filesystem::path> LocalFile(std::string_view prefix, const std::string& mediaPath,
                                               std::int32_t mediaFileId, const std::string& updatedOn);

// The configured base addresses (empty without the configuration holder).
std::string StorageBase();
std::string ImageStorageBase();

// The stored image decoded; null when it does not read or decode, in which case the file is
// deleted (so that the next show fetches it again) and "<what> <file> does not decode" is logged.
engine::TexturePtr DecodeStoredImage(const std::filesystem::path& file, std::string_view what);

// Deletes a file that failed (download or decode) so that the next show fetches it again.
void Discard(const std::filesystem::path& file);

}  // namespace velmora::slide_media
