/*
 * Checks three rules of the video viewer by calling their functions directly, with no scene,
 * window or service started. Each test walks a table of inputs and expected results. The trace
 * names the row and EXPECT lets the loop go on, so one run reports every row that fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "viewers/cache/SectionObjectKey.h"
#include "viewers/video/VideoMenuController.h"
#include "viewers/video/VideoTile.h"

namespace {

using velmora::CachedAssetType;

TEST(VideoRules, AJumpIsSizedByTheVideosLength) {
    struct Row {
        float durationMs;
        float stepMs;
    };
    // Rows sit on both sides of each limit, in milliseconds: 30000 still gives 5000, while 30001
    // gives 10000. A length of zero also gets a step.
    const Row rows[] = {
        {0, 5000},      {10000, 5000},  {30000, 5000},   // exactly 30 s takes the smaller step
        {30001, 10000}, {45000, 10000}, {60000, 10000},  // and so does exactly 60 s
        {60001, 15000}, {61000, 15000}, {3600000, 15000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.durationMs);
        EXPECT_EQ(velmora::VideoMenuController::JumpStep(row.durationMs), row.stepMs);
    }
}

TEST(VideoRules, ALocalAddressEscapesWhatWouldBreakIt) {
    struct Row {
        const char* path;
        const char* url;
    };
    // Slashes stay as separators, but a percent sign already in a name is escaped too: "%20"
    // becomes "%2520", which decodes back to "%20" and not to a space. Text beyond ASCII is
    // escaped byte by byte, so the two UTF-8 bytes of é give "%C3%A9".
    const Row rows[] = {
        {"/data/cache/1/Videos/Videos14/Video141/abc.mp4",
         "file:///data/cache/1/Videos/Videos14/Video141/abc.mp4"},
        {"/home/ada/My Videos/a b.mp4", "file:///home/ada/My%20Videos/a%20b.mp4"},
        {"/c/#1?x=%20.mp4", "file:///c/%231%3Fx%3D%2520.mp4"},
        {"/c/caf\xc3\xa9.mp4", "file:///c/caf%C3%A9.mp4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(velmora::VideoTile::FileUrl(row.path), row.url);
    }
}

TEST(VideoRules, CacheKeysNameTheProjectSectionObjectKindAndVersion) {
    // The expected names use the platform's own separator, so the table holds where that is a
    // backslash.
    const std::string sep(1, std::filesystem::path::preferred_separator);
    struct Row {
        const char* folderWord;
        const char* fileWord;
        CachedAssetType type;
        std::string subName;
    };
    // Each word runs straight into its number: "Video360-" and 56 give "Video360-56". The first
    // two rows share one name and differ by type alone.
    const Row rows[] = {
        {"Videos", "Video", CachedAssetType::VideoThumbnails, "Videos34" + sep + "Video56"},
        {"Videos", "Video", CachedAssetType::Videos, "Videos34" + sep + "Video56"},
        {"Video360s", "Video360-", CachedAssetType::Video360Thumbnails, "Video360s34" + sep + "Video360-56"},
        {"Videos360s", "Video360-", CachedAssetType::Video360s, "Videos360s34" + sep + "Video360-56"},
        {"Contacts", "Contact", CachedAssetType::ContactThumbnails, "Contacts34" + sep + "Contact56"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subName);
        const velmora::CachedAsset key = velmora::SectionObjectKey(12, row.folderWord, row.fileWord, 34, 56,
                                                                   row.type, "2026-03-01T10:00:00");
        EXPECT_EQ(key.Name.first, "12");
        EXPECT_EQ(key.Name.second, row.subName);
        EXPECT_EQ(key.AssetType, row.type);
        // The hash comes from the version text alone, so it is the same for every row.
        EXPECT_EQ(key.Hash, engine::Hash128::Compute("2026-03-01T10:00:00"));
    }
    // A new version is a new file; a record without one is keyed by the empty text.
    EXPECT_NE(velmora::SectionObjectKey(12, "Videos", "Video", 34, 56, CachedAssetType::Videos, "a").Hash,
              velmora::SectionObjectKey(12, "Videos", "Video", 34, 56, CachedAssetType::Videos, "b").Hash);
    EXPECT_EQ(velmora::SectionObjectKey(12, "Videos", "Video", 34, 56, CachedAssetType::Videos, "").Hash,
              engine::Hash128::Compute(""));
}

}  // namespace
