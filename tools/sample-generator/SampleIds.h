#pragma once

// Ids and names that the sample archives and the sample replies must agree on.
namespace velmora::sample::ids {

// Users.
inline constexpr int kUserAda = 7;
inline constexpr int kUserBram = 8;
inline constexpr int kUserKiosk = 90;  // account behind the side-loaded project; cannot sign in

// Projects.
inline constexpr int kHarbourOffice = 1;    // Ada's: every kind of section
inline constexpr int kRiversideClinic = 2;  // shared by Ada and Bram
inline constexpr int kShowroom = 3;         // public
inline constexpr int kLobbyKiosk = 4;       // side-loaded by project key
inline constexpr const char* kKioskProjectKey = "KIOSK-7F3A";

// Project sections of the Harbour Office.
inline constexpr int kOfficeSpaces = 11;
inline constexpr int kOfficeGallery = 12;
inline constexpr int kOfficePanoSet = 13;
inline constexpr int kOfficeVideos = 14;
inline constexpr int kOfficeVideos360 = 15;
inline constexpr int kOfficeContacts = 16;
// Other projects' sections.
inline constexpr int kClinicSpaces = 21;
inline constexpr int kClinicContacts = 22;
inline constexpr int kClinicVideos = 23;
inline constexpr int kShowroomGallery = 31;
inline constexpr int kShowroomSpaces = 32;
inline constexpr int kKioskSpaces = 41;
inline constexpr int kKioskGallery = 42;

// Spaces (section objects of space sections).
inline constexpr int kOfficeSpace = 101;    // two floors
inline constexpr int kPodSpace = 102;       // single floor
inline constexpr int kClinicSpace = 201;    // single floor
inline constexpr int kShowroomSpace = 301;  // single floor, free look first
inline constexpr int kKioskSpace = 401;     // single floor

// Panorama hotspots of the office dollhouse (section objects with panorama archives).
inline constexpr int kLobbyHotspot = 701;
inline constexpr int kTerraceHotspot = 702;

// Training of the office's console station.
inline constexpr int kTrainingProduct = 501;
inline constexpr const char* kTrainingGuid = "7d4c9a2e-3b1f-4e8a-9c55-0a1b2c3d4e5f";
inline constexpr int kStationId = 900;
inline constexpr int kRolePlaySection = 601;
inline constexpr int kSlidesSection = 602;
inline constexpr int kMixedMediaSection = 603;

// Node keys the training replies refer to.
inline constexpr const char* kValveRef = "Ref_MainValve";
inline constexpr const char* kWelcomePanelRef = "UiRef_WelcomePanel";

// ---- Training programme ------------------------------------------------------------------------

// Position number of the training position: the panel of a role-play section stands there.
inline constexpr int kTrainingPositionNumber = 3;
inline constexpr const char* kTrainingPositionNode = "TrainingSpot$position#3";

// Menu of product 501: three families. "How to" holds nine sections (pages of four: 4, 4, 1).
inline constexpr const char* kProductName = "Harbour Office onboarding";
inline constexpr int kFamilyAbout = 1;     // sections 602 and 603 (slides)
inline constexpr int kFamilyHowTo = 2;     // the nine sections kHowToFirstSection ...
inline constexpr int kFamilyRolePlay = 4;  // section 601 only
inline constexpr const char* kFamilyAboutName = "About";
inline constexpr const char* kFamilyHowToName = "How to";
inline constexpr const char* kFamilyRolePlayName = "Role play";
inline constexpr int kHowToFirstSection = 611;  // 611 to 619, each a short role play
inline constexpr int kHowToSectionCount = 9;
inline constexpr int kMenuEntryCount = 12;  // 1 + 2 + 9 entries
// A second product whose menu has a single entry (reached from the experience list).
inline constexpr int kOneEntryProduct = 502;
inline constexpr const char* kOneEntryGuid = "2b8e61f0-5c3d-4a9e-8f17-6d5e4c3b2a10";
inline constexpr int kOneEntrySection = 621;  // a short role play
inline constexpr const char* kOneEntryProductName = "Visitor badges";

// Role-play section 601: the nodes by SectionObjectID, their traverse id (index in the reply) in
// the comment. The walk: start -> visitor -> greeting -(answer)-> good | retry (back to greeting)
// -> sound -> desk -> six tasks (progression types 1 to 6) -> hatch (Touch and Object) -> gauge
// (Gaze) -> sort -> complete (DisplayOrder 0: the training ends).
inline constexpr int kStartNode = 6101;        // 0  "START_NODE", no media
inline constexpr int kVisitorNode = 6102;      // 1  introduction (16) and picture (19)
inline constexpr int kGreetingNode = 6103;     // 2  plain choice (18) with two answers
inline constexpr int kGoodNode = 6104;         // 3  dialog (17) and a trainer hint (21, role 2)
inline constexpr int kRetryNode = 6105;        // 4  dialog (17) and a trainee hint (21, role 3)
inline constexpr int kSoundNode = 6106;        // 5  sound (20, WAV) and dialog (17, roles 6, 2, 3)
inline constexpr int kDeskNode = 6107;         // 6  text panel two (24) and dialog (17)
inline constexpr int kTaskValveNode = 6108;    // 7  task, type 1, leaf target
inline constexpr int kTaskCabinetNode = 6109;  // 8  task, type 2, target with children
inline constexpr int kTaskKnobNode = 6110;     // 9  task, type 3 (knob), target "$Ref11"
inline constexpr int kTaskSwitchNode = 6111;   // 10 task, type 4 (switch), leaf target
inline constexpr int kTaskFuelNode = 6112;     // 11 task, type 5 (fuel lever), target "$Ref11"
inline constexpr int kTaskThrustNode = 6113;   // 12 task, type 6 (thrust lever), target with children
inline constexpr int kHatchNode = 6114;        // 13 state machine: a Touch medium and an Object medium
inline constexpr int kGaugeNode = 6115;        // 14 state machine, Gaze
inline constexpr int kSortNode = 6116;         // 15 state machine, sort step (Touch)
inline constexpr int kCompleteNode = 6117;     // 16 dialog (17), DisplayOrder 0
inline constexpr int kRolePlayNodeCount = 17;

// Media (MediaFileID) of section 601 that tests name.
inline constexpr int kIntroMedium = 61021;
inline constexpr int kPictureMedium = 61022;  // ContentTypeID 1: image storage, "?w=400"
inline constexpr int kGreetingMedium = 61031;
inline constexpr int kTrainerHintMedium = 61042;  // role 2 only
inline constexpr int kTraineeHintMedium = 61052;  // role 3 only
inline constexpr int kSoundMedium = 61061;
inline constexpr int kSoundTextMedium = 61062;  // roles 6, 2, 3
inline constexpr int kTextTwoMedium = 61071;
inline constexpr int kHatchTouchMedium = 61141;
inline constexpr int kHatchObjectMedium = 61142;
inline constexpr int kGaugeMedium = 61151;
inline constexpr int kSortMedium = 61161;
// Answers (AnnotationID).
inline constexpr int kGoodAnswer = 1;           // -> kGoodNode
inline constexpr int kRetryAnswer = 2;          // -> kRetryNode
inline constexpr int kHatchTouchAnswer = 11;    // collider kHatchTouchCollider -> kGaugeNode
inline constexpr int kHatchObjectAnswer = 12;   // collider kHatchObjectCollider -> kGaugeNode
inline constexpr int kGaugeAnswer = 13;         // collider kGaugeCollider -> kSortNode
inline constexpr int kSortFinishedAnswer = 14;  // FinishedBool "true": not armed
inline constexpr int kSortFalseAnswer = 15;     // FinishedBool "false": not armed either
inline constexpr int kSortArmedAnswer = 16;     // no FinishedBool: armed, -> kCompleteNode
// Version stamp of every training reply and medium.
inline constexpr const char* kTrainingUpdatedOn = "2024-05-20T12:00:00Z";

// UI anchors ("$UiRef" nodes, key = text after the first "$") of the role-play nodes.
inline constexpr const char* kDeskPanelRef = "UiRef_DeskPanel";  // text panel two and the tasks
inline constexpr const char* kDeskPanelNode = "DeskPanel$UiRef_DeskPanel";
// Task targets ("$Ref" nodes): a leaf (kValveRef), one named "$Ref11", one with children.
inline constexpr const char* kRef11 = "Ref11";
inline constexpr const char* kRef11Node = "$Ref11";
inline constexpr const char* kCabinetRef = "Ref_FireCabinet";
inline constexpr const char* kCabinetNode = "FireCabinet$Ref_FireCabinet";
inline constexpr const char* kValveNode = "MainValve$Ref_MainValve";

// Cockpit controls on the console; each has one child carrying the mesh renderer.
inline constexpr const char* kKnob = "Knob_StartLeft";
inline constexpr const char* kSwitch = "Switch_EngineStartSelection";
inline constexpr const char* kFuelLever = "Lever_Fuel_01";
inline constexpr const char* kThrustLever = "Lever_ThrustEng1";
inline constexpr const char* kControlMeshSuffix = "_Mesh";  // the first child: control name + suffix

// Parts of the state-machine steps (real-scale model). Extras: "timeline" or "animator"; the
// colliders carry "sphereCollider".
inline constexpr const char* kHatchIntro = "Hatch_Intro";  // hatch PreAnimName: timeline "HatchIntro"
inline constexpr const char* kHatchLid = "Hatch_Lid";      // hatch PostAnimName: animator "LidClose"
inline constexpr const char* kHatchLight =
    "Hatch_Light";  // Touch answer's PostAnimName: timeline "LightBlink"
inline constexpr const char* kHatchTaskSpot = "Hatch_TaskSpot";  // TaskLocation of the hatch
inline constexpr const char* kHatchTouchCollider = "Hatch_TouchCollider";
inline constexpr const char* kHatchObjectCollider = "Hatch_ObjectCollider";  // beside the Touch collider
inline constexpr const char* kGaugeNeedle = "Gauge_Needle";  // gauge PreAnimName: animator "NeedleSweep"
inline constexpr const char* kGaugeTaskSpot = "Gauge_TaskSpot";
inline constexpr const char* kGaugeCollider = "Gauge_GazeCollider";
inline constexpr const char* kToolboxTaskSpot = "Toolbox_TaskSpot";
inline constexpr const char* kToolboxDone = "Toolbox_Done";  // the finishing answer's collider
inline constexpr const char* kToolboxWrong = "Toolbox_Wrong";
inline constexpr const char* kToolboxSpanner = "Toolbox_Spanner";  // the armed answer's collider
inline constexpr const char* kHatchIntroClip = "HatchIntro";
inline constexpr const char* kLidCloseClip = "LidClose";
inline constexpr const char* kLightBlinkClip = "LightBlink";
inline constexpr const char* kNeedleSweepClip = "NeedleSweep";

// Scenarios of the office (space settings "Scenarios").
inline constexpr const char* kFireDrillTitle = "Fire drill";  // its object carries a timeline
inline constexpr const char* kFireDrillObject = "Scenerio_FireDrill";
inline constexpr const char* kFireDrillClip = "FireDrillSmoke";
inline constexpr const char* kFireDrillPosition = "ScenarioStart_FireDrill";
inline constexpr const char* kEvacuationTitle = "Evacuation";  // no timeline
inline constexpr const char* kEvacuationObject = "Scenerio_Evacuation";
inline constexpr const char* kEvacuationPosition = "ScenarioStart_Evacuation";
inline constexpr const char* kPowerCutTitle = "Power cut";  // its position node is missing
inline constexpr const char* kPowerCutObject = "Scenerio_PowerCut";
inline constexpr const char* kPowerCutPosition = "ScenarioStart_PowerCut";  // in no model

}  // namespace velmora::sample::ids

// Media paths, relative to the storage ("storage") or image-storage ("images") endpoint. A record's
// path is appended to its base address as it stands, so every path starts with "/".
namespace velmora::sample::paths {

// Storage endpoint.
inline constexpr const char* kOfficeArchive = "/projects/1/spaces/harbour-office.glb";
inline constexpr const char* kPodArchive = "/shared/spaces/meeting-pod.glb";
inline constexpr const char* kOfficeGalleryArchive = "/projects/1/gallery/gallery-12.glb";
inline constexpr const char* kShowroomGalleryArchive = "/projects/3/gallery/showroom-31.glb";
inline constexpr const char* kKioskGalleryArchive = "/projects/4/gallery/notices-42.glb";
inline constexpr const char* kPanoSetArchive = "/projects/1/pano-sets/set-13.glb";
inline constexpr const char* kPanoramaFolder = "/projects/1/panoramas/";  // + name + ".glb"
inline constexpr const char* kVideo360 = "/projects/1/video360/harbour-360.mp4";
inline constexpr const char* kVideo360Thumbnail = "/projects/1/video360/harbour-360.jpg";
inline constexpr const char* kArmchairArchive = "/projects/1/objects/armchair.glb";
inline constexpr const char* kArmchairButton = "/projects/1/objects/armchair.png";
inline constexpr const char* kDeskLampArchive = "/projects/1/objects/desk-lamp.glb";
inline constexpr const char* kDeskLampButton = "/projects/1/objects/desk-lamp.png";
inline constexpr const char* kScenarioThumbnail = "/projects/1/scenarios/fire-drill.png";
inline constexpr const char* kEvacuationThumbnail = "/projects/1/scenarios/Evacuation.JPG";
inline constexpr const char* kPowerCutThumbnail = "/projects/1/scenarios/power-cut.png";
inline constexpr const char* kVisitorSound = "/training/501/visitor-greeting.wav";  // 16-bit PCM
inline constexpr const char* kOrganisationLogo = "/organisations/velmora-demo-works.png";
// + project id + "/spaces/" + space id + "/thumbnail.png" under "/projects/"
inline constexpr const char* kContactFolder = "/contacts/";  // + file name

// Image-storage endpoint.
inline constexpr const char* kProjectThumbnailName = "thumbnail.JPG";  // under "/projects/{id}/"
inline constexpr const char* kVideoFolder = "/videos/";                // + name + ".mp4" / ".jpg"
inline constexpr const char* kTrainingFolder = "/training/501/";       // role-play and slide images

}  // namespace velmora::sample::paths
