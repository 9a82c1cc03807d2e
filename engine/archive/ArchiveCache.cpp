/*
 * Maps an archive's name and version to one file below the cache root and checks whether that file
 * is there. Requests are handed on to ArchiveRequest.
 */
#include "engine/archive/ArchiveCache.h"

#include <system_error>

#include "engine/archive/ArchiveRequest.h"
#include "engine/storage/Paths.h"

namespace engine {

std::filesystem::path ArchiveCache::Root() {
    return Paths::CachePath();
}

std::optional<std::filesystem::path> ArchiveCache::PathFor(std::string_view name, const Hash128& version) {
    std::optional<std::filesystem::path> folder = Paths::SafeJoinRelative(Root(), name);
    // A refused name gives no path, so IsCached reports it as not cached.
    if (!folder)
        return std::nullopt;
    return *folder / version.ToString() / kDataFileName;
}

bool ArchiveCache::IsCached(std::string_view name, const Hash128& version) {
    const std::optional<std::filesystem::path> path = PathFor(name, version);
    // With an error code, a path that cannot be examined counts as not cached instead of throwing.
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::shared_ptr<ArchiveRequest> ArchiveCache::Request(std::string url, std::string name, Hash128 version) {
    return ArchiveRequest::Create(std::move(url), std::move(name), version);
}

}  // namespace engine
