/*
 * Works out where cached assets and archives lie on disk and whether a file is there. An asset
 * path is built level by level from the cache root, while an archive path comes from the engine's
 * archive cache. An empty string means that no path could be built, and the two cached checks
 * treat it as not cached. AddressExtension derives from a service address an extension that the
 * asset functions accept.
 */
#include "content_loading/cache/CacheManagerExtensions.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/archive/ArchiveCache.h"
#include "engine/storage/Paths.h"

namespace velmora {

namespace {

constexpr std::string_view kDataFileName = "__data";
constexpr std::string_view kTokenPart = "&token=";

// Appends a '/'-separated relative path; nothing for an empty one.
std::optional<std::filesystem::path> AppendLevels(std::optional<std::filesystem::path> folder,
                                                  std::string_view levels) {
    // A missing folder passes straight through, so one failed join makes all later ones fail and
    // callers need to test only the end result.
    if (!folder || levels.empty())
        return folder;
    return engine::Paths::SafeJoinRelative(*folder, levels);
}

// "mp4", ".mp4" and ".mp4?x=1" all give "__data.mp4"; an empty extension gives plain "__data".
std::string DataFileName(std::string_view extension) {
    std::string name(kDataFileName);
    extension = extension.substr(0, extension.find('?'));
    if (extension.empty())
        return name;
    if (extension.front() != '.')
        name += '.';
    name += extension;
    return name;
}

std::optional<std::filesystem::path> DataFile(std::optional<std::filesystem::path> folder,
                                              const engine::Hash128& hash, std::string_view fileName) {
    folder = AppendLevels(std::move(folder), hash.ToString());
    if (!folder)
        return folder;
    return engine::Paths::SafeJoin(*folder, fileName);
}

// The error_code overload reports a failed file query as false instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string CacheManagerExtensions::GetCachedAssetPath(const CachedAsset& asset, std::string_view extension) {
    const std::string_view typeName = CachedAssetTypeName(asset.AssetType);
    if (typeName.empty())
        return {};
    // The levels are root, first name, type name, second name, hash, then the data file. Changing
    // their order would make files already stored under the old paths unreachable.
    std::optional<std::filesystem::path> folder = engine::Paths::CachePath();
    folder = AppendLevels(std::move(folder), asset.Name.first);
    folder = AppendLevels(std::move(folder), typeName);
    folder = AppendLevels(std::move(folder), asset.Name.second);
    const auto path = DataFile(std::move(folder), asset.Hash, DataFileName(extension));
    return path ? path->string() : std::string();
}

// Pass the extension the file was stored with, as it is part of the file name.
bool CacheManagerExtensions::IsAssetCached(const CachedAsset& asset, std::string_view extension) {
    return IsFile(GetCachedAssetPath(asset, extension));
}

std::string CacheManagerExtensions::GetCachedArchivePath(const ArchiveKey& key) {
    const auto path = engine::ArchiveCache::PathFor(key.Name, key.Hash);
    return path ? path->string() : std::string();
}

bool CacheManagerExtensions::IsArchiveCached(const ArchiveKey& key) {
    return IsFile(GetCachedArchivePath(key));
}

std::string CacheManagerExtensions::AddressExtension(std::string_view address) {
    // Some service addresses carry the token after the path with no "?" ("…/3/9&token=…"): the
    // path ends there too, so a dotted token never becomes an extension.
    const std::size_t pathEnd = std::min(address.find_first_of("?#"), address.find(kTokenPart));
    std::string_view path = address.substr(0, pathEnd);
    // The host of "scheme://host" is no path segment.
    if (const std::size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        const std::size_t pathStart = path.find('/', scheme + 3);
        path = pathStart == std::string_view::npos ? std::string_view() : path.substr(pathStart);
    }
    const std::size_t segmentStart = path.rfind('/');
    const std::string_view segment =
        segmentStart == std::string_view::npos ? path : path.substr(segmentStart + 1);
    const std::size_t dot = segment.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    // A "." that ends the whole address names no extension.
    if (pathEnd == std::string_view::npos && dot + 1 == segment.size())
        return {};
    // The dot is included. Before a query a final dot stays: "/a/clip.?x=1" gives ".", while
    // "/a/clip." gives nothing.
    return std::string(segment.substr(dot));
}

}  // namespace velmora
