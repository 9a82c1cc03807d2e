#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Hash128.h"

namespace engine {

class ArchiveRequest;

// The on-device store of downloaded content archives, keyed by the archive's name and a 128-bit
// version. An archive's file is Root() / name / <the version as 32 hexadecimal digits> /
// "__data"; the name may hold "/"-separated levels, each of which must stay inside the root.
// A new version is stored beside the older ones. Main thread only.
class ArchiveCache {
public:
    static constexpr const char* kDataFileName = "__data";

    // The cache directory of the app (Paths::CachePath()).
    static std::filesystem::path Root();
    // Nothing for a name that is empty or would leave the root ("..", an absolute path, a NUL).
    static std::optional<std::filesystem::path> PathFor(std::string_view name, const Hash128& version);
    static bool IsCached(std::string_view name, const Hash128& version);

    // A request for the archive: once sent, it serves the cached file when there is one and
    // otherwise downloads `url` into the cache, then opens the archive.
    static std::shared_ptr<ArchiveRequest> Request(std::string url, std::string name, Hash128 version);
};

}  // namespace engine
