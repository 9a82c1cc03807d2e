// Image-only archives (galleries, 360-image sets, panoramas): their images are assets by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"

namespace archive_test {
namespace {

// Two pictures of different sizes, a broken image and, when asked, a model before them.
std::shared_ptr<engine::ContentArchive> Pictures(bool withModel = false) {
    GlbBuilder glb;
    if (withModel) {
        glb.Node("Stand", -1, [&](tinygltf::Node& node) { node.mesh = glb.Triangle(-1); });
    } else {
        glb.model.scenes.clear();  // as the sample writer leaves a file of pictures only
        glb.model.defaultScene = -1;
    }
    glb.Image("room1_pano", EncodePng(TwoBandPicture(8, 4)), "image/png");
    glb.Image("room1_thumbnail", EncodeJpeg(TwoBandPicture(4, 2)), "image/jpeg");
    glb.Image("torn", {0x89, 'P', 'N', 'G', 0, 1, 2}, "image/png");
    const std::vector<std::uint8_t> bytes = glb.Write();
    std::string error;
    auto archive = engine::ContentArchive::LoadFromMemory(bytes, "pictures", &error);
    EXPECT_NE(archive, nullptr) << error;
    return archive;
}

TEST(ImageArchiveTest, AnArchiveOfPicturesOnlyListsThemInFileOrder) {
    EXPECT_EQ(Pictures()->GetAllAssetNames(),
              (std::vector<std::string>{"room1_pano", "room1_thumbnail", "torn"}));
    EXPECT_TRUE(Pictures()->Contains("room1_thumbnail"));
    // With a model, its root nodes are the assets; its pictures still load by name.
    EXPECT_EQ(Pictures(true)->GetAllAssetNames(), (std::vector<std::string>{"Stand"}));
}

TEST(ImageArchiveTest, LoadingAnImageNameGivesItsTextureAcrossFrames) {
    SteppedEngine engine;
    const auto archive = Pictures(true);
    struct Case {
        const char* name;
        int width;       // 0: no texture
        bool template_;  // a model's name gives its template, not a texture
        bool fails;
    };
    const Case cases[] = {
        // name, width, template, fails
        {"room1_pano", 8, false, false}, {"room1_thumbnail", 4, false, false}, {"torn", 0, false, true},
        {"Stand", 0, true, false},       {"nothing", 0, false, true},
    };

    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<engine::ArchiveAssetLoad> load = archive->LoadAssetAsync(row.name);
        ASSERT_GE(engine.StepUntil([&] { return load->IsDone(); }), 0);
        EXPECT_EQ(load->Succeeded(), !row.fails) << load->Error();
        EXPECT_EQ(load->Asset() != nullptr, row.template_);
        ASSERT_EQ(load->Texture() != nullptr, row.width > 0);
        if (row.width > 0) {
            EXPECT_EQ(load->Texture()->width, row.width);
            EXPECT_EQ(load->Texture()->name, row.name);
        }
    }
}

TEST(ImageArchiveTest, TheSynchronousTextureLoadNamesWhatItCannotGive) {
    const auto archive = Pictures();
    ASSERT_NE(archive->LoadTexture("room1_pano"), nullptr);
    EXPECT_EQ(archive->LoadTexture("room1_pano")->height, 4);
    EXPECT_EQ(archive->LoadTexture("torn"), nullptr);
    EXPECT_EQ(archive->LoadTexture("Pano"), nullptr);  // names match exactly
    archive->Unload(false);
    EXPECT_TRUE(archive->GetAllAssetNames().empty());
    EXPECT_EQ(archive->LoadTexture("room1_pano"), nullptr);
}

TEST(ImageArchiveTest, TheSampleGalleryListsItsPicturesInOrder) {
    const auto archive =
        engine::ContentArchive::LoadFromFile(SampleStorage() / "projects/1/gallery/gallery-12.glb");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->GetAllAssetNames(),
              (std::vector<std::string>{"gallery_01", "gallery_02", "gallery_03", "gallery_04"}));
}

}  // namespace
}  // namespace archive_test
