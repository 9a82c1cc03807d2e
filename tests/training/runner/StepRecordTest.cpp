/*
 * Pins down the JSON form of a training step and of the role-play reply: key order, enums as
 * numbers, defaults for missing keys and the types of single fields. The tests need no scene or
 * server; they write a record or parse a short text and compare. Stored and exchanged texts depend
 * on these names and values, so a failure here means that the format has changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/TrainingDataContainerClass.h"

namespace velmora {
namespace {

// The constructor takes its twelve values in its own order; the record is written in key order.
TEST(StepRecord, TheConstructorOrderDiffersFromTheKeyOrderAndARoundTripKeepsEveryValue) {
    MixedJsonResponseClass::Data node;
    node.SectionObjectID = 6102;
    node.SectionObjectName = "visitor";
    SlidesResponseClass::Data slide;
    slide.SectionObjectID = 88;
    slide.DisplayTemplateCategory = 6;
    // Several neighbouring values are plain integers, so swapped arguments would still compile.
    // Each has its own number (3, 900, 601, 501, 4, 12), which makes a swap show up below.
    const TrainingDataContainerClass step(3, 900, "guid-1", node, slide, TrainingSectionTypes::MIXED_MEDIA,
                                          601, "meta", 501, 4, TrainingDisplayTemplate::PRELOAD, 12);
    const std::string text = engine::json::ToString(step);
    const std::string keys[] = {"userId",     "furnitureId",       "trainingGuid", "data",
                                "slideData",  "trainingSectionId", "sectionId",    "trainingId",
                                "traverseId", "metadata",          "template",     "annotationId"};
    // Each search starts at the previous hit, so a key that stands earlier than expected is not
    // found. The quotes and the colon in the pattern keep it from matching a value or part of a
    // longer key.
    std::size_t at = 0;
    for (const std::string& key : keys) {
        const std::size_t found = text.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order in " << text;
        at = found;
    }
    // Enums are written as numbers: MIXED_MEDIA as 9 and PRELOAD as -1. The member displayTemplate
    // goes under the key "template".
    EXPECT_NE(text.find(R"("sectionId":9,"trainingId":501,"traverseId":4,"metadata":"meta","template":-1)"),
              std::string::npos)
        << text;

    TrainingDataContainerClass back;
    ASSERT_TRUE(engine::json::Parse(text, back));
    EXPECT_EQ(back.userId, 3);
    EXPECT_EQ(back.furnitureId, 900);
    EXPECT_EQ(back.trainingGuid, "guid-1");
    EXPECT_EQ(back.data.SectionObjectID, 6102);
    EXPECT_EQ(back.data.SectionObjectName, "visitor");
    ASSERT_TRUE(back.slideData.has_value());
    EXPECT_EQ(back.slideData->SectionObjectID, 88);
    EXPECT_EQ(back.trainingSectionId, 601);
    EXPECT_EQ(back.sectionId, TrainingSectionTypes::MIXED_MEDIA);
    EXPECT_EQ(back.trainingId, 501);
    EXPECT_EQ(back.traverseId, 4);
    EXPECT_EQ(back.metadata, "meta");
    EXPECT_EQ(back.displayTemplate, TrainingDisplayTemplate::PRELOAD);
    EXPECT_EQ(back.annotationId, 12);
    // Writing the parsed record again also covers values not checked one by one, such as the
    // slide's category.
    EXPECT_EQ(engine::json::ToString(back), text);
}

TEST(StepRecord, ARolePlayStepHasNoSlideAndMissingKeysKeepTheirDefaults) {
    TrainingDataContainerClass step;
    // -2 is read as OPENMENU, an explicit null leaves the slide empty, and the keys left out keep
    // their defaults: no guid, and -1 for the furniture id.
    ASSERT_TRUE(engine::json::Parse(
        R"({"template":-2,"slideData":null,"data":{"mediaFiles":[{"roles":[]}]}})", step));
    EXPECT_EQ(step.displayTemplate, TrainingDisplayTemplate::OPENMENU);
    EXPECT_FALSE(step.slideData.has_value());
    EXPECT_FALSE(step.trainingGuid.has_value());
    EXPECT_EQ(step.furnitureId, -1);
    // Stops the test here if the list is empty, as the next lines index into it.
    ASSERT_EQ(step.data.mediaFiles.size(), 1u);
    EXPECT_TRUE(step.data.mediaFiles[0].Annotations.empty());
    EXPECT_FALSE(step.data.mediaFiles[0].MediaFilePath.has_value());
}

// The reply keeps the wire's types: an integer and a string asset-bundle id, an integer template name.
TEST(StepRecord, TheRolePlayReplyKeepsTheWireTypesOfItsOddFields) {
    MixedJsonResponseClass::Response reply;
    ASSERT_TRUE(engine::json::Parse(
        R"({"data":[{"mediaFiles":[{"DisplayTemplateAssetBundleID":7,"MediaFileAssetBundleID":"7"}]}]})",
        reply));
    EXPECT_EQ(reply.data[0].mediaFiles[0].DisplayTemplateAssetBundleID, 7);
    EXPECT_EQ(reply.data[0].mediaFiles[0].MediaFileAssetBundleID, "7");
    MixedJsonResponseClass::DisplayTemplate entry;
    // The parse as a whole succeeds although the value has the wrong type; only that field stays
    // at its default of 0. A caller cannot tell this from the return value.
    ASSERT_TRUE(engine::json::Parse(R"({"DisplayTemplateName":"Dialog"})", entry));
    EXPECT_EQ(entry.DisplayTemplateName, 0) << "a text is not an integer";
}

}  // namespace
}  // namespace velmora
