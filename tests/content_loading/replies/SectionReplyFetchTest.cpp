/*
 * Checks how a section record becomes a fetch description holding a cache key, an address, a reply
 * check and a log line. A table drives the four kinds that yield one, all built by
 * SectionReplyFetch::For from the same default config. Three other kinds must yield nothing, so a
 * caller has to test the result before using it.
 */
#include "content_loading/replies/SectionReplyFetch.h"

#include <gtest/gtest.h>

#include "content_loading/cache/CacheManagerExtensions.h"
#include "core/config/AppConfig.h"
#include "core/records/ProjectSectionType.h"
#include "engine/storage/Hash128.h"

namespace velmora {
namespace {

ProjectSection Section(ProjectSectionType type, int project, int id) {
    ProjectSection section;
    section.SectionID = static_cast<std::int32_t>(type);
    section.ProjectID = project;
    section.ProjectSectionID = id;
    return section;
}

// One fetch per readable kind: its cache key, its check and the line logged before it, with the
// ids written in.
TEST(SectionReplyFetchTest, EachKindHasItsKeyCheckAndLogLine) {
    const AppConfig config;
    const struct {
        ProjectSectionType type;
        const char* subName;
        const char* version;
        const char* logLine;
        const char* usableReply;
    } cases[] = {
        {ProjectSectionType::Image, "Gallery31", "Gallery", "GetGalleryDataResponse -> 3   31",
         R"({"data":{}})"},
        {ProjectSectionType::Video, "Videos31", "Videos", "GetVideoDataResponse -> 3   31", R"({"data":{}})"},
        {ProjectSectionType::Space, "Spaces31", "Spaces", "GetSceneDataResponse -> 3   31",
         R"({"data":{"assetdata":[]}})"},
        {ProjectSectionType::PanoImage, "Pano31", "Pano", "GetPanoDataResponse -> 3   31", R"({"data":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        const auto fetch = SectionReplyFetch::For(Section(c.type, 3, 31), config);
        ASSERT_TRUE(fetch);
        // The name pairs the project id with a kind prefix and the section id: project 3 and image
        // section 31 give "3" and "Gallery31".
        EXPECT_EQ(fetch->key.Name, (std::pair<std::string, std::string>{"3", c.subName}));
        EXPECT_EQ(fetch->key.AssetType, CachedAssetType::CachedResponses);
        EXPECT_EQ(fetch->key.Hash, engine::Hash128::Compute(c.version));
        EXPECT_EQ(fetch->logLine, c.logLine);
        EXPECT_EQ(CacheManagerExtensions::AddressExtension(fetch->address), "");
        ASSERT_TRUE(fetch->check);
        // The check reports a problem, so its result is false for a usable reply and true for a
        // bad one, here an error code with null data. Reading it as a pass flag would turn every
        // case around.
        EXPECT_FALSE(fetch->check(c.usableReply));
        EXPECT_TRUE(fetch->check(R"({"code":500,"data":null})"));
    }
    for (const ProjectSectionType other :
         {ProjectSectionType::Contact, ProjectSectionType::Video360, ProjectSectionType::None})
        EXPECT_FALSE(SectionReplyFetch::For(Section(other, 3, 31), config));
}

}  // namespace
}  // namespace velmora
