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
inline constexpr int kTourSection = 604;  // "Console tour", family Role play

// Anchor nodes of the console station (children of its "$trainable" node).
inline constexpr const char* kSlideAnchorNode = "&slidedeck";        // SlidePosition
inline constexpr const char* kModelAnchorNode = "&modeldemo";        // Modeldemoposition
inline constexpr const char* kHandheldAnchorNode = "&handhelddemo";  // Handheldemoposition

// ---- Slide deck, section 602 "Building overview" (category 6, three pages) ---------------------
// Section objects (SectionObjectID) in page order, and their slide media (MediaFileID).
inline constexpr int kOverviewPage0 = 6021;  // image storage (ContentTypeID 1), 1920 x 1080
inline constexpr int kOverviewPage1 = 6022;  // plain storage (ContentTypeID 2), no "MediaFileSize"
inline constexpr int kOverviewPage2 = 6023;  // image storage, 1000 x 500
inline constexpr int kOverviewPage0Medium = 60210;
inline constexpr int kOverviewPage1Medium = 60220;
inline constexpr int kOverviewPage2Medium = 60230;
inline constexpr int kOverviewPage0Width = 1920;
inline constexpr int kOverviewPage0Height = 1080;
inline constexpr int kOverviewPage1Width = 1200;  // native size, known only from the decoded image
inline constexpr int kOverviewPage1Height = 800;
inline constexpr int kOverviewPage2Width = 1000;
inline constexpr int kOverviewPage2Height = 500;
// Hotspots (AnnotationID). Page 0: a "LinkSO" to page 2 and three "Info" hotspots.
inline constexpr int kLinkHotspot = 6201;          // "LinkSO", SectionObjectLinkID kOverviewPage2
inline constexpr int kImageHotspot = 6202;         // "Info", DisplayTemplateID 1: image 1200 x 600
inline constexpr int kTextHotspot = 6203;          // "Info", DisplayTemplateID 2
inline constexpr int kVideoHotspot = 6204;         // "Info", DisplayTemplateID 3
inline constexpr int kPlainPageHotspot = 6211;     // page 1: "Info" text
inline constexpr int kLastPageHotspot = 6221;      // page 2: "Info" text
inline constexpr int kImageHotspotMedium = 62020;  // MediaFileID of the image annotation
inline constexpr int kVideoHotspotMedium = 62040;
inline constexpr const char* kTextHotspotText = "The reception is on level 1, beside the lifts.";
inline constexpr const char* kPlainPageHotspotText = "Meeting rooms are booked at the reception.";
inline constexpr const char* kLastPageHotspotText = "The terrace opens at 8:00.";
// Hotspot sizes on the slide ("Size" {"Width","Height"}, native pixels).
inline constexpr int kHotspotWidth = 160;
inline constexpr int kHotspotHeight = 120;
inline constexpr int kAnnotationImageWidth = 1200;  // shown 600 x 300
inline constexpr int kAnnotationImageHeight = 600;

// ---- Mixed media, section 603 "Emergency exits" -----------------------------------------------
inline constexpr int kExitsModelSlide = 6031;  // category 5, "MFAssetBundle" kExitsModelArchive
inline constexpr int kExitsAppSlide = 6032;    // category 7, "DTAssetBundle" kDeviceArchive
inline constexpr int kExitsModelMedium = 60310;
inline constexpr int kExitsAppMedium = 60320;
inline constexpr int kExitsAppSlideWidth = 1080;
inline constexpr int kExitsAppSlideHeight = 1920;
// Model annotations (AnnotationID, DisplayTemplateCategory 1, 2, 3), each named after a node of the
// model (AnnotationName); the model also has a "ButtonPanelPoint".
inline constexpr int kModelImageAnnotation = 6301;
inline constexpr int kModelTextAnnotation = 6302;
inline constexpr int kModelVideoAnnotation = 6303;
inline constexpr int kModelImageAnnotationMedium = 63010;
inline constexpr int kModelVideoAnnotationMedium = 63030;
inline constexpr const char* kModelImageNode = "ExitSign_North";
inline constexpr const char* kModelTextNode = "AssemblyPoint";
inline constexpr const char* kModelVideoNode = "Stairwell_Door";
inline constexpr const char* kButtonPanelPoint = "ButtonPanelPoint";
inline constexpr const char* kModelTextAnnotationText = "Meet at the assembly point by the harbour gate.";
inline constexpr const char* kExitsModelRoot = "EmergencyExitsModel";  // the archive's first asset
// The device model of the phone-app slide: its first node whose name contains "screen".
inline constexpr const char* kDeviceRoot = "HandheldDevice";
inline constexpr const char* kDeviceScreenNode = "Device_screen";
inline constexpr const char* kDeviceScreenMaterial = "DeviceScreen";  // the screen's own material

// ---- Cursor images (read-only data, PNG with the hot spot in pixels from the top-left) ---------
inline constexpr const char* kMoveCursorImage = "cursors/move.png";  // under the read-only folder
inline constexpr int kMoveCursorHotspotX = 16;                       // 32 x 32, centre
inline constexpr int kMoveCursorHotspotY = 16;
inline constexpr const char* kResizeCursorImage = "cursors/resize.png";  // 32 x 32, centre
inline constexpr int kResizeCursorHotspotX = 16;
inline constexpr int kResizeCursorHotspotY = 16;
inline constexpr const char* kHotspotCursorImage = "cursors/hotspot.png";  // 32 x 32, a pointing hand
inline constexpr int kHotspotCursorHotspotX = 6;                           // the finger tip
inline constexpr int kHotspotCursorHotspotY = 1;
inline constexpr int kCursorSize = 32;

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
inline constexpr int kFamilyTour = 5;      // section 604 only (the console tour)
inline constexpr const char* kFamilyAboutName = "About";
inline constexpr const char* kFamilyHowToName = "How to";
inline constexpr const char* kFamilyRolePlayName = "Role play";
inline constexpr const char* kFamilyTourName = "Tours";
inline constexpr int kFamilyCount = 4;  // of product 501
inline constexpr int kHowToFirstSection = 611;  // 611 to 619, each a short role play
inline constexpr int kHowToSectionCount = 9;
inline constexpr int kMenuEntryCount = 13;  // 2 + 2 + 9 entries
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

// ---- Tour, section 604 "Console tour" ----------------------------------------------------------
// START_NODE -> the tour step (one state-machine medium whose answers carry the stops and their
// annotations) -(tap on kTourFinishCollider)-> the closing dialog (DisplayOrder 0).
inline constexpr int kTourStartNode = 6401;
inline constexpr int kTourStepNode = 6402;
inline constexpr int kTourEndNode = 6403;
inline constexpr int kTourStepMedium = 64021;
inline constexpr int kTourId = 1;
inline constexpr const char* kTourName = "Console tour";
// The tour step's PreAnimName: a part of both models that the stops lie under.
inline constexpr const char* kTourPart = "ConsoleTour";
inline constexpr const char* kTourFinishCollider = "TourFinish_Button";  // real-scale, on the console
// Stops (StopId 1 and 2): the part, its trigger (a sphere at eye height) and pose target are the
// stop's name + "_Trigger" and + "_Pose".
inline constexpr const char* kReceptionStop = "TourStop_Reception";
inline constexpr const char* kConsoleStop = "TourStop_Console";
// Stop annotations (AnnotationId, the answer's AnnotationID is the same), each on a real-scale
// part below its stop with a sprite child and a sphere collider.
inline constexpr int kTourTextAnnotation = 6041;        // stop 1, text
inline constexpr int kTourImageAnnotation = 6042;       // stop 1, image
inline constexpr int kTourVideoAnnotation = 6043;       // stop 2, video
inline constexpr int kTourLeftArrowAnnotation = 6044;   // stop 2
inline constexpr int kTourRightArrowAnnotation = 6045;  // stop 2
inline constexpr const char* kTourTextPart = "TourNote_Reception";
inline constexpr const char* kTourImagePart = "TourImage_Reception";
inline constexpr const char* kTourVideoPart = "TourVideo_Console";
inline constexpr const char* kTourLeftArrowPart = "TourArrowLeft_Console";
inline constexpr const char* kTourRightArrowPart = "TourArrowRight_Console";
inline constexpr const char* kTourMarkerImage = "TourMarker";  // the archive's sprite picture
inline constexpr const char* kTourText = "Visitors sign in here; badges are in the top drawer.";
inline constexpr int kTourImageWidth = 1600;  // the full image; served as it is for "?w=800"
inline constexpr int kTourImageHeight = 900;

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
// Slide images: image storage (served for "?w=1080") unless noted.
inline constexpr const char* kOverviewPage0Image = "/training/501/slides/building-overview.jpg";
inline constexpr const char* kOverviewPage1Image = "/training/501/slides/floor-plan.png";  // storage
inline constexpr const char* kOverviewPage2Image = "/training/501/slides/terrace.jpg";
inline constexpr const char* kExitsModelImage = "/training/501/slides/exits-model.jpg";  // thumbnail
inline constexpr const char* kExitsAppImage = "/training/501/slides/exits-app.jpg";      // 1080 x 1920
// Slide annotations: images on the image storage, videos on the storage.
inline constexpr const char* kAnnotationImage = "/training/501/annotations/reception.jpg";  // 1200x600
inline constexpr const char* kAnnotationVideo = "/training/501/annotations/lifts.mp4";
inline constexpr const char* kModelAnnotationImage = "/training/501/annotations/exit-sign.jpg";
inline constexpr const char* kModelAnnotationVideo = "/training/501/annotations/stairwell.mp4";
// Tour annotations: images and thumbnails on the image storage, the video on the storage.
inline constexpr const char* kTourImageThumbnail = "/training/501/tours/reception-thumb.jpg";
inline constexpr const char* kTourImage = "/training/501/tours/reception.jpg";
inline constexpr const char* kTourVideoThumbnail = "/training/501/tours/console-thumb.jpg";
inline constexpr const char* kTourVideo = "/training/501/tours/console.mp4";

// Storage endpoint: content archives of the mixed-media slides.
inline constexpr const char* kExitsModelArchive = "/training/501/models/emergency-exits.glb";
inline constexpr const char* kDeviceArchive = "/training/501/models/handheld-device.glb";

}  // namespace velmora::sample::paths
