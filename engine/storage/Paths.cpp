/*
 * Works out where the app's data folders are and joins names to them. A folder set through Paths
 * wins over the environment, which wins over a built-in default. Overrides live in one shared
 * state without a lock; the rest is looked up anew on each call, so a changed environment variable
 * takes effect at once. SafeJoin and SafeJoinRelative check names before joining, while Join only
 * handles separators.
 */
#include "engine/storage/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kAppFolder = "velmora";

struct PathState {
    std::optional<std::filesystem::path> persistent;
    std::optional<std::filesystem::path> cache;
    std::optional<std::filesystem::path> readOnly;
};

// Built on first use, so it is ready even when called during the initialization of other statics.
PathState& State() {
    static PathState state;
    return state;
}

// An environment variable that names an absolute folder; relative values are ignored (XDG rule).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

// Tries HOME, then the user's entry in the password database, then the temporary folder, so that a
// process without a usable HOME still gets a path. If the last lookup fails too, the path is
// empty.
std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME"))
        return *home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec);
}

std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (auto base = AbsoluteFromEnvironment(variable))
        return *base / kAppFolder;
    return HomeFolder() / fallbackUnderHome / kAppFolder;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    // On Linux this link names the running program's file, whatever the working directory is. The
    // working directory serves only when the link cannot be read.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The explicit length 3 keeps the NUL in the set; without it the literal would end at the
    // backslash.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    const PathState& state = State();
    return state.persistent ? *state.persistent : XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::CachePath() {
    const PathState& state = State();
    return state.cache ? *state.cache : XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Paths::ReadOnlyDataPath() {
    const PathState& state = State();
    if (state.readOnly)
        return *state.readOnly;
    // Unlike the XDG variables, this one is accepted even when it is a relative path.
    if (const char* value = std::getenv("VELMORA_READONLY_DIR"); value != nullptr && *value != '\0') {
        return value;
    }
    return ExecutableFolder() / "data";
}

void Paths::UseDataRoot(const std::filesystem::path& root) {
    // The read-only folder keeps its current setting.
    State().persistent = root / "persistent";
    State().cache = root / "cache";
}

void Paths::SetReadOnlyDataPath(const std::filesystem::path& path) {
    State().readOnly = path;
}

void Paths::UseDefaults() {
    State() = PathState{};
}

std::string Paths::Join(std::string_view folder, std::string_view name) {
    if (folder.empty() || (!name.empty() && name.front() == '/'))
        return std::string(name);
    if (name.empty())
        return std::string(folder);
    std::string joined(folder);
    // Join("a", "b") and Join("a/", "b") both give "a/b".
    if (joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

std::optional<std::filesystem::path> Paths::SafeJoin(const std::filesystem::path& folder,
                                                     std::string_view name) {
    if (!IsSafeName(name))
        return std::nullopt;
    // Joining an absolute path would replace the folder; the refused '/' rules that out here.
    return folder / std::filesystem::path(std::string(name));
}

std::optional<std::filesystem::path> Paths::SafeJoinRelative(const std::filesystem::path& folder,
                                                             std::string_view relativePath) {
    std::filesystem::path joined = folder;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = relativePath.find('/', start);
        // On the last level `end` is npos, and substr clamps the huge count to the rest of the
        // text. Empty levels are refused, so "a/b" passes while "/a", "a//b" and "a/" do not.
        const std::string_view level = relativePath.substr(start, end - start);
        if (!IsSafeName(level))
            return std::nullopt;
        joined /= std::filesystem::path(std::string(level));
        if (end == std::string_view::npos)
            return joined;
        start = end + 1;
    }
}

}  // namespace engine
