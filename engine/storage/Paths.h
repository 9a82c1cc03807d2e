#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The data directories of the app.
// - persistent: data that outlives the run ($XDG_DATA_HOME/velmora, default ~/.local/share/velmora);
// - cache: data that may be thrown away ($XDG_CACHE_HOME/velmora, default ~/.cache/velmora);
// - read-only: data shipped with the app ($VELMORA_READONLY_DIR, default <executable dir>/data).
// Nothing here creates a folder; the writers do. Main thread only.
class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path CachePath();
    static std::filesystem::path ReadOnlyDataPath();

    // Moves the persistent and cache directories under one root (root/persistent, root/cache).
    static void UseDataRoot(const std::filesystem::path& root);
    static void SetReadOnlyDataPath(const std::filesystem::path& path);
    // Back to the platform defaults for all three directories.
    static void UseDefaults();

    // The platform's path joining: `name` appended to `folder` with one separator between them;
    // an absolute `name` stands alone, and an empty part leaves the other as it is.
    static std::string Join(std::string_view folder, std::string_view name);

    // Joins a folder with a single name that came from outside (a download, a peer). Empty when
    // the name is empty, ".", "..", holds a separator or a NUL, or is absolute: the result never
    // leaves the folder.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder,
                                                         std::string_view name);
    // The same for a relative path of several '/'-separated levels, each checked as above.
    static std::optional<std::filesystem::path> SafeJoinRelative(const std::filesystem::path& folder,
                                                                 std::string_view relativePath);
};

}  // namespace engine
