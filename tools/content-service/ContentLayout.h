#pragma once

// Folder layout of the sample content that the generator writes and the content service serves.
// Shared by both tools so that the two never disagree on a name.
namespace velmora::content {

// Sub-folders of the content root.
inline constexpr const char* kServiceDir = "service";    // catalog, users and reply files
inline constexpr const char* kRepliesDir = "replies";    // under kServiceDir
inline constexpr const char* kStorageDir = "storage";    // files behind the storage endpoint
inline constexpr const char* kImagesDir = "images";      // files behind the image-storage endpoint
inline constexpr const char* kReadOnlyDir = "readonly";  // the client's read-only data directory

inline constexpr const char* kCatalogFile = "catalog.json";
inline constexpr const char* kUsersFile = "users.json";

// Reply files may name complete media addresses; the service replaces these markers with its own
// storage and image-storage base addresses when it sends the reply.
inline constexpr const char* kStorageMarker = "@@STORAGE@@";
inline constexpr const char* kImagesMarker = "@@IMAGES@@";

// Reply folders under kServiceDir/kRepliesDir, one per kind of reply.
namespace replies {
inline constexpr const char* kProject = "project";                      // {projectId}.json
inline constexpr const char* kProjectsForUser = "projectsForUser";      // {userId}.json
inline constexpr const char* kPublicProjects = "publicProjects.json";   // one file
inline constexpr const char* kSideLoad = "sideload";                    // {projectKey}.json
inline constexpr const char* kSectionObject = "sectionObject";          // {sectionObjectId}.json
inline constexpr const char* kGallery = "gallery";                      // {projectId}_{sectionId}.json
inline constexpr const char* kContact = "contact";                      // {projectId}_{sectionId}.json
inline constexpr const char* kSpace = "space";                          // {projectId}_{sectionId}.json
inline constexpr const char* kVideo = "video";                          // {projectId}_{sectionId}.json
inline constexpr const char* kTrainingMenu = "trainingMenu";            // {productId}.json
inline constexpr const char* kRolePlay = "rolePlay";                    // {trainingSectionId}.json
inline constexpr const char* kMixedMedia = "mixedMedia";                // {trainingSectionId}.json
inline constexpr const char* kFeedbackQuestions = "feedbackQuestions";  // {trainingSectionId}.json
}  // namespace replies

}  // namespace velmora::content
