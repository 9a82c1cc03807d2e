// The sample's training replies read into the client's own records and written back unchanged:
// every key the sample writes is one the record declares, in the record's order, with its type.
#include "engine/json/Json.h"
#include "tests/tools/sample-generator/SampleArchive.h"
#include "tools/sample-generator/SampleIds.h"
#include "training/menu/TrainingResponseClass.h"
#include "training/records/Dialogue.h"
#include "training/records/DialogueWithChoice.h"
#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/NodeTaskClass.h"
#include "training/records/NodeTextTwoClass.h"
#include "training/records/Scenario.h"
#include "training/records/StateMachineNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sample_test::kSample;
using sample_test::ReadText;
namespace ids = velmora::sample::ids;
using engine::json::Json;

// The writer puts an absent string as null where the sample leaves the key out; both read as absent.
Json WithoutNulls(Json json) {
    // Works on its own copy and builds a new object: {"a": null, "b": 1} becomes {"b": 1}, and
    // nested values get the same treatment.
    if (json.is_object()) {
        Json kept = Json::object();
        for (auto& [key, value] : json.items()) {
            if (!value.is_null())
                kept[key] = WithoutNulls(value);
        }
        return kept;
    }
    // A null element stays in its array, so the positions of the others don't shift.
    if (json.is_array()) {
        for (Json& element : json)
            element = WithoutNulls(element);
    }
    return json;
}

// The text read as T and written again gives the same document.
template <typename T>
void ExpectRoundTrip(const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    T record{};
    // Ends only this helper on failure; the caller continues with the next document.
    ASSERT_TRUE(engine::json::Parse(text, record));
    // Only the written side loses its nulls, so an explicit null member in the sample's text
    // fails. So does a key the record doesn't know, because it is lost on reading and missing when
    // written.
    EXPECT_EQ(WithoutNulls(engine::json::ToJson(record)), engine::json::ParseDocument(text));
}

// Uses EXPECT because it returns a value; after a failed parse the caller gets the record as the
// parser left it.
template <typename T>
T Read(const std::string& text) {
    T record{};
    EXPECT_TRUE(engine::json::Parse(text, record));
    return record;
}

// Reply("rolePlay", 5) reads service/replies/rolePlay/5.json.
std::string Reply(const std::string& folder, int id) {
    return ReadText(kSample / "service/replies" / folder / (std::to_string(id) + ".json"));
}

TEST(SampleRecordsTest, MenusReadAsTheMenuRecord) {
    for (const int product : {ids::kTrainingProduct, ids::kOneEntryProduct})
        ExpectRoundTrip<velmora::TrainingResponseClass::Response>(Reply("trainingMenu", product),
                                                                  "menu " + std::to_string(product));
}

// Each reply and each panel text inside it round-trips through its record.
TEST(SampleRecordsTest, RolePlayRepliesAndTheirPanelTextsReadAsTheirRecords) {
    std::vector<int> sections = {ids::kRolePlaySection, ids::kOneEntrySection};
    // The how-to sections are numbered without gaps: a first id of 40 and a count of 3 would add
    // 40, 41 and 42.
    for (int i = 0; i < ids::kHowToSectionCount; ++i)
        sections.push_back(ids::kHowToFirstSection + i);
    for (const int section : sections) {
        const std::string text = Reply("rolePlay", section);
        ExpectRoundTrip<velmora::MixedJsonResponseClass::Response>(text,
                                                                   "section " + std::to_string(section));
        // The loop binds to a member of the returned temporary, which keeps the whole record alive
        // until the loop ends. A call that returned a reference into the temporary would not do
        // that.
        for (const auto& node : Read<velmora::MixedJsonResponseClass::Response>(text).data) {
            // The location is JSON text inside the reply. The check of the whole reply compares it
            // only as a string, so it needs its own round trip, as the panels do.
            ExpectRoundTrip<velmora::MixedJsonResponseClass::NodeWorldLocation>(
                node.NodeWorldLocation.value(), "location");
            for (const auto& medium : node.mediaFiles) {
                const std::string panel = medium.TextContent.value();
                const std::string what = "medium " + std::to_string(medium.MediaFileID);
                // The display template decides which record the panel's text is read as.
                switch (medium.DisplayTemplateID) {
                    case 16:
                    case 17:
                    case 21:
                        ExpectRoundTrip<velmora::Dialogue::Response>(panel, what);
                        break;
                    case 18: {
                        ExpectRoundTrip<velmora::DialogueWithChoice::Response>(panel, what);
                        const auto choice = Read<velmora::DialogueWithChoice::Response>(panel);
                        // Only under this header is the question text itself JSON, a third level
                        // inside panel and reply, with answers that are records as well. For other
                        // headers the panel's own round trip is enough.
                        if (choice.HeaderText != "Manipulable Choice")
                            break;
                        ExpectRoundTrip<velmora::StateMachineNode::Response>(choice.QuestionText.value(),
                                                                             what);
                        for (const auto& answer : medium.Annotations)
                            ExpectRoundTrip<velmora::ManipChoice::Response>(answer.TextContent.value(), what);
                        break;
                    }
                    case 24:
                        ExpectRoundTrip<velmora::NodeTextTwoClass>(panel, what);
                        break;
                    case 25:
                        ExpectRoundTrip<velmora::NodeTaskClass>(panel, what);
                        break;
                    default:
                        // A template without a case must have a text that is present but empty, so
                        // a new kind of panel with content fails here until it gets its own case.
                        EXPECT_EQ(panel, "") << what;
                }
            }
        }
    }
}

// Absent texts stay absent: the Object medium of the hatch has no animations and no task panel.
TEST(SampleRecordsTest, TheObjectMediumLeavesItsAnimationsAbsent) {
    const auto reply =
        Read<velmora::MixedJsonResponseClass::Response>(Reply("rolePlay", ids::kRolePlaySection));
    const auto& hatch = reply.data.at(13);
    // The node is picked by position; this stops the test if the order of the nodes changes,
    // before the texts of another node are compared.
    ASSERT_EQ(hatch.SectionObjectID, ids::kHatchNode);
    const auto touch = Read<velmora::StateMachineNode::Response>(
        Read<velmora::DialogueWithChoice::Response>(hatch.mediaFiles.at(0).TextContent.value())
            .QuestionText.value());
    // The hatch's first medium is the touch step and its second the object, each unpacked from
    // reply to panel to question text.
    const auto object = Read<velmora::StateMachineNode::Response>(
        Read<velmora::DialogueWithChoice::Response>(hatch.mediaFiles.at(1).TextContent.value())
            .QuestionText.value());
    EXPECT_EQ(touch.PreAnimName, ids::kHatchIntro);
    EXPECT_EQ(touch.TaskLocation, ids::kHatchTaskSpot);
    EXPECT_FALSE(touch.LoadSpaceID);
    EXPECT_EQ(object.ProgType, "Object");
    // Tests presence, not content: a key written with an empty string would count as present and
    // fail.
    EXPECT_FALSE(object.PreAnimName);
    EXPECT_FALSE(object.PostAnimName);
    EXPECT_FALSE(object.TaskLocation);
}

TEST(SampleRecordsTest, ScenariosReadAsTheScenarioRecord) {
    const Json spaces = engine::json::ParseDocument(ReadText(kSample / "service/replies/space/1_11.json"));
    const Json settings = engine::json::ParseDocument(
        spaces["data"]["assetdata"][0]["MediaFilePropertyBag"].get<std::string>());
    // Fixes the count, so the loop below can't pass on an empty list.
    ASSERT_EQ(settings["Scenarios"].size(), 3u);
    // Each scenario is turned back into text because the round trip starts from text.
    for (const Json& scenario : settings["Scenarios"])
        ExpectRoundTrip<velmora::Scenario>(engine::json::Dump(scenario),
                                           scenario["Title"].get<std::string>());
}

}  // namespace
