#include "core/save/VelmoraData.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/storage/BinarySerializer.h"
#include "engine/storage/Paths.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace velmora {

// Readable failure messages: the record as its stored fields.
void PrintTo(const VelmoraUser& user, std::ostream* out) {
    *out << user.ToRecord().dump();
}

}  // namespace velmora

namespace {

using velmora::CoachMarkType;
using velmora::VelmoraCoachMark;
using velmora::VelmoraData;
using velmora::VelmoraUser;
using Record = nlohmann::ordered_json;
using storage_test::LogCapture;

constexpr const char* kInviteRepair = "inviteEmailList was null ... creating new list and saving";
constexpr const char* kSearchRepair = "searchRecentList was null ... creating new list and saving";
constexpr const char* kCoachMarkRepair = "velmoraCoachMarkList was null ... creating new list and saving";

class VelmoraDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::UseDataRoot(root.path()); }
    void TearDown() override { engine::Paths::UseDefaults(); }

    // A fresh component, as at the start of a run: it reads (or first writes) the save file.
    VelmoraData& Create(VelmoraUser defaultRecord = {}) {
        return scene.CreateObject("VelmoraData").AddComponent<VelmoraData>(std::move(defaultRecord));
    }

    std::filesystem::path Folder() const { return root.path() / "persistent" / "Data"; }
    std::filesystem::path File() const { return Folder() / "velmoradata.binary"; }

    void WriteRecord(const Record& record) {
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(engine::BinarySerializer::Write(File(), record));
    }

    // The record the file holds now, read the way the component reads it.
    std::optional<VelmoraUser> Stored() const {
        const auto record = engine::BinarySerializer::Read(File());
        VelmoraUser::AbsentLists absent;
        return record ? VelmoraUser::FromRecord(*record, absent) : std::nullopt;
    }

    static VelmoraUser Sample() {
        VelmoraUser user;
        user.inviteEmailList = {"a@example.com"};
        user.searchRecentList = {"Tower", "Harbour"};
        user.velmoraCoachMarkList = {{CoachMarkType::GoToARMode, false},
                                     {CoachMarkType::MoveCamera, true},
                                     {CoachMarkType::GoToARMode, false}};
        return user;
    }

    storage_test::TempFolder root;
    engine::Scene scene;
};

TEST_F(VelmoraDataTest, FirstRunWritesTheDefaultRecordAndReadsItBack) {
    LogCapture log;
    VelmoraData& data = Create(Sample());
    EXPECT_EQ(data.directoryPath, Folder());
    EXPECT_EQ(data.VelmoraUser(), Sample());
    EXPECT_EQ(Stored(), Sample());
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);

    // The file holds the four fields by name, in declaration order.
    const auto record = engine::BinarySerializer::Read(File());
    ASSERT_TRUE(record.has_value());
    std::vector<std::string> keys;
    for (const auto& item : record->items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"isCoachMarkPlayed", "inviteEmailList", "searchRecentList",
                                              "velmoraCoachMarkList"}));
    EXPECT_EQ((*record)["velmoraCoachMarkList"][1], (Record{{"coachMarkType", 2}, {"isPlayed", true}}));

    // The next run reads the file, not its own default record.
    EXPECT_EQ(Create().VelmoraUser(), Sample());
}

TEST_F(VelmoraDataTest, StartWritesAMissingFileSweepsStaleTemporariesAndKeepsAGoodFile) {
    // Temporaries as the atomic writer names them: "<file>.<pid>.<counter>.tmp".
    const std::string kFile = "velmoradata.binary";
    const std::string kStale = "velmoradata.binary.4242.0.tmp";
    const std::string kOtherStale = "settings.binary.4242.0.tmp";
    const struct {
        const char* name;
        bool saveFile;                    // a save file holding `saved`, dated a year back
        std::vector<std::string> others;  // files beside it, each a complete unfinished record
        std::vector<std::string> left;    // the folder afterwards
    } cases[] = {
        {"folder without a file", false, {}, {kFile}},
        {"first write killed before its rename", false, {kStale}, {kFile}},
        {"rewrite killed before its rename", true, {kStale, "velmoradata.binary.4242.1.tmp"}, {kFile}},
        {"normal save file", true, {}, {kFile}},
        {"another file's temporary stays", true, {kOtherStale}, {kOtherStale, kFile}},
    };
    VelmoraUser saved;
    saved.isCoachMarkPlayed = true;
    saved.searchRecentList = {"Saved"};
    VelmoraUser unfinished;
    unfinished.searchRecentList = {"Unfinished"};
    const std::vector<std::uint8_t> unfinishedBytes = Record::to_cbor(unfinished.ToRecord());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        std::filesystem::file_time_type dated{};
        if (c.saveFile) {
            WriteRecord(saved.ToRecord());
            dated = std::filesystem::last_write_time(File()) - std::chrono::hours(24 * 365);
            std::filesystem::last_write_time(File(), dated);
        }
        for (const std::string& name : c.others)
            storage_test::WriteAll(Folder() / name,
                                   std::string(unfinishedBytes.begin(), unfinishedBytes.end()));

        LogCapture log;
        VelmoraData& data = Create(Sample());
        const VelmoraUser expected = c.saveFile ? saved : Sample();
        EXPECT_EQ(data.VelmoraUser(), expected);
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);
        EXPECT_EQ(storage_test::FileNames(Folder()), c.left);
        if (c.saveFile) {
            EXPECT_EQ(std::filesystem::last_write_time(File()), dated) << "read, not rewritten";
        }
    }
}

TEST_F(VelmoraDataTest, ListsAnOlderFileLacksAreRepairedOnceAndRewritten) {
    const struct {
        const char* name;
        Record record;
        std::vector<std::string> messages;
    } cases[] = {
        {"no coach marks",
         {{"isCoachMarkPlayed", true},
          {"inviteEmailList", {"a@example.com"}},
          {"searchRecentList", {"Tower"}}},
         {kCoachMarkRepair}},
        {"null lists",
         {{"isCoachMarkPlayed", true},
          {"inviteEmailList", nullptr},
          {"searchRecentList", nullptr},
          {"velmoraCoachMarkList", nullptr}},
         {kInviteRepair, kSearchRepair, kCoachMarkRepair}},
        {"flag only", {{"isCoachMarkPlayed", true}}, {kInviteRepair, kSearchRepair, kCoachMarkRepair}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRecord(c.record);
        LogCapture log;
        VelmoraData& data = Create(Sample());
        std::vector<std::string> messages;
        for (const auto& [type, message] : log.lines()) {
            if (type == engine::LogType::Error)
                messages.push_back(message);
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(data.VelmoraUser().isCoachMarkPlayed);
        EXPECT_TRUE(data.VelmoraUser().velmoraCoachMarkList.empty());

        const auto rewritten = engine::BinarySerializer::Read(File());
        ASSERT_TRUE(rewritten.has_value());
        EXPECT_EQ(rewritten->size(), 4u);
        EXPECT_EQ((*rewritten)["velmoraCoachMarkList"], Record::array());
        EXPECT_EQ(Stored(), data.VelmoraUser());

        LogCapture nextRun;
        Create();
        EXPECT_EQ(nextRun.CountOf(engine::LogType::Error), 0);
    }
}

struct SearchCase {
    const char* name;
    std::vector<std::string> before;
    std::string search;
    std::vector<std::string> after;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class RecentSearchTest : public VelmoraDataTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(RecentSearchTest, NewNamesLeadAndRepeatsChangeNothingAndBothAreSaved) {
    VelmoraUser start;
    start.searchRecentList = GetParam().before;
    VelmoraData& data = Create(start);
    std::filesystem::remove(File());  // so that only this call's save can bring it back
    EXPECT_TRUE(data.SaveRecentProjectSearch(GetParam().search));
    EXPECT_EQ(data.VelmoraUser().searchRecentList, GetParam().after);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->searchRecentList, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentSearchTest,
    ::testing::Values(
        SearchCase{"first", {}, "Tower", {"Tower"}},
        SearchCase{
            "new name pushes the oldest out", {"A", "B", "C", "D", "E"}, "F", {"F", "A", "B", "C", "D"}},
        SearchCase{"below the limit nothing is dropped", {"A", "B"}, "C", {"C", "A", "B"}},
        SearchCase{"repeat in the middle", {"A", "B", "C", "D", "E"}, "C", {"A", "B", "C", "D", "E"}},
        SearchCase{"repeat of the oldest", {"A", "B", "C", "D", "E"}, "E", {"A", "B", "C", "D", "E"}},
        SearchCase{"repeat of the newest", {"A", "B", "C", "D", "E"}, "A", {"A", "B", "C", "D", "E"}},
        SearchCase{"repeat in a short list", {"A", "B"}, "B", {"A", "B"}},
        SearchCase{"comparison is case-sensitive", {"A", "B", "C", "D", "E"}, "a", {"a", "A", "B", "C", "D"}},
        SearchCase{"an over-long stored list is cut back on a new name",
                   {"A", "B", "C", "D", "E", "F", "G"},
                   "H",
                   {"H", "A", "B", "C", "D"}},
        SearchCase{"an over-long stored list keeps its entries on a repeat",
                   {"A", "B", "C", "D", "E", "F", "G"},
                   "G",
                   {"A", "B", "C", "D", "E", "F", "G"}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(VelmoraDataTest, CoachMarkPlayedMarksTheFirstMatchingEntryOnly) {
    VelmoraData& data = Create(Sample());
    EXPECT_TRUE(data.CoachMarkPlayed(VelmoraCoachMark{CoachMarkType::GoToARMode, false}));
    const std::vector<VelmoraCoachMark> expected = {{CoachMarkType::GoToARMode, true},
                                                    {CoachMarkType::MoveCamera, true},
                                                    {CoachMarkType::GoToARMode, false}};
    EXPECT_EQ(data.VelmoraUser().velmoraCoachMarkList, expected);
    EXPECT_EQ(Stored()->velmoraCoachMarkList, expected);
}

TEST_F(VelmoraDataTest, CoachMarkPlayedForAnUnknownTypeRewritesTheFileUnchanged) {
    for (const VelmoraUser& start : {Sample(), VelmoraUser{}}) {
        std::filesystem::remove_all(Folder());
        VelmoraData& data = Create(start);
        std::filesystem::remove(File());
        EXPECT_TRUE(data.CoachMarkPlayed(VelmoraCoachMark{CoachMarkType::ResetAnchor, false}));
        EXPECT_EQ(data.VelmoraUser(), start);
        EXPECT_EQ(Stored(), start);
    }
}

TEST_F(VelmoraDataTest, EveryChangeIsOnStorageWhenItReturns) {
    VelmoraData& data = Create(Sample());
    EXPECT_TRUE(data.CoachMarkPlayed());
    EXPECT_TRUE(data.SaveInviteEmail({"b@example.com", "c@example.com"}));
    EXPECT_TRUE(data.ClearRecentProjects());
    data.VelmoraUser().velmoraCoachMarkList = {{CoachMarkType::ExperienceList, false}};
    EXPECT_TRUE(data.SaveData());

    const VelmoraUser nextRun = Create().VelmoraUser();
    EXPECT_TRUE(nextRun.isCoachMarkPlayed);
    EXPECT_EQ(nextRun.inviteEmailList, (std::vector<std::string>{"b@example.com", "c@example.com"}));
    EXPECT_TRUE(nextRun.searchRecentList.empty());
    EXPECT_EQ(nextRun.velmoraCoachMarkList,
              (std::vector<VelmoraCoachMark>{{CoachMarkType::ExperienceList, false}}));
}

TEST_F(VelmoraDataTest, CoachMarkNumbersThisVersionDoesNotKnowSurviveARewrite) {
    WriteRecord({{"isCoachMarkPlayed", false},
                 {"inviteEmailList", Record::array()},
                 {"searchRecentList", Record::array()},
                 {"velmoraCoachMarkList", {{{"coachMarkType", 99}, {"isPlayed", true}}}}});
    VelmoraData& data = Create();
    EXPECT_TRUE(data.SaveRecentProjectSearch("Tower"));
    const auto record = engine::BinarySerializer::Read(File());
    EXPECT_EQ((*record)["velmoraCoachMarkList"][0]["coachMarkType"], 99);
}

TEST_F(VelmoraDataTest, UnreadableFileLeavesTheDefaultRecordAndTheNextChangeWritesACompleteFile) {
    const Record good = Sample().ToRecord();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string("\x13\x37 not a record")},
        {"truncated",
         [&] {
             const auto bytes = Record::to_cbor(good);
             return std::string(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
         }()},
        {"not a map",
         [] {
             const auto bytes = Record::to_cbor(Record::array({1, 2}));
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"list of the wrong type",
         [&] {
             Record bad = good;
             bad["inviteEmailList"] = 5;
             const auto bytes = Record::to_cbor(bad);
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"coach mark without its flag",
         [&] {
             Record bad = good;
             bad["velmoraCoachMarkList"][0].erase("isPlayed");
             const auto bytes = Record::to_cbor(bad);
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"coach mark number out of range",
         [&] {
             Record bad = good;
             bad["velmoraCoachMarkList"][0]["coachMarkType"] = 4294967296LL;
             const auto bytes = Record::to_cbor(bad);
             return std::string(bytes.begin(), bytes.end());
         }()},
    };
    VelmoraUser fallback;
    fallback.searchRecentList = {"Default"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        storage_test::WriteAll(File(), c.bytes);

        LogCapture log;
        VelmoraData& data = Create(fallback);
        EXPECT_EQ(data.VelmoraUser(), fallback);
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, kInviteRepair), 0);

        EXPECT_TRUE(data.CoachMarkPlayed());
        VelmoraUser expected = fallback;
        expected.isCoachMarkPlayed = true;
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(VelmoraDataTest, WriteInterruptedPartWayKeepsTheOldFile) {
    VelmoraData& data = Create(Sample());
    {
        LogCapture log;
        storage_test::FileSizeLimit limit(16);
        EXPECT_FALSE(data.SaveRecentProjectSearch(std::string(4096, 'x')));
        EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    }
    EXPECT_EQ(Stored(), Sample());
    EXPECT_EQ(data.VelmoraUser().searchRecentList.front(), std::string(4096, 'x'));  // memory keeps it
    EXPECT_EQ(storage_test::FileNames(Folder()), std::vector<std::string>{"velmoradata.binary"});

    EXPECT_TRUE(data.SaveData());
    EXPECT_EQ(Stored(), data.VelmoraUser());
}

TEST_F(VelmoraDataTest, FolderThatCannotBeCreatedFailsTheSave) {
    std::filesystem::create_directories(Folder().parent_path());
    storage_test::WriteAll(Folder(), "a file where the folder belongs");
    LogCapture log;
    VelmoraData& data = Create(Sample());  // the file is missing: the first save fails, then the read
    EXPECT_EQ(data.VelmoraUser(), Sample());
    EXPECT_FALSE(data.CoachMarkPlayed());
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 3);
    EXPECT_TRUE(data.VelmoraUser().isCoachMarkPlayed);
}

}  // namespace
