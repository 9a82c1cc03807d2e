/*
 * Checks the generated sample on disk: node names, animations and textures of the archives, the
 * JSON replies that refer to them, the bytes of the videos and the total size. Archive tests look
 * nodes up by name and take an index of 0 or more as found. Several tests start from a reply and
 * follow its names and paths into the archives and folders, so the two sides have to change
 * together. The tests only read, and none depends on another having run.
 */
#include "tests/tools/sample-generator/SampleArchive.h"
#include "tools/sample-generator/SampleIds.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace sample_test;

// The node's extras give it an animator whose clips include the state, and that clip is an
// animation of the archive that drives the node or one below it.
void ExpectAnimatorWithState(const Archive& archive, int root, const std::string& holder,
                             const std::string& state) {
    SCOPED_TRACE(holder + " " + state);
    const int node = archive.FindNamed(root, holder);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_GE(node, 0);
    // Get gives a null value for a missing key, so a node without an animator yields no array. The
    // loop then doesn't run, and the search for the state fails as a normal expectation.
    const tinygltf::Value& clips = archive.Node(node).extras.Get("animator").Get("clips");
    std::vector<std::string> names;
    for (int i = 0; clips.IsArray() && i < static_cast<int>(clips.ArrayLen()); ++i)
        names.push_back(clips.Get(i).Get<std::string>());
    EXPECT_NE(std::find(names.begin(), names.end(), state), names.end());
    const auto below = archive.Subtree(node);
    bool driven = false;
    // Name and target must match in the same animation: one called like the state that moves some
    // other part of the model doesn't count.
    for (const tinygltf::Animation& animation : archive.Model().animations) {
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            driven |= animation.name == state &&
                      std::find(below.begin(), below.end(), channel.target_node) != below.end();
    }
    EXPECT_TRUE(driven);
}

TEST(SampleGeneratorTest, OfficeArchiveFollowsTheNodeNameConventions) {
    const Archive archive(kSample / "storage/projects/1/spaces/harbour-office.glb");
    // Compares the order as well as the names, and an extra root node fails too.
    EXPECT_EQ(archive.RootNames(), (std::vector<std::string>{"Dollhouse", "Realscale"}));
    for (const char* model : {"Dollhouse", "Realscale"}) {
        SCOPED_TRACE(model);
        const int root = archive.Root(model);
        ASSERT_GE(root, 0);
        EXPECT_GE(archive.FindNamed(root, "DefaultMeeplePosition"), 0);
        const int levels = archive.FindNamed(root, "AllLevels");
        ASSERT_GE(levels, 0);
        // Only the level nodes of the "AllLevels" subtree contain "Floor", each with "#" and its number.
        std::vector<std::string> levelNames;
        for (int node : archive.Subtree(levels)) {
            if (Contains(archive.Node(node).name, "Floor")) {
                levelNames.push_back(archive.Node(node).name);
                for (const char* part : {"Active", "InactiveAbove", "InactiveBelow"}) {
                    // The match is case-sensitive, so "InactiveAbove" can't stand in for "Active":
                    // it only holds "active" in lower case.
                    EXPECT_GE(archive.Find(node, [&](const std::string& n) { return Contains(n, part); }), 0)
                        << part;
                }
                const tinygltf::Image* icon = archive.MeshTexture(node);
                // Stops here because the next line dereferences the icon.
                ASSERT_NE(icon, nullptr);
                EXPECT_GT(icon->width, 0);
            }
        }
        // Names were collected parents first and in child order, so this also fixes the order of
        // the levels and rules out a third one.
        EXPECT_EQ(levelNames, (std::vector<std::string>{"Floor#1", "Floor#2"}));
    }
}

TEST(SampleGeneratorTest, EveryRealscaleMarkerIsPresentWithItsId) {
    const Archive archive(kSample / "storage/projects/1/spaces/harbour-office.glb");
    const int real = archive.Root("Realscale");
    const int doll = archive.Root("Dollhouse");
    const auto names = archive.NamesBelow(real);
    // Counts names that contain the marker. The leading "$" keeps kinds apart:
    // "$FloorInteractable#" doesn't count for "$Interactable#", nor "$SubAnnotation" for
    // "$Annotation".
    auto count = [&](const std::string& marker) {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& n) { return Contains(n, marker); });
    };
    for (const char* marker :
         {"$Interactable#", "$FloorInteractable#", "$TableInteractable#", "$mrhidden", "$position#", "$Ref",
          "$UiRef", "$AutoStartTraining#", "$trainable#", "@Up", "@Left"}) {
        EXPECT_GE(count(marker), 1) << marker;
    }
    EXPECT_GE(count("$Annotation"), 2);
    EXPECT_GE(count("$SubAnnotation"), 2);
    // A result of 0 from rfind with start 0 means the name begins with the word; a later
    // occurrence doesn't count.
    EXPECT_GE(archive.Find(real, [](const std::string& n) { return n.rfind("Scenerio", 0) == 0; }), 0);

    // Every interactable's dollhouse twin carries its name up to the "@".
    for (const auto& name : names) {
        // Without the "$" the test covers the plain, floor and table kinds at once.
        if (Contains(name, "Interactable#")) {
            // "$Interactable#5@Up" is looked up as "$Interactable#5". A name without "@" is looked
            // up whole, since substr takes npos as "to the end".
            EXPECT_GE(archive.FindNamed(doll, name.substr(0, name.find('@'))), 0) << name;
        }
    }
    // The station carries its training anchors, the GUID as the first child of "&trainingId".
    const int station = archive.Find(real, [](const std::string& n) { return Contains(n, "$trainable#"); });
    const int trainingId = archive.FindNamed(station, "&trainingId");
    ASSERT_GE(trainingId, 0);
    EXPECT_EQ(archive.Node(archive.Node(trainingId).children.at(0)).name,
              "7d4c9a2e-3b1f-4e8a-9c55-0a1b2c3d4e5f");
    EXPECT_GE(archive.FindNamed(doll, "DefaultMeeple3DMode"), 0);
}

TEST(SampleGeneratorTest, SpaceSettingsNameNodesThatExist) {
    struct Space {
        const char* reply;
        const char* archive;
    };
    // Pairs a space reply with the archive its first record must name; the archive path is
    // relative to the storage folder.
    const Space spaces[] = {{"1_11.json", "projects/1/spaces/harbour-office.glb"},
                            {"2_21.json", "shared/spaces/meeting-pod.glb"}};
    for (const auto& space : spaces) {
        SCOPED_TRACE(space.reply);
        const Json reply = ReadJson(kSample / "service/replies/space" / space.reply);
        const Json& first = reply["data"]["assetdata"][0];
        EXPECT_EQ(first["MediaFilePath"].get<std::string>(), std::string("/") + space.archive);
        const Archive archive(kSample / "storage" / space.archive);
        const int doll = archive.Root("Dollhouse");
        const int real = archive.Root("Realscale");
        // The settings travel as JSON text inside the record.
        const Json settings = Json::parse(first["MediaFilePropertyBag"].get<std::string>());
        // An empty name means no initial position is set. A set one must exist in both models.
        if (const std::string initial = settings["InitialPosition"]; !initial.empty()) {
            EXPECT_GE(archive.FindNamed(doll, initial), 0);
            EXPECT_GE(archive.FindNamed(real, initial), 0);
        }
        // Each annotation list is looked up in its own model only, so a name found just in the
        // other one fails.
        for (const auto& [list, root] :
             {std::pair{"DollhouseAnnotations", doll}, std::pair{"RealscaleAnnotations", real}}) {
            for (const auto& annotation : settings[list]) {
                EXPECT_GE(archive.FindNamed(root, annotation["AnnotatedObject"]), 0);
                // Must stay ahead of the empty-target check below, which leaves the loop body;
                // otherwise annotations that only set an animator state would go unchecked.
                if (const std::string holder = annotation["AnimatorObject"]; !holder.empty())
                    ExpectAnimatorWithState(archive, root, holder, annotation["AnimatorState"]);
                if (annotation["AnnotationTargetObject"].get<std::string>().empty())
                    continue;  // shown above the dollhouse, or animator states only
                const int target = archive.FindNamed(root, annotation["AnnotationTargetObject"]);
                ASSERT_GE(target, 0);
                EXPECT_TRUE(archive.HasDirectChild(target, "UImount"));
                // Checks both directions: a dollhouse target must have an "AnnotationModel" child,
                // and a real-scale target must not.
                EXPECT_EQ(archive.HasDirectChild(target, "AnnotationModel"), root == doll);
            }
        }
        // Scenario objects and look-at targets are real-scale nodes, start positions dollhouse
        // nodes; one scenario of the office names a start position that no model holds.
        for (const auto& scenario : settings["Scenarios"]) {
            SCOPED_TRACE(scenario["Title"].get<std::string>());
            EXPECT_GE(archive.FindNamed(real, scenario["ScenarioObject"]), 0);
            if (const std::string lookAt = scenario["LookAtTargetObject"]; !lookAt.empty()) {
                EXPECT_GE(archive.FindNamed(real, lookAt), 0);
            }
            const bool positionFound = archive.FindNamed(doll, scenario["PositionObject"]) >= 0;
            // For the power-cut scenario the lookup has to fail, and for the others it has to
            // succeed. Adding the missing node to the dollhouse would therefore break this test.
            EXPECT_EQ(positionFound, scenario["Title"] != velmora::sample::ids::kPowerCutTitle);
        }
        // A panorama's archive is named by its storage path.
        for (const auto& panorama : settings["Panoramas"]) {
            const std::string path = panorama["AssetBundle"].get<std::string>();
            // front() and substr(1) below need at least one character.
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), '/');
            // The leading slash is cut off because joining a path with a rooted one drops the left
            // side, so the check would look outside the sample.
            EXPECT_TRUE(fs::exists(kSample / "storage" / path.substr(1))) << path;
        }
    }
}

TEST(SampleGeneratorTest, SingleFloorArchiveHasAFloorNode) {
    const Archive archive(kSample / "storage/shared/spaces/meeting-pod.glb");
    for (const char* model : {"Dollhouse", "Realscale"}) {
        const int root = archive.Root(model);
        ASSERT_GE(root, 0) << model;
        // FindNamed compares whole names, so a numbered "Floor#1" wouldn't satisfy this. A
        // single-floor model has the plain name and no "AllLevels" node.
        const int floor = archive.FindNamed(root, "Floor");
        ASSERT_GE(floor, 0) << model;
        EXPECT_GE(archive.Node(floor).mesh, 0);
        EXPECT_LT(archive.FindNamed(root, "AllLevels"), 0);
    }
}

TEST(SampleGeneratorTest, PanoramaHotspotsHaveSectionObjectsAndArchives) {
    const Archive archive(kSample / "storage/projects/1/spaces/harbour-office.glb");
    // Counted so that the test can't pass by finding no hotspot at all.
    int hotspots = 0;
    for (const auto& name : archive.NamesBelow(archive.Root("Dollhouse"))) {
        if (!Contains(name, "$panorama")) {
            continue;
        }
        ++hotspots;
        // The id is everything after the "#", so a second one would end up in the file name.
        // "$panorama#7" leads to 7.json.
        ASSERT_EQ(std::count(name.begin(), name.end(), '#'), 1) << name;
        const std::string id = name.substr(name.find('#') + 1);
        const Json details = ReadJson(kSample / "service/replies/sectionObject" / (id + ".json"));
        const std::string url = details["data"]["AssetBundleURL"];
        ASSERT_EQ(url.rfind("@@STORAGE@@/", 0), 0u) << url;
        // Cuts the prefix including its slash, which leaves a path relative to the storage folder.
        const Archive panorama(kSample / "storage" / url.substr(std::string("@@STORAGE@@/").size()));
        ASSERT_EQ(panorama.Model().images.size(), 1u);
        // The picture must be exactly twice as wide as high, such as 2048 by 1024.
        EXPECT_EQ(panorama.Model().images[0].width, 2 * panorama.Model().images[0].height);
    }
    EXPECT_EQ(hotspots, 2);
}

TEST(SampleGeneratorTest, ImageArchivesHoldNamedTextures) {
    struct Case {
        const char* archive;
        std::vector<std::string> images;
    };
    const Case cases[] = {
        {"projects/1/gallery/gallery-12.glb", {"gallery_01", "gallery_02", "gallery_03", "gallery_04"}},
        {"projects/1/pano-sets/set-13.glb",
         {"room1_pano", "room1_thumbnail", "room2_pano", "room2_thumbnail"}},
        {"projects/1/panoramas/Corridor.glb", {"Corridor_pano"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const Archive archive(kSample / "storage" / c.archive);
        std::vector<std::string> names;
        for (const auto& image : archive.Model().images) {
            names.push_back(image.name);
            EXPECT_GT(image.width, 0);
            // Decoded pixels take one byte per component: 4 by 2 pixels with 4 components make 32
            // bytes. Casting the width first does the whole product in size_t.
            EXPECT_EQ(image.image.size(),
                      static_cast<std::size_t>(image.width) * image.height * image.component);
        }
        // Order matters here too: each panorama of the set comes directly before its thumbnail.
        EXPECT_EQ(names, c.images);
        // These archives carry images only, with no scene or one without root nodes.
        EXPECT_TRUE(archive.RootNames().empty());
    }
}

// Reads the sample table of a Motion-JPEG MP4 and decodes its first frame.
TEST(SampleGeneratorTest, VideosAreMp4WithDecodableFrames) {
    for (const char* path :
         {"images/projects/1/videos/walkthrough.mp4", "storage/projects/1/video360/harbour-360.mp4"}) {
        SCOPED_TRACE(path);
        const std::string bytes = ReadText(kSample / path);
        // Reads four bytes, highest first, as MP4 stores its numbers: 00 00 01 02 gives 258. The
        // cast to unsigned char keeps bytes from 128 up from turning negative where char is
        // signed.
        auto u32 = [&](std::size_t at) {
            return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                   (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                   (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                   static_cast<unsigned char>(bytes[at + 3]);
        };
        std::set<std::string> topLevel;
        // Walks the top-level boxes. Each starts with a four-byte size that includes its header,
        // then a four-byte type, so a 24-byte box at 0 puts the next one at 24.
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += u32(at)) {
            // A size of 0 would keep the loop in place for ever, and one below 8 can't even cover
            // the header.
            ASSERT_GE(u32(at), 8u);
            topLevel.insert(bytes.substr(at + 4, 4));
        }
        EXPECT_EQ(topLevel, (std::set<std::string>{"ftyp", "mdat", "moov"}));
        // The search lands on the type field, not on the start of the box, and the offsets below
        // count from there.
        const std::size_t stco = bytes.find("stco");
        const std::size_t stsz = bytes.find("stsz");
        ASSERT_NE(stco, std::string::npos);
        ASSERT_NE(stsz, std::string::npos);
        // After the type come four bytes of version and flags and four of entry count, so the
        // first chunk offset is at 12. In "stsz" the frame count is at 12 and the first frame's
        // size at 16.
        const std::uint32_t offset = u32(stco + 12);
        const std::uint32_t frames = u32(stsz + 12);
        const std::uint32_t firstSize = u32(stsz + 16);
        EXPECT_GE(frames, 10u);
        ASSERT_LE(offset + firstSize, bytes.size());
        int width = 0, height = 0, channels = 0;
        // Chunk offsets count from the start of the file, so the offset applies to the whole
        // buffer. In Motion-JPEG a frame is a complete JPEG image, which lets an image decoder
        // read it alone.
        unsigned char* pixels =
            stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()) + offset,
                                  static_cast<int>(firstSize), &width, &height, &channels, 3);
        ASSERT_NE(pixels, nullptr);
        stbi_image_free(pixels);
        EXPECT_NE(bytes.find("jpeg"), std::string::npos);
        EXPECT_GT(width, 0);
    }
}

TEST(SampleGeneratorTest, RepliesParseAndNameExistingMedia) {
    std::size_t replies = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSample / "service")) {
        if (entry.is_regular_file()) {
            ++replies;
            // Parsing without exceptions turns bad JSON into a discarded value, so one run reports
            // every broken file.
            EXPECT_FALSE(Json::parse(ReadText(entry.path()), nullptr, false).is_discarded()) << entry.path();
        }
    }
    // A lower bound, so that an almost empty folder doesn't pass.
    EXPECT_GE(replies, 30u);
    // Relative media paths of the records resolve under their endpoint folders.
    const Json videos = ReadJson(kSample / "service/replies/video/1_14.json");
    for (const auto& video : videos["data"]["assetdata"]) {
        // The folder is joined as text, so the record's path has to bring its own leading slash.
        EXPECT_TRUE(fs::exists(kSample / ("images" + video["MediaFilePath"].get<std::string>())));
        EXPECT_TRUE(fs::exists(kSample / ("images" + video["Thumbnail"].get<std::string>())));
    }
    const Json contacts = ReadJson(kSample / "service/replies/contact/1_16.json");
    for (const auto& contact : contacts["data"]["assetdata"]) {
        const std::string path = contact["MediaFilePath"];
        // A contact may come without a picture; a path that is given must exist.
        EXPECT_TRUE(path.empty() || fs::exists(kSample / ("storage" + path))) << path;
        EXPECT_TRUE(contact["TextContent"].is_object());
    }
    const Json gallery = ReadJson(kSample / "service/replies/gallery/1_12.json");
    EXPECT_TRUE(fs::exists(kSample / ("storage" + gallery["data"]["assetURL"].get<std::string>())));
}

TEST(SampleGeneratorTest, SampleIsSmallAndCarriesTheVersionFile) {
    // The whole content is compared, so a trailing newline fails, as does a missing file, which
    // reads as empty.
    EXPECT_EQ(ReadText(kSample / "readonly/version.txt"), "1.0");
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSample)) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    // The limit is 20 MiB, or 20971520 bytes, summed over the regular files of all subfolders.
    EXPECT_LT(total, 20u * 1024 * 1024);
}

}  // namespace
