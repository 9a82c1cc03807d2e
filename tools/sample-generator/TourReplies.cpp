/*
 * Builds the JSON texts of the console tour's step and of its five answers, and writes the image
 * and video files those answers point to. The StopAnswer table drives the answers: Answers() walks
 * it and turns each row into one text that holds a stop record and an annotation record. The texts
 * are dumped JSON strings, which TrainingReplies.cpp puts inside its node records. The functions
 * share no state and can run in any order, but the paths in the table and in WriteMedia must stay
 * the same constants.
 */
#include "tools/sample-generator/TourReplies.h"

#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/ReplyEnvelope.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SampleMovie.h"
#include "tools/sample-generator/SampleOutput.h"

namespace velmora::sample {

namespace {

using reply::Json;

constexpr int kJpegQuality = 85;
constexpr int kText = 1;
constexpr int kImage = 2;
constexpr int kVideo = 3;
constexpr int kLeftArrow = 4;
constexpr int kRightArrow = 5;

Json Vector3(double x, double y, double z) {
    return Json{{"x", x}, {"y", y}, {"z", z}};
}

// Gives the path as a reply names it. WriteMedia puts content::kImagesDir before the same relative
// path to store the file; no separator is added in either place.
std::string OnImages(const char* path) {
    return std::string(content::kImagesMarker) + path;
}

std::string OnStorage(const char* path) {
    return std::string(content::kStorageMarker) + path;
}

// The const char* members are read as C strings and must not be null, so a missing collider is
// given as "".
struct StopAnswer {
    int annotationId;
    int stopId;
    const char* stop;
    int type;
    const char* part;
    std::string text;
    std::string thumbnail;
    std::string path;
    const char* collider;  // the answer that ends the step; empty for the others
};

// Trigger and pose names are derived from the stop name: a stop called Lobby gives "Lobby_Trigger"
// and "Lobby_Pose". Two answers at one stop therefore repeat the same stop record.
Json StopPoint(const StopAnswer& answer) {
    const std::string stop = answer.stop;
    Json json;
    json["TourId"] = ids::kTourId;
    json["TourName"] = ids::kTourName;
    json["StopId"] = answer.stopId;
    json["StopName"] = stop;
    json["StopTrigger"] = stop + "_Trigger";
    json["StopGameObject"] = stop + "_Pose";
    json["StopLocalPosition"] = Vector3(0, 0, 0);
    json["StopLocalRotation"] = Vector3(0, 0, 0);
    return json;
}

Json StopAnnotation(const StopAnswer& answer) {
    Json json;
    json["TourId"] = ids::kTourId;
    json["TourName"] = ids::kTourName;
    json["StopId"] = answer.stopId;
    json["StopName"] = answer.stop;
    json["AnnotationId"] = answer.annotationId;
    json["AnnotationType"] = answer.type;
    json["AnnotationText"] = answer.text;
    json["AnnotationThumbnail"] = answer.thumbnail;
    json["AnnotationPath"] = answer.path;
    json["StopLinkId"] = 0;
    json["AnontationGameObject"] = answer.part;
    json["AnnotationLocalPosition"] = Vector3(0, 0, 0);
    json["AnnotationLocalRotation"] = Vector3(0, 0, 0);
    return json;
}

std::string ManipChoiceText(const StopAnswer& answer) {
    Json json;
    json["MatchBool"] = "true";
    // The key is left out rather than written empty, so of the five rows just the text answer
    // yields a ColliderName.
    if (*answer.collider != '\0')
        json["ColliderName"] = answer.collider;
    json["SuccessRotationName"] = "";
    json["ResetObject"] = "";
    json["StopPoint"] = StopPoint(answer);
    json["Annotation"] = StopAnnotation(answer);
    return json.dump();
}

// Stop 1 by the reception carries the text and the image, stop 2 by the console the video and
// the arrows; the text answer's collider (the console's start button) ends the tour.
std::vector<StopAnswer> StopAnswers() {
    // Rows are positional, and the three strings after the part are text, thumbnail and path. The
    // video's thumbnail lies with the images although the video itself lies on the storage.
    return {
        {ids::kTourTextAnnotation, 1, ids::kReceptionStop, kText, ids::kTourTextPart, ids::kTourText, "", "",
         ids::kTourFinishCollider},
        {ids::kTourImageAnnotation, 1, ids::kReceptionStop, kImage, ids::kTourImagePart, "",
         OnImages(paths::kTourImageThumbnail), OnImages(paths::kTourImage), ""},
        {ids::kTourVideoAnnotation, 2, ids::kConsoleStop, kVideo, ids::kTourVideoPart, "",
         OnImages(paths::kTourVideoThumbnail), OnStorage(paths::kTourVideo), ""},
        {ids::kTourLeftArrowAnnotation, 2, ids::kConsoleStop, kLeftArrow, ids::kTourLeftArrowPart, "", "", "",
         ""},
        {ids::kTourRightArrowAnnotation, 2, ids::kConsoleStop, kRightArrow, ids::kTourRightArrowPart, "", "",
         "", ""},
    };
}

}  // namespace

std::string TourReplies::StepText() {
    Json step;
    step["TargetObject"] = "";
    step["PreAnimName"] = ids::kTourPart;
    step["ProgType"] = "Touch";
    step["ObjectConstraints"] = "";
    step["TaskTitle"] = "Walk the console tour";
    step["TaskText"] = "Visit each stop and open its notes, then press the console's start button.";
    step["HideDirectionalIndicator"] = true;
    step["DollhouseExperience"] = false;
    step["DollhouseRealscaleExperience"] = true;
    step["TourId"] = ids::kTourId;
    step["TourName"] = ids::kTourName;
    // The step itself stands at no stop; the real stop ids, 1 and 2, come with the answers.
    step["StopId"] = 0;
    step["StopName"] = "Console tour";
    step["isTourLoaded"] = false;
    // The step is dumped before it is stored, so QuestionText is JSON inside a JSON string and has
    // to be parsed a second time.
    return Json{
        {"HeaderText", "Manipulable Choice"}, {"QuestionText", step.dump()}, {"Choices", Json::array()}}
        .dump();
}

std::vector<TourReplies::Answer> TourReplies::Answers() {
    std::vector<Answer> answers;
    for (const StopAnswer& answer : StopAnswers())
        answers.push_back({answer.annotationId, ManipChoiceText(answer)});
    return answers;
}

void TourReplies::WriteMedia(const SampleOutput& output) {
    const std::string images = content::kImagesDir;
    // Thumbnail and full image pass the same first argument, 41, and differ in size alone; the
    // video and its thumbnail share 42 and 320 by 180 in the same way.
    output.WriteBytes(images + paths::kTourImageThumbnail, Picture(41, 320, 180).EncodeJpeg(kJpegQuality));
    output.WriteBytes(images + paths::kTourImage,
                      Picture(41, ids::kTourImageWidth, ids::kTourImageHeight).EncodeJpeg(kJpegQuality));
    output.WriteBytes(images + paths::kTourVideoThumbnail,
                      VideoFrame(42, 0, 320, 180).EncodeJpeg(kJpegQuality));
    // Two seconds, small enough to fetch with the tour.
    output.WriteBytes(std::string(content::kStorageDir) + paths::kTourVideo,
                      movie::Write(42, 320, 180, 20, 70));
}

}  // namespace velmora::sample
