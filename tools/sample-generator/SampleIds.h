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
inline constexpr const char* kOrganisationLogo = "/organisations/velmora-demo-works.png";
// + project id + "/spaces/" + space id + "/thumbnail.png" under "/projects/"
inline constexpr const char* kContactFolder = "/contacts/";  // + file name

// Image-storage endpoint.
inline constexpr const char* kProjectThumbnailName = "thumbnail.JPG";  // under "/projects/{id}/"
inline constexpr const char* kVideoFolder = "/videos/";                // + name + ".mp4" / ".jpg"
inline constexpr const char* kTrainingFolder = "/training/501/";       // role-play and slide images

}  // namespace velmora::sample::paths
