/*
 * Checks a key-value store that keeps its values in memory and in a JSON file. A second `Settings`
 * opened on the same path shows what really reached the file, while the first shows what is in
 * memory. `LogCapture` counts the reports, and `FileSizeLimit` makes a save fail. The last test
 * covers the shared instance, whose file follows the data root set in `Paths`.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/storage/Paths.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::FileNames;
using storage_test::LogCapture;
using storage_test::ReadAll;
using storage_test::TempFolder;
using storage_test::WriteAll;

class SettingsTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The "persistent" folder is not created here, so the first successful setter has to create
    // it. The path also matches the one the shared instance uses when `folder` is the data root.
    std::filesystem::path file = folder.path() / "persistent" / "settings.json";
};

TEST_F(SettingsTest, ValuesAreOnStorageWhenTheSetterReturns) {
    {
        engine::Settings settings(file);
        EXPECT_TRUE(settings.SetInt("userid", 42));
        EXPECT_TRUE(settings.SetString("username", "Ada L\xc3\xb6vel"));
        EXPECT_TRUE(settings.SetFloat("volume", 0.3f));
        EXPECT_TRUE(settings.SetInt("min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(settings.SetString("empty", ""));
    }
    const engine::Settings reopened(file);
    EXPECT_EQ(reopened.GetInt("userid", -4), 42);
    EXPECT_EQ(reopened.GetString("username"), "Ada L\xc3\xb6vel");
    // Exact comparison is intended: the decimal text in the file must carry enough digits to give
    // back the same float.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.3f);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(FileNames(file.parent_path()), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    engine::Settings settings(file);
    EXPECT_EQ(settings.GetInt("userid", -4), -4);
    EXPECT_EQ(settings.GetString("username"), "");
    EXPECT_EQ(settings.GetFloat("volume", 1.5f), 1.5f);
    EXPECT_FALSE(settings.HasKey("userid"));

    settings.SetString("text", "12");
    settings.SetInt("number", 12);
    settings.SetFloat("ratio", 2.0f);
    // Getters do not convert. The text "12" is not parsed as a number, and the integer 12 is not
    // widened to a float.
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    EXPECT_EQ(settings.GetString("number", "none"), "none");
    EXPECT_EQ(settings.GetInt("ratio", -1), -1);
    EXPECT_EQ(settings.GetFloat("number", -1.0f), -1.0f);
    // The file must hold 2.0 rather than 2; a bare 2 would read back as an integer, which
    // `GetFloat` answers with its default.
    EXPECT_EQ(engine::Settings(file).GetFloat("ratio"), 2.0f);  // stays a float through the file
}

TEST_F(SettingsTest, OverwriteDeleteKeyAndDeleteAllPersist) {
    engine::Settings settings(file);
    settings.SetInt("userid", 3);
    settings.SetInt("userid", -1);
    settings.SetString("username", "x");
    settings.SetString("email", "x@example.com");
    // Opened while `settings` is still alive, so the save cannot be waiting for its destructor.
    EXPECT_EQ(engine::Settings(file).GetInt("userid"), -1);

    EXPECT_TRUE(settings.DeleteKey("username"));
    // Deleting a key that was never set counts as success.
    EXPECT_TRUE(settings.DeleteKey("never-set"));
    EXPECT_FALSE(engine::Settings(file).HasKey("username"));
    EXPECT_TRUE(engine::Settings(file).HasKey("email"));

    EXPECT_TRUE(settings.DeleteAll());
    const engine::Settings reopened(file);
    EXPECT_FALSE(reopened.HasKey("userid"));
    EXPECT_FALSE(reopened.HasKey("email"));
}

TEST_F(SettingsTest, UnreadableFilesReadAsEmptyAndTheNextSetWritesAGoodFile) {
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"truncated", "{\"userid\": 4"},
        {"not an object", "[1, 2]"},
        {"binary", std::string("\0\xff\x01", 3)},
        {"empty", ""},
        {"nested too deep",
         "{\"userid\": 4, \"deep\": " + std::string(10000, '[') + std::string(10000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(file.parent_path());
        WriteAll(file, c.contents);
        // Created before the settings object so that a report made while loading is counted, and
        // anew for each case so that the count starts at zero.
        LogCapture log;
        engine::Settings settings(file);
        EXPECT_FALSE(settings.HasKey("userid"));
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);

        settings.SetInt("userid", 9);
        EXPECT_EQ(engine::Settings(file).GetInt("userid"), 9);
        // With exceptions turned off, a parse failure gives a discarded value, for which
        // `is_object` is false.
        EXPECT_TRUE(nlohmann::json::parse(ReadAll(file), nullptr, false).is_object());
    }
}

TEST_F(SettingsTest, MissingFileIsAnEmptyStartNotAnError) {
    LogCapture log;
    engine::Settings settings(file);
    EXPECT_FALSE(settings.HasKey("userid"));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);
    EXPECT_EQ(log.CountOf(engine::LogType::Log), 1);
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheOldFileAndTheValueInMemory) {
    engine::Settings settings(file);
    settings.SetString("username", "before");
    {
        LogCapture log;
        storage_test::FileSizeLimit limit(8);
        EXPECT_FALSE(settings.SetString("username", "after the limit"));
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    }
    // After a failed save the two copies differ: memory has the new value, the file the old one.
    EXPECT_EQ(settings.GetString("username"), "after the limit");
    EXPECT_EQ(engine::Settings(file).GetString("username"), "before");
}

TEST_F(SettingsTest, ValuesThatCannotBeStoredAreRefusedAndSpoilNothing) {
    engine::Settings settings(file);
    settings.SetInt("kept", 1);
    LogCapture log;
    // These bytes are not valid UTF-8, and the next key is a lead byte without its continuation.
    // JSON text can hold neither, nor can it hold NaN or infinity.
    EXPECT_FALSE(settings.SetString("bad", "\xff\xfe"));
    EXPECT_FALSE(settings.SetString("\xc3", "value"));
    EXPECT_FALSE(settings.SetFloat("nan", std::nanf("")));
    EXPECT_FALSE(settings.SetFloat("inf", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 4);
    EXPECT_FALSE(settings.HasKey("bad"));
    EXPECT_FALSE(settings.HasKey("nan"));

    // Had a refused value stayed in memory, it would be part of this save too and could make it
    // fail.
    EXPECT_TRUE(settings.SetInt("later", 2));
    const engine::Settings reopened(file);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_EQ(reopened.GetInt("later"), 2);
}

TEST_F(SettingsTest, OutOfRangeStoredIntegersGiveTheDefault) {
    std::filesystem::create_directories(file.parent_path());
    // Each number lies outside 32 bits: 4294967296 is 2^32 and would be cut to 0,
    // 18446744073709551615 would become -1, and -2147483649 is one below the minimum.
    WriteAll(file, R"({"big": 4294967296, "huge": 18446744073709551615, "low": -2147483649})");
    const engine::Settings settings(file);
    for (const char* key : {"big", "huge", "low"})
        EXPECT_EQ(settings.GetInt(key, 7), 7) << key;
}

TEST_F(SettingsTest, SharedSettingsFollowTheDataRoot) {
    engine::Paths::UseDataRoot(folder.path());
    engine::Settings::Shared().SetInt("userid", 5);
    EXPECT_EQ(engine::Settings::Shared().File(), file);
    EXPECT_EQ(engine::Settings(file).GetInt("userid"), 5);

    TempFolder other;
    // Switching the root must make the shared instance leave its loaded values behind, not carry
    // them to the new folder.
    engine::Paths::UseDataRoot(other.path());
    EXPECT_FALSE(engine::Settings::Shared().HasKey("userid"));
    engine::Paths::UseDefaults();
}

}  // namespace
