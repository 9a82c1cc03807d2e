/*
 * Builds the JSON replies of the sample service, with its access catalog and user list, and hands
 * them to SampleOutput. The project table drives much of it: the catalog, the project replies and
 * the section replies read the same entries, so they agree on ids and titles. Small functions turn
 * table rows into JSON records, larger ones nest these into replies, and the Write methods choose
 * the folder and file name. Reply files are mostly named by id, so an id changed in one place has
 * to change wherever it is looked up. Training and slide bodies come from TrainingReplies and
 * SlideReplies.
 */
#include "tools/sample-generator/ReplyWriter.h"

#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/ReplyEnvelope.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SlideReplies.h"
#include "tools/sample-generator/TrainingReplies.h"

#include <string>
#include <vector>

namespace velmora::sample {

namespace {

using reply::Envelope;
using reply::Json;
using reply::kCreated;
using reply::TrainingEnvelope;
using std::to_string;

// A constant rather than the current time, so the records built from it don't change from one run
// to the next.
constexpr const char* kUpdated = "2024-05-14T09:30:00Z";
constexpr const char* kStorage = content::kStorageMarker;
constexpr const char* kImages = content::kImagesMarker;

// ProjectSectionType values.
constexpr int kImage = 1;
// These numbers are written to the replies as "SectionID" and also select the reply in
// WriteSections. A new value needs a case there, or its sections are listed in the project without
// a reply of their own.
constexpr int kVideo = 2;
constexpr int kContact = 3;
constexpr int kSpace = 5;
constexpr int kVideo360 = 12;
constexpr int kPanoImage = 13;

// One row of a project's section table. id names the section and goes into its reply's file name;
// type says which kind of reply it gets.
struct Section {
    int id;
    int type;
    const char* kind;  // SectionName: the kind's name, only logged by the client
    const char* title;
};

// One project with its access rules and sections. The showroom is public and has no members; the
// other projects are private and list the users who belong to them.
struct ProjectInfo {
    int id;
    const char* name;
    bool isPublic;
    // User ids. They are copied into the catalog, while the per-user lists in WriteProjects are
    // written by hand, so a change here has to be repeated there.
    std::vector<int> members;
    std::vector<Section> sections;
};

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. Order counts: the first entry is what FindProject falls back to.
const std::vector<ProjectInfo>& Projects() {
    static const std::vector<ProjectInfo> projects = {
        {ids::kHarbourOffice,
         "Harbour Office",
         false,
         {ids::kUserAda},
         {{ids::kOfficeSpaces, kSpace, "Space", "Office tour"},
          {ids::kOfficeGallery, kImage, "Image", "Gallery"},
          {ids::kOfficePanoSet, kPanoImage, "PanoImage", "360 views"},
          {ids::kOfficeVideos, kVideo, "Video", "Videos"},
          {ids::kOfficeVideos360, kVideo360, "Video360", "360 videos"},
          {ids::kOfficeContacts, kContact, "Contact", "Contacts"}}},
        {ids::kRiversideClinic,
         "Riverside Clinic",
         false,
         {ids::kUserAda, ids::kUserBram},
         {{ids::kClinicSpaces, kSpace, "Space", "Clinic"},
          {ids::kClinicContacts, kContact, "Contact", "Reception"},
          {ids::kClinicVideos, kVideo, "Video", "Welcome video"}}},
        {ids::kShowroom,
         "Velmora Showroom",
         true,
         {},
         {{ids::kShowroomGallery, kImage, "Image", "Showroom pictures"},
          {ids::kShowroomSpaces, kSpace, "Space", "Showroom"}}},
        {ids::kLobbyKiosk,
         "Lobby Kiosk",
         false,
         {ids::kUserKiosk},
         {{ids::kKioskSpaces, kSpace, "Space", "Lobby"}, {ids::kKioskGallery, kImage, "Image", "Notices"}}},
    };
    return projects;
}

// Linear search over the table. An unknown id isn't reported: the first project, the Harbour
// Office, comes back instead, so callers should pass ids that the table holds.
const ProjectInfo& FindProject(int id) {
    for (const auto& project : Projects()) {
        if (project.id == id) {
            return project;
        }
    }
    return Projects().front();
}

// Starts with a slash and ends without one, so callers add the next separator: project 7 gives
// "/projects/7".
std::string ProjectFolder(int projectId) {
    return "/projects/" + to_string(projectId);
}

// Both the space replies and the project's floor records use this, which keeps their thumbnails
// equal. Space 12 of project 7 gives "/projects/7/spaces/12/thumbnail.png".
std::string SpaceThumbnail(int projectId, int spaceId) {
    return ProjectFolder(projectId) + "/spaces/" + to_string(spaceId) + "/thumbnail.png";
}

// Two keys are easy to mix up: "ProjectSectionID" is the id of this one section, "SectionID" is
// its type number, shared by sections of the same kind.
Json SectionRecord(int projectId, const Section& section) {
    Json json;
    json["ProjectID"] = projectId;
    json["ProjectSectionID"] = section.id;
    json["SectionID"] = section.type;
    json["SectionName"] = section.kind;
    json["ProjectSectionName"] = section.title;
    return json;
}

// Starts as an explicit array, because a default Json is null and a project without sections would
// then be written as null instead of [].
Json SectionList(const ProjectInfo& project) {
    Json list = Json::array();
    for (const auto& section : project.sections) {
        list.push_back(SectionRecord(project.id, section));
    }
    return list;
}

// ---- Space settings --------------------------------------------------------------------------

Json Vector2(double x, double y) {
    return Json{{"x", x}, {"y", y}};
}
// The parameters are doubles, so whole numbers keep a fraction in the output: -4 is written as
// -4.0.
Json Vector3(double x, double y, double z) {
    return Json{{"x", x}, {"y", y}, {"z", z}};
}

// Writes the full set of keys even when a value is blank. The four animator keys start empty and
// are filled afterwards by the caller that needs them, as the meeting room door does.
Json Annotation(const std::string& object, const std::string& target, const std::string& title,
                const std::string& description, const std::string& normal, const std::string& disabled) {
    Json json;
    json["AnnotatedObject"] = object;
    json["AnnotationTargetObject"] = target;
    json["Title"] = title;
    json["Description"] = description;
    json["AnimatorObject"] = "";
    json["AnimatorState"] = "";
    json["AnimatorObjectRealscale"] = "";
    json["AnimatorStateRealscale"] = "";
    json["AnnotationNormalState"] = normal;
    json["AnnotationDisableState"] = disabled;
    return json;
}

// The name is also the archive's file name: "Lobby" gives the panorama folder plus "Lobby.glb".
// WriteSectionObjects spells out the same names for the Lobby and the Terrace, so renaming one of
// these means changing it there too.
Json Panorama(const std::string& name, Json position, double cellX, double cellY) {
    Json json;
    json["Name"] = name;
    json["Position"] = std::move(position);
    json["PositionId"] = Vector2(cellX, cellY);
    json["AssetBundle"] = std::string(paths::kPanoramaFolder) + name + ".glb";  // its storage path
    return json;
}

Json Scenario(const char* title, const char* object, const char* position, const char* lookAt,
              const char* thumbnail) {
    return Json{{"Title", title},
                {"ScenarioObject", object},
                {"PositionObject", position},
                {"LookAtTargetObject", lookAt},
                {"Thumbnail", thumbnail}};
}

// The office's scenarios: "Fire drill" plays a timeline, "Evacuation" has none and no look-at
// target, "Power cut" names a start position that no model holds.
Json Scenarios() {
    return Json::array({Scenario(ids::kFireDrillTitle, ids::kFireDrillObject, ids::kFireDrillPosition,
                                 "ScenarioLook_FireDrill", paths::kScenarioThumbnail),
                        Scenario(ids::kEvacuationTitle, ids::kEvacuationObject, ids::kEvacuationPosition, "",
                                 paths::kEvacuationThumbnail),
                        Scenario(ids::kPowerCutTitle, ids::kPowerCutObject, ids::kPowerCutPosition, "",
                                 paths::kPowerCutThumbnail)});
}

// What differs between spaces; the defaults describe a plain one. SpacesOf changes a field or two
// per variant, and SpaceMetaData writes the rest as fixed values.
struct SpaceSettings {
    bool dollhouseDisabled = false;
    double dollhouseSize = 0.0;
    double overrideLocalScale = 0.0;
    std::string initialPosition;
    bool office = false;  // the two-floor office with its panoramas, annotations and trainings
};

// Settings of one space, used in two shapes: SpawnableSpace nests the object as it is,
// SpaceAssetData stores its text. A key added here therefore reaches both the project reply and
// the space reply.
Json SpaceMetaData(const SpaceSettings& settings) {
    Json json;
    json["IsRealscaleDisabled"] = false;
    json["IsDollHouseDisabled"] = settings.dollhouseDisabled;
    json["IsDollHouseDisabledARMode"] = false;
    json["OverrideDollhouseHeight"] = false;
    json["DollhouseHeight"] = 0.8;
    json["DollhouseSize"] = settings.dollhouseSize;
    json["OverrideTableTopRingLocalScale"] = 0.0;
    json["OverrideDollhouseScaleFactor"] = false;
    json["DollhouseScaleFactor"] = 1.0;
    json["OverrideDollhouseLocalScale"] = settings.overrideLocalScale;
    json["MeepleDisabled"] = false;
    json["DisableTableRing"] = false;
    json["IsCameraLookStraight"] = false;
    json["IsAnnotationUIBillboardDisabled"] = false;
    json["AnnotationUIScale"] = 1.0;
    json["AnnotationColliderScale"] = 1.0;
    // The office asks for a longer hold, 1.5 against 0.3 for the other spaces.
    json["ObjectTapAndHoldTime"] = settings.office ? 1.5 : 0.3;
    // The lists are explicit arrays from the start, so a space that fills none of them still sends
    // [] and not null.
    Json scenarios = Json::array();
    Json panoramas = Json::array();
    Json dollhouseAnnotations = Json::array();
    Json realscaleAnnotations = Json::array();
    Json experiences = Json::array();
    if (settings.office) {
        scenarios = Scenarios();
        // Position and cell describe the same grid, with cells 1.5 units apart and the Lobby at
        // cell (0, 0). The cell's x is -(x + 4) / 1.5 and its y is (z + 3) / 1.5: the Terrace at x
        // = -2.5, z = 0 gives (-1, 2). Neighbours in this list differ by one step along one axis,
        // so they form a connected walk; keep both pairs in agreement when moving one.
        panoramas.push_back(Panorama("Lobby", Vector3(-4, 1.6, -3), 0, 0));
        panoramas.push_back(Panorama("Corridor", Vector3(-4, 1.6, -1.5), 0, 1));
        panoramas.push_back(Panorama("Office", Vector3(-2.5, 1.6, -1.5), -1, 1));
        panoramas.push_back(Panorama("Terrace", Vector3(-2.5, 1.6, 0), -1, 2));
        panoramas.push_back(Panorama("Pantry", Vector3(-1, 1.6, 0), -2, 2));  // a fifth, so a walk evicts
        dollhouseAnnotations.push_back(Annotation("InfoKiosk", "InfoKiosk_Target", "Visitor kiosk",
                                                  "Sign in here and collect a visitor badge.",
                                                  "InfoKiosk_Normal", "InfoKiosk_Dimmed"));
        realscaleAnnotations.push_back(Annotation("ReceptionSign", "ReceptionSign_Target", "Reception",
                                                  "Open weekdays from eight to six.", "", ""));
        // Without a target the canvas shows above the dollhouse; without texts the door only
        // plays its animator state.
        dollhouseAnnotations.push_back(
            Annotation("NoticeBoard", "", "Notice board", "Fire exits are marked in green.", "", ""));
        // Annotation has already created the animator keys, so the assignments below replace their
        // empty values in place and the key order stays the same as in the other annotations.
        Json door = Annotation("MeetingRoomDoor", "", "", "", "", "");
        door["AnimatorObject"] = "MeetingRoomDoor_Leaf";
        door["AnimatorState"] = "DoorOpen";
        realscaleAnnotations.push_back(door);
        // The GUID and product id are the pair that WriteCatalog lists under "trainingProducts",
        // and the second experience follows the same rule. An experience with ids that aren't in
        // the catalog would have no project assigned to it.
        experiences.push_back(Json{{"Name", "Onboarding"},
                                   {"ImageUrl", "/training/501/onboarding.jpg"},
                                   {"Color", "#2E75B6"},
                                   {"PreAnim", ""},
                                   {"PostAnim", ""},
                                   {"TrainingUDID", ids::kTrainingGuid},
                                   {"TrainableId", ids::kTrainingProduct}});
        experiences.push_back(Json{{"Name", "Visitor badges"},
                                   {"ImageUrl", "/training/502/badges.jpg"},
                                   {"Color", "#3C8D5A"},
                                   {"PreAnim", ""},
                                   {"PostAnim", ""},
                                   {"TrainingUDID", ids::kOneEntryGuid},
                                   {"TrainableId", ids::kOneEntryProduct}});
    } else {
        // Spaces other than the office share this one annotation, including the showroom, whose
        // dollhouse is disabled.
        dollhouseAnnotations.push_back(Annotation("Whiteboard", "Whiteboard_Target", "Whiteboard",
                                                  "Markers are in the drawer below.", "", ""));
    }
    json["Scenarios"] = scenarios;
    // Cell (0, 0) is the Lobby's in the office. It is written for the other spaces as well,
    // although their panorama list is empty.
    json["InitialPanorama"] = Vector2(0, 0);
    json["Panoramas"] = panoramas;
    json["IsDollhouseAnnotationUIWorldSpace"] = false;
    json["DollhouseAnnotations"] = dollhouseAnnotations;
    json["RealscaleAnnotations"] = realscaleAnnotations;
    json["InitialPosition"] = settings.initialPosition;
    json["cameraNonARHeight"] = 1.6;
    json["orbitModeFOV"] = 40.0;
    json["ExperienceAssetData"] = experiences;
    return json;
}

// One space with the archive that holds its model. An archive may serve several spaces: the pod
// archive is used by four of them, told apart by id, name and settings.
struct SpaceInfo {
    int id;
    const char* name;
    const char* archive;
    SpaceSettings settings;
};

// Builds the spaces of a section from four setting variants. The list is made anew on each call
// and returned by value, so callers may change their copy. A section without spaces gets an empty
// list, not an error.
std::vector<SpaceInfo> SpacesOf(int sectionId) {
    SpaceSettings office;
    office.office = true;
    SpaceSettings pod;
    pod.dollhouseSize = 1.2;
    pod.initialPosition = "EntranceMeeple";
    SpaceSettings freeLook;
    freeLook.dollhouseDisabled = true;
    SpaceSettings scaled;
    scaled.overrideLocalScale = 0.08;
    switch (sectionId) {
        case ids::kOfficeSpaces:
            return {{ids::kOfficeSpace, "Harbour Office", paths::kOfficeArchive, office},
                    {ids::kPodSpace, "Meeting pod", paths::kPodArchive, pod}};
        case ids::kClinicSpaces:
            return {{ids::kClinicSpace, "Consulting room", paths::kPodArchive, pod}};
        case ids::kShowroomSpaces:
            return {{ids::kShowroomSpace, "Showroom", paths::kPodArchive, freeLook}};
        case ids::kKioskSpaces:
            return {{ids::kKioskSpace, "Lobby", paths::kPodArchive, scaled}};
        default:
            return {};
    }
}

// One space of a space reply. The service sends the per-space settings as JSON text inside the
// record, which the client unwraps before reading.
Json SpaceAssetData(int projectId, int sectionId, const SpaceInfo& space, int order) {
    // The caller numbers the spaces of a section from 1 and passes that number as the display
    // order.
    Json json;
    json["ProjectSectionID"] = sectionId;
    json["ProjectID"] = projectId;
    json["SectionObjectID"] = space.id;
    json["SectionObjectName"] = space.name;
    json["SectionObjectSourceType"] = "MediaFile";
    json["Thumbnail"] = SpaceThumbnail(projectId, space.id);
    json["DisplayOrder"] = order;
    json["MarkerID"] = "";
    json["SectionGroupID"] = 0;
    json["PlayStartTime"] = 0.0;
    json["ObjectCreatedOn"] = kCreated;
    json["ObjectUpdatedOn"] = kUpdated;
    // Media ids are derived by adding a fixed offset: 1000 for spaces, 2000 for videos, 3000 for
    // contacts and 5000 for section objects. Space 12 becomes 1012. As long as the ids stay below
    // 1000, these ranges don't overlap.
    json["MediaFileID"] = 1000 + space.id;
    json["ContentTypeID"] = 5;
    json["SourceType"] = "AssetBundle";
    // dump() without arguments gives compact text on one line; its quotes are escaped when the
    // outer record is written.
    json["MediaFilePropertyBag"] = SpaceMetaData(space.settings).dump();
    json["CreatedOn"] = kCreated;
    json["UpdatedOn"] = kUpdated;
    json["MediaFilePath"] = space.archive;
    json["PlatformID"] = 5;
    json["EngineVersionID"] = 3;
    json["BuildTypeID"] = 1;
    json["annotationData"] = Json::array();
    return json;
}

// ---- Project records -------------------------------------------------------------------------

Json SpawnableSpace(int projectId, const SpaceInfo& space) {
    // The same space as in SpaceAssetData, but under the keys of a project's floor list: its id
    // appears as "FloorId" here and as "SectionObjectID" there.
    Json json;
    json["AssetBundle"] = space.archive;
    json["TimeStamp"] = kUpdated;
    json["ButtonTexture"] = SpaceThumbnail(projectId, space.id);
    json["ShaderType"] = 0;
    json["FloorId"] = space.id;
    json["ProjectId"] = projectId;
    json["FloorName"] = space.name;
    json["FloorActiveStatus"] = 1;
    json["Configuration"] =
        Json::array({Json{{"name", "default"}, {"move", 1}, {"rotate", 1}, {"scale", 0}}});
    // Nested as an object, unlike the text form in the space reply.
    json["MetaData"] = SpaceMetaData(space.settings);
    return json;
}

Json SpawnableObject(int objectId, int projectId, const char* name, const char* family, const char* archive,
                     const char* button) {
    Json json;
    json["AssetBundle"] = archive;
    json["TimeStamp"] = kUpdated;
    json["ButtonTexture"] = button;
    json["ShaderType"] = 0;
    json["ObjectId"] = objectId;
    json["ProjectId"] = projectId;
    json["ObjectName"] = name;
    // Text, not a number, and fixed to the office space whatever project is passed. An object for
    // another project would need its own floor id here.
    json["RelatedFloors"] = to_string(ids::kOfficeSpace);
    json["ObjectFamily"] = family;
    json["ObjectActiveStatus"] = 1;
    return json;
}

// The full record of a project. Floors are gathered from the space sections in table order, so a
// space added to SpacesOf appears here without further changes.
Json ProjectData(const ProjectInfo& project) {
    Json floors = Json::array();
    for (const auto& section : project.sections) {
        if (section.type == kSpace) {
            for (const auto& space : SpacesOf(section.id)) {
                floors.push_back(SpawnableSpace(project.id, space));
            }
        }
    }
    Json objects = Json::array();
    Json families = Json::array();
    // Placeable objects exist for the Harbour Office alone; the other projects send empty object
    // and family lists.
    if (project.id == ids::kHarbourOffice) {
        objects.push_back(SpawnableObject(81, project.id, "Armchair", "Floor", paths::kArmchairArchive,
                                          paths::kArmchairButton));
        objects.push_back(SpawnableObject(82, project.id, "Desk lamp", "Table", paths::kDeskLampArchive,
                                          paths::kDeskLampButton));
        // Written by hand, so it has to name each family passed to SpawnableObject above, once:
        // "Floor" for the armchair and "Table" for the lamp.
        families = Json::array({Json{{"ObjectFamily", "Floor"}}, Json{{"ObjectFamily", "Table"}}});
    }
    Json json;
    json["ProjectId"] = project.id;
    json["ProjectName"] = project.name;
    json["AppID"] = 1;
    // A bare path, in contrast to ProjectInfoRecord, which puts the image marker in front and a
    // width query behind.
    json["Thumbnail"] = ProjectFolder(project.id) + "/" + paths::kProjectThumbnailName;
    json["ProjectStatus"] = 1;
    json["ProjectType"] = project.isPublic ? 2 : 1;
    json["TimeStamp"] = kUpdated;
    json["OrganizationID"] = 3;
    json["OrganizationName"] = "Velmora Demo Works";
    json["OrganizationLogo"] = project.id == ids::kHarbourOffice ? paths::kOrganisationLogo : "";
    json["floors"] = floors;
    json["objects"] = objects;
    json["MetaData"] =
        Json{{"HideSpaceLabel", false}, {"HideDollhouseMap", false}, {"UseSpatialAnchoring", false},
             {"ImageMarkerSize", 0.2},  {"HideDollhouse", false},    {"UseVivox", false}};
    json["ObjectFamilies"] = families;
    json["projectSections"] = SectionList(project);
    return json;
}

// Builds its envelope by hand because of the extra "token" key between the data and the message,
// which Envelope doesn't provide.
Json ProjectReply(const ProjectInfo& project, const std::string& token) {
    Json reply;
    reply["code"] = 200;
    reply["data"] = ProjectData(project);
    reply["token"] = token;
    reply["message"] = "Project details";
    return reply;
}

// The short form of a project for lists: it carries the sections but no floors, objects or
// settings, which are found in the full record from ProjectData. "ProjectType" follows the same
// rule in both, 2 for public and 1 for private.
Json ProjectInfoRecord(const ProjectInfo& project) {
    Json json;
    json["ProjectId"] = project.id;
    json["ProjectName"] = project.name;
    json["ProjectType"] = project.isPublic ? 2 : 1;
    json["Thumbnail"] =
        std::string(kImages) + ProjectFolder(project.id) + "/" + paths::kProjectThumbnailName + "?w=400";
    json["TimeStamp"] = kUpdated;
    json["SpatialAnchors"] = Json::array();
    json["projectSections"] = SectionList(project);
    return json;
}

// Records come out in the order of the ids given. The ids go through FindProject, so an unknown
// one would show up as the Harbour Office.
Json ProjectList(const std::vector<int>& projectIds, const std::string& userName) {
    Json list = Json::array();
    for (int id : projectIds) {
        list.push_back(ProjectInfoRecord(FindProject(id)));
    }
    Json reply = Envelope(200, list, "Projects");
    // Sits beside "data" at the top level of the reply and is added after the envelope's own keys.
    // The public list belongs to no user and passes an empty name.
    reply["UserName"] = userName;
    return reply;
}

// ---- Section replies -------------------------------------------------------------------------

Json GalleryReply(int projectId, const Section& section, const std::string& assetUrl) {
    // A gallery reply names one archive for the whole section instead of listing its items. The
    // address is written as the caller gives it: a path for picture galleries, a complete address
    // for 360-degree sets.
    Json data;
    data["ProjectSectionID"] = section.id;
    data["ProjectID"] = projectId;
    data["UpdatedOn"] = kUpdated;
    data["assetURL"] = assetUrl;
    data["SectionID"] = section.type;
    return Envelope(200, data, "Gallery");
}

// The frame shared by video and contact replies, which differ just in their items. Pass an array
// even when there are no items, so that "assetdata" stays a list.
Json MediaSection(int projectId, const Section& section, Json assetdata) {
    Json data;
    data["ProjectSectionID"] = section.id;
    data["ProjectID"] = projectId;
    data["SectionID"] = section.type;
    data["ProjectSectionName"] = section.title;
    data["ProjectSectionDesc"] = std::string(section.title) + " of the project";
    data["DefaultSection"] = false;
    data["ProgressionType"] = "Free";
    data["ProjectSectionStatus"] = true;
    data["DisplayOrder"] = 1;
    data["CreatedOn"] = kCreated;
    data["UpdatedOn"] = kUpdated;
    // Blank because the items below carry their own paths; the gallery reply is the one that fills
    // this key.
    data["assetURL"] = "";
    data["assetdata"] = std::move(assetdata);
    return data;
}

// The two paths are std::string because they are joined at run time; a plain pointer would be left
// dangling once the joined text is destroyed.
struct VideoInfo {
    int id;
    const char* name;
    std::string path;       // video file
    std::string thumbnail;  // its picture
};

// One item of a video reply, for flat and 360-degree videos alike; the section passed in supplies
// the type and the kind that tell them apart. Video 141 gets media id 2141.
Json VideoAsset(int projectId, const Section& section, const VideoInfo& video, int order) {
    Json json;
    json["ProjectID"] = projectId;
    json["SectionObjectID"] = video.id;
    json["MediaFileID"] = 2000 + video.id;
    json["MediaFileName"] = video.name;
    json["ContentTypeID"] = 3;
    json["AssetBundleTypeID"] = 0;
    json["MediaFilePath"] = video.path;
    json["Thumbnail"] = video.thumbnail;
    json["CreatedOn"] = kCreated;
    json["UpdatedOn"] = kUpdated;
    json["MediaFilePropertyBag"] = "";
    json["ContentTypeName"] = "Video";
    json["ContentTypeDesc"] = "MP4 video";
    json["ProjectSectionID"] = section.id;
    json["DisplayOrder"] = order;
    json["SectionID"] = section.type;
    json["SectionName"] = section.kind;
    json["SectionDesc"] = section.title;
    json["TextDataID"] = 0;
    json["TextContent"] = std::string("About ") + video.name;
    return json;
}

// Flat videos get a path below their project's folder, while the 360-degree one gets a complete
// address behind the storage marker, so both forms occur in the replies. No slash is added around
// paths::kVideoFolder, so that constant has to bring its own. Other sections yield an empty list.
std::vector<VideoInfo> VideosOf(int projectId, int sectionId) {
    const std::string folder = ProjectFolder(projectId) + paths::kVideoFolder;
    switch (sectionId) {
        case ids::kOfficeVideos:
            return {{141, "Walkthrough", folder + "walkthrough.mp4", folder + "walkthrough.jpg"},
                    {142, "Safety briefing", folder + "safety.mp4", folder + "safety.jpg"}};
        case ids::kOfficeVideos360:
            return {{151, "Harbour at dusk", std::string(kStorage) + paths::kVideo360,
                     std::string(kStorage) + paths::kVideo360Thumbnail}};
        case ids::kClinicVideos:
            return {{231, "Welcome", folder + "welcome.mp4", folder + "welcome.jpg"}};
        default:
            return {};
    }
}

// One contact card. Fields may be blank but not null, since null pointers can't be turned into the
// strings built from them.
struct ContactInfo {
    int id;
    const char* name;
    const char* line1;
    const char* line2;
    // Free text that may hold several addresses, separated by a comma and a blank or by a blank
    // alone.
    const char* websites;
    const char* phone;
    const char* email;
    const char* picture;  // file under the contacts folder, "" for none
};

// The rows differ on purpose in what they leave out: one has no second line and no phone number,
// another has no website and no picture. Tidying them into uniform rows would lose those cases
// from the sample.
std::vector<ContactInfo> ContactsOf(int sectionId) {
    if (sectionId == ids::kOfficeContacts) {
        return {{161, "Ada Lindqvist", "Facilities manager", "Harbour Office, level 1",
                 "www.velmora.test, help.velmora.test", "4930123456", "ada@velmora.test", "ada.jpg"},
                {162, "Bram Okafor", "Safety officer", "", "www.velmora.test/safety", "", "bram@velmora.test",
                 "bram.jpg"},
                {163, "Front desk", "Visitor reception", "Open weekdays", "", "4930123400",
                 "desk@velmora.test", ""},
                // Stored as typed: a blank in the address, a formatted number with its own "+".
                {164, "Cleo Marsh", "IT support", "Harbour Office, level 2",
                 "https://support.velmora.test:8443/desk?lang=en", "+49 30 1234-5699",
                 "cleo.marsh @velmora.test", "cleo.jpg"}};
    }
    if (sectionId == ids::kClinicContacts) {
        return {{221, "Clinic reception", "Appointments and visits", "Riverside Clinic, ground floor",
                 "www.riverside.test clinic.riverside.test", "4940555000", "reception@riverside.test",
                 "reception.jpg"}};
    }
    return {};
}

// The card's own fields are collected in a nested object that ends up in "TextContent"; the rest
// of the record has the same keys as a video's, plus "SectionObjectName".
Json ContactAsset(int projectId, const Section& section, const ContactInfo& contact, int order) {
    Json details;
    details["ContactName"] = contact.name;
    details["Line_1"] = contact.line1;
    details["Line_2"] = contact.line2;
    details["Line_3"] = contact.websites;
    details["phoneNumber"] = contact.phone;
    details["email"] = contact.email;
    const std::string picture = std::string(contact.picture);
    Json json;
    json["ProjectID"] = projectId;
    json["SectionObjectID"] = contact.id;
    json["SectionObjectName"] = contact.name;
    json["MediaFileName"] = picture;
    // A contact without a picture gets type 0 and an empty path. Without this check the path would
    // be the bare contacts folder.
    json["ContentTypeID"] = picture.empty() ? 0 : 1;
    json["AssetBundleTypeID"] = 0;
    json["MediaFilePath"] = picture.empty() ? "" : ProjectFolder(projectId) + paths::kContactFolder + picture;
    json["Thumbnail"] = "";
    json["CreatedOn"] = kCreated;
    json["UpdatedOn"] = kUpdated;
    json["MediaFilePropertyBag"] = "";
    json["ContentTypeName"] = "Contact";
    json["ContentTypeDesc"] = "Contact card";
    json["MediaFileID"] = 3000 + contact.id;
    json["ProjectSectionID"] = section.id;
    json["DisplayOrder"] = order;
    json["SectionID"] = section.type;
    json["SectionName"] = section.kind;
    json["SectionDesc"] = section.title;
    json["TextDataID"] = 4000 + contact.id;
    // An object here, where the video and section object records store plain text under the same
    // key.
    json["TextContent"] = details;
    return json;
}

// ---- Section objects -------------------------------------------------------------------------

Json SectionObjectData(int id, const std::string& name, const std::string& archive) {
    // Record of a panorama reached by its own id. That id fills three keys and is the base of two
    // more: 12 would give media file 5012 and bundle 6012.
    Json json;
    json["SectionObjectID"] = id;
    json["SectionObjectName"] = name;
    json["SectionObjectSourceID"] = id;
    json["SectionObjectSourceType"] = "MediaFile";
    json["SectionObjectStatus"] = 1;
    json["Thumbnail"] = "";
    json["DisplayOrder"] = 1;
    json["SectionGroupID"] = 0;
    json["PlayStartTime"] = 0.0;
    json["Location"] = "";
    json["CreatedOn"] = kCreated;
    json["UpdatedOn"] = kUpdated;
    json["NodeWorldLocation"] = "";
    json["MediaFileID"] = 5000 + id;
    json["MediaFileName"] = name;
    json["MediaFileDesc"] = "360-degree panorama";
    json["ContentTypeID"] = 4;
    json["MediaFilePath"] = archive;
    json["MediaFileSize"] = "";
    json["DollHouseModelScale"] = 1;
    json["SourceID"] = id;
    json["SourceType"] = "AssetBundle";
    json["MediaFilePropertyBag"] = "";
    json["MediaFileAssetBundleID"] = 6000 + id;
    json["PlatformID"] = 5;
    // The same archive as "MediaFilePath", this time as a complete address behind the storage
    // marker.
    json["AssetBundleURL"] = std::string(kStorage) + archive;
    json["EngineVersionID"] = 3;
    json["BuildTypeID"] = 1;
    json["TextDataID"] = 0;
    json["TextContent"] = "";
    return json;
}

// ---- Feedback ----------------------------------------------------------------------------------

Json FeedbackQuestions() {
    // Builds two forms for the role-play section: a checklist with three questions and a submit
    // form without questions.
    Json questions = Json::array();
    const char* texts[] = {"The trainee greeted the visitor.", "The trainee found the main valve.",
                           "The trainee named both exits."};
    // The bound must match the number of texts above. Question ids run from 9101 to 9103, and just
    // the first question is marked essential.
    for (int i = 0; i < 3; ++i) {
        Json q;
        q["TrainingFormQuestionID"] = 9101 + i;
        q["TrainingFormQuestion"] = texts[i];
        q["EssentialFlag"] = i == 0;
        // Each question repeats the id and name of the form that holds it, so these have to stay
        // equal to the values set on the form below.
        q["TrainingFormID"] = 91;
        q["TrainingFormName"] = "Trainer checklist";
        q["DisplayTemplateID"] = 22;
        q["DisplayTemplateName"] = "TRAINING_FORM_CHECK_BOXES";
        q["DisplayTemplateDesc"] = "Check boxes";
        q["DisplayTemplateCategory"] = 0;
        q["TrainingSectionID"] = ids::kRolePlaySection;
        questions.push_back(q);
    }
    Json form;
    form["TrainingFormID"] = 91;
    form["TrainingFormName"] = "Trainer checklist";
    form["TrainingFormDesc"] = "Tick what the trainee did.";
    form["DisplayTemplateID"] = 22;
    form["ProductID"] = ids::kTrainingProduct;
    form["OrganizationID"] = 3;
    form["TrainingSectionID"] = ids::kRolePlaySection;
    form["formQuestions"] = questions;
    // The submit step is sent as a second form with its own display template, 23 against the
    // checklist's 22. Its question list is an empty array rather than a missing key.
    Json submit;
    submit["TrainingFormID"] = 92;
    submit["TrainingFormName"] = "Submit";
    submit["TrainingFormDesc"] = "Send the checklist.";
    submit["DisplayTemplateID"] = 23;
    submit["ProductID"] = ids::kTrainingProduct;
    submit["OrganizationID"] = 3;
    submit["TrainingSectionID"] = ids::kRolePlaySection;
    submit["formQuestions"] = Json::array();
    // The null pointer makes TrainingEnvelope leave out "UpdatedOn". The array's order puts the
    // checklist before the submit form.
    return TrainingEnvelope(Json::array({form, submit}), "Feedback forms", nullptr);
}

}  // namespace

ReplyWriter::ReplyWriter(const SampleOutput& output) : output_(output) {}

// Joins the service folder, the replies folder, the optional subfolder and the name. With an empty
// folder the file lands directly in the replies folder, without a doubled slash; the public
// project list uses that.
void ReplyWriter::Reply(const std::string& folder, const std::string& name,
                        const nlohmann::ordered_json& body) const {
    std::string relative = std::string(content::kServiceDir) + "/" + content::kRepliesDir + "/";
    if (!folder.empty()) {
        relative += folder + "/";
    }
    output_.WriteJson(relative + name, body);
}

// The steps read just the constant tables and write files of their own, so none depends on what
// another has written.
void ReplyWriter::WriteAll() const {
    WriteCatalog();
    WriteUsers();
    WriteProjects();
    WriteSections();
    WriteSectionObjects();
    WriteTraining();
}

// Who may see what: the service checks tokens against this table.
void ReplyWriter::WriteCatalog() const {
    // Access is taken from the same table as the replies, so a project added there is covered here
    // too. An empty member list, as the showroom has, is written as [].
    Json projects = Json::array();
    for (const auto& project : Projects()) {
        projects.push_back(
            Json{{"ProjectId", project.id}, {"public", project.isPublic}, {"members", project.members}});
    }
    Json catalog;
    catalog["versions"] = Json::array({1.0});
    catalog["projects"] = projects;
    // Ties the project key to the project it opens and the account it signs in. WriteProjects
    // names the side-load reply after the same key, so the two must change together.
    catalog["sideload"] = Json::array({Json{{"projectKey", ids::kKioskProjectKey},
                                            {"ProjectId", ids::kLobbyKiosk},
                                            {"userID", ids::kUserKiosk}}});
    // These two ids are the ones WriteSectionObjects writes replies for; a new hotspot needs an
    // entry in both places.
    catalog["sectionObjects"] =
        Json::array({Json{{"SectionObjectID", ids::kLobbyHotspot}, {"ProjectId", 1}},
                     Json{{"SectionObjectID", ids::kTerraceHotspot}, {"ProjectId", 1}}});
    catalog["trainingProducts"] = Json::array({Json{{"ProductID", ids::kTrainingProduct},
                                                    {"ProductUniqueID", ids::kTrainingGuid},
                                                    {"ProjectId", ids::kHarbourOffice}},
                                               Json{{"ProductID", ids::kOneEntryProduct},
                                                    {"ProductUniqueID", ids::kOneEntryGuid},
                                                    {"ProjectId", ids::kHarbourOffice}}});
    // A copy of the role-play sections, to which the slide sections are added. WriteTraining walks
    // the same two lists, so a section with a reply is also in the catalog. Duplicates aren't
    // removed: an id in both lists would be written twice.
    std::vector<int> sectionIds = TrainingReplies::RolePlaySections();
    for (const int section : SlideReplies::Sections())
        sectionIds.push_back(section);
    Json sections = Json::array();
    for (int id : sectionIds) {
        // Training sections are assigned to the Harbour Office as a whole; one for another project
        // would need its project id carried along with the section id.
        sections.push_back(Json{{"TrainingSectionID", id}, {"ProjectId", ids::kHarbourOffice}});
    }
    catalog["trainingSections"] = sections;
    output_.WriteJson(std::string(content::kServiceDir) + "/" + content::kCatalogFile, catalog);
}

// Sample accounts. These are fixture credentials for local tests, not secrets of any real service.
void ReplyWriter::WriteUsers() const {
    // Gives the accounts the same set of keys, with blanks written as empty strings and not left
    // out. The one-time code is tied to a single project, and in the rows below that is one the
    // user is a member of.
    auto user = [](int id, const char* name, const char* email, const char* password, const char* otp,
                   int otpProject, const char* deviceToken, int role) {
        return Json{{"userID", id},
                    {"userName", name},
                    {"email", email},
                    {"password", password},
                    {"otp", otp},
                    {"otpProjectID", otpProject},
                    {"deviceLoginToken", deviceToken},
                    {"userRole", role},
                    {"created", kCreated}};
    };
    Json users = Json::array({
        user(ids::kUserAda, "Ada Lindqvist", "ada@velmora.test", "harbour-light-7", "482913",
             ids::kHarbourOffice, "dl-ada-5f2c9e", 2),
        user(ids::kUserBram, "Bram Okafor", "bram@velmora.test", "north-quay-8", "771204",
             ids::kRiversideClinic, "dl-bram-81d0aa", 3),
        // The side-load account signs in with its project key only.
        user(ids::kUserKiosk, "Lobby Kiosk", "kiosk@velmora.test", "", "", ids::kLobbyKiosk, "", 3),
    });
    output_.WriteJson(std::string(content::kServiceDir) + "/" + content::kUsersFile, users);
}

// Writes the full reply of each project under its id, then the lists that users see under their
// user id.
void ReplyWriter::WriteProjects() const {
    for (const auto& project : Projects()) {
        Reply(content::replies::kProject, to_string(project.id) + ".json", ProjectReply(project, ""));
    }
    // These lists have to match the members in the project table: Ada belongs to the office and
    // the clinic, Bram to the clinic. The kiosk account gets no list, as it comes in through the
    // side-load reply.
    Reply(content::replies::kProjectsForUser, to_string(ids::kUserAda) + ".json",
          ProjectList({ids::kHarbourOffice, ids::kRiversideClinic}, "Ada Lindqvist"));
    Reply(content::replies::kProjectsForUser, to_string(ids::kUserBram) + ".json",
          ProjectList({ids::kRiversideClinic}, "Bram Okafor"));
    // No id is involved, so the file has a fixed name and no subfolder.
    Reply("", content::replies::kPublicProjects, ProjectList({ids::kShowroom}, ""));
    // The service puts a fresh token into "token" when it answers.
    Reply(content::replies::kSideLoad, std::string(ids::kKioskProjectKey) + ".json",
          ProjectReply(FindProject(ids::kLobbyKiosk), ""));
}

// Writes one reply per section of each project. The table supplies the section and its type
// chooses the folder and the shape of the body.
void ReplyWriter::WriteSections() const {
    for (const auto& project : Projects()) {
        for (const auto& section : project.sections) {
            // Project id first, then section id: section 14 of project 7 gives "7_14.json". The
            // same name is used whichever folder the type selects.
            const std::string name = to_string(project.id) + "_" + to_string(section.id) + ".json";
            switch (section.type) {
                case kImage: {
                    // The last branch takes in projects other than the office and the showroom.
                    // That fits the table, where the kiosk is the third and last project with a
                    // picture gallery; a fourth would need its own branch, or it would get the
                    // kiosk's archive.
                    const char* archive = project.id == ids::kHarbourOffice ? paths::kOfficeGalleryArchive
                                          : project.id == ids::kShowroom    ? paths::kShowroomGalleryArchive
                                                                            : paths::kKioskGalleryArchive;
                    Reply(content::replies::kGallery, name, GalleryReply(project.id, section, archive));
                    break;
                }
                case kPanoImage:
                    // A 360-image set names its archive by complete address.
                    Reply(content::replies::kGallery, name,
                          GalleryReply(project.id, section, std::string(kStorage) + paths::kPanoSetArchive));
                    break;
                case kVideo:
                case kVideo360: {
                    // Flat and 360-degree videos share this path, since VideosOf already picks by
                    // section id. A section it doesn't know still gets a reply, with an empty
                    // list.
                    Json assets = Json::array();
                    int order = 1;
                    for (const auto& video : VideosOf(project.id, section.id)) {
                        assets.push_back(VideoAsset(project.id, section, video, order++));
                    }
                    Reply(content::replies::kVideo, name,
                          Envelope(200, MediaSection(project.id, section, assets), "Videos"));
                    break;
                }
                case kContact: {
                    Json assets = Json::array();
                    // Counts from 1 again for each section, so the display order follows the rows
                    // of ContactsOf.
                    int order = 1;
                    for (const auto& contact : ContactsOf(section.id)) {
                        assets.push_back(ContactAsset(project.id, section, contact, order++));
                    }
                    Reply(content::replies::kContact, name,
                          Envelope(200, MediaSection(project.id, section, assets), "Contacts"));
                    break;
                }
                case kSpace: {
                    Json assets = Json::array();
                    int order = 1;
                    for (const auto& space : SpacesOf(section.id)) {
                        assets.push_back(SpaceAssetData(project.id, section.id, space, order++));
                    }
                    // Smaller than the frame MediaSection builds: the project id and section
                    // details are left out here, as SpaceAssetData puts the project and section
                    // ids on the individual items.
                    Json data;
                    data["ProjectSectionID"] = section.id;
                    data["UpdatedOn"] = kUpdated;
                    data["assetdata"] = assets;
                    Reply(content::replies::kSpace, name, Envelope(200, data, "Spaces"));
                    break;
                }
                // An unlisted type writes no file and raises no error.
                default:
                    break;
            }
        }
    }
}

void ReplyWriter::WriteSectionObjects() const {
    // A std::string so that the file names can be appended with +, which two plain character
    // pointers don't allow.
    const std::string folder = paths::kPanoramaFolder;
    Reply(content::replies::kSectionObject, to_string(ids::kLobbyHotspot) + ".json",
          Envelope(200, SectionObjectData(ids::kLobbyHotspot, "Lobby panorama", folder + "Lobby.glb"),
                   "Section object"));
    Reply(content::replies::kSectionObject, to_string(ids::kTerraceHotspot) + ".json",
          Envelope(200, SectionObjectData(ids::kTerraceHotspot, "Terrace panorama", folder + "Terrace.glb"),
                   "Section object"));
}

// Writes the menus by product id and the role-play and slide replies by section id. Each list
// comes from the class that also builds the bodies, so a new entry there gets its file without a
// change here.
void ReplyWriter::WriteTraining() const {
    for (const int product : TrainingReplies::Products()) {
        Reply(content::replies::kTrainingMenu, to_string(product) + ".json", TrainingReplies::Menu(product));
    }
    for (const int section : TrainingReplies::RolePlaySections()) {
        Reply(content::replies::kRolePlay, to_string(section) + ".json", TrainingReplies::RolePlay(section));
    }
    for (const int section : SlideReplies::Sections()) {
        Reply(content::replies::kMixedMedia, to_string(section) + ".json", SlideReplies::MixedMedia(section));
    }
    // Stored under the same section id that FeedbackQuestions writes into its forms and questions.
    // Feedback for a second section would need that function to take the id as a parameter.
    Reply(content::replies::kFeedbackQuestions, to_string(ids::kRolePlaySection) + ".json",
          FeedbackQuestions());
}

}  // namespace velmora::sample
