#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Paths.h"
#include "tests/support/TempFolder.h"
#include "training/slides/ModelAnnotation.h"
#include "training/slides/SlideMediaFile.h"

namespace {

using velmora::ModelAnnotation;
namespace slide_media = velmora::slide_media;

// The file time of 2024-05-20T12:00:00Z: 100-ns ticks since 1601, worked out apart from the code.
constexpr const char* kTicks = "133606800000000000";

struct NameCase {
    const char* prefix;
    const char* path;
    int id;
    const char* updatedOn;
    std::string expected;
};

// Changed content gets a new file; an UpdatedOn that is no date keeps the plain name.
TEST(SlideMediaFileTest, NamesCarryTheFileTimeOfUpdatedOn) {
    test_support::TempFolder data;
    engine::Paths::UseDataRoot(data.path());
    const NameCase cases[] = {
        {"3dmodel", "/training/501/models/emergency-exits.glb", 60310, "2024-05-20T12:00:00Z",
         std::string("3dmodelemergency-exits_60310_") + kTicks + "_.glb"},
        {"modelAnnotation", "/training/501/annotations/exit-sign.jpg", 63010, "2024-05-20 12:00:00",
         std::string("modelAnnotationexit-sign_63010_") + kTicks + "_.jpg"},
        // The zone moves the instant: 14:00 at +02:00 is 12:00 UTC.
        {"3dmodel", "/m/a.glb", 1, "2024-05-20T14:00:00+02:00",
         std::string("3dmodela_1_") + kTicks + "_.glb"},
        {"3dmodel", "/training/501/models/emergency-exits.glb", 60310, "version 3",
         "3dmodelemergency-exits_60310_.glb"},
        {"3dmodel", "/training/501/models/emergency-exits.glb", 60310, "",
         "3dmodelemergency-exits_60310_.glb"},
        // A query never reaches the name.
        {"modelAnnotation", "/a/exit-sign.jpg?w=600", 7, "", "modelAnnotationexit-sign_7_.jpg"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.path + std::string(" ") + row.updatedOn);
        const auto file = slide_media::LocalFile(row.prefix, row.path, row.id, row.updatedOn);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->filename().string(), row.expected);
        EXPECT_EQ(file->parent_path(), engine::Paths::PersistentDataPath() / "StreamingAssets");
    }
    engine::Paths::UseDefaults();
}

// A model annotation's image pop-up is 600 wide; its height keeps the picture's proportions,
// for pictures higher than wide too.
TEST(ModelAnnotationTest, PopupIs600WideWithTheImagesProportions) {
    const struct {
        int width, height;
        float shownHeight;
    } cases[] = {
        {1200, 600, 300},  // the example
        {600, 1200, 1200}, {800, 800, 600},
        {300, 100, 200},   {1000, 333, 200},  // 199.8, to the nearest integer
        {1000, 1001, 601},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        const engine::Vector2 size = ModelAnnotation::PopupSizeFor(row.width, row.height);
        EXPECT_EQ(size.x, 600.0f);
        EXPECT_EQ(size.y, row.shownHeight);
    }
}

}  // namespace
