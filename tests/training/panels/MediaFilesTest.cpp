/*
 * Follows a medium from its fields to a file on the device, with the content service's request log
 * as the witness of what was fetched. The first test asks the runner's static functions for names
 * and addresses and downloads nothing. The others build media with MediumOf, run them through
 * Download and then compare the media folder, the log and the messages gathered in unavailable_.
 * The local file name ties them together: it decides whether a medium counts as stored, so a
 * changed UpdatedOn leads to a new fetch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/training/panels/PanelScene.h"
#include "tools/sample-generator/SampleIds.h"
#include "ui/widgets/LoadingUI.h"

namespace panels_test {
namespace {

namespace fs = std::filesystem;
namespace ids = velmora::sample::ids;
namespace paths = velmora::sample::paths;
using velmora::AgentTrainingUI;

const std::string kPicturePath = std::string(paths::kTrainingFolder) + "visitor.jpg";

using MediaFilesTest = PanelScene;

// Name and address are worked out separately, so a row can have one without the other: an
// unreadable UpdatedOn gives no local name but still an address. Content types 1 and 7 go to the
// images address with a width query, types 2 and 6 to the storage address without one.
TEST_F(MediaFilesTest, AMediumIsNamedByIdAndFileTimeAndFetchedFromItsStorage) {
    struct Case {
        const char* name;
        Medium medium;
        const char* file;     // "" for none
        std::string address;  // "" for none
    };
    const std::string storage = service_.StorageUrl();
    const std::string images = service_.ImagesUrl();
    // The long number counts steps of 100 ns since the start of 1601 in UTC. 05:06:07 gives
    // 132593079670000000, and the sound's 05:06:08 is one second, or 10,000,000 steps, more. The
    // extension keeps its case, and without one the name ends at the underscore.
    const Case cases[] = {
        {"the example", MediumOf(42, 19, "/m/a.png", 2, "2021-03-04T05:06:07Z"),
         "mediafile_42_132593079670000000_.png", storage + "/m/a.png"},
        {"no zone is UTC", MediumOf(42, 19, "/m/a.png", 2, "2021-03-04T05:06:07"),
         "mediafile_42_132593079670000000_.png", storage + "/m/a.png"},
        {"image: width query, plain extension", MediumOf(7, 19, "/t/visitor.jpg", 1, "2021-03-04T05:06:07Z"),
         "mediafile_7_132593079670000000_.jpg", images + "/t/visitor.jpg?w=400"},
        {"content type 7 is an image too", MediumOf(8, 19, "/t/b.JPG", 7, "2021-03-04T05:06:07Z"),
         "mediafile_8_132593079670000000_.JPG", images + "/t/b.JPG?w=400"},
        {"a sound", MediumOf(9, 20, "/s/hi.wav", 6, "2021-03-04T05:06:08Z"),
         "mediafile_9_132593079680000000_.wav", storage + "/s/hi.wav"},
        {"no extension", MediumOf(10, 19, "/m/file", 2, "2021-03-04T05:06:07Z"),
         "mediafile_10_132593079670000000_", storage + "/m/file"},
        {"undefined: no file", MediumOf(11, 19, "undefined"), "", ""},
        {"empty: no file", MediumOf(12, 19, ""), "", ""},
        {"unreadable UpdatedOn", MediumOf(13, 19, "/m/a.png", 2, "yesterday"), "", storage + "/m/a.png"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<fs::path> path = AgentTrainingUI::MediaFileLocalPath(row.medium);
        // Two kinds of row expect no path: media without a file, and the one whose time cannot be
        // read.
        if (*row.file == '\0') {
            EXPECT_FALSE(path);
        } else {
            ASSERT_TRUE(path);
            EXPECT_EQ(path->filename().string(), row.file);
            EXPECT_EQ(path->parent_path(), MediaFolder());
        }
        EXPECT_EQ(AgentTrainingUI::MediaFileAddress(row.medium), row.address);
    }
    // MediumOf fills in a path, so the reset is needed to get a medium with no path value, a third
    // case beside "undefined" and the empty string.
    Medium absent = MediumOf(14, 19);
    absent.MediaFilePath.reset();
    EXPECT_FALSE(AgentTrainingUI::MediaFileLocalPath(absent));
    // A downloaded path never names a file outside the folder, whatever its extension holds.
    for (const char* hostile : {"/x/a.png\\..\\..\\evil", "/x/..", "/x/a./../../../etc/passwd"}) {
        SCOPED_TRACE(hostile);
        // No path at all passes too. parent_path works on the text alone, so a separator left in
        // the file name would change the parent and fail the comparison.
        if (const std::optional<fs::path> path =
                AgentTrainingUI::MediaFileLocalPath(MediumOf(15, 19, hostile))) {
            EXPECT_EQ(path->parent_path(), MediaFolder());
        }
    }
}

TEST_F(MediaFilesTest, DownloadsLandUnderTheirNamesAndTheIndicatorCountsThem) {
    const Medium picture = MediumOf(ids::kPictureMedium, 19, kPicturePath, 1);
    const Medium sound = MediumOf(ids::kSoundMedium, 20, paths::kVisitorSound, 6);
    // Keeps MediumOf's default path "undefined", so it has nothing to fetch. It stands first in
    // the queue and must not hold up the two behind it.
    const Medium text = MediumOf(ids::kIntroMedium, 16);
    ASSERT_TRUE(Download({text, picture, sound}));
    for (const Medium& medium : {picture, sound}) {
        const auto path = AgentTrainingUI::MediaFileLocalPath(medium);
        ASSERT_TRUE(path);
        EXPECT_TRUE(fs::is_regular_file(*path)) << path->string();
        EXPECT_GT(fs::file_size(*path), 0u);
    }
    const std::vector<std::string> requests = Requests();
    // The log is searched, not compared by position, so the order of the two requests is left
    // open.
    EXPECT_NE(std::find(requests.begin(), requests.end(), "GET /images" + kPicturePath + "?w=400"),
              requests.end());
    EXPECT_NE(std::find(requests.begin(), requests.end(), std::string("GET /storage") + paths::kVisitorSound),
              requests.end());
    EXPECT_EQ(requests.size(), 2u) << "the medium without a file asks for nothing";
    // The label counts queued media, not requests: three media were handled with two fetches.
    EXPECT_EQ(runner().m_LoadingScreen->progressLabel->text, "3 / 3");
    EXPECT_FLOAT_EQ(runner().m_LoadingScreen->progressBar->value(), 1.0f);
    EXPECT_FALSE(runner().m_LoadingScreen->gameObject().activeSelf()) << "hidden once all are on the device";
    EXPECT_TRUE(unavailable_.empty());
}

TEST_F(MediaFilesTest, AStoredMediumIsNotFetchedAgainAlsoOffline) {
    const Medium picture = MediumOf(ids::kPictureMedium, 19, kPicturePath, 1);
    const fs::path stored = *AgentTrainingUI::MediaFileLocalPath(picture);
    // These bytes are no picture. A file under the expected name is enough to count as stored, and
    // unchanged bytes at the end show that nothing replaced it.
    WriteFile(stored, "stored");
    ASSERT_TRUE(Download({picture}));
    EXPECT_TRUE(Requests().empty());
    // With the service down a fetch could only fail and leave a message in unavailable_, so the
    // empty list shows that none was tried.
    service_.Stop();
    ASSERT_TRUE(Download({picture}));
    EXPECT_EQ(ReadFile(stored), "stored");
    EXPECT_TRUE(unavailable_.empty());
}

TEST_F(MediaFilesTest, ANewUpdatedOnFetchesANewFileBesideTheOld) {
    const Medium first = MediumOf(ids::kPictureMedium, 19, kPicturePath, 1, "2024-05-20T12:00:00Z");
    const Medium second = MediumOf(ids::kPictureMedium, 19, kPicturePath, 1, "2024-06-01T08:30:00Z");
    ASSERT_TRUE(Download({first}));
    ASSERT_TRUE(Download({second}));
    const fs::path old = *AgentTrainingUI::MediaFileLocalPath(first);
    const fs::path fresh = *AgentTrainingUI::MediaFileLocalPath(second);
    EXPECT_NE(old, fresh);
    EXPECT_TRUE(fs::is_regular_file(old));
    EXPECT_TRUE(fs::is_regular_file(fresh));
    // Both fetches go to the same address, since UpdatedOn enters only the local name.
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(MediaFilesTest, AFailedDownloadLeavesNoFileTellsTheUserAndTheRestGoOn) {
    const Medium missing = MediumOf(ids::kPictureMedium, 19, "/training/501/no-such-picture.jpg", 1);
    const Medium sound = MediumOf(ids::kSoundMedium, 20, paths::kVisitorSound, 6);
    // Download returns true once the routine has ended, whether or not the files arrived. The
    // failing medium goes first, so the sound proves that the queue carries on.
    ASSERT_TRUE(Download({missing, sound}));
    EXPECT_FALSE(fs::exists(*AgentTrainingUI::MediaFileLocalPath(missing)));
    EXPECT_TRUE(fs::is_regular_file(*AgentTrainingUI::MediaFileLocalPath(sound)));
    // Walking the whole folder also finds leftovers under unexpected names; the sound is the only
    // .wav expected.
    for (const auto& entry : fs::directory_iterator(MediaFolder()))
        EXPECT_EQ(entry.path().extension(), ".wav") << "nothing else, no partial file: " << entry.path();
    EXPECT_EQ(unavailable_, std::vector<std::string>{AgentTrainingUI::kNotConnected});
    // Messages pile up over the test, so the list is emptied to count the second visit alone.
    unavailable_.clear();
    ASSERT_TRUE(Download({missing}));
    EXPECT_EQ(unavailable_.size(), 1u) << "fetched again on the next visit";
}

}  // namespace
}  // namespace panels_test
