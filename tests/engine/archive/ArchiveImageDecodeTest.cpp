// How an archive's images decode on the worker pool: every way of asking for textures gives what
// a serial decode gives, broken images are left out and logged on every way, the asynchronous
// ways leave the decoding to the workers, and an archive may go while its decodes run.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using archive_test::EncodeJpeg;
using archive_test::EncodePng;
using archive_test::GlbBuilder;
using archive_test::SteppedEngine;
using archive_test::TwoBandPicture;

// The mime type is only what the archive will claim about the bytes, so the two may disagree: the
// "NotAnImage" picture has 300 letters under image/jpeg. The struct does not own the mime type,
// which the tests give as a literal.
struct Picture {
    std::string name;
    std::vector<std::uint8_t> encoded;
    const char* mimeType;
};

// Two templates over materials that share images: each material shows its own image and, as its
// emission, the next one; "Left" shows the first three images, "Right" all of them.
std::vector<std::uint8_t> TwoTemplates(const std::vector<Picture>& pictures) {
    GlbBuilder glb;
    std::vector<int> textures;
    // Keeps textures[i] the index for pictures[i], which the loop below relies on when it names a
    // material after its picture.
    for (const Picture& picture : pictures)
        textures.push_back(glb.Image(picture.name, picture.encoded, picture.mimeType));
    const int left = glb.Node("Left", -1);
    const int right = glb.Node("Right", -1);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        tinygltf::Material material;
        material.name = pictures[i].name;
        material.pbrMetallicRoughness.baseColorTexture.index = textures[i];
        // The modulo wraps the last material round to image 0. "Right" has no material 0, so this
        // wrap is its only way to show the first image.
        material.emissiveTexture.index = textures[(i + 1) % textures.size()];
        const int mesh = glb.Triangle(glb.Material(material));
        const auto withMesh = [mesh](tinygltf::Node& node) { node.mesh = mesh; };
        // With six pictures, "Left" gets materials 0 and 1 and so images 0, 1 and 2; "Right" gets
        // materials 1 to 5 and so images 1 to 5 and, by the wrap, 0. Material 1 hangs under both,
        // so one mesh and its images are reached from two templates.
        if (i < 2)
            glb.Node(material.name, left, withMesh);
        if (i >= 1)
            glb.Node(material.name, right, withMesh);
    }
    return glb.Write();
}

// Pictures that tell a swap apart: different sizes, and pictures of one size in different codings.
std::vector<Picture> MixedPictures() {
    // One square is coded three ways, so width and height cannot reveal a swap among those three;
    // only comparing pixels can, as JPEG coding is lossy.
    const Texture square = TwoBandPicture(96, 96);
    return {
        {"Small", EncodePng(TwoBandPicture(16, 8)), "image/png"},
        {"Wide", EncodeJpeg(TwoBandPicture(64, 16)), "image/jpeg"},
        {"SquarePng", EncodePng(square), "image/png"},
        {"SquareJpeg", EncodeJpeg(square), "image/jpeg"},
        {"SquareJpegCoarse", EncodeJpeg(square, 40), "image/jpeg"},
        {"Tall", EncodePng(TwoBandPicture(40, 120)), "image/png"},
    };
}

// The textures by name, wherever they were found.
using Found = std::map<std::string, TexturePtr>;

// A failed ASSERT leaves this helper only, so the caller goes on with what was found up to then.
// Textures met twice share a key and count once.
void AddTextures(Found& found, const std::vector<TexturePtr>& textures) {
    for (const TexturePtr& texture : textures) {
        ASSERT_TRUE(texture);
        found[texture->name] = texture;
    }
}

// What the copies of both templates show.
void AddCopiedTextures(Found& found, const std::vector<std::shared_ptr<ArchiveTemplate>>& templates,
                       Scene& scene) {
    for (const auto& entry : templates) {
        ASSERT_TRUE(entry);
        for (const MeshRenderer* renderer :
             entry->Instantiate(scene).GetComponentsInChildren<MeshRenderer>(true)) {
            // One image turns up in several places, such as image 1 as the emission of material 0
            // and the main texture of material 1. The map folds these into one entry, so its size
            // is the number of distinct names.
            for (const MaterialPtr& material : renderer->materials) {
                for (const char* slot : {"_MainTex", "_EmissionMap"}) {
                    // A slot without a texture is passed over and not reported, because the test
                    // with broken images expects such slots and judges by the names that remain.
                    if (TexturePtr texture = material->GetTexture(slot))
                        found[texture->name] = texture;
                }
            }
        }
    }
}

// EXPECT, as ASSERT cannot be used in a function that returns a value: after a time-out the
// failure is recorded and the caller still gets whatever Archive() holds.
std::shared_ptr<ContentArchive> OpenAcrossFrames(const std::vector<std::uint8_t>& bytes,
                                                 SteppedEngine& stepped) {
    const auto load = ContentArchive::LoadFromMemoryAsync(bytes, "pictures.glb");
    EXPECT_GE(stepped.StepUntil([&] { return load->IsDone(); }), 1);
    return load->Archive();
}

// At least one frame is demanded, so a request that is already done when made (0) fails here just
// as a time-out (-1) does.
void Await(const std::shared_ptr<ArchiveAssetLoad>& load, SteppedEngine& stepped) {
    ASSERT_GE(stepped.StepUntil([&] { return load->IsDone(); }), 1);
    EXPECT_TRUE(load->Succeeded()) << load->Error();
}

// Every way of getting an archive's textures, each from a fresh archive.
struct Way {
    // The function gets the archive's bytes and an engine to step, opens the archive itself and
    // returns the textures by name. The name is for the failure trace.
    const char* name;
    std::function<Found(const std::vector<std::uint8_t>&, SteppedEngine&)> textures;
};

std::vector<Way> Ways() {
    // The ways copy this lambda, since they run after Ways() has returned and a reference to the
    // local would dangle.
    const auto open = [](const std::vector<std::uint8_t>& bytes) {
        return ContentArchive::LoadFromMemory(bytes, "pictures.glb");
    };
    return {
        {"LoadAllTextures",
         [open](const auto& bytes, SteppedEngine&) {
             Found found;
             // The archive is a temporary and goes at the end of this statement; the map's shared
             // pointers keep the textures alive for the comparison.
             AddTextures(found, open(bytes)->LoadAllTextures());
             return found;
         }},
        {"LoadAllTexturesAsync after an asynchronous opening",
         [](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             const auto archive = OpenAcrossFrames(bytes, stepped);  // requests do not keep it open
             const auto load = archive->LoadAllTexturesAsync();
             Await(load, stepped);
             AddTextures(found, load->Textures());
             return found;
         }},
        {"LoadAllTexturesAsync after a synchronous opening",
         [open](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             const auto archive = open(bytes);
             const auto load = archive->LoadAllTexturesAsync();
             Await(load, stepped);
             AddTextures(found, load->Textures());
             return found;
         }},
        {"LoadAsset",
         [open](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             const auto archive = open(bytes);
             AddCopiedTextures(found, {archive->LoadAsset("Left"), archive->LoadAsset("Right")},
                               stepped.scene());
             return found;
         }},
        {"LoadAllAssets",
         [open](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             AddCopiedTextures(found, open(bytes)->LoadAllAssets(), stepped.scene());
             return found;
         }},
        {"LoadAssetAsync one after the other",
         [](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             const auto archive = OpenAcrossFrames(bytes, stepped);
             // "Right" is asked for once "Left" is done, so with six pictures images 0 to 2 have
             // already been asked for when the second request comes.
             for (const char* name : {"Left", "Right"}) {
                 const auto load = archive->LoadAssetAsync(name);
                 Await(load, stepped);
                 AddCopiedTextures(found, load->AllAssets(), stepped.scene());
             }
             return found;
         }},
        {"LoadAllAssetsAsync",
         [open](const auto& bytes, SteppedEngine& stepped) {
             Found found;
             const auto archive = open(bytes);
             const auto load = archive->LoadAllAssetsAsync();
             Await(load, stepped);
             AddCopiedTextures(found, load->AllAssets(), stepped.scene());
             return found;
         }},
    };
}

TEST(ArchiveImageDecodeTest, EveryWayGivesWhatASerialDecodeGives) {
    const std::vector<Picture> pictures = MixedPictures();
    const std::vector<std::uint8_t> archive = TwoTemplates(pictures);
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        SteppedEngine stepped;
        const Found found = way.textures(archive, stepped);
        // The exact count also catches surplus textures, which the loop over the expected pictures
        // would not notice.
        ASSERT_EQ(found.size(), pictures.size());
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.name);
            // The reference is made from the very bytes that went into the archive, so the loss in
            // JPEG coding is the same on both sides and the pixels can be compared exactly.
            const std::optional<Texture> serial = ImageDecoder::Decode(picture.encoded);
            ASSERT_TRUE(serial);
            // Stops before at(), which would throw for a missing name.
            ASSERT_EQ(found.count(picture.name), 1U);
            const Texture& texture = *found.at(picture.name);
            EXPECT_EQ(texture.width, serial->width);
            EXPECT_EQ(texture.height, serial->height);
            EXPECT_EQ(texture.version, 0);
            // Compared inside EXPECT_TRUE so that a failure does not print both pixel arrays.
            EXPECT_TRUE(texture.pixels == serial->pixels);
        }
    }
}

TEST(ArchiveImageDecodeTest, EveryWayLeavesOutAndLogsImagesThatDoNotDecode) {
    std::vector<std::uint8_t> truncated = EncodePng(TwoBandPicture(64, 64));
    // Half a PNG still begins like one, but its closing part is gone.
    truncated.resize(truncated.size() / 2);
    const std::vector<Picture> pictures = {
        {"Fine", EncodePng(TwoBandPicture(8, 8)), "image/png"},
        {"Truncated", truncated, "image/png"},
        {"NotAnImage", std::vector<std::uint8_t>(300, 'x'), "image/jpeg"},
        {"AlsoFine", EncodeJpeg(TwoBandPicture(8, 8)), "image/jpeg"},
    };
    const std::vector<std::uint8_t> archive = TwoTemplates(pictures);
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        SteppedEngine stepped;
        // Set up before the textures are asked for, and anew for each way, so that the count below
        // holds the lines of one way only.
        storage_test::LogCapture log;
        const Found found = way.textures(archive, stepped);
        EXPECT_EQ(found.size(), 2U);
        EXPECT_EQ(found.count("Fine"), 1U);
        EXPECT_EQ(found.count("AlsoFine"), 1U);
        for (const char* broken : {"Truncated", "NotAnImage"}) {
            const auto named = [&](const auto& line) {
                return line.first == LogType::Warning && line.second.find(broken) != std::string::npos;
            };
            // Exactly one line, although "Truncated" is used by materials 0 and 1 and material 1
            // is in both templates: a second line would mean that a shared image was reported once
            // per use.
            EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), named), 1) << broken;
        }
    }
}

// Counts the processor time of the calling thread alone: neither the workers' decoding nor the
// sleep between frames in StepUntil adds to it. One second and 500,000,000 nanoseconds give 1500.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Large pictures that take long to decode but little to read: one PNG coding and one JPEG coding,
// each used by several images.
std::vector<Picture> SlowPictures() {
    const Texture picture = TwoBandPicture(2048, 2048);
    const std::vector<std::uint8_t> png = EncodePng(picture);
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(picture);
    std::vector<Picture> pictures;
    // The codings alternate, so "Left", which shows the first three images, has both: Png0, Jpeg0
    // and Png1. Each image carries its own copy of the bytes, so equal content still means six
    // images to decode.
    for (int i = 0; i < 3; ++i) {
        pictures.push_back({"Png" + std::to_string(i), png, "image/png"});
        pictures.push_back({"Jpeg" + std::to_string(i), jpeg, "image/jpeg"});
    }
    return pictures;
}

// The main thread's processor time is measured, not the frames' length, so that a loaded machine
// cannot make the test fail: the main thread either decodes or it does not.
TEST(ArchiveImageDecodeTest, AsynchronousOpeningLeavesTheDecodingToTheWorkers) {
    const std::vector<Picture> pictures = SlowPictures();
    const std::vector<std::uint8_t> bytes = TwoTemplates(pictures);
    // Times one decode on this thread in the same run, so the limit below grows and shrinks with
    // the speed of the machine.
    double start = ThreadCpuMilliseconds();
    ASSERT_TRUE(ImageDecoder::Decode(pictures.front().encoded));
    const double oneDecode = ThreadCpuMilliseconds() - start;

    SteppedEngine stepped;
    start = ThreadCpuMilliseconds();
    const auto opening = ContentArchive::LoadFromMemoryAsync(bytes, "slow.glb");
    // One frame is enough to open the archive, which shows that opening does not wait for the
    // images.
    ASSERT_EQ(stepped.StepUntil([&] { return opening->IsDone(); }), 1);
    ASSERT_TRUE(opening->Archive()) << opening->Error();
    int frames = 0;
    for (const char* name : {"Left", "Right"}) {
        const auto load = opening->Archive()->LoadAssetAsync(name);
        frames += stepped.StepUntil([&] { return load->IsDone(); });
        ASSERT_TRUE(load->Asset()) << load->Error();
        const SceneObject& copy = load->Asset()->Instantiate(stepped.scene());
        // Without this check the main thread could look idle merely because no image was decoded
        // at all.
        for (const MeshRenderer* renderer : copy.GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_TRUE(renderer->material()->GetTexture("_MainTex"));
    }
    const double mainThread = ThreadCpuMilliseconds() - start;
    // Two requests that each ended in their first frame would add up to 2, so a higher sum means
    // that at least one was spread over several frames.
    EXPECT_GT(frames, 2);
    // If one decode takes 30 ms, opening the archive, preparing both templates and copying them
    // may take less than 10 ms here; a single decode of that kind on this thread would exceed it.
    EXPECT_LT(mainThread, oneDecode / 3) << "one decode takes " << oneDecode << " ms";
}

TEST(ArchiveImageDecodeTest, AnArchiveMayGoWhileItsImagesDecode) {
    const std::vector<std::uint8_t> bytes = TwoTemplates(SlowPictures());
    SteppedEngine stepped;
    std::shared_ptr<ContentArchive> archive = OpenAcrossFrames(bytes, stepped);
    ASSERT_TRUE(archive);
    // Two kinds of request are left open, one for textures and one for a template, because both
    // have to end when the archive goes.
    const auto textures = archive->LoadAllTexturesAsync();
    const auto left = archive->LoadAssetAsync("Left");
    stepped.Step();
    ASSERT_FALSE(textures->IsDone());  // six decodes of 2048 x 2048 pictures take longer than a frame
    archive->Unload(true);
    // Drops the test's own reference as well, so from here on the test holds nothing but the two
    // requests.
    archive.reset();
    // Exactly one frame: the requests end at the unloading and do not wait until the large
    // pictures are decoded.
    ASSERT_EQ(stepped.StepUntil([&] { return textures->IsDone() && left->IsDone(); }), 1);
    EXPECT_NE(textures->Error().find("unloaded"), std::string::npos) << textures->Error();
    EXPECT_TRUE(textures->Textures().empty());
    EXPECT_EQ(left->Asset(), nullptr);

    // The workers go on to serve later archives.
    EXPECT_EQ(ContentArchive::LoadFromMemory(bytes, "again.glb")->LoadAllTextures().size(), 6U);
}

}  // namespace
}  // namespace engine
