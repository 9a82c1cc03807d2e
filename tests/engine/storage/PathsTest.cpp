/*
 * Checks where the engine places its data folders and how names are joined to them. The folder
 * tests change environment variables through `Environment` and reset the process-wide `Paths`
 * state around each test, so results do not leak from one to the next. The join tests need
 * neither; they compare tables of folder and name pairs, and for the safe joins a refused name
 * gives no path.
 */
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Sets environment variables for one test and puts the previous values back.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        // Only the first change of a name records the old value. A test that sets the same
        // variable three times would otherwise restore its own second value instead of the one
        // found at the start.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // An unset variable is saved as an empty optional, which differs from one set to "":
            // the destructor removes the first and restores the second.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::UseDefaults(); }
    void TearDown() override { engine::Paths::UseDefaults(); }
    // Destroyed after `TearDown`, so the variables are still changed when the defaults are
    // selected there.
    Environment env;
};

TEST_F(PathsTest, XdgVariablesPlaceThePersistentAndCacheFolders) {
    env.Set("XDG_DATA_HOME", "/xdg/data");
    env.Set("XDG_CACHE_HOME", "/xdg/cache");
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/xdg/data/velmora");
    EXPECT_EQ(engine::Paths::CachePath(), "/xdg/cache/velmora");
}

TEST_F(PathsTest, WithoutXdgVariablesOrWithRelativeOnesTheHomeFoldersServe) {
    env.Set("HOME", "/home/tester");
    // The cast gives the braced list one element type; a bare `nullptr` beside string literals
    // would not compile. Null unsets the variable.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        env.Set("XDG_DATA_HOME", value);
        env.Set("XDG_CACHE_HOME", value);
        EXPECT_EQ(engine::Paths::PersistentDataPath(), "/home/tester/.local/share/velmora");
        EXPECT_EQ(engine::Paths::CachePath(), "/home/tester/.cache/velmora");
    }
}

TEST_F(PathsTest, DataRootMovesPersistentAndCacheUnderIt) {
    env.Set("XDG_DATA_HOME", "/xdg/data");
    engine::Paths::UseDataRoot("/tmp/run");
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/tmp/run/persistent");
    EXPECT_EQ(engine::Paths::CachePath(), "/tmp/run/cache");
    engine::Paths::UseDefaults();
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/xdg/data/velmora");
}

TEST_F(PathsTest, ReadOnlyFolderComesFromTheSettingTheVariableOrTheExecutable) {
    env.Set("VELMORA_READONLY_DIR", nullptr);
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(engine::Paths::ReadOnlyDataPath(), executable.parent_path() / "data");
    // No reset comes between the change and the next query, so the variable must be looked up
    // again on the call and not remembered from the first one.
    env.Set("VELMORA_READONLY_DIR", "/opt/velmora/data");
    EXPECT_EQ(engine::Paths::ReadOnlyDataPath(), "/opt/velmora/data");
    engine::Paths::SetReadOnlyDataPath("/elsewhere");
    EXPECT_EQ(engine::Paths::ReadOnlyDataPath(), "/elsewhere");
}

// An empty name adds no trailing separator, whereas the `/` operator of std::filesystem would give
// "/cache/". An absolute name replaces the folder altogether.
TEST(PathsJoinTest, JoinsWithOneSeparator) {
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/cache", "42", "/cache/42"}, {"/cache/", "42", "/cache/42"},
        {"cache", "a/b", "cache/a/b"}, {"", "42", "42"},
        {"/cache", "", "/cache"},      {"/cache", "/abs", "/abs"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Paths::Join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
}

// The name is judged as a whole: "..hidden" and "..." pass because only exactly "." and ".." are
// special. A backslash is refused even though Linux allows it in file names.
TEST(PathsSafeJoinTest, AcceptsPlainNamesOnly) {
    const std::filesystem::path base = "/cache/7";
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"photo.png", true},
        {"..hidden", true},
        {"a..b", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\x", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        const auto joined = engine::Paths::SafeJoin(base, c.name);
        EXPECT_EQ(joined.has_value(), c.accepted) << c.name;
        if (joined) {
            EXPECT_EQ(*joined, base / c.name);
            EXPECT_EQ(joined->parent_path(), base);
        }
    }
}

TEST(PathsSafeJoinTest, RelativePathsMustStayInsideTheFolder) {
    const std::filesystem::path base = "/cache";
    EXPECT_EQ(engine::Paths::SafeJoinRelative(base, "1234/Space/5"), base / "1234" / "Space" / "5");
    EXPECT_EQ(engine::Paths::SafeJoinRelative(base, "file"), base / "file");
    // "a/../../x" would climb from /cache to /x. Others, such as "a/./b", "a//b" and "a/", would
    // stay inside but are refused for an empty or dot segment.
    for (const char* bad : {"", "/abs", "a/../../x", "a/./b", "a//b", "a/", "..", "a\\..\\b"}) {
        EXPECT_EQ(engine::Paths::SafeJoinRelative(base, bad), std::nullopt) << bad;
    }
}

}  // namespace
