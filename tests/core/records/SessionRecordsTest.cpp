/*
 * Pins down the JSON that session members exchange and the replies that the session and training
 * records are read from. Outgoing payloads are compared as exact text, so key names, key order and
 * number format are all part of the contract. Incoming texts are parsed into records, often with
 * keys left out, to fix which defaults a reader sees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collaboration/records/ActiveStatusData.h"
#include "collaboration/records/FeedbackFormResponse.h"
#include "collaboration/records/ModelSyncData.h"
#include "collaboration/records/PrivateSessionResponse.h"
#include "collaboration/records/ProjectSectionData.h"
#include "collaboration/records/ProjectSectionObjectSelectionData.h"
#include "collaboration/records/RoomUsers.h"
#include "collaboration/records/SerializedVectorThree.h"
#include "collaboration/records/TransformData.h"
#include "engine/json/Json.h"
#include "training/records/PanelLocationData.h"
#include "training/records/PanelLocationDataResponse.h"
#include "training/records/PrivateSeesionTrainingResponse.h"

namespace {

using namespace velmora;

// What the other members of a session read: the payloads as written, keys in field order.
TEST(SessionRecords, PayloadsAreWrittenInFieldOrder) {
    // The values are matched to fields by position, so moving a field in the record changes both
    // what these numbers mean and the order of the written keys.
    ActiveStatusData menu{3, 4201, true, 2, -1, -1};
    EXPECT_EQ(engine::json::ToString(menu),
              R"({"userId":3,"FurnitureId":4201,"enabled":true,"menutype":2,"posid":-1,"subMenutype":-1})");

    ModelSyncData removal;
    // With just the id set, the expected text shows the defaults: isAlive is false, the position
    // is zero and the rotation has w = 1, a valid "no turn". Float fields are written as 0.0,
    // integer fields as 0.
    removal.id = 4201;
    EXPECT_EQ(engine::json::ToString(removal),
              R"({"id":4201,"spaceId":0,"position":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"isAlive":false,"type":0,"parentId":0})");

    // Fractions such as 1.5 and -2.25 are exact in binary, so the expected text needs no rounding.
    SerializedVectorThree teleport{{1.5f, 0.0f, -2.25f}, 7, -1, 1700000000, "dana"};
    EXPECT_EQ(
        engine::json::ToString(teleport),
        R"({"Pos":{"x":1.5,"y":0.0,"z":-2.25},"UserId":7,"index":-1,"timeStamp":1700000000,"userName":"dana"})");

    TransformData meeple{7, 0, {0.5f, 0.0f, 1.0f}, engine::IdentityRotation()};
    EXPECT_EQ(
        engine::json::ToString(meeple),
        R"({"userId":7,"id":0,"position":{"x":0.5,"y":0.0,"z":1.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})");

    // The inner braces fill the nested section first; 77 and 7 then go to SectionObjectID and
    // UserId.
    ProjectSectionObjectSelectionData selection{{42, 100, 5, "3D", "Model"}, 77, 7};
    EXPECT_EQ(
        engine::json::ToString(selection),
        R"({"ProjectSectionData":{"ProjectID":42,"ProjectSectionID":100,"SectionID":5,"SectionName":"3D",)"
        R"("ProjectSectionName":"Model"},"SectionObjectID":77,"UserId":7})");
}

TEST(SessionRecords, PayloadsRoundTrip) {
    ProjectSectionData section{9, {42, 101, 13, "Pano", "Views"}};
    ProjectSectionData back;
    ASSERT_TRUE(engine::json::Parse(engine::json::ToString(section), back));
    EXPECT_EQ(back.UserID, 9);
    EXPECT_EQ(back.projectSection.ProjectSectionName, "Views");

    // glm::quat takes w first, so this is w = y = 0.7071068, a quarter turn about the y axis. The
    // JSON names its parts in the order x, y, z, w.
    ModelSyncData move{4201, 77, {1.0f, 0.0f, 2.0f}, glm::quat(0.7071068f, 0.0f, 0.7071068f, 0.0f), true,
                       5,    12};
    ModelSyncData moved;
    ASSERT_TRUE(engine::json::Parse(engine::json::ToString(move), moved));
    EXPECT_EQ(engine::json::ToString(moved), engine::json::ToString(move));
    // The comparison is exact, so writing and reading back must not lose a bit of the floats.
    EXPECT_EQ(moved.rotation, move.rotation);
}

// A missing id is no parse error: it reads as 0, the same as an id of 0 that was really sent.
TEST(SessionRecords, ARecordWithoutUserIdReadsAsUserZero) {
    ActiveStatusData menu;
    ASSERT_TRUE(engine::json::Parse(R"({"FurnitureId":1,"enabled":true})", menu));
    EXPECT_EQ(menu.userId, 0);
    EXPECT_EQ(menu.FurnitureId, 1);
    EXPECT_TRUE(menu.enabled);
}

TEST(SessionRecords, ModelSyncListFromTheRelay) {
    std::vector<ModelSyncData> list;
    // The relay's list is a bare array without an envelope. The second rotation names just y and
    // w; x and z read as 0, giving a half turn about y.
    ASSERT_TRUE(engine::json::Parse(R"([{"id":1,"isAlive":true},{"id":2,"rotation":{"y":1,"w":0}}])", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].isAlive);
    // A missing rotation reads as the identity, not as four zeros, which would be no rotation at
    // all.
    EXPECT_EQ(list[0].rotation, engine::IdentityRotation());
    EXPECT_EQ(list[1].rotation, glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(SessionRecords, RoomUsersPayload) {
    RoomUsers users;
    ASSERT_TRUE(engine::json::Parse(
        R"({"data":[{"name":"dana_4f2a","room":"lobby","userid":7},{"name":"sam","userid":8}]})", users));
    ASSERT_EQ(users.data.size(), 2u);
    EXPECT_EQ(users.data[0].name, "dana_4f2a");
    EXPECT_EQ(users.data[0].room, "lobby");
    EXPECT_EQ(users.data[1].userid, 8);
    // The second user was sent without a room, so the field is empty and does not repeat "lobby"
    // from the entry before.
    EXPECT_EQ(users.data[1].room, "");
}

TEST(SessionRecords, PrivateSessionReplies) {
    PrivateSessionResponse created;
    // The text is parsed into the inner response member, not the outer record. The envelope keys
    // are capitalised here, unlike the lower-case ones in the panel reply.
    ASSERT_TRUE(engine::json::Parse(R"({"Code":200,"Data":{"PrivateSessionID":311},"Message":"Created"})",
                                    created.response));
    EXPECT_EQ(created.response.Data.PrivateSessionID, 311);

    PrivateSeesionTrainingResponse registered;
    ASSERT_TRUE(engine::json::Parse(R"({"Code":200,"Data":{"PSTrainingSectionID":912},"Message":"ok"})",
                                    registered.response));
    EXPECT_EQ(registered.response.Data.PSTrainingSectionID, 912);

    FeedbackFormResponse feedback;
    // "Data" is an array of forms here, where the two replies above have a single object. The
    // second question leaves out keys that the first one has and must still be read.
    ASSERT_TRUE(engine::json::Parse(R"({
      "Code": 200,
      "Data": [{"TrainingFormID": 4, "TrainingFormName": "Checklist", "DisplayTemplateID": 22,
                "formQuestions": [{"TrainingFormQuestionID": 41, "TrainingFormQuestion": "Greeted the guest?",
                                   "EssentialFlag": true, "DisplayTemplateName": "Checklist"},
                                  {"TrainingFormQuestionID": 42, "TrainingFormQuestion": "Closed the sale?"}]}],
      "Message": "Success"
    })",
                                    feedback.response));
    ASSERT_EQ(feedback.response.Data.size(), 1u);
    const FeedbackFormResponse::Data& form = feedback.response.Data[0];
    EXPECT_EQ(form.DisplayTemplateID, 22);
    ASSERT_EQ(form.formQuestions.size(), 2u);
    EXPECT_TRUE(form.formQuestions[0].EssentialFlag);
    EXPECT_EQ(form.formQuestions[1].TrainingFormQuestionID, 42);
}

TEST(SessionRecords, PanelPlacementRecordAndReply) {
    PanelLocationData placement;
    // The ids are passed in ready-made: "12_3_45_SlidePanel" repeats the project, space and
    // section numbers 12, 3 and 45, so the two have to be kept in step by whoever builds the
    // record. The last three numbers are the panel's scale in x, y and z.
    placement.data =
        PanelLocationData::Data("12_3_45_SlidePanel", "12_3_45_SlidePanel", "velmora", 12, 3, 45,
                                PanelLocationData::Location(0.5f, 1.0f, -2.0f), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(
        engine::json::ToString(placement.data),
        R"({"id":"12_3_45_SlidePanel","panelId":"12_3_45_SlidePanel","PartitionId":"velmora","ProjectID":12,)"
        R"("SpaceId":3,"TrainingSectionID":45,"Location":{"x":0.5,"y":1.0,"z":-2.0},)"
        R"("panelScale":{"x":1.0,"y":1.0,"z":1.0}})");

    PanelLocationDataResponse::Response reply;
    // The reply adds keys starting with an underscore that the written placement does not have, so
    // the two directions use separate record types.
    ASSERT_TRUE(engine::json::Parse(
        R"({"code":200,"data":[{"id":"12_3_45_SlidePanel","panelId":"12_3_45_SlidePanel",)"
        R"("PartitionId":"velmora","ProjectID":12,"SpaceId":3,"TrainingSectionID":45,)"
        R"("Location":{"x":0.5,"y":1,"z":-2},"_rid":"r","_self":"s","_etag":"e",)"
        R"("_attachments":"a","_ts":1700000000,"panelScale":{"x":2,"y":2,"z":2}}],)"
        R"("message":"ok"})",
        reply));
    ASSERT_EQ(reply.data.size(), 1u);
    EXPECT_EQ(reply.data[0].id, "12_3_45_SlidePanel");
    EXPECT_FLOAT_EQ(reply.data[0].Location.z, -2.0f);
    EXPECT_EQ(reply.data[0]._ts, 1700000000);
    // A vector built from one number has it in all three parts, matching the scale of 2, 2, 2 in
    // the reply.
    EXPECT_EQ(reply.data[0].panelScale, engine::Vector3(2.0f));
}

}  // namespace
