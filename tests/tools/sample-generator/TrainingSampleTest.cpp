// The training programme of the sample: role-play graphs that can be walked, panels whose texts
// parse, media that exist and decode, and replies that name nodes of the office's archive.
#include "engine/audio/WavDecoder.h"
#include "tests/tools/sample-generator/SampleArchive.h"
#include "tools/sample-generator/SampleIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace sample_test;
namespace ids = velmora::sample::ids;
namespace paths = velmora::sample::paths;

const fs::path kReplies = kSample / "service/replies";
// The path is spelled out here and must point at the archive that the fixture and the plain tests
// below both open, so a renamed archive has to be changed here too.
const fs::path kOfficeArchive = kSample / "storage/projects/1/spaces/harbour-office.glb";

// The number is the file name: section 601 is read from rolePlay/601.json. The file is read again
// at each call, so tests share no parsed reply.
Json RolePlay(int section) {
    return ReadJson(kReplies / "rolePlay" / (std::to_string(section) + ".json"));
}

Json Menu(int product) {
    return ReadJson(kReplies / "trainingMenu" / (std::to_string(product) + ".json"));
}

// The key of a "$Ref" or "$UiRef" node: the text after the first "$" up to the next "$" or the end.
std::string ReferenceKey(const std::string& name) {
    // Only the first "$" counts, so a reference has to be the first tag in a name. Without any
    // "$", find gives npos, the added one wraps it to 0, and the whole name comes back.
    const std::size_t start = name.find('$') + 1;
    // For "lever$Ref11$trainable#3" start is 6 and the next "$" is at 11, so five characters,
    // "Ref11", are taken. With no second "$" the length is huge and substr stops at the end of the
    // name.
    return name.substr(start, name.find('$', start) - start);
}

// The template is compared first because the text is parsed only for template 18; panels 19 and 20
// carry an empty text, on which Json::parse throws.
bool IsStateMachine(const Json& medium) {
    return medium["DisplayTemplateID"] == 18 &&
           Json::parse(medium["TextContent"].get<std::string>())["HeaderText"] == "Manipulable Choice";
}

// Returns copies in reply order, not references, so a caller may pass a temporary reply and loop
// over the result after the reply is gone.
std::vector<Json> StateMachineMedia(const Json& reply) {
    std::vector<Json> media;
    for (const Json& node : reply["data"]) {
        for (const Json& medium : node["mediaFiles"]) {
            if (IsStateMachine(medium))
                media.push_back(medium);
        }
    }
    return media;
}

// The step is JSON text inside JSON text, hence two parses: TextContent gives the panel, and its
// QuestionText, such as {"ProgType":"Touch"}, gives the step. Call it only for media that
// IsStateMachine accepts.
Json StepOf(const Json& medium) {
    return Json::parse(
        Json::parse(medium["TextContent"].get<std::string>())["QuestionText"].get<std::string>());
}

std::vector<int> RolePlaySectionsOfTheMenus() {
    std::vector<int> sections;
    for (const int product : {ids::kTrainingProduct, ids::kOneEntryProduct}) {
        const Json menu = Menu(product);
        for (const Json& entry : menu["Data"]["TrainingMenu"]) {
            // 8 and 0 are the entry types taken as role-play here; the menu test below looks for
            // types 6, 7 and 9 under mixedMedia instead. Duplicates are kept, so a section listed
            // twice would change the count the walk test asserts.
            if (entry["SectionID"] == 8 || entry["SectionID"] == 0)
                sections.push_back(entry["TrainingSectionID"]);
        }
    }
    return sections;
}

// Every role-play section of the menus: ids unique, links resolve, and continuing from the entry
// node (taking the first answer of a choice) ends the training without going round in circles.
TEST(TrainingSampleTest, EveryRolePlaySectionCanBeWalkedToItsEnd) {
    const std::vector<int> sections = RolePlaySectionsOfTheMenus();
    // Product 501: greeting, tour and the how-to sections; product 502: its one section.
    ASSERT_EQ(sections.size(), 2u + ids::kHowToSectionCount + 1u);
    for (const int section : sections) {
        SCOPED_TRACE(section);
        const Json reply = RolePlay(section);
        EXPECT_EQ(reply["UpdatedOn"], ids::kTrainingUpdatedOn);
        const Json& nodes = reply["data"];
        ASSERT_FALSE(nodes.empty());
        // The walk below starts at index 0, so the start node has to be the first in the array,
        // not merely present.
        EXPECT_EQ(nodes[0]["SectionObjectName"], "START_NODE");
        // Links carry object ids while the walk moves by array position; this map translates
        // between them.
        std::map<int, std::size_t> indexOf;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_TRUE(indexOf.emplace(nodes[i]["SectionObjectID"].get<int>(), i).second) << "duplicate id";
        }
        std::set<int> linked;
        for (const Json& node : nodes) {
            // A DisplayOrder of 0 means that no node follows, so it is not collected as a link.
            if (node["DisplayOrder"] != 0)
                linked.insert(node["DisplayOrder"].get<int>());
            for (const Json& medium : node["mediaFiles"]) {
                EXPECT_EQ(medium["SectionObjectID"], node["SectionObjectID"]);
                // Answers of state machines are collected too, although the walk does not follow
                // them. A zero is not skipped here, so an answer must name a real node.
                for (const Json& answer : medium["Annotations"])
                    linked.insert(answer["SectionObjectLinkID"].get<int>());
            }
        }
        for (const int id : linked) {
            EXPECT_TRUE(indexOf.contains(id)) << id << " is linked but not a node";
        }

        // Holds array positions already passed. The walk has no other bound, so a repeat must stop
        // the test, or a loop in the graph would run forever.
        std::set<std::size_t> visited;
        std::size_t at = 0;
        while (true) {
            ASSERT_TRUE(visited.insert(at).second)
                << "the walk returns to node " << nodes[at]["SectionObjectID"];
            const Json& node = nodes[at];
            // DisplayOrder is the default successor, and the first answer of a choice replaces it:
            // with DisplayOrder 30 and answers linking to 40 and 50, the walk goes to 40.
            int next = node["DisplayOrder"];
            for (const Json& medium : node["mediaFiles"]) {
                // A state machine's answers name colliders for a step, not branches of the talk,
                // so they leave the successor alone. If several choices hang on one node, the last
                // one decides.
                if (!medium["Annotations"].empty() && !IsStateMachine(medium))
                    next = medium["Annotations"][0]["SectionObjectLinkID"];
            }
            if (next == 0)
                break;
            // The link check above does not stop the test, so an unknown id can still get here;
            // at() then throws, where operator[] would insert index 0 and restart the walk.
            at = indexOf.at(next);
        }
        // The loop also ends when a first answer links to 0; this makes sure the end comes from
        // the node's own DisplayOrder.
        EXPECT_EQ(nodes[at]["DisplayOrder"], 0);
    }
}

// Section 601 shows every role-play panel, every task progression type and media for trainer,
// trainee and everyone; every panel text parses as its record.
TEST(TrainingSampleTest, GreetingSectionCoversEveryPanelAndRole) {
    const Json reply = RolePlay(ids::kRolePlaySection);
    ASSERT_EQ(reply["data"].size(), static_cast<std::size_t>(ids::kRolePlayNodeCount));
    // The hatch test further down reads this node by its index, 13, so inserting a node before it
    // breaks both.
    EXPECT_EQ(reply["data"][13]["SectionObjectID"], ids::kHatchNode);
    std::set<int> templates;
    std::set<int> progressionTypes;
    std::set<int> roles;
    for (const Json& node : reply["data"]) {
        SCOPED_TRACE(node["SectionObjectName"].get<std::string>());
        // The location is JSON text and must have the key, but its value may be empty; the anchor
        // test skips such nodes.
        EXPECT_TRUE(Json::parse(node["NodeWorldLocation"].get<std::string>()).contains("GameObject"));
        for (const Json& medium : node["mediaFiles"]) {
            const int id = medium["DisplayTemplateID"];
            templates.insert(id);
            EXPECT_EQ(medium["DisplayTemplateCategory"], 9);
            EXPECT_EQ(medium["UpdatedOn"], ids::kTrainingUpdatedOn);
            for (const Json& role : medium["roles"])
                roles.insert(role["RoleID"].get<int>());
            const std::string text = medium["TextContent"];
            // These two panels must have no text, and the loop has to move on before the parse,
            // which would throw on an empty string.
            if (id == 19 || id == 20) {
                EXPECT_EQ(text, "");
                continue;
            }
            const Json panel = Json::parse(text);
            ASSERT_TRUE(panel.is_object());
            if (id == 25)
                progressionTypes.insert(panel["ProgressionType"].get<int>());
            if (IsStateMachine(medium)) {
                EXPECT_TRUE(StepOf(medium).contains("ProgType"));
                for (const Json& answer : medium["Annotations"]) {
                    EXPECT_TRUE(
                        Json::parse(answer["TextContent"].get<std::string>()).contains("ColliderName"));
                }
            }
        }
    }
    // The three sets are compared whole, so a value that is new to the section fails just as a
    // missing one does; extend them when a panel, progression type or role is added.
    EXPECT_EQ(templates, (std::set<int>{16, 17, 18, 19, 20, 21, 24, 25}));
    EXPECT_EQ(progressionTypes, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(roles, (std::set<int>{2, 3, 6, 7}));
}

// Pictures come from the image storage, other files from the storage; the sound is a WAV of
// 16-bit PCM that the engine's decoder reads.
TEST(TrainingSampleTest, MediaFilesExistAndTheSoundDecodes) {
    int files = 0;
    const Json reply = RolePlay(ids::kRolePlaySection);
    for (const Json& node : reply["data"]) {
        for (const Json& medium : node["mediaFiles"]) {
            const std::string path = medium["MediaFilePath"];
            // A medium without a file says so with the word "undefined", not with an empty or
            // absent path.
            if (path == "undefined")
                continue;
            ++files;
            const int type = medium["ContentTypeID"];
            const char* endpoint = type == 1 || type == 7 ? "images" : "storage";
            // Folder and path are joined as text, so the path brings its own leading slash.
            // Joining such a path with operator/ would discard kSample and look at the root of the
            // disk.
            EXPECT_TRUE(fs::exists(kSample / (endpoint + path))) << path;
        }
    }
    // Keeps the loop from passing without having checked a file, for instance when all paths
    // became "undefined".
    EXPECT_EQ(files, 2);

    const std::string bytes = ReadText(kSample / ("storage" + std::string(paths::kVisitorSound)));
    // A plain WAV header takes 44 bytes, so there must be sound data after it; the check also
    // keeps the read at index 34 inside the buffer.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes[34], 16);  // bits per sample
    std::string error;
    const auto wav = engine::DecodeWav(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, 1);
    // Samples over rate gives seconds because the sound has one channel, as expected just above:
    // 66150 samples at 22050 Hz last 3 seconds.
    const double seconds = static_cast<double>(wav->samples.size()) / wav->sampleRate;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 5.0);
}

// Every node name a reply of section 601 relies on is in the office's real-scale model, and the
// animation parts carry a timeline or an animator whose clip is an animation of the archive.
class OfficeNodesTest : public ::testing::Test {
protected:
    OfficeNodesTest() : archive_(kOfficeArchive), real_(archive_.Root("Realscale")) {}

    // Gives null when no node below the real-scale root has the name. The pointer refers to the
    // fixture's archive, so use it only within the test.
    const tinygltf::Node* Named(const std::string& name) const {
        const int node = archive_.FindNamed(real_, name);
        return node < 0 ? nullptr : &archive_.Node(node);
    }
    // Marker and key must match in the same name. "desk$UiRef4" answers to "$UiRef" with key
    // "UiRef4", but not to "$Ref", because there the "$" is not directly before "Ref".
    bool HasReference(const std::string& marker, const std::string& key) const {
        return archive_.Find(real_, [&](const std::string& n) {
            return n.find(marker) != std::string::npos && ReferenceKey(n) == key;
        }) >= 0;
    }
    bool IsClip(const std::string& name) const {
        for (const tinygltf::Animation& animation : archive_.Model().animations) {
            if (animation.name == name)
                return true;
        }
        return false;
    }
    // The part has a timeline or an animator, and names existing clips.
    void ExpectAnimationPart(const std::string& name) const {
        SCOPED_TRACE(name);
        const tinygltf::Node* node = Named(name);
        // A failed ASSERT leaves only this helper, not the calling test, so the caller's loop goes
        // on to the next part.
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->extras.IsObject());
        // Get needs an object, which is why extras is checked first. For a missing key it returns
        // a null value, whose IsObject is false, so either entry may be absent.
        const tinygltf::Value& timeline = node->extras.Get("timeline");
        const tinygltf::Value& animator = node->extras.Get("animator");
        ASSERT_TRUE(timeline.IsObject() || animator.IsObject());
        if (timeline.IsObject()) {
            EXPECT_TRUE(IsClip(timeline.Get("clip").Get<std::string>()));
            const std::string wrap = timeline.Get("wrap").Get<std::string>();
            EXPECT_TRUE(wrap == "none" || wrap == "hold" || wrap == "loop") << wrap;
        }
        if (animator.IsObject()) {
            // Only the animator's first clip is looked up; further ones in the list are not
            // checked.
            EXPECT_TRUE(IsClip(animator.Get("clips").Get(0).Get<std::string>()));
        }
    }

    // Must stay declared before real_: members are initialised in declaration order, and real_ is
    // looked up in the archive.
    Archive archive_;
    int real_;
};

TEST_F(OfficeNodesTest, AnchorsAndTaskTargetsExist) {
    const Json reply = RolePlay(ids::kRolePlaySection);
    for (const Json& node : reply["data"]) {
        const std::string anchor = Json::parse(node["NodeWorldLocation"].get<std::string>())["GameObject"];
        if (!anchor.empty()) {
            EXPECT_TRUE(HasReference("$UiRef", anchor)) << anchor;
        }
        for (const Json& medium : node["mediaFiles"]) {
            if (medium["DisplayTemplateID"] == 25) {
                // The target is written without the leading "$", in the form ReferenceKey returns.
                const std::string target =
                    Json::parse(medium["TextContent"].get<std::string>())["TargetObject"];
                EXPECT_TRUE(HasReference("$Ref", target)) << target;
            }
        }
    }
    // A leaf target, one named "$Ref11" and one with children; each takes taps.
    struct Target {
        const char* name;
        bool leaf;
    };
    for (const Target& target :
         {Target{ids::kValveNode, true}, Target{ids::kRef11Node, true}, Target{ids::kCabinetNode, false}}) {
        SCOPED_TRACE(target.name);
        const tinygltf::Node* node = Named(target.name);
        ASSERT_NE(node, nullptr);
        // Checks both ways: the leaf targets must have no children, and the cabinet must have
        // some.
        EXPECT_EQ(node->children.empty(), target.leaf);
        EXPECT_TRUE(node->extras.IsObject() && node->extras.Get("sphereCollider").IsObject());
    }
    const auto names = archive_.NamesBelow(real_);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.find("$position#3") != std::string::npos; }),
              1);
}

TEST_F(OfficeNodesTest, CockpitControlsSitOnTheStationWithAMeshChild) {
    const int station = archive_.Find(real_, [](const std::string& n) { return Contains(n, "$trainable#"); });
    ASSERT_GE(station, 0);
    // The controls are searched below the station, so one of the same name elsewhere in the office
    // does not count.
    for (const char* control : {ids::kKnob, ids::kSwitch, ids::kFuelLever, ids::kThrustLever}) {
        SCOPED_TRACE(control);
        const int node = archive_.FindNamed(station, control);
        ASSERT_GE(node, 0);
        ASSERT_FALSE(archive_.Node(node).children.empty());
        // The child's position matters: the mesh has to be the first child, not just one of them.
        const tinygltf::Node& first = archive_.Node(archive_.Node(node).children[0]);
        EXPECT_GE(first.mesh, 0);
        EXPECT_EQ(first.name, std::string(control) + ids::kControlMeshSuffix);
    }
}

TEST_F(OfficeNodesTest, StateMachineStepsNameAnimatedPartsAndColliders) {
    std::set<std::string> progTypes;
    for (const Json& medium : StateMachineMedia(RolePlay(ids::kRolePlaySection))) {
        const Json step = StepOf(medium);
        progTypes.insert(step["ProgType"].get<std::string>());
        for (const char* key : {"PreAnimName", "PostAnimName"}) {
            // Both animations are optional, so only the keys a step has are followed to a part.
            if (step.contains(key))
                ExpectAnimationPart(step[key]);
        }
        if (step.contains("TaskLocation")) {
            EXPECT_NE(Named(step["TaskLocation"]), nullptr) << step["TaskLocation"];
        }
        for (const Json& answer : medium["Annotations"]) {
            const Json choice = Json::parse(answer["TextContent"].get<std::string>());
            // Unlike the animation, the collider is required of each answer; it is asserted
            // because the next line dereferences it.
            const tinygltf::Node* collider = Named(choice["ColliderName"]);
            ASSERT_NE(collider, nullptr) << choice["ColliderName"];
            EXPECT_TRUE(collider->extras.IsObject() && collider->extras.Get("sphereCollider").IsObject());
            if (choice.contains("PostAnimName"))
                ExpectAnimationPart(choice["PostAnimName"]);
        }
    }
    EXPECT_EQ(progTypes, (std::set<std::string>{"Touch", "Gaze", "Object"}));
}

// The hatch node holds a Touch and an Object medium whose colliders sit side by side; the sort
// step arms only its answer without "FinishedBool".
TEST(TrainingSampleTest, HatchAndSortStepsHaveTheirShapes) {
    const Json reply = RolePlay(ids::kRolePlaySection);
    const Json& nodes = reply["data"];
    const Json& hatch = nodes[13]["mediaFiles"];
    ASSERT_EQ(hatch.size(), 2u);
    EXPECT_EQ(StepOf(hatch[0])["ProgType"], "Touch");
    EXPECT_EQ(StepOf(hatch[1])["ProgType"], "Object");
    const Archive archive(kOfficeArchive);
    const int real = archive.Root("Realscale");
    // Both colliders are looked up below this one node, so they have to belong to the same unit.
    const int unit = archive.FindNamed(real, "HatchUnit");
    EXPECT_GE(archive.FindNamed(unit, ids::kHatchTouchCollider), 0);
    EXPECT_GE(archive.FindNamed(unit, ids::kHatchObjectCollider), 0);

    // Read by position like the hatch, so the order of the section's nodes matters here too.
    // SortBool is the text "true", not a JSON boolean.
    const Json& sort = nodes[15]["mediaFiles"][0];
    EXPECT_EQ(StepOf(sort)["SortBool"], "true");
    std::vector<std::string> finished;
    // The default "absent" tells an answer without the key from one that says "false". The list
    // keeps the answers' order, which is compared as well.
    for (const Json& answer : sort["Annotations"])
        finished.push_back(
            Json::parse(answer["TextContent"].get<std::string>()).value("FinishedBool", "absent"));
    EXPECT_EQ(finished, (std::vector<std::string>{"true", "false", "absent"}));
}

// Families group by name however the entries are ordered; each entry's section has its reply and
// its catalog entry; the second product's menu has one entry.
TEST(TrainingSampleTest, MenusGroupIntoFamiliesAndNameServedSections) {
    const Json catalog = ReadJson(kSample / "service/catalog.json");
    std::set<int> catalogSections;
    for (const Json& section : catalog["trainingSections"])
        catalogSections.insert(section["TrainingSectionID"].get<int>());
    struct Case {
        int product;
        std::map<std::string, int> families;
    };
    // The counts are exact and add up to 13 entries for the first product; a new menu entry has to
    // be counted here.
    const Case cases[] = {
        {ids::kTrainingProduct,
         {{ids::kFamilyRolePlayName, 1}, {ids::kFamilyAboutName, 2}, {ids::kFamilyHowToName, 9}, {ids::kFamilyTourName, 1}}},
        {ids::kOneEntryProduct, {{ids::kFamilyRolePlayName, 1}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.product);
        const Json menu = Menu(row.product);
        EXPECT_EQ(menu["Data"]["UpdatedOn"], ids::kTrainingUpdatedOn);
        std::map<std::string, int> families;
        for (const Json& entry : menu["Data"]["TrainingMenu"]) {
            ++families[entry["TrainingFamilyName"].get<std::string>()];
            const int section = entry["TrainingSectionID"];
            const int type = entry["SectionID"];
            // The entry's type picks the folder: type 8 with section 601 must have
            // rolePlay/601.json, while type 6 would be looked for under mixedMedia.
            const char* folder = type == 6 || type == 7 || type == 9 ? "mixedMedia" : "rolePlay";
            EXPECT_TRUE(fs::exists(kReplies / folder / (std::to_string(section) + ".json"))) << section;
            EXPECT_TRUE(catalogSections.contains(section)) << section;
        }
        EXPECT_EQ(families, row.families);
    }
}

// Each scenario's thumbnail is in storage; "Fire drill" plays a timeline, the others none.
TEST(TrainingSampleTest, ScenariosHaveThumbnailsAndFireDrillATimeline) {
    const Json spaces = ReadJson(kReplies / "space/1_11.json");
    // The scenarios sit in a property bag stored as JSON text inside the reply, so it needs a
    // parse of its own.
    const Json settings =
        Json::parse(spaces["data"]["assetdata"][0]["MediaFilePropertyBag"].get<std::string>());
    const Archive archive(kOfficeArchive);
    const int real = archive.Root("Realscale");
    std::vector<std::string> titles;
    for (const Json& scenario : settings["Scenarios"]) {
        const std::string title = scenario["Title"];
        titles.push_back(title);
        EXPECT_TRUE(fs::exists(kSample / ("storage" + scenario["Thumbnail"].get<std::string>()))) << title;
        const int object = archive.FindNamed(real, scenario["ScenarioObject"]);
        ASSERT_GE(object, 0) << title;
        const tinygltf::Value& extras = archive.Node(object).extras;
        // Compares two truths, so it fails both when the fire drill has no timeline and when
        // another scenario has one. A node without extras counts as having none.
        EXPECT_EQ(extras.IsObject() && extras.Get("timeline").IsObject(), title == ids::kFireDrillTitle)
            << title;
    }
    // Fixes the number and order of the scenarios, and fails on an empty list, for which the loop
    // above would check nothing.
    EXPECT_EQ(titles,
              (std::vector<std::string>{ids::kFireDrillTitle, ids::kEvacuationTitle, ids::kPowerCutTitle}));
}

}  // namespace
