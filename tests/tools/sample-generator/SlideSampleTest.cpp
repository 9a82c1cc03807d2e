// The slide sections of the sample: pages whose images have the sizes their records give, hotspots
// inside their slides with the media they name, model and device archives with the nodes the
// slides rely on, the console's anchors, and the cursor images with their hot spots.
#include "engine/archive/ContentArchive.h"
#include "engine/render/ImageDecoder.h"
#include "tests/tools/sample-generator/SampleArchive.h"
#include "tools/sample-generator/SampleIds.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace sample_test;
namespace ids = velmora::sample::ids;
namespace paths = velmora::sample::paths;

const fs::path kReplies = kSample / "service/replies/mixedMedia";

Json MixedMedia(int section) {
    return ReadJson(kReplies / (std::to_string(section) + ".json"));
}

// The endpoint folder a slide image is fetched from: image storage for content types 1 and 7.
fs::path SlideImageFile(const Json& slide) {
    const int type = slide["ContentTypeID"];
    return kSample /
           ((type == 1 || type == 7 ? "images" : "storage") + slide["MediaFilePath"].get<std::string>());
}

engine::Texture Decoded(const fs::path& path) {
    const std::string bytes = ReadText(path);
    std::string error;
    const auto texture = engine::ImageDecoder::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    EXPECT_TRUE(texture) << path << ": " << error;
    return texture.value_or(engine::Texture{});
}

std::array<int, 2> SizeOf(const std::string& text) {
    const Json size = Json::parse(text);
    return {size["Width"].get<int>(), size["Height"].get<int>()};
}

bool IsMp4(const fs::path& path) {
    const std::string bytes = ReadText(path);
    return bytes.size() > 1000 && bytes.substr(4, 4) == "ftyp";
}

// Page order, endpoints and sizes: a page's decoded image is the size its record gives (the plain
// storage page gives none), and every hotspot lies inside its page.
TEST(SlideSampleTest, OverviewPagesHaveTheirImagesAndHotspotsInside) {
    struct Page {
        int id;
        int contentType;
        int width;
        int height;
        bool sizeGiven;
        std::size_t hotspots;
    };
    const Page pages[] = {
        {ids::kOverviewPage0, 1, ids::kOverviewPage0Width, ids::kOverviewPage0Height, true, 4},
        {ids::kOverviewPage1, 2, ids::kOverviewPage1Width, ids::kOverviewPage1Height, false, 1},
        {ids::kOverviewPage2, 1, ids::kOverviewPage2Width, ids::kOverviewPage2Height, true, 1},
    };
    const Json reply = MixedMedia(ids::kSlidesSection);
    EXPECT_EQ(reply["UpdatedOn"], ids::kTrainingUpdatedOn);
    ASSERT_EQ(reply["Data"].size(), std::size(pages));
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        const Page& page = pages[i];
        const Json& slide = reply["Data"][i];
        SCOPED_TRACE(page.id);
        EXPECT_EQ(slide["SectionObjectID"], page.id);
        EXPECT_EQ(slide["DisplayTemplateCategory"], 6);
        EXPECT_EQ(slide["ContentTypeID"], page.contentType);
        EXPECT_EQ(slide.contains("MediaFileSize"), page.sizeGiven);
        if (page.sizeGiven) {
            EXPECT_EQ(SizeOf(slide["MediaFileSize"]), (std::array{page.width, page.height}));
        }
        const engine::Texture image = Decoded(SlideImageFile(slide));
        EXPECT_EQ(image.width, page.width);
        EXPECT_EQ(image.height, page.height);
        ASSERT_EQ(slide["Annotations"].size(), page.hotspots);
        for (const Json& hotspot : slide["Annotations"]) {
            const auto [w, h] = SizeOf(hotspot["Size"]);
            const double x = hotspot["X_Coordinate"];
            const double y = hotspot["Y_Coordinate"];
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= page.width && y + h <= page.height)
                << hotspot["AnnotationID"] << " at " << x << ", " << y;
        }
    }
}

// Page 0 has a link to page 2 and an info hotspot of each kind, each with the media it names; the
// hotspots of the other pages are texts.
TEST(SlideSampleTest, HotspotsLinkToPagesAndNameTheirMedia) {
    const Json reply = MixedMedia(ids::kSlidesSection);
    std::set<int> pages;
    for (const Json& slide : reply["Data"])
        pages.insert(slide["SectionObjectID"].get<int>());
    std::set<int> kinds;
    std::set<int> ids;
    for (const Json& slide : reply["Data"]) {
        for (const Json& hotspot : slide["Annotations"]) {
            SCOPED_TRACE(hotspot["AnnotationID"].get<int>());
            EXPECT_TRUE(ids.insert(hotspot["AnnotationID"].get<int>()).second) << "duplicate id";
            if (hotspot["BehaviorType"] == "LinkSO") {
                EXPECT_EQ(hotspot["SectionObjectLinkID"], ids::kOverviewPage2);
                EXPECT_TRUE(pages.contains(hotspot["SectionObjectLinkID"].get<int>()));
                continue;
            }
            ASSERT_EQ(hotspot["BehaviorType"], "Info");
            const int kind = hotspot["DisplayTemplateID"];
            EXPECT_EQ(hotspot["DisplayTemplateCategory"], kind);
            if (slide["SectionObjectID"] == ids::kOverviewPage0)
                kinds.insert(kind);
            const std::string path = hotspot["MediaFilePath"];
            switch (kind) {
                case 1: {
                    const engine::Texture image = Decoded(kSample / ("images" + path));
                    EXPECT_EQ(image.width, ids::kAnnotationImageWidth);
                    EXPECT_EQ(image.height, ids::kAnnotationImageHeight);
                    break;
                }
                case 2:
                    EXPECT_FALSE(hotspot["TextContent"].get<std::string>().empty());
                    break;
                case 3:
                    EXPECT_TRUE(IsMp4(kSample / ("storage" + path))) << path;
                    break;
                default:
                    ADD_FAILURE() << "kind " << kind;
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
}

// The 3D-model slide: its archive's first asset has a node for each annotation (one of each
// category, with its media) and a "ButtonPanelPoint"; the phone-app slide: the first node of the
// device whose name contains "screen" carries a material no other node uses.
TEST(SlideSampleTest, ModelAndDeviceArchivesHaveTheNodesTheirSlidesName) {
    const Json reply = MixedMedia(ids::kMixedMediaSection);
    ASSERT_EQ(reply["Data"].size(), 2u);
    const Json& model = reply["Data"][0];
    const Json& app = reply["Data"][1];
    EXPECT_EQ(model["DisplayTemplateCategory"], 5);
    EXPECT_EQ(app["DisplayTemplateCategory"], 7);

    const fs::path modelFile = kSample / ("storage" + model["MFAssetBundle"].get<std::string>());
    std::string error;
    const auto opened = engine::ContentArchive::LoadFromFile(modelFile, &error);
    ASSERT_TRUE(opened) << error;
    ASSERT_FALSE(opened->GetAllAssetNames().empty());
    EXPECT_EQ(opened->GetAllAssetNames().front(), ids::kExitsModelRoot);
    const Archive archive(modelFile);
    const int root = archive.Root(ids::kExitsModelRoot);
    ASSERT_GE(root, 0);
    EXPECT_GE(archive.FindNamed(root, ids::kButtonPanelPoint), 0);
    std::set<int> categories;
    for (const Json& annotation : model["Annotations"]) {
        const std::string name = annotation["AnnotationName"];
        SCOPED_TRACE(name);
        EXPECT_GE(archive.FindNamed(root, name), 0);
        const int category = annotation["DisplayTemplateCategory"];
        categories.insert(category);
        const std::string path = annotation["MediaFilePath"];
        if (category == 1) {
            EXPECT_EQ(Decoded(kSample / ("images" + path)).width, ids::kAnnotationImageWidth);
        }
        if (category == 3) {
            EXPECT_TRUE(IsMp4(kSample / ("storage" + path)));
        }
    }
    EXPECT_EQ(categories, (std::set<int>{1, 2, 3}));

    const Archive device(kSample / ("storage" + app["DTAssetBundle"].get<std::string>()));
    const int deviceRoot = device.Root(ids::kDeviceRoot);
    ASSERT_GE(deviceRoot, 0);
    const int screen = device.Find(deviceRoot, [](const std::string& n) { return Contains(n, "screen"); });
    ASSERT_GE(screen, 0);
    EXPECT_EQ(device.Node(screen).name, ids::kDeviceScreenNode);
    const auto materialOf = [&](int node) {
        const int mesh = device.Node(node).mesh;
        return mesh < 0 ? -1 : device.Model().meshes.at(mesh).primitives.at(0).material;
    };
    const int screenMaterial = materialOf(screen);
    ASSERT_GE(screenMaterial, 0);
    EXPECT_EQ(device.Model().materials.at(screenMaterial).name, ids::kDeviceScreenMaterial);
    for (const int node : device.Subtree(deviceRoot)) {
        if (node != screen) {
            EXPECT_NE(materialOf(node), screenMaterial) << device.Node(node).name;
        }
    }
    const engine::Texture screenImage = Decoded(SlideImageFile(app));
    EXPECT_EQ(SizeOf(app["MediaFileSize"]), (std::array{screenImage.width, screenImage.height}));
}

// The console's slide, model and hand-held anchors; a device placed under the hand-held anchor
// keeps its own size, so the anchor's scale in the model is one.
TEST(SlideSampleTest, ConsoleHasSlideModelAndHandheldAnchorsAtTrueScale) {
    const Archive office(kSample / ("storage" + std::string(paths::kOfficeArchive)));
    const int real = office.Root("Realscale");
    ASSERT_GE(real, 0);
    const int console = office.Find(real, [](const std::string& n) {
        return Contains(n, "$trainable#" + std::to_string(ids::kStationId));
    });
    ASSERT_GE(console, 0);
    std::vector<int> path;  // from the root down to the console
    const std::function<bool(int)> down = [&](int node) {
        path.push_back(node);
        if (node == console)
            return true;
        for (const int child : office.Node(node).children) {
            if (down(child))
                return true;
        }
        path.pop_back();
        return false;
    };
    ASSERT_TRUE(down(real));
    for (const char* name : {ids::kSlideAnchorNode, ids::kModelAnchorNode, ids::kHandheldAnchorNode}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(office.HasDirectChild(console, name));
        std::array<double, 3> scale{1, 1, 1};
        std::vector<int> chain = path;
        chain.push_back(office.FindNamed(console, name));
        for (const int node : chain) {
            const auto& own = office.Node(node).scale;
            for (std::size_t axis = 0; axis < 3 && own.size() == 3; ++axis)
                scale[axis] *= own[axis];
        }
        for (const double s : scale) {
            EXPECT_NEAR(s, 1.0, 1e-9);
        }
    }
}

// Each cursor image is a shape on a transparent ground, its hot spot on the shape.
TEST(SlideSampleTest, CursorImagesHaveTheirHotSpotsOnTheShape) {
    struct Cursor {
        const char* image;
        int x;
        int y;
    };
    const Cursor cursors[] = {
        {ids::kMoveCursorImage, ids::kMoveCursorHotspotX, ids::kMoveCursorHotspotY},
        {ids::kResizeCursorImage, ids::kResizeCursorHotspotX, ids::kResizeCursorHotspotY},
        {ids::kHotspotCursorImage, ids::kHotspotCursorHotspotX, ids::kHotspotCursorHotspotY},
    };
    for (const Cursor& cursor : cursors) {
        SCOPED_TRACE(cursor.image);
        const engine::Texture image = Decoded(kSample / "readonly" / cursor.image);
        ASSERT_EQ(image.width, ids::kCursorSize);
        ASSERT_EQ(image.height, ids::kCursorSize);
        const auto alpha = [&](int x, int y) { return image.pixels[(y * image.width + x) * 4 + 3]; };
        EXPECT_EQ(alpha(cursor.x, cursor.y), 255);
        int transparent = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                transparent += alpha(x, y) == 0;
        }
        EXPECT_GT(transparent, image.width * image.height / 4);
        EXPECT_EQ(alpha(image.width - 1, 0), 0);
    }
}

}  // namespace
