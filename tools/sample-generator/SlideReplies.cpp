/*
 * Composes the JSON replies that describe the slides of two sections. BuildingOverview and
 * EmergencyExits hold the content as plain structs, Slide and Annotation turn each struct into a
 * JSON object, and MixedMedia picks the section and wraps the list in the reply envelope. The data
 * is built anew on each call and no state is kept. SlideMedia reads the hotspot positions from the
 * same reply, so moving a hotspot here also moves its frame in the picture.
 */
#include "tools/sample-generator/SlideReplies.h"

#include "tools/sample-generator/ReplyEnvelope.h"
#include "tools/sample-generator/SampleIds.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace velmora::sample {

namespace {

using reply::Json;

// Slides, annotations and the envelope all carry this one value.
constexpr const char* kUpdatedOn = ids::kTrainingUpdatedOn;

// ContentTypeID of a slide image: 1 and 7 come from the image storage at a requested width, any
// other from the plain storage.
constexpr int kImageStorage = 1;
constexpr int kPlainStorage = 2;
constexpr int kAppScreenImage = 7;

// TrainingDisplayTemplateCategory values.
constexpr int kImage = 1;
constexpr int kText = 2;
constexpr int kVideo = 3;
// Slides use this value and the two below as their category, annotations the three above as their
// kind. TemplateName serves both, so the numbers must not overlap.
constexpr int kModel = 5;
constexpr int kSlides = 6;
constexpr int kMobileApp = 7;

// Gives the size as JSON text, not as an object, so it sits in the reply as a string and a reader
// such as MarkHotspots has to parse it again.
std::string SizeText(int width, int height) {
    return Json{{"Width", width}, {"Height", height}}.dump();
}

// Looks at the path's text only, so the file need not exist: "a/b.jpg" gives "b.jpg".
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

const char* TemplateName(int kind) {
    switch (kind) {
        case kImage:
            return "Image";
        case kText:
            return "Text";
        case kVideo:
            return "Video";
        case kModel:
            return "MODEL";
        case kMobileApp:
            return "MOBILE_APP";
        // Covers kSlides, and also any value without a case of its own.
        default:
            return "SLIDES";
    }
}

// One annotation: a hotspot of a slide (position and size on the slide) or a model annotation
// (named after the model's node, no position).
struct AnnotationInfo {
    // The helpers hotspot and atNode fill this struct by position, so a field added or moved here
    // has to be matched in both.
    int id;
    const char* behaviour;  // "LinkSO", "Info" or "" for a model annotation
    int kind;               // 1 image, 2 text, 3 video
    std::string name;       // AnnotationName
    double x;
    double y;
    // Holds the SectionObjectID of the target slide, and 0 for annotations that link nowhere.
    int link;  // SectionObjectLinkID of a "LinkSO"
    // This is 0, with an empty mediaPath, for annotations that show text only.
    int mediaFileId;
    std::string mediaPath;
    std::string text;
};

// Writes the same keys for each kind of annotation, with 0 or an empty string where a value does
// not apply, so a reader finds the same fields throughout.
Json Annotation(const AnnotationInfo& info) {
    Json json;
    json["AnnotationID"] = info.id;
    json["AnnotationName"] = info.name;
    json["BehaviorType"] = info.behaviour;
    json["TriggerType"] = "Click";
    json["DisplayTemplateName"] = TemplateName(info.kind);
    json["DisplayTemplateID"] = info.kind;
    json["X_Coordinate"] = info.x;
    json["Y_Coordinate"] = info.y;
    // One size serves all annotations. Model annotations carry it too, although they have no
    // position on a slide.
    json["Size"] = SizeText(ids::kHotspotWidth, ids::kHotspotHeight);
    json["SectionObjectLinkID"] = info.link;
    json["UpdatedOn"] = kUpdatedOn;
    json["SOMediaFileID"] = 0;
    json["MediaFileDesc"] = "";
    json["MediaFileID"] = info.mediaFileId;
    json["MediaFilePath"] = info.mediaPath;
    json["MediaFileAssetBundleID"] = 0;
    json["AssetBundleURL"] = "";
    json["PlatformID"] = 5;
    // The kind goes out twice, here and as DisplayTemplateID, and the template name is derived
    // from it, so the three stay in step.
    json["DisplayTemplateCategory"] = info.kind;
    json["TextContent"] = info.text;
    return json;
}

struct SlideInfo {
    // Both content tables fill this struct by position, so a change in field order has to be
    // carried into each row.
    int id;
    // Counts from 0, while DisplayOrder in the reply counts from 1: page 2 goes out as 3.
    int page;
    const char* title;
    int category;
    int mediaFileId;
    std::string mediaPath;
    int contentType;
    std::optional<std::pair<int, int>> size;  // "MediaFileSize"; absent when not given
    std::string modelArchive;                 // MFAssetBundle
    std::string deviceArchive;                // DTAssetBundle
    std::vector<AnnotationInfo> annotations;
};

Json Slide(const SlideInfo& info) {
    Json json;
    json["SectionObjectID"] = info.id;
    json["SectionObjectName"] = info.title;
    json["DisplayOrder"] = info.page + 1;
    json["SectionObjectSourceID"] = info.id;
    json["Thumbnail"] = "";
    json["SODTRoleID"] = 0;
    json["RoleName"] = "";
    json["MediaFileID"] = info.mediaFileId;
    json["MediaFilePath"] = info.mediaPath;
    json["MediaFileName"] = FileName(info.mediaPath);
    json["ContentTypeID"] = info.contentType;
    // Without a size the key is left out, not written as null or zero. The floor plan and the
    // exits model take this path.
    if (info.size)
        json["MediaFileSize"] = SizeText(info.size->first, info.size->second);
    json["UpdatedOn"] = kUpdatedOn;
    // This holds for the model and app slides too, because their media file is also a picture; the
    // archives travel in separate fields.
    json["ContentTypeName"] = "Image";
    json["DisplayTemplateID"] = info.category;
    json["DisplayTemplateName"] = TemplateName(info.category);
    json["DisplayTemplateCategory"] = info.category;
    json["DisplayTemplateAssetBundleID"] = "";
    json["DTAssetBundle"] = info.deviceArchive;
    json["MediaFileAssetBundleID"] = "";
    json["MFAssetBundle"] = info.modelArchive;
    json["TextDataID"] = "";
    json["TextContent"] = "";
    // Starts as an explicit array, so a slide without annotations, such as the app slide, yields
    // [] where a default value would yield null.
    Json annotations = Json::array();
    for (const AnnotationInfo& annotation : info.annotations)
        annotations.push_back(Annotation(annotation));
    json["Annotations"] = std::move(annotations);
    return json;
}

std::vector<SlideInfo> BuildingOverview() {
    // Sets what the hotspots have in common and leaves the link, medium and text empty; the lines
    // below fill in what each kind needs.
    const auto hotspot = [](int id, const char* behaviour, int kind, double x, double y) {
        return AnnotationInfo{id, behaviour, kind, "Hotspot" + std::to_string(id), x, y, 0, 0, "", ""};
    };
    AnnotationInfo link = hotspot(ids::kLinkHotspot, "LinkSO", kText, 1600, 880);
    // The link names its target by slide id, not by page number, so the id has to be one of those
    // in the list returned below.
    link.link = ids::kOverviewPage2;
    link.text = "Terrace";
    AnnotationInfo image = hotspot(ids::kImageHotspot, "Info", kImage, 200, 300);
    image.mediaFileId = ids::kImageHotspotMedium;
    image.mediaPath = paths::kAnnotationImage;
    AnnotationInfo text = hotspot(ids::kTextHotspot, "Info", kText, 700, 300);
    text.text = ids::kTextHotspotText;
    // The three "Info" hotspots of the first page share y 300 and stand 500 apart, at x 200, 700
    // and 1200.
    AnnotationInfo video = hotspot(ids::kVideoHotspot, "Info", kVideo, 1200, 300);
    video.mediaFileId = ids::kVideoHotspotMedium;
    video.mediaPath = paths::kAnnotationVideo;
    AnnotationInfo plain = hotspot(ids::kPlainPageHotspot, "Info", kText, 520, 340);
    plain.text = ids::kPlainPageHotspotText;
    AnnotationInfo last = hotspot(ids::kLastPageHotspot, "Info", kText, 420, 190);
    last.text = ids::kLastPageHotspotText;

    // The list order becomes the order of the reply, and the second value of each row becomes
    // DisplayOrder, so the two have to be kept in line.
    return {
        {ids::kOverviewPage0,
         0,
         "Welcome to the Harbour Office",
         kSlides,
         ids::kOverviewPage0Medium,
         paths::kOverviewPage0Image,
         kImageStorage,
         std::pair{ids::kOverviewPage0Width, ids::kOverviewPage0Height},
         "",
         "",
         {link, image, text, video}},
        {ids::kOverviewPage1,
         1,
         "Floor plan",
         kSlides,
         ids::kOverviewPage1Medium,
         paths::kOverviewPage1Image,
         kPlainStorage,
         std::nullopt,
         "",
         "",
         {plain}},
        {ids::kOverviewPage2,
         2,
         "The terrace",
         kSlides,
         ids::kOverviewPage2Medium,
         paths::kOverviewPage2Image,
         kImageStorage,
         std::pair{ids::kOverviewPage2Width, ids::kOverviewPage2Height},
         "",
         "",
         {last}},
    };
}

// Describes a model slide and an app slide. The model's annotations are named with the same
// constants that SlideArchives gives its marker nodes, which is how an annotation finds its place
// in the model.
std::vector<SlideInfo> EmergencyExits() {
    // Model annotations sit at the model's nodes: no behaviour, no position on a slide.
    const auto atNode = [](int id, int kind, const char* node, int mediaFileId, const char* path,
                           const char* text) {
        // The three zeros are x, y and the link; the empty behaviour marks a model annotation.
        return AnnotationInfo{id, "", kind, node, 0, 0, 0, mediaFileId, path, text};
    };
    const AnnotationInfo image = atNode(ids::kModelImageAnnotation, kImage, ids::kModelImageNode,
                                        ids::kModelImageAnnotationMedium, paths::kModelAnnotationImage, "");
    const AnnotationInfo text =
        atNode(ids::kModelTextAnnotation, kText, ids::kModelTextNode, 0, "", ids::kModelTextAnnotationText);
    const AnnotationInfo video = atNode(ids::kModelVideoAnnotation, kVideo, ids::kModelVideoNode,
                                        ids::kModelVideoAnnotationMedium, paths::kModelAnnotationVideo, "");

    // The first row names a model archive and the second a device archive, each with the other
    // field empty. SlideMedia writes both archives under the same path constants.
    return {
        {ids::kExitsModelSlide,
         0,
         "Exits of the building",
         kModel,
         ids::kExitsModelMedium,
         paths::kExitsModelImage,
         kImageStorage,
         std::nullopt,
         paths::kExitsModelArchive,
         "",
         {image, text, video}},
        {ids::kExitsAppSlide,
         1,
         "The exits app",
         kMobileApp,
         ids::kExitsAppMedium,
         paths::kExitsAppImage,
         kAppScreenImage,
         std::pair{ids::kExitsAppSlideWidth, ids::kExitsAppSlideHeight},
         "",
         paths::kDeviceArchive,
         {}},
    };
}

}  // namespace

// Lists both section ids that MixedMedia has content for.
std::vector<int> SlideReplies::Sections() {
    return {ids::kSlidesSection, ids::kMixedMediaSection};
}

Json SlideReplies::MixedMedia(int sectionId) {
    Json slides = Json::array();
    // Any id other than kSlidesSection selects the emergency exits, so a new section needs its own
    // branch here as well as an entry in Sections. The chosen vector is a temporary that the loop
    // keeps alive until it ends.
    for (const SlideInfo& slide : sectionId == ids::kSlidesSection ? BuildingOverview() : EmergencyExits())
        slides.push_back(Slide(slide));
    return reply::TrainingEnvelope(std::move(slides), "Section objects", kUpdatedOn);
}

}  // namespace velmora::sample
