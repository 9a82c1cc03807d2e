/*
 * Feeds literal JSON replies to the content records and checks what arrives in their fields, then
 * writes some records back to check their keys. Parsing fills a record in place: absent keys leave
 * defaults, and a value of the wrong kind can be passed over without failing the whole reply.
 * Larger replies are constants because more than one test reads them, so a change to one of those
 * texts affects each test that uses it. Where two record types should agree, the tests compare
 * their written JSON instead of going field by field.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/ContactRespnse.h"
#include "core/records/ObjectFamily.h"
#include "core/records/Project.h"
#include "core/records/ProjectSectionExtensions.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "core/records/SectionObjectResponse.h"
#include "core/records/SpaceResponseData.h"
#include "core/records/UserProjects.h"
#include "engine/json/Json.h"

namespace {

using namespace velmora;

// Shared by the full-project test and the validity test. The floor deliberately carries "isValid":
// true, which the second test needs, and "HideDollhouse" is absent so that a default can be
// checked beside values that are present.
constexpr const char* kProjectDetailsReply = R"({
  "code": 200,
  "data": {
    "ProjectId": 42, "ProjectName": "Harbour Tower", "AppID": 3, "Thumbnail": "projects/42/thumb.png",
    "ProjectStatus": 1, "ProjectType": 2, "TimeStamp": "2021-03-04T10:00:00Z",
    "OrganizationID": 7, "OrganizationName": "Northwind", "OrganizationLogo": "",
    "floors": [{
      "FloorId": 12, "ProjectId": 42, "FloorName": "Level 1", "FloorActiveStatus": 1,
      "AssetBundle": "spaces/12/level1.Bundle", "TimeStamp": "2021-03-04T10:00:00Z",
      "ButtonTexture": "spaces/12/button.PNG", "ShaderType": 1,
      "Configuration": [{"name": "Sofa", "move": 1, "rotate": 0, "scale": 1}],
      "MetaData": {
        "IsDollHouseDisabled": true, "DollhouseSize": 1.5,
        "Scenarios": [{"Title": "Fire drill", "ScenarioObject": "Drill", "PositionObject": "Start",
                       "LookAtTargetObject": "Exit", "Thumbnail": "drill.JPG"}],
        "Panoramas": [{"Name": "Kitchen", "Position": {"x": 1, "y": 0, "z": -2},
                       "PositionId": {"x": 0, "y": 1}, "AssetBundle": "kitchen.PACK"}]
      },
      "isValid": true
    }],
    "objects": [{"ObjectId": 5, "ProjectId": 42, "ObjectName": "Armchair", "RelatedFloors": "12",
                 "ObjectFamily": "Furniture", "ObjectActiveStatus": 1, "AssetBundle": "objects/5.bundle",
                 "TimeStamp": "2021-01-01T00:00:00Z", "ButtonTexture": "objects/5.png"}],
    "MetaData": {"HideSpaceLabel": true, "ImageMarkerSize": 0.2, "UseVivox": true},
    "ObjectFamilies": [{"ObjectFamily": "Furniture"}, {"ObjectFamily": "Wall"}],
    "projectSections": [
      {"ProjectID": 42, "ProjectSectionID": 100, "SectionID": 5, "SectionName": "3D",
       "ProjectSectionName": "Model"},
      {"ProjectID": 42, "ProjectSectionID": 101, "SectionID": 13, "SectionName": "Pano",
       "ProjectSectionName": "Views"}
    ]
  },
  "token": "service-token",
  "message": "Success"
})";

// Walks from the reply's envelope down to nested lists. Sizes are checked with ASSERT before an
// element is read, because an EXPECT would carry on and index into an empty list.
TEST(ContentRecords, ProjectDetailsReplyFillsTheWholeProject) {
    Project project;
    ASSERT_TRUE(engine::json::Parse(kProjectDetailsReply, project));
    EXPECT_EQ(project.code, 200);
    EXPECT_EQ(project.token, "service-token");
    EXPECT_EQ(project.message, "Success");

    const Data& data = project.data;
    EXPECT_EQ(data.ProjectId, 42);
    EXPECT_EQ(data.ProjectName, "Harbour Tower");
    EXPECT_EQ(data.OrganizationID, 7);
    EXPECT_EQ(data.OrganizationLogo, "");

    ASSERT_EQ(data.floors.size(), 1u);
    const SpawnableSpace& floor = data.floors[0];
    // Id() and Name() give the floor's own FloorId and FloorName; the spawnable object further
    // down answers Id() from ObjectId in the same way.
    EXPECT_EQ(floor.Id(), 12);
    EXPECT_EQ(floor.Name(), "Level 1");
    EXPECT_EQ(floor.AssetBundle, "spaces/12/level1.Bundle");
    // The reply holds the number 1, which is read straight into the enum, so renumbering the enum
    // would change what stored replies mean.
    EXPECT_EQ(floor.ShaderType, ShaderType::Unlit);
    ASSERT_EQ(floor.Configuration.size(), 1u);
    EXPECT_EQ(floor.Configuration[0].name, "Sofa");
    EXPECT_TRUE(floor.MetaData.IsDollHouseDisabled);
    EXPECT_FLOAT_EQ(floor.MetaData.DollhouseSize, 1.5f);
    ASSERT_EQ(floor.MetaData.Scenarios.size(), 1u);
    EXPECT_EQ(floor.MetaData.Scenarios[0].LookAtTargetObject, "Exit");
    ASSERT_EQ(floor.MetaData.Panoramas.size(), 1u);
    // Positions arrive as objects with named x, y and z members and become engine vectors;
    // PositionId has just x and y and becomes a two-part vector.
    EXPECT_EQ(floor.MetaData.Panoramas[0].Position, engine::Vector3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(floor.MetaData.Panoramas[0].PositionId, engine::Vector2(0.0f, 1.0f));

    ASSERT_EQ(data.objects.size(), 1u);
    EXPECT_EQ(data.objects[0].Id(), 5);
    EXPECT_EQ(data.objects[0].ObjectFamily, "Furniture");

    EXPECT_TRUE(data.MetaData.HideSpaceLabel);
    EXPECT_TRUE(data.MetaData.UseVivox);
    // This key is not in the reply, so the value checked is the record's default.
    EXPECT_FALSE(data.MetaData.HideDollhouse);
    EXPECT_FLOAT_EQ(data.MetaData.ImageMarkerSize, 0.2f);
    ASSERT_EQ(data.ObjectFamilies.size(), 2u);
    EXPECT_EQ(data.ObjectFamilies[1].ObjectFamily, "Wall");

    ASSERT_EQ(data.projectSections.size(), 2u);
    // SectionID stays a plain number in the record and is cast where a type is needed: 5 is Space
    // and 13 is PanoImage. These values are shared with the service and must not be renumbered.
    EXPECT_EQ(static_cast<ProjectSectionType>(data.projectSections[0].SectionID), ProjectSectionType::Space);
    EXPECT_EQ(static_cast<ProjectSectionType>(data.projectSections[1].SectionID),
              ProjectSectionType::PanoImage);
    // The result is a pointer, with null standing for an empty list, so it is checked before use.
    const ProjectSection* first = ProjectSectionExtensions::First(data.projectSections);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ProjectSectionName, "Model");
}

TEST(ContentRecords, ValidityIsNotTakenFromTheReply) {
    // Whether a spawnable is ready is found on the device; a reply cannot claim it.
    Project project;
    // The parsed floor was sent with "isValid": true, so a field mapped to that key would have
    // picked it up.
    ASSERT_TRUE(engine::json::Parse(kProjectDetailsReply, project));
    // Written back as JSON, the floor must not have the key at all; a false value would also fail
    // this check.
    const engine::json::Json written = engine::json::ToJson(project.data.floors[0]);
    EXPECT_FALSE(written.contains("isValid"));
}

TEST(ContentRecords, ProjectReplyWithoutOptionalParts) {
    Project project;
    // "MetaData" is an explicit null here, while the floors, families, sections and token are
    // missing altogether. Both forms parse successfully and leave the defaults in place.
    ASSERT_TRUE(engine::json::Parse(R"({"code":200,"data":{"ProjectId":9,"MetaData":null},"message":"ok"})",
                                    project));
    EXPECT_EQ(project.data.ProjectId, 9);
    EXPECT_FALSE(project.data.MetaData.HideSpaceLabel);
    EXPECT_TRUE(project.data.ObjectFamilies.empty());
    EXPECT_TRUE(project.data.floors.empty());
    EXPECT_EQ(project.token, "");
    // An empty section list gives null, not a reference to a default section, so callers have to
    // test the result.
    EXPECT_EQ(ProjectSectionExtensions::First(project.data.projectSections), nullptr);
}

TEST(ContentRecords, ProjectListReply) {
    UserProjects list;
    // The first project has anchors and sections, the second just an id and a name, so one list
    // shows that entries are filled independently and that nothing carries over from the one
    // before.
    ASSERT_TRUE(engine::json::Parse(R"({
      "code": 200,
      "data": [
        {"ProjectId": 1, "ProjectName": "A", "ProjectType": 0, "Thumbnail": "a.png", "TimeStamp": "t1",
         "SpatialAnchors": [{"AnchorName": "door", "AnchorNumber": 2, "GPSData": "", "ProjectID": 1,
                             "ExpiryDate": "2030-01-01"}],
         "projectSections": [{"ProjectID": 1, "ProjectSectionID": 10, "SectionID": 1}]},
        {"ProjectId": 2, "ProjectName": "B"}
      ],
      "message": "Success",
      "UserName": "Dana"
    })",
                                    list));
    EXPECT_EQ(list.UserName, "Dana");
    ASSERT_EQ(list.data.size(), 2u);
    ASSERT_EQ(list.data[0].SpatialAnchors.size(), 1u);
    EXPECT_EQ(list.data[0].SpatialAnchors[0].AnchorNumber, 2);
    EXPECT_EQ(list.data[0].projectSections[0].SectionID, 1);
    EXPECT_EQ(list.data[1].ProjectName, "B");
    EXPECT_TRUE(list.data[1].projectSections.empty());
}

TEST(ContentRecords, SpaceReplyWithSettings) {
    SpaceResponseData reply;
    // Some numbers for float fields are written as integers, such as "DollhouseSize": 2, and must
    // still be read as 2.0.
    ASSERT_TRUE(engine::json::Parse(R"({
      "code": 200,
      "data": {
        "ProjectSectionID": 100, "UpdatedOn": "2022-05-01T08:00:00",
        "assetdata": [{
          "ProjectSectionID": 100, "ProjectID": 42, "SectionObjectID": 77, "SectionObjectName": "Lobby",
          "SectionObjectSourceType": "Space", "Thumbnail": "spaces/77/thumb.jpg", "DisplayOrder": 1,
          "MarkerID": "", "SectionGroupID": 0, "PlayStartTime": 0.5, "ObjectCreatedOn": "c",
          "ObjectUpdatedOn": "2022-05-01T08:00:00", "MediaFileID": 3, "ContentTypeID": 4, "SourceType": "x",
          "MediaFilePropertyBag": {
            "IsRealscaleDisabled": false, "IsDollHouseDisabled": false, "OverrideDollhouseLocalScale": 0.01,
            "DollhouseSize": 2, "AnnotationUIScale": 1.25, "IsAnnotationUIBillboardDisabled": true,
            "InitialPanorama": {"x": 2, "y": -1}, "InitialPosition": "Entrance", "orbitModeFOV": 40,
            "DollhouseAnnotations": [{"AnnotatedObject": "Desk", "Title": "Reception", "Description": "Ask here"}],
            "RealscaleAnnotations": [],
            "ExperienceAssetData": [{"Name": "Tour", "TrainingUDID": "9f1c", "TrainableId": 12}]
          },
          "CreatedOn": "c", "UpdatedOn": "u", "MediaFilePath": "spaces/77/lobby.glb",
          "PlatformID": 5, "EngineVersionID": 3, "BuildTypeID": 2,
          "annotationData": [{"SectionObjectID": 77, "AnnotationID": 1, "X_Coordinate": 1.5,
                              "Y_Coordinate": 2, "Z_Coordinate": 3, "TextContent": "hello"}]
        }]
      },
      "message": "Success"
    })",
                                    reply));
    EXPECT_EQ(reply.data.ProjectSectionID, 100);
    ASSERT_EQ(reply.data.assetdata.size(), 1u);
    const SpaceAssetData& space = reply.data.assetdata[0];
    EXPECT_EQ(space.Id(), 77);
    EXPECT_EQ(space.Name(), "Lobby");
    EXPECT_EQ(space.MediaFilePath, "spaces/77/lobby.glb");
    // The asset has several time texts; this one comes from "ObjectUpdatedOn" and not from the
    // asset's own "UpdatedOn", which holds "u". The times are kept as text and compared unchanged.
    EXPECT_EQ(space.ObjectUpdatedOn, "2022-05-01T08:00:00");
    EXPECT_FLOAT_EQ(space.PlayStartTime, 0.5f);

    // For a space the property bag is a JSON object and is read as a settings record. The contact
    // card below sends an empty text under the same key.
    const SpaceMetaData& settings = space.MediaFilePropertyBag;
    EXPECT_FLOAT_EQ(settings.OverrideDollhouseLocalScale, 0.01f);
    EXPECT_FLOAT_EQ(settings.DollhouseSize, 2.0f);
    EXPECT_TRUE(settings.IsAnnotationUIBillboardDisabled);
    EXPECT_EQ(settings.InitialPanorama, engine::Vector2(2.0f, -1.0f));
    EXPECT_EQ(settings.InitialPosition, "Entrance");
    EXPECT_FLOAT_EQ(settings.orbitModeFOV, 40.0f);
    ASSERT_EQ(settings.DollhouseAnnotations.size(), 1u);
    EXPECT_EQ(settings.DollhouseAnnotations[0].AnnotatedObject, "Desk");
    // The annotation leaves this key out, so the name is empty and not left over from another
    // field.
    EXPECT_EQ(settings.DollhouseAnnotations[0].AnimatorObject, "");
    // "RealscaleAnnotations" is sent as an empty array and "Panoramas" is not sent; after reading,
    // the two cases look the same.
    EXPECT_TRUE(settings.RealscaleAnnotations.empty());
    EXPECT_TRUE(settings.Panoramas.empty());
    ASSERT_EQ(settings.ExperienceAssetData.size(), 1u);
    EXPECT_EQ(settings.ExperienceAssetData[0].TrainableId, 12);

    ASSERT_EQ(space.annotationData.size(), 1u);
    EXPECT_FLOAT_EQ(space.annotationData[0].X_Coordinate, 1.5f);
    EXPECT_EQ(space.annotationData[0].Z_Coordinate, 3);
}

TEST(ContentRecords, SpaceSettingsWriteTheirKeysInDeclarationOrder) {
    // A default record is enough, because fields are written even when they hold their defaults.
    const engine::json::Json written = engine::json::ToJson(SpaceMetaData{});
    std::string keys;
    // The order seen here is the order of writing: the JSON type keeps keys as inserted and does
    // not sort them, as "IsRealscaleDisabled" before "IsDollHouseDisabled" shows. Each key adds a
    // comma, hence the one at the end of the expected text.
    for (const auto& item : written.items())
        keys += item.key() + ",";
    // Adding, renaming or moving a field in the settings record changes this text, so the list has
    // to be updated together with the record.
    EXPECT_EQ(
        keys,
        "IsRealscaleDisabled,IsDollHouseDisabled,IsDollHouseDisabledARMode,OverrideDollhouseHeight,"
        "DollhouseHeight,DollhouseSize,OverrideTableTopRingLocalScale,OverrideDollhouseScaleFactor,"
        "DollhouseScaleFactor,OverrideDollhouseLocalScale,MeepleDisabled,DisableTableRing,"
        "IsCameraLookStraight,IsAnnotationUIBillboardDisabled,AnnotationUIScale,AnnotationColliderScale,"
        "ObjectTapAndHoldTime,Scenarios,InitialPanorama,Panoramas,IsDollhouseAnnotationUIWorldSpace,"
        "DollhouseAnnotations,RealscaleAnnotations,InitialPosition,cameraNonARHeight,orbitModeFOV,"
        "ExperienceAssetData,");
}

// One bare card, not a whole reply, so that it can be wrapped in a contact reply and also be read
// alone as a video asset. Its "TextContent" is an object, which is what sets the two uses apart.
constexpr const char* kCard = R"({
  "ProjectID": 42, "SectionObjectID": 300, "SectionObjectName": "Sales", "MediaFileName": "dana.jpg",
  "ContentTypeID": 1, "AssetBundleTypeID": 0, "MediaFilePath": "contacts/dana.jpg", "Thumbnail": "",
  "CreatedOn": "c", "UpdatedOn": "u", "MediaFilePropertyBag": "", "ContentTypeName": "Image",
  "ContentTypeDesc": "", "MediaFileID": 8, "ProjectSectionID": 103, "DisplayOrder": 1, "SectionID": 3,
  "SectionName": "Contact", "SectionDesc": "", "TextDataID": 4,
  "TextContent": {"ContactName": "Dana Reyes", "Line_1": "Sales lead", "Line_2": "Harbour Tower",
                  "Line_3": "", "phoneNumber": "+1 555 0100", "email": "dana@example.com"}
})";

TEST(ContentRecords, ContactReplyCarriesTheCardTextsAsAnObject) {
    ContactRespnse reply;
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +. It ends just after the opening bracket of "assetdata"; the last piece closes that array,
    // then "data", then the reply.
    const std::string text = std::string(R"({"code":200,"data":{"ProjectSectionID":103,"SectionID":3,)") +
                             R"("DefaultSection":true,"assetdata":[)" + kCard + "]},\"message\":\"ok\"}";
    ASSERT_TRUE(engine::json::Parse(text, reply));
    EXPECT_TRUE(reply.data.DefaultSection);
    ASSERT_EQ(reply.data.assetdata.size(), 1u);
    const ContactAssetdata& card = reply.data.assetdata[0];
    EXPECT_EQ(card.SectionObjectName, "Sales");
    // The card's texts are members of a nested record, so they are read without parsing a second
    // time.
    EXPECT_EQ(card.TextContent.ContactName, "Dana Reyes");
    EXPECT_EQ(card.TextContent.phoneNumber, "+1 555 0100");
    EXPECT_EQ(card.TextContent.email, "dana@example.com");
}

// Has the same envelope as the contact reply, but "TextContent" is a plain text. Two record types
// parse this constant and must give the same result.
constexpr const char* kVideoReply = R"({
  "code": 200,
  "data": {
    "ProjectSectionID": 102, "ProjectID": 42, "SectionID": 2, "ProjectSectionName": "Films",
    "ProjectSectionDesc": "", "DefaultSection": false, "ProgressionType": "Free", "ProjectSectionStatus": true,
    "DisplayOrder": 3, "CreatedOn": "c", "UpdatedOn": "u", "assetURL": "",
    "assetdata": [{"ProjectID": 42, "SectionObjectID": 400, "MediaFileID": 9, "MediaFileName": "intro.mp4",
                   "MediaFilePath": "videos/intro.mp4", "Thumbnail": "videos/intro.jpg", "DisplayOrder": 1,
                   "TextDataID": 5, "TextContent": "Welcome to the tower"}]
  },
  "message": "Success"
})";

TEST(ContentRecords, VideoReplyCarriesTheTextAsText) {
    ProjectSectionVideoRespnse reply;
    ASSERT_TRUE(engine::json::Parse(kVideoReply, reply));
    EXPECT_TRUE(reply.data.ProjectSectionStatus);
    EXPECT_EQ(reply.data.ProgressionType, "Free");
    ASSERT_EQ(reply.data.assetdata.size(), 1u);
    EXPECT_EQ(reply.data.assetdata[0].TextContent, "Welcome to the tower");
    EXPECT_EQ(reply.data.assetdata[0].MediaFilePath, "videos/intro.mp4");

    // The 360-video section reads the same reply.
    ProjectSectionVideo360Response reply360;
    ASSERT_TRUE(engine::json::Parse(kVideoReply, reply360));
    // Comparing the written JSON covers all the fields that either type writes, including ones not
    // checked above, and needs no equality operator on the records.
    EXPECT_EQ(engine::json::ToString(reply360), engine::json::ToString(reply));
}

TEST(ContentRecords, ACardTextObjectIsNoVideoTextAndTheOtherWayRound) {
    // The two kinds of "TextContent" never fill each other: the wrong kind keeps the default.
    VideoAssetdata video;
    // Parsing still reports success although "TextContent" has the wrong kind, so a true result
    // does not prove that each field was filled.
    ASSERT_TRUE(engine::json::Parse(kCard, video));
    EXPECT_EQ(video.TextContent, "");
    // The mismatch is confined to its own field: the path in the same object is read as usual.
    EXPECT_EQ(video.MediaFilePath, "contacts/dana.jpg");

    ContactAssetdata card;
    // The reverse case: a text where the card expects an object leaves the nested record at its
    // defaults, and the id after it is still read.
    ASSERT_TRUE(engine::json::Parse(R"({"TextContent":"plain","SectionObjectID":1})", card));
    EXPECT_EQ(card.TextContent.ContactName, "");
    EXPECT_EQ(card.SectionObjectID, 1);
}

TEST(ContentRecords, PanoReplyIsTheGalleryReplyReadAgain) {
    // The literals join into a single text without added spaces, which matters because the last
    // check compares it in compact form.
    const char* galleryReply = R"({"code":200,"data":{"ProjectSectionID":101,"ProjectID":42,)"
                               R"("UpdatedOn":"2022-02-02","assetURL":"galleries/101.glb","SectionID":13},)"
                               R"("message":"Success"})";
    ProjectSectionGalleryRespnse gallery;
    ProjectSectionPanoRespnse pano;
    ASSERT_TRUE(engine::json::Parse(galleryReply, gallery));
    ASSERT_TRUE(engine::json::Parse(galleryReply, pano));
    EXPECT_EQ(pano.data.assetURL, "galleries/101.glb");
    EXPECT_EQ(pano.data.SectionID, 13);
    EXPECT_EQ(pano.data.UpdatedOn, gallery.data.UpdatedOn);
    // Equal output shows that the two types hold the same fields in the same order, so a field
    // added to one has to be added to the other.
    EXPECT_EQ(engine::json::ToString(pano), engine::json::ToString(gallery));
    // Stricter than the line before: the output must match the reply itself, key for key. The
    // reply therefore has to list all the fields in the order the record writes them; leaving one
    // out would make the record write a default that the reply does not have.
    EXPECT_EQ(engine::json::ToString(pano), engine::json::Dump(engine::json::ParseDocument(galleryReply)));
}

TEST(ContentRecords, SectionObjectReply) {
    SectionObjectResponse reply;
    // The text content of a single section object is a plain text, as it is for videos, and not a
    // card object.
    ASSERT_TRUE(
        engine::json::Parse(R"({"code":200,"data":{"SectionObjectID":55,"SectionObjectName":"Desk",)"
                            R"("PlayStartTime":2.5,"DollHouseModelScale":3,"AssetBundleURL":"a/b.glb",)"
                            R"("TextContent":"About the desk"},"message":"ok"})",
                            reply));
    EXPECT_EQ(reply.data.SectionObjectID, 55);
    EXPECT_FLOAT_EQ(reply.data.PlayStartTime, 2.5f);
    EXPECT_EQ(reply.data.DollHouseModelScale, 3);
    EXPECT_EQ(reply.data.TextContent, "About the desk");
}

TEST(ContentRecords, ObjectFamilyStartsWithAnEmptyList) {
    ObjectFamily family;
    EXPECT_TRUE(family.spawnableObjects.empty());
    // The empty list is written as [] and the empty name as "", so a reader finds both keys even
    // for a family that was never filled.
    EXPECT_EQ(engine::json::ToString(family), R"({"family":"","spawnableObjects":[]})");
}

}  // namespace
