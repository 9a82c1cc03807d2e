/*
 * Builds the replies for the training menus and for the role-play sections as JSON trees. A menu
 * comes from the MenuSection list of its product. A section is a list of nodes, each with its
 * media, and a medium may carry answers; nodes and answers name the node that follows by id, which
 * makes the list a graph. Node, Medium and Answer are the shared builders, and the section
 * functions supply ids and texts to them. Much of the content is JSON dumped into string fields,
 * so a change to a text helper alters a nested document and not the outer record. No mutable state
 * is kept, so a reply depends on its argument and the constants alone.
 */
#include "tools/sample-generator/TrainingReplies.h"

#include "tools/sample-generator/ReplyEnvelope.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/TourReplies.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace velmora::sample {

namespace {

using reply::Json;
using std::to_string;

// The menu, the role-play body, the media and the answers all take this one stamp, so they agree
// on the time of update.
constexpr const char* kUpdatedOn = ids::kTrainingUpdatedOn;

// ContentTypeID of a medium: images are fetched from the image storage.
constexpr int kImageContent = 1;
constexpr int kTextContent = 2;
constexpr int kAudioContent = 6;

// RoleID values: 2 trainer, 3 trainee, 6 everyone outside a private session, 7 everyone.
constexpr int kTrainer = 2;
constexpr int kTrainee = 3;
constexpr int kOutsideSession = 6;
constexpr int kEveryone = 7;

// ---- Menus -------------------------------------------------------------------------------------

struct MenuSection {
    int id;
    int type;  // TrainingSectionTypes
    const char* typeName;
    std::string title;
    const char* family;
    int familyId;
};

// The nine titles are tied to kHowToSectionCount. A smaller count does not compile; a larger one
// leaves null entries at the end, which HowTo would turn into a std::string, so change both
// together.
const char* const kHowToTitles[ids::kHowToSectionCount] = {
    "Opening up",          "Switching on the lights", "Booking a room",
    "Using the printer",   "Ordering supplies",       "Receiving a parcel",
    "Locking up at night", "Reporting a fault",       "Calling security"};

// The index is zero-based and must stay below kHowToSectionCount. It selects the title and is also
// the offset from the first how-to id, so reordering the titles moves them to other section ids.
MenuSection HowTo(int index) {
    return {ids::kHowToFirstSection + index,
            8,
            "CONVERSATION",
            kHowToTitles[index],
            ids::kFamilyHowToName,
            ids::kFamilyHowTo};
}

// Product 501 interleaves its families, so that grouping by family name is not a matter of order.
std::vector<MenuSection> MenuOf(int productId) {
    // Only this product is told apart. Any other id, known or not, falls through to the full menu
    // below.
    if (productId == ids::kOneEntryProduct) {
        return {{ids::kOneEntrySection, 8, "CONVERSATION", "Collecting a visitor badge",
                 ids::kFamilyRolePlayName, ids::kFamilyRolePlay}};
    }
    std::vector<MenuSection> menu = {{ids::kRolePlaySection, 8, "CONVERSATION", "Greeting a visitor",
                                      ids::kFamilyRolePlayName, ids::kFamilyRolePlay},
                                     {ids::kSlidesSection, 6, "GENERIC_SLIDESHOW", "Building overview",
                                      ids::kFamilyAboutName, ids::kFamilyAbout}};
    // The how-to family is split here: five entries come before the mixed-media section and the
    // rest after it. With the nine titles above that is indices 0 to 4, then 5 to 8, and 13 menu
    // entries in all.
    for (int i = 0; i < 5; ++i)
        menu.push_back(HowTo(i));
    menu.push_back({ids::kMixedMediaSection, 9, "MIXED_MEDIA", "Emergency exits", ids::kFamilyAboutName,
                    ids::kFamilyAbout});
    for (int i = 5; i < ids::kHowToSectionCount; ++i)
        menu.push_back(HowTo(i));
    menu.push_back({ids::kTourSection, 8, "CONVERSATION", "Console tour", ids::kFamilyTourName,
                    ids::kFamilyTour});
    return menu;
}

Json MenuEntry(const MenuSection& section) {
    Json json;
    // The key names are easily swapped: SectionID and SectionName carry the kind of section, while
    // TrainingSectionID and TrainingSectionName identify the section itself.
    json["SectionID"] = section.type;
    json["SectionName"] = section.typeName;
    json["TrainingSectionID"] = section.id;
    json["TrainingSectionName"] = section.title;
    json["TrainingFamilyName"] = section.family;
    json["TrainingFamilyID"] = section.familyId;
    return json;
}

// ---- Role-play records ---------------------------------------------------------------------------

std::string DialogueText(const char* header, const char* title, const char* text, const char* button) {
    // Returns dumped text because it is meant for a medium's TextContent, which is a string. The
    // arguments are copied into the JSON before the call returns, so pointers into temporaries are
    // fine here.
    return Json{{"HeaderText", header}, {"Title", title}, {"Text_Panel", text}, {"ButtonText", button}}
        .dump();
}

// An empty anchor still gives a complete object with an empty GameObject; the field is not
// dropped.
std::string NodeLocation(const std::string& anchor) {
    return Json{{"GameObject", anchor}, {"OrientationBehavior", "FaceUser"}}.dump();
}

struct MediumInfo {
    // Also sent as TextDataID, and repeated in the medium's role and answer records, which refer
    // back to it.
    int mediaFileId;
    int templateId;  // TrainingDisplayTemplateType
    const char* templateName;
    std::string textContent;
    // The last three members have defaults that suit a plain text medium shown to all.
    // Initialisers are positional, so a medium that needs a path has to spell out its roles first,
    // even when they are the default.
    std::vector<int> roles = {kEveryone};
    // The word itself is sent as the path of a medium that has no file; it is an ordinary string,
    // not a null.
    std::string path = "undefined";
    int contentType = kTextContent;
};

const char* RoleName(int roleId) {
    switch (roleId) {
        case kTrainer:
            return "Trainer";
        case kTrainee:
            return "Trainee";
        case kOutsideSession:
            return "Self-paced";
        // Covers kEveryone, and also any role id that has no case of its own.
        default:
            return "All";
    }
}

// Joins a MediumInfo with the node that owns it. The node id is passed separately and must be the
// id of the node the medium is put into, since nothing here compares the two.
Json Medium(int nodeId, const MediumInfo& medium, Json annotations = Json::array()) {
    Json roles = Json::array();
    // One record is written per role, so a medium for three roles gets three entries with the same
    // MediaFileID.
    for (const int role : medium.roles)
        roles.push_back(
            Json{{"MediaFileID", medium.mediaFileId}, {"RoleID", role}, {"RoleName", RoleName(role)}});
    Json json;
    json["SectionObjectID"] = nodeId;
    json["MediaFileID"] = medium.mediaFileId;
    json["MediaFileName"] = medium.templateName;
    json["MediaFileDesc"] = "";
    json["ContentTypeID"] = medium.contentType;
    json["MediaFilePath"] = medium.path;
    json["MediaFileSize"] = "";
    json["DollHouseModelScale"] = 1;
    json["SourceID"] = 0;
    json["SourceType"] = "";
    json["MediaFilePropertyBag"] = "";
    json["CreatedOn"] = reply::kCreated;
    json["UpdatedOn"] = kUpdatedOn;
    json["DisplayTemplateID"] = medium.templateId;
    json["DisplayTemplateName"] = medium.templateName;
    json["DisplayTemplateCategory"] = 9;
    json["DisplayTemplateAssetBundleID"] = 0;
    json["DTAssetBundle"] = "";
    json["MediaFileAssetBundleID"] = "";
    json["MFAssetBundle"] = "";
    json["TextContent"] = medium.textContent;
    json["TextDataID"] = medium.mediaFileId;
    json["roles"] = std::move(roles);
    json["Annotations"] = std::move(annotations);
    return json;
}

// Describes one choice and where it leads. mediaFileId has to be that of the medium whose
// Annotations will hold the record, and linkId the SectionObjectID of the node to go to.
Json Answer(int id, int mediaFileId, int linkId, const std::string& text) {
    Json json;
    json["AnnotationID"] = id;
    json["AnnotationName"] = "Answer" + to_string(id);
    json["MediaFileID"] = mediaFileId;
    json["AnnotationFlagTypeID"] = 0;
    json["TriggerType"] = "Click";
    json["BehaviorType"] = "LinkSO";
    json["SectionObjectLinkID"] = linkId;
    json["X_Coordinate"] = 0;
    json["Y_Coordinate"] = 0;
    json["Z_Coordinate"] = 0;
    json["Size"] = "";
    json["DisplayTemplateID"] = 18;
    json["CreatedOn"] = reply::kCreated;
    json["UpdatedOn"] = kUpdatedOn;
    // Label and content get the same string. For the greeting that is a readable sentence; for a
    // state-machine step it is the dumped ManipChoice JSON.
    json["AnnotationLabel"] = text;
    json["TextContent"] = text;
    return json;
}

// Takes the media as a finished array, which may be empty as it is for the start nodes. The node's
// own id also serves as its source id.
Json Node(int id, const std::string& name, int next, Json media, const std::string& anchor = "") {
    Json json;
    json["SectionObjectID"] = id;
    json["SectionObjectName"] = name;
    json["SectionObjectSourceID"] = id;
    json["SectionObjectSourceType"] = "Node";
    json["SectionObjectStatus"] = 1;
    json["Thumbnail"] = "";
    // Holds the id of the node that follows, not a position in the list. The closing nodes pass 0
    // because nothing comes after them.
    json["DisplayOrder"] = next;
    json["MarkerID"] = "";
    json["PlayStartTime"] = 0;
    json["Location"] = "";
    json["NodeWorldLocation"] = NodeLocation(anchor);
    json["mediaFiles"] = std::move(media);
    return json;
}

// ---- Tasks and state-machine steps ---------------------------------------------------------------

struct TaskInfo {
    int nodeId;
    const char* name;
    const char* target;
    const char* title;
    const char* text;
    int progressionType;
};

// Row order is the order of play: GreetingVisitor links each row to the next and enters the chain
// at the first. The last member is the ProgressionType, and the six rows use 1 to 6 once each.
constexpr TaskInfo kTasks[] = {
    {ids::kTaskValveNode, "Main valve", ids::kValveRef, "Find the main valve", "Tap the main water valve.",
     1},
    {ids::kTaskCabinetNode, "Fire cabinet", ids::kCabinetRef, "Find the fire cabinet",
     "Tap the cabinet by the east wall.", 2},
    {ids::kTaskKnobNode, "Start knob", ids::kRef11, "Turn the start knob",
     "Press the start button to turn the knob.", 3},
    {ids::kTaskSwitchNode, "Engine start switch", ids::kValveRef, "Select engine start",
     "Tap the valve to flip the start switch.", 4},
    {ids::kTaskFuelNode, "Fuel lever", ids::kRef11, "Open the fuel",
     "Press the start button to move the fuel lever.", 5},
    {ids::kTaskThrustNode, "Thrust lever", ids::kCabinetRef, "Set the thrust",
     "Tap the cabinet to move the thrust lever.", 6},
};

// Wraps one table row into a node with a single medium. The successor is a parameter because a row
// does not know its neighbour. All task nodes share the desk panel as anchor, whatever their
// target is.
Json TaskNode(const TaskInfo& task, int next, int mediaFileId) {
    const MediumInfo medium{mediaFileId, 25, "NODE_TASK",
                            Json{{"TargetObject", task.target},
                                 {"FocusPoint", ""},
                                 {"Title", task.title},
                                 {"TextPanel", task.text},
                                 {"TaskCheckBox", true},
                                 {"DirectionFinder", true},
                                 {"ProgressionType", task.progressionType}}
                                .dump()};
    return Node(task.nodeId, task.name, next, Json::array({Medium(task.nodeId, medium)}), ids::kDeskPanelRef);
}

// A state-machine step: absent strings are left out of the text.
struct StepInfo {
    const char* progType;
    // For the optional members nullopt and "" differ: nullopt leaves the key out, while an empty
    // string would still write it. The four stand side by side with the same type, so a swapped
    // pair in an initialiser compiles without complaint.
    std::optional<std::string> preAnim;
    std::optional<std::string> postAnim;
    std::optional<std::string> sortBool;
    std::optional<std::string> taskLocation;
    const char* taskTitle;
    const char* taskText;
    bool hideDirection;
    const char* stopName;
};

void PutIfPresent(Json& json, const char* key, const std::optional<std::string>& value) {
    if (value)
        json[key] = *value;
}

// Writes the same keys as TourReplies::StepText where both have them, but with an empty tour. A
// key added for the tour's step may be needed here as well.
std::string StateMachineText(const StepInfo& step) {
    Json json;
    json["TargetObject"] = "";
    PutIfPresent(json, "PreAnimName", step.preAnim);
    PutIfPresent(json, "PostAnimName", step.postAnim);
    json["ProgType"] = step.progType;
    PutIfPresent(json, "SortBool", step.sortBool);
    json["ObjectConstraints"] = "";
    PutIfPresent(json, "TaskLocation", step.taskLocation);
    json["TaskTitle"] = step.taskTitle;
    json["TaskText"] = step.taskText;
    json["HideDirectionalIndicator"] = step.hideDirection;
    json["DollhouseExperience"] = false;
    json["DollhouseRealscaleExperience"] = false;
    // Tour id 0 and an empty tour name mark a step outside any tour; StopName is nevertheless
    // used, for the step's own label such as "Gauge".
    json["TourId"] = 0;
    json["TourName"] = "";
    json["StopId"] = 0;
    json["StopName"] = step.stopName;
    json["isTourLoaded"] = false;
    return json.dump();
}

// TourReplies.cpp has a helper of the same name. Both sit in unnamed namespaces, so the two do not
// clash when linked.
Json Vector3(double x, double y, double z) {
    return Json{{"x", x}, {"y", y}, {"z", z}};
}

// One answer of a state-machine step; no tour stop and no tour annotation (ids 0).
std::string ManipChoiceText(const char* collider, const std::optional<std::string>& postAnim,
                            const std::optional<std::string>& finished) {
    // Stop and annotation are written in full with zeros and empty strings instead of being left
    // out, so these answers have the same two nested records as the tour's answers.
    Json stop;
    stop["TourId"] = 0;
    stop["TourName"] = "";
    stop["StopId"] = 0;
    stop["StopName"] = "";
    stop["StopTrigger"] = "";
    stop["StopGameObject"] = "";
    stop["StopLocalPosition"] = Vector3(0, 0, 0);
    stop["StopLocalRotation"] = Vector3(0, 0, 0);
    Json annotation;
    annotation["TourId"] = 0;
    annotation["TourName"] = "";
    annotation["StopId"] = 0;
    annotation["StopName"] = "";
    annotation["AnnotationId"] = 0;
    annotation["AnnotationType"] = 0;
    annotation["AnnotationText"] = "";
    annotation["AnnotationThumbnail"] = "";
    annotation["AnnotationPath"] = "";
    annotation["StopLinkId"] = 0;
    annotation["AnontationGameObject"] = "";
    annotation["AnnotationLocalPosition"] = Vector3(0, 0, 0);
    annotation["AnnotationLocalRotation"] = Vector3(0, 0, 0);
    Json json;
    json["MatchBool"] = "true";
    // Three cases are possible: "true", "false" or no key at all. The values are strings, not JSON
    // booleans, and the sort step uses all three.
    PutIfPresent(json, "FinishedBool", finished);
    json["ColliderName"] = collider;
    PutIfPresent(json, "PostAnimName", postAnim);
    json["SuccessRotationName"] = "";
    json["ResetObject"] = "";
    json["StopPoint"] = std::move(stop);
    json["Annotation"] = std::move(annotation);
    return json.dump();
}

// QuestionText receives the step as a dumped string, so its quotes are escaped once more by the
// outer dump. Choices is empty because the answers are passed to the medium as annotations.
std::string ManipulableChoice(const StepInfo& step) {
    return Json{{"HeaderText", "Manipulable Choice"},
                {"QuestionText", StateMachineText(step)},
                {"Choices", Json::array()}}
        .dump();
}

// Uses template 18, the same as the greeting's spoken choice; what differs is the header and the
// JSON in QuestionText. The answers must already carry this mediaFileId, as it is not filled in
// here.
Json ManipMedium(int nodeId, int mediaFileId, const StepInfo& step, Json answers) {
    return Medium(nodeId, {mediaFileId, 18, "ROLE_PLAY_CHOICE", ManipulableChoice(step)}, std::move(answers));
}

// Hatch: a Touch medium and, beside it, an Object medium, both leading to the gauge.
Json HatchNode() {
    // This medium carries the visible instruction and both animation names. Its answer adds a
    // further PostAnimName of its own, kHatchLight, separate from the step's kHatchLid.
    const StepInfo touch{"Touch",
                         ids::kHatchIntro,
                         ids::kHatchLid,
                         std::nullopt,
                         ids::kHatchTaskSpot,
                         "Open the hatch",
                         "Pull the handle on the left of the hatch.",
                         false,
                         "Hatch"};
    // Title and text are empty here, and the four optional keys are absent, so the instruction for
    // the node comes from the touch medium alone.
    const StepInfo object{"Object", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          "",       "",           false,        "Hatch latch"};
    const int node = ids::kHatchNode;
    // The node's successor and both answers name kGaugeNode. If the gauge step is moved, all three
    // links have to change together.
    return Node(
        node, "Open the hatch", ids::kGaugeNode,
        Json::array(
            {ManipMedium(node, ids::kHatchTouchMedium, touch,
                         Json::array({Answer(
                             ids::kHatchTouchAnswer, ids::kHatchTouchMedium, ids::kGaugeNode,
                             ManipChoiceText(ids::kHatchTouchCollider, ids::kHatchLight, std::nullopt))})),
             ManipMedium(node, ids::kHatchObjectMedium, object,
                         Json::array({Answer(
                             ids::kHatchObjectAnswer, ids::kHatchObjectMedium, ids::kGaugeNode,
                             ManipChoiceText(ids::kHatchObjectCollider, std::nullopt, std::nullopt))}))}));
}

// A single gaze step with one answer. It is the one state-machine step in this section that hides
// the direction indicator, and it sets a PreAnimName without a PostAnimName.
Json GaugeNode() {
    const StepInfo gaze{"Gaze",
                        ids::kGaugeNeedle,
                        std::nullopt,
                        std::nullopt,
                        ids::kGaugeTaskSpot,
                        "Check the pressure",
                        "Look at the gauge until the needle settles.",
                        true,
                        "Gauge"};
    const int node = ids::kGaugeNode;
    return Node(
        node, "Check the gauge", ids::kSortNode,
        Json::array({ManipMedium(
            node, ids::kGaugeMedium, gaze,
            Json::array({Answer(ids::kGaugeAnswer, ids::kGaugeMedium, ids::kSortNode,
                                ManipChoiceText(ids::kGaugeCollider, std::nullopt, std::nullopt))}))}));
}

// Sort step: the finishing answer and the "false" one are not armed; the spanner is.
Json SortNode() {
    // "true" lands in the SortBool position, the third optional after two nullopts. It is sent as
    // text, not as a boolean.
    const StepInfo sort{"Touch",
                        std::nullopt,
                        std::nullopt,
                        "true",
                        ids::kToolboxTaskSpot,
                        "Sort the tools",
                        "Take the spanner from the toolbox.",
                        false,
                        "Toolbox"};
    const int node = ids::kSortNode;
    const int medium = ids::kSortMedium;
    // All three answers lead to the same node, so they differ not in their target but in collider
    // and FinishedBool: "true" for kToolboxDone, "false" for kToolboxWrong, and no key for the
    // spanner.
    return Node(
        node, "Sort the tools", ids::kCompleteNode,
        Json::array({ManipMedium(
            node, medium, sort,
            Json::array({Answer(ids::kSortFinishedAnswer, medium, ids::kCompleteNode,
                                ManipChoiceText(ids::kToolboxDone, std::nullopt, "true")),
                         Answer(ids::kSortFalseAnswer, medium, ids::kCompleteNode,
                                ManipChoiceText(ids::kToolboxWrong, std::nullopt, "false")),
                         Answer(ids::kSortArmedAnswer, medium, ids::kCompleteNode,
                                ManipChoiceText(ids::kToolboxSpanner, std::nullopt, std::nullopt))}))}));
}

// ---- Sections -------------------------------------------------------------------------------------

// The full programme of section 601 (node by node in SampleIds.h).
Json GreetingVisitor() {
    // The media are described first and the nodes assembled further down, so that an answer can
    // take its medium's id from the description instead of repeating the constant.
    const MediumInfo intro{ids::kIntroMedium, 16, "ROLE_PLAY_INTRODUCTION",
                           DialogueText("Greeting a visitor", "A visitor arrives",
                                        "A visitor walks up to the reception desk. Greet them, find out whom "
                                        "they are visiting and help them on their way.",
                                        "Continue")};
    // Carries no text; its content is the file path. The content type has to be set along with it,
    // since the default would declare the medium as text.
    const MediumInfo picture{ids::kPictureMedium,
                             19,
                             "ROLE_PLAY_DISPLAY_IMAGE",
                             "",
                             {kEveryone},
                             std::string(paths::kTrainingFolder) + "visitor.jpg",
                             kImageContent};
    // The wording appears twice: Choices holds the short forms "Welcome" and "Wait", while the
    // answers added to the greeting node hold the full sentences. Keep their order in step.
    const MediumInfo question{
        ids::kGreetingMedium, 18, "ROLE_PLAY_CHOICE",
        Json{{"HeaderText", "Your answer"},
             {"QuestionText", "You are on the phone when the visitor reaches the desk. What do you do?"},
             {"Choices", Json::array({Json{{"AnnotationName", "Answer1"}, {"Choicetext", "Welcome"}},
                                      Json{{"AnnotationName", "Answer2"}, {"Choicetext", "Wait"}}})}}
            .dump()};
    // Media without a constant of their own get the node id times ten plus a running number, so
    // node 7 would have medium 71. The number must be unused among that node's other media.
    const MediumInfo praise{
        ids::kGoodNode * 10 + 1, 17, "ROLE_PLAY_DIALOG_PANEL",
        DialogueText("Well done", "Good greeting", "A warm welcome sets the tone.", "Continue")};
    // Limited to the trainer, whereas the praise beside it in the same node goes to everyone. The
    // retry node pairs its panel with a hint for trainees in the same manner.
    const MediumInfo trainerHint{
        ids::kTrainerHintMedium,
        21,
        "ROLE_PLAY_HINT",
        DialogueText("Trainer", "Watch for", "Did the trainee make eye contact?", ""),
        {kTrainer}};
    const MediumInfo retry{
        ids::kRetryNode * 10 + 1, 17, "ROLE_PLAY_DIALOG_PANEL",
        DialogueText("Not quite", "Try again", "Visitors should not be kept waiting.", "Back")};
    const MediumInfo traineeHint{
        ids::kTraineeHintMedium,
        21,
        "ROLE_PLAY_HINT",
        DialogueText("Hint", "Put the caller on hold", "Excuse yourself on the phone first.", ""),
        {kTrainee}};
    // The role list is just the default, written out because the path and content type come after
    // it.
    const MediumInfo sound{ids::kSoundMedium,    20,           "ROLE_PLAY_AUDIO", "", {kEveryone},
                           paths::kVisitorSound, kAudioContent};
    // Names three roles one by one instead of using kEveryone, so this medium gets three role
    // records where the sound next to it gets one.
    const MediumInfo listen{
        ids::kSoundTextMedium,
        17,
        "ROLE_PLAY_DIALOG_PANEL",
        DialogueText("The visitor", "Listen", "The visitor tells you whom they are here to see.", "Continue"),
        {kOutsideSession, kTrainer, kTrainee}};
    const MediumInfo textTwo{ids::kTextTwoMedium, 24, "NODE_TEXT_PANEL02",
                             Json{{"TargetObject", ""},
                                  {"FocusPoint", ""},
                                  {"Title", "Visitor badge"},
                                  {"TextPanel", "Badges are in the top drawer."},
                                  {"AttentionIcon", ""},
                                  {"DirectionFinder", false},
                                  {"ButtonText", ""}}
                                 .dump()};
    // Ends in 2, not 1, and stands second in the desk node, after the badge note.
    const MediumInfo desk{ids::kDeskNode * 10 + 2, 17, "ROLE_PLAY_DIALOG_PANEL",
                          DialogueText("At the desk", "Hand over a badge",
                                       "Write the visitor's name on a badge and hand it over.", "Continue")};
    const MediumInfo done{ids::kCompleteNode * 10 + 1, 17, "ROLE_PLAY_DIALOG_PANEL",
                          DialogueText("Training complete", "Well done",
                                       "You greeted the visitor and prepared the building.", "Finish")};

    // The main path runs start, visitor, greeting, good answer, sound, desk, the six tasks, hatch,
    // gauge, sort, complete. The order of pushes matches it, apart from the retry node, which lies
    // on a side branch, but the links are what define the path.
    Json nodes = Json::array();
    nodes.push_back(Node(ids::kStartNode, "START_NODE", ids::kVisitorNode, Json::array()));
    nodes.push_back(
        Node(ids::kVisitorNode, "Visitor arrives", ids::kGreetingNode,
             Json::array({Medium(ids::kVisitorNode, intro), Medium(ids::kVisitorNode, picture)})));
    // The node's own successor is the good answer's node, and the second answer is the one way
    // into the retry node.
    nodes.push_back(
        Node(ids::kGreetingNode, "Greeting", ids::kGoodNode,
             Json::array({Medium(ids::kGreetingNode, question,
                                 Json::array({Answer(ids::kGoodAnswer, question.mediaFileId, ids::kGoodNode,
                                                     "Excuse yourself and welcome them"),
                                              Answer(ids::kRetryAnswer, question.mediaFileId, ids::kRetryNode,
                                                     "Finish your call first")}))})));
    nodes.push_back(Node(ids::kGoodNode, "Good answer", ids::kSoundNode,
                         Json::array({Medium(ids::kGoodNode, praise), Medium(ids::kGoodNode, trainerHint)})));
    // Points back to the greeting, which makes a loop: a wrong answer returns to the question
    // until the other one is chosen.
    nodes.push_back(
        Node(ids::kRetryNode, "Try again", ids::kGreetingNode,
             Json::array({Medium(ids::kRetryNode, retry), Medium(ids::kRetryNode, traineeHint)})));
    nodes.push_back(Node(ids::kSoundNode, "Visitor speaks", ids::kDeskNode,
                         Json::array({Medium(ids::kSoundNode, sound), Medium(ids::kSoundNode, listen)})));
    // Enters the task chain through the first table row, so a new first row is picked up here
    // without an edit.
    nodes.push_back(Node(ids::kDeskNode, "Reception desk", kTasks[0].nodeId,
                         Json::array({Medium(ids::kDeskNode, textTwo), Medium(ids::kDeskNode, desk)}),
                         ids::kDeskPanelRef));
    for (std::size_t i = 0; i < std::size(kTasks); ++i) {
        // The last row has no successor in the table and hands over to the hatch. With six rows, i
        // = 4 links to row 5, and i = 5 fails the test 6 < 6 and gets kHatchNode. The test also
        // keeps the index inside the array.
        const int next = i + 1 < std::size(kTasks) ? kTasks[i + 1].nodeId : ids::kHatchNode;
        nodes.push_back(TaskNode(kTasks[i], next, kTasks[i].nodeId * 10 + 1));
    }
    nodes.push_back(HatchNode());
    nodes.push_back(GaugeNode());
    nodes.push_back(SortNode());
    nodes.push_back(Node(ids::kCompleteNode, "Complete", 0, Json::array({Medium(ids::kCompleteNode, done)})));
    return nodes;
}

// Section 604, the console tour: its step's texts are the tour replies'.
Json ConsoleTour() {
    // Just the text comes from TourReplies; the template id and name are those ManipMedium uses
    // for the other state-machine steps.
    const MediumInfo step{ids::kTourStepMedium, 18, "ROLE_PLAY_CHOICE", TourReplies::StepText()};
    Json answers = Json::array();
    // Inside the loop Answer(...) is the record builder above, not the struct TourReplies::Answer.
    // All five answers link to the end node, although only one of them has a collider in its text.
    for (const TourReplies::Answer& answer : TourReplies::Answers())
        answers.push_back(Answer(answer.id, step.mediaFileId, ids::kTourEndNode, answer.text));
    const MediumInfo done{ids::kTourEndNode * 10 + 1, 17, "ROLE_PLAY_DIALOG_PANEL",
                          DialogueText("Tour complete", "Well done", "You have seen every stop of the console tour.",
                                       "Finish")};
    // Three nodes in a straight line: a start without media, the step with all the answers, and a
    // closing panel whose successor is 0.
    return Json::array(
        {Node(ids::kTourStartNode, "START_NODE", ids::kTourStepNode, Json::array()),
         Node(ids::kTourStepNode, ids::kTourName, ids::kTourEndNode,
              Json::array({Medium(ids::kTourStepNode, step, std::move(answers))})),
         Node(ids::kTourEndNode, "Tour complete", 0, Json::array({Medium(ids::kTourEndNode, done)}))});
}

// A short section: its entry node and one text panel that ends the training.
Json ShortSection(int sectionId, const std::string& title) {
    // Ids are derived from the section so that sections do not collide: section 610 would give
    // nodes 61001 and 61002 and, from the second, medium 610021. There is room for 99 nodes per
    // section before the numbers run into the next one.
    const int start = sectionId * 100 + 1;
    const int text = sectionId * 100 + 2;
    // The title is repeated as the header and within the sentence, and the panel's own title stays
    // empty. The temporary string behind c_str() lives until the whole expression ends, which is
    // after DialogueText has copied it.
    const MediumInfo panel{text * 10 + 1, 17, "ROLE_PLAY_DIALOG_PANEL",
                           DialogueText(title.c_str(), "", ("How to: " + title + ".").c_str(), "Finish")};
    return Json::array({Node(start, "START_NODE", text, Json::array()),
                        Node(text, title, 0, Json::array({Medium(text, panel)}))});
}

// Looks through the menus of all products so that a section's heading matches its menu entry. The
// menus are temporaries built anew on each call, so the title is returned by value and not as a
// reference.
std::string TitleOf(int sectionId) {
    for (const int product : TrainingReplies::Products()) {
        for (const MenuSection& section : MenuOf(product)) {
            if (section.id == sectionId)
                return section.title;
        }
    }
    // Reached for an id that no menu lists; section 999 would be called "Section 999", and the
    // caller still gets a usable panel.
    return "Section " + to_string(sectionId);
}

}  // namespace

// TitleOf searches the menus of exactly these products, so a product with sections of its own has
// to be listed here for their titles to be found.
std::vector<int> TrainingReplies::Products() {
    return {ids::kTrainingProduct, ids::kOneEntryProduct};
}

Json TrainingReplies::Menu(int productId) {
    Json entries = Json::array();
    for (const MenuSection& section : MenuOf(productId))
        entries.push_back(MenuEntry(section));
    Json data;
    data["ProductID"] = productId;
    // Follows the same test as MenuOf: an id other than the one-entry product gets the general
    // product name along with the full menu, while ProductID echoes the argument.
    data["ProductName"] = productId == ids::kOneEntryProduct ? ids::kOneEntryProductName : ids::kProductName;
    data["UpdatedOn"] = kUpdatedOn;
    data["TrainingMenu"] = std::move(entries);
    return reply::TrainingEnvelope(std::move(data), "Training menu", nullptr);
}

// Lists the sections that the menus give type 8, "CONVERSATION"; the slideshow and the mixed-media
// section are left out. The list is kept by hand, so a conversation added to MenuOf has to be
// added here too.
std::vector<int> TrainingReplies::RolePlaySections() {
    std::vector<int> sections = {ids::kRolePlaySection, ids::kOneEntrySection, ids::kTourSection};
    for (int i = 0; i < ids::kHowToSectionCount; ++i)
        sections.push_back(ids::kHowToFirstSection + i);
    return sections;
}

Json TrainingReplies::RolePlay(int sectionId) {
    // Two sections have a programme of their own, and every other id becomes a short section. An
    // unknown id is not rejected: it gets the fallback title and the same 200 envelope.
    Json nodes = sectionId == ids::kRolePlaySection ? GreetingVisitor()
                 : sectionId == ids::kTourSection   ? ConsoleTour()
                                                    : ShortSection(sectionId, TitleOf(sectionId));
    Json body = reply::Envelope(200, std::move(nodes), "Role play section objects");
    // Set on the finished envelope, beside the payload, because the payload is an array of nodes.
    // In Menu the stamp lies inside the data object instead.
    body["UpdatedOn"] = kUpdatedOn;
    return body;
}

}  // namespace velmora::sample
