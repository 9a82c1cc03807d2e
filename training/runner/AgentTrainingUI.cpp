/*
 * Runs a training step by step: ShowSectionObject takes a step in, a PRELOAD step loads its
 * section as slides or as role-play nodes, and the entry at the step's traverse id is then shown.
 * Replies are kept in SRC for slides and in MJRC for role play, and CurrentTrainingData holds the
 * step on display. Continue clicks and answers look up the next node in MJRC and hand it to the
 * NetworkDirector, or straight back to ShowSectionObject when there is none. Replies can arrive
 * late, so a fresh reply is shown only if its step is still the current one. CloseAll ends a
 * training, while Reset also drops the loaded replies and the running downloads.
 */
#include "training/runner/AgentTrainingUI.h"
#include "training/runner/RunnerSupport.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "collaboration/NetworkDirector.h"
#include "content_loading/download/DownloadManager.h"
#include "core/events/EventManager.h"
#include "core/service/TrainingAPI.h"
#include "core/state/VelmoraManager.h"
#include "core/theme/ThemeLoader.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequest.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/runner/PersonaUI.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/widgets/LoadingUI.h"

namespace velmora {
namespace {

using runner::Playspace;
using runner::SetActive;
using runner::SetText;

// Name of the entry node, which ShowRoleMediadata never displays but passes over to its successor.
constexpr const char* kStartNode = "START_NODE";
// The training menu of a station: menu type, sub-menu type and position id.
constexpr int kTrainingMenuType = 3;
constexpr int kNoSubMenu = -1;
constexpr int kTrainingMenuPosition = 3;

void ClearDirectionTarget() {
    if (FindPanel* finder = FindPanel::Instance())
        finder->SetTarget(nullptr);
}

void StopIfPlaying(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->isPlaying())
        source->Stop();
}

// Destroys the scene object that carries each component, not just the component, and empties the
// list afterwards so that no entry refers to a destroyed object.
template <typename T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& entry : list) {
        if (entry)
            entry->gameObject().scene().Destroy(&entry->gameObject());
    }
    list.clear();
}

// Parses into a throwaway record, so a text can be judged without touching MJRC, which may still
// be feeding the node on display.
bool IsRolePlayReply(const std::string& text) {
    MixedJsonResponseClass::Response reply;
    return engine::json::Parse(text, reply);
}

bool IsSlidesReply(const std::string& text) {
    SlidesResponseClass::Response reply;
    return engine::json::Parse(text, reply);
}

// An absent version and an empty one count as equal, so two replies that both lack a version do
// not cause the node to be shown again.
bool SameVersion(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a.value_or("") == b.value_or("");
}

}  // namespace

// ---- Steps ----

void AgentTrainingUI::ShowSectionObject(const TrainingDataContainerClass& step) {
    // Only the node id is compared here; a change of slide is caught later in
    // ShowSectionObjectDetails. A walk by continue click or answer has already moved
    // CurrentTrainingData to the next node, so the ids match and the step is not replaced.
    if (!CurrentTrainingData || CurrentTrainingData->data.SectionObjectID != step.data.SectionObjectID) {
        if (SlideDeckManager* slides = SlideDeckManager::Instance()) {
            slides->CleanLoadedModel();
            slides->HideSlideDeck(false);
        }
        CurrentTrainingData = step;
    }
    // Runs for every step, also a repeated one, so sound, hint and small panel of the step before
    // are gone prior to the new content.
    CloseTrainingDialogs();
    engine::Log::Info("ShowSectionObject -> " + std::string(ToString(step.displayTemplate)));
    switch (step.displayTemplate) {
        // Ends the training and brings the station's menu back. CloseAll runs with or without an
        // active station, so a failed menu never leaves the training open.
        case TrainingDisplayTemplate::OPENMENU: {
            PlayspaceManager* playspace = Playspace();
            if (FurnitureController* station = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr)
                station->BringUpMenu(kTrainingMenuType, kNoSubMenu, kTrainingMenuPosition);
            else
                engine::Log::Warning("ShowSectionObject: no active station to reopen the training menu of");
            CloseAll();
            break;
        }
        // Shows nothing yet: the content appears once the section's reply has been parsed, which
        // for a stored reply can happen inside this call.
        case TrainingDisplayTemplate::PRELOAD:
            GetSectionDataFromWeb(step);
            break;
        case TrainingDisplayTemplate::NONE:
            CloseAll();
            break;
        // The remaining templates only replace the current step and close the dialogs; they load
        // nothing from here.
        default:
            break;
    }
}

// The section kind chooses the request: kinds 6, 7 and 9 are read as slides, and any other kind,
// NONE included, as a role play. Both callbacks capture the step by value, since the caller's
// object may be gone when the reply comes.
void AgentTrainingUI::GetSectionDataFromWeb(const TrainingDataContainerClass& step) {
    if (IsSlideSection(step.sectionId)) {
        engine::Log::Info("GetSectionDataFromWeb -> slide section " + std::to_string(step.trainingSectionId));
        StartTask(DownloadManager::GetApiData(
            TrainingApiEnums::MIXEDMEDIA, step.trainingSectionId, "",
            [this, step](const std::string& text, bool fetched) { OnSlidesReply(step, text, fetched); },
            IsSlidesReply));
        return;
    }
    // The panel is placed before the fetch, so that a stored reply answering at once already shows
    // at the right spot.
    if (PlayspaceManager* playspace = Playspace())
        m_PreviousTrainingTransform = playspace->GetPositionByInt(kTrainingPositionId);
    SetTrainingPosition();
    // An earlier fetch or revalidation is stopped first, so its late answer cannot replace MJRC
    // under the new step.
    rolePlayCoroutine.Stop();
    // A stored reply answers inside this call and may already have started the revalidation,
    // whose handle must not be overwritten by the finished first fetch.
    engine::Task fetch = DownloadManager::GetApiData(
        TrainingApiEnums::ROLEPLAYSECTIONOBJECT, step.trainingSectionId, "",
        [this, step](const std::string& text, bool fetched) { OnRolePlayReply(step, text, fetched); },
        IsRolePlayReply);
    if (!fetch.IsDone())
        rolePlayCoroutine = StartTask(std::move(fetch));
}

void AgentTrainingUI::OnSlidesReply(const TrainingDataContainerClass& step, const std::string& text,
                                    bool fetched) {
    // The text is parsed straight into SRC, which ShowSlideData reads next. An empty or unreadable
    // text reports the lost connection and shows nothing.
    if (text.empty() || !engine::json::Parse(text, SRC.response)) {
        NotConnected();
        return;
    }
    engine::Log::Info("GetSectionData true : " + text);
    // The stored reply is shown at once and checked against the service afterwards, so the user
    // does not wait for the network. A reply that was just fetched needs no such check.
    ShowSlideData(step);
    if (fetched)
        return;
    // The version is copied now because SRC may hold another reply by the time the check answers.
    const std::string shownVersion = SRC.response.UpdatedOn;
    StartTask(DownloadManager::CheckApiForNewData(
        TrainingApiEnums::MIXEDMEDIA, step.trainingSectionId, "",
        [this, step, shownVersion](const std::string& fresh) {
            // Offline the stored reply stays shown; the user is told the service is out of reach.
            SlidesResponseClass::Response reply;
            // Parsed into a local record first, so an unreadable answer leaves the slides in SRC
            // as they are.
            if (fresh.empty() || !engine::json::Parse(fresh, reply)) {
                NotConnected();
                return;
            }
            if (reply.UpdatedOn == shownVersion)
                return;
            // The newer list is kept even when the user has moved on; the test below only decides
            // whether it is drawn again.
            SRC.response = std::move(reply);
            if (IsStillCurrent(step))
                ShowSlideData(step);
        },
        IsSlidesReply));
}

// The first answer shows the node. A stored reply is revalidated once a training, and the node
// shows again when the fresh reply's version differs and its step is still the one shown.
void AgentTrainingUI::OnRolePlayReply(const TrainingDataContainerClass& step, const std::string& text,
                                      bool fetched) {
    engine::Log::Info("MJRC response true :" + text);
    engine::Log::Info(std::string("NewData -> ") + (fetched ? "True" : "False"));
    // The nodes land in MJRC, where the walk looks up successors and answer links, so this must
    // succeed before anything is shown.
    if (text.empty() || !engine::json::Parse(text, MJRC.response)) {
        NotConnected();
        return;
    }
    // A reply straight from the service counts as the section's check, so the following steps of
    // this section skip the revalidation.
    if (fetched)
        checkedSectionId_ = step.trainingSectionId;
    ShowRoleMediadata(step);
    // An entry node has moved on to its successor, whose fetch took over.
    if (checkedSectionId_ == step.trainingSectionId || !IsStillCurrent(step))
        return;
    // Marked before the request is sent, so steps walked while it is under way do not start
    // another one. CloseAll and Reset clear the mark.
    checkedSectionId_ = step.trainingSectionId;
    const std::optional<std::string> shownVersion = MJRC.response.UpdatedOn;
    // Kept in rolePlayCoroutine, the handle an answer watches while it waits for a linked node
    // that the fresh reply may bring.
    rolePlayCoroutine = StartTask(DownloadManager::CheckApiForNewData(
        TrainingApiEnums::ROLEPLAYSECTIONOBJECT, step.trainingSectionId, "",
        [this, step, shownVersion](const std::string& fresh) {
            engine::Log::Info("MJRC response false :" + fresh);
            MixedJsonResponseClass::Response reply;
            if (fresh.empty() || !engine::json::Parse(fresh, reply)) {
                NotConnected();
                return;
            }
            if (SameVersion(reply.UpdatedOn, shownVersion))
                return;
            // The list is replaced as a whole, so nodes are found by index or id at the time of
            // use. ShowRoleMediadata tests the step's index again, as the fresh list may be
            // shorter.
            MJRC.response = std::move(reply);
            if (IsStillCurrent(step))
                ShowRoleMediadata(step);
        },
        IsRolePlayReply));
}

// A step is identified by section id and traverse id together. After CloseAll or Reset there is no
// current step, so a late fresh reply finds false here and is not drawn.
bool AgentTrainingUI::IsStillCurrent(const TrainingDataContainerClass& step) const {
    return CurrentTrainingData && CurrentTrainingData->trainingSectionId == step.trainingSectionId &&
           CurrentTrainingData->traverseId == step.traverseId;
}

// Takes the step by value because the slide found in SRC is filled into it before it is passed on.
void AgentTrainingUI::ShowSlideData(TrainingDataContainerClass step) {
    engine::Log::Info("<b> --- ShowSlideData ---- </b>");
    const auto& slides = SRC.response.Data;
    // The index comes from outside the list and is tested at both ends: with 5 slides, 0 to 4
    // pass, while -1 and 5 are logged and dropped.
    if (step.traverseId < 0 || step.traverseId >= static_cast<std::int32_t>(slides.size())) {
        engine::Log::Warning("ShowSlideData: no slide at " + std::to_string(step.traverseId));
        return;
    }
    step.slideData = slides[static_cast<std::size_t>(step.traverseId)];
    // A section's first step comes without its slide: the current step takes it, so that the
    // deck's re-shows (full screen, orientation) find the page shown.
    if (IsStillCurrent(step) && !CurrentTrainingData->slideData)
        CurrentTrainingData->slideData = step.slideData;
    // This must be set before ShowSectionObjectDetails, which takes a matching id as proof that
    // the slide is loaded. Otherwise it would fetch the section again.
    CurrentLoadedSectionObjectId = step.slideData->SectionObjectID;
    // Read before the step is moved into the call below.
    const auto category =
        static_cast<TrainingDisplayTemplateCategory>(step.slideData->DisplayTemplateCategory);
    ShowSectionObjectDetails(nullptr, category, std::move(step));
}

void AgentTrainingUI::ShowRoleMediadata(TrainingDataContainerClass step) {
    const auto& nodes = MJRC.response.data;
    if (step.traverseId < 0 || step.traverseId >= static_cast<std::int32_t>(nodes.size())) {
        engine::Log::Warning("ShowRoleMediadata: no node at " + std::to_string(step.traverseId));
        return;
    }
    // The node is taken afresh from MJRC, so a step that arrived with older node data shows the
    // content of the loaded reply.
    step.data = nodes[static_cast<std::size_t>(step.traverseId)];
    engine::Log::Info("<b> --- ShowRoleMediadata ---- </b> " + step.data.SectionObjectName.value_or(""));
    CurrentLoadedSectionObjectId = step.data.SectionObjectID;
    // The entry node only points to the first real one. The step has to become the current one
    // first, because OnTrainingContinueClick reads its DisplayOrder from CurrentTrainingData. An
    // absent name never equals the constant.
    if (step.data.SectionObjectName == kStartNode) {
        CurrentTrainingData = std::move(step);
        OnTrainingContinueClick();
        return;
    }
    // Queue and download belong to one node. Both are dropped here, so media of the node before
    // cannot mix with those queued below.
    loadQueue.clear();
    CurrentDownloadCoroutine.Stop();
    // Filters by role before the download, keeping the reply's order: of three media of which the
    // second is for another role, the first and third are queued.
    for (const MediaFile& medium : step.data.mediaFiles) {
        if (CheckDataVisbility(medium))
            loadQueue.push_back(medium);
    }
    // The step is moved away only now, after the loop has finished reading its media.
    CurrentDownloadCoroutine = StartTask(DownloadMediaFiles(std::move(step)));
}

// Sends one piece of content to its display. The medium is null for a slide and set for a
// role-play medium, and the guards in the switch rely on that difference.
void AgentTrainingUI::ShowSectionObjectDetails(const MediaFile* medium,
                                               TrainingDisplayTemplateCategory category,
                                               TrainingDataContainerClass step) {
    const bool otherNode =
        CurrentTrainingData && CurrentTrainingData->data.SectionObjectID != step.data.SectionObjectID;
    // True when the current step has a slide and the new step has none or one with another id. A
    // current step without a slide does not count as a change.
    const bool otherSlide = CurrentTrainingData && CurrentTrainingData->slideData &&
                            (!step.slideData || CurrentTrainingData->slideData->SectionObjectID !=
                                                    step.slideData->SectionObjectID);
    // A change of node or slide removes the loaded model and makes this step the current one,
    // which IsStillCurrent then compares with.
    if (!CurrentTrainingData || otherNode || otherSlide) {
        if (SlideDeckManager* slides = SlideDeckManager::Instance())
            slides->CleanLoadedModel();
        CurrentTrainingData = step;
    }
    SlideDeckManager* slides = SlideDeckManager::Instance();
    // ShowSlideData has just stored this slide's id, so its calls pass. A slide with another id
    // goes through the fetch below instead.
    const bool slideLoaded =
        step.slideData && step.slideData->SectionObjectID == CurrentLoadedSectionObjectId;
    switch (category) {
        case TrainingDisplayTemplateCategory::MODEL:
        case TrainingDisplayTemplateCategory::SLIDES:
        case TrainingDisplayTemplateCategory::MOBILE_APP: {
            // A role-play medium of a slide category would be fetched again without end.
            if (medium) {
                engine::Log::Warning("ShowSectionObjectDetails: medium " +
                                     std::to_string(medium->MediaFileID) +
                                     " of a role play has a slide category; skipped");
                return;
            }
            if (!slideLoaded) {
                engine::Log::Info(category == TrainingDisplayTemplateCategory::MODEL
                                      ? "--- ShowSectionObjectDetails --- MODEL --- "
                                  : category == TrainingDisplayTemplateCategory::SLIDES
                                      ? "--- ShowSectionObjectDetails --- SLIDES --- "
                                      : "--- ShowSectionObjectDetails --- MOBILE_APP --- ");
                // For a slide section the reply comes back through OnSlidesReply and
                // ShowSlideData, which stores the id, so the second pass through this switch finds
                // the slide loaded.
                GetSectionDataFromWeb(step);
                return;
            }
            if (!slides)
                return;
            if (category == TrainingDisplayTemplateCategory::MODEL) {
                slides->ShowModelData(step);
            } else if (category == TrainingDisplayTemplateCategory::SLIDES) {
                // A model left from an earlier slide is removed, as it would otherwise stay beside
                // the deck.
                slides->CleanLoadedModel();
                slides->ShowSlideDeckData(step, false);
            } else {
                slides->ShowAppSlideDeckData(step);
            }
            return;
        }
        case TrainingDisplayTemplateCategory::ROLE_PLAY:
            // A slide of the role-play category would be fetched again without end.
            if (!medium) {
                engine::Log::Warning("ShowSectionObjectDetails: a slide has the role-play category; skipped");
                return;
            }
            // CurrentLoadedSectionObjectId is set by ShowRoleMediadata; a medium of any other node
            // sends its step through the fetch first.
            if (step.data.SectionObjectID != CurrentLoadedSectionObjectId) {
                engine::Log::Info("--- ShowSectionObjectDetails --- ROLE PLAY --- ");
                GetSectionDataFromWeb(step);
                return;
            }
            MediaFileDisplay(*medium, step);
            return;
        // The other categories, such as IMAGE or TEXT, have no display on this path and are passed
        // over without a message.
        default:
            return;
    }
}

// ---- The walk ----

void AgentTrainingUI::OnTrainingContinueClick() {
    // A click can arrive after the training was closed, when there is no step left to move on
    // from.
    if (!CurrentTrainingData) {
        engine::Log::Warning("OnTrainingContinueClick: no training step is shown; nothing to continue");
        return;
    }
    CloseTrainingDialogs();
    // This refers into CurrentTrainingData, which showing the next step may reset or replace, so
    // no branch below reads it after handing the step on.
    TrainingDataContainerClass& current = *CurrentTrainingData;
    // DisplayOrder holds the id of the next node, and 0 marks the end: the end time is reported,
    // and the OPENMENU step closes the training and reopens the menu.
    if (current.data.DisplayOrder == 0) {
        engine::Log::Info("---- 2 ----");
        StartTask(UpdatePrivateSessionTrainingSectionInfo(current.trainingSectionId));
        // Copied, so that the node handed on does not live inside CurrentTrainingData, which
        // CloseAll resets when the OPENMENU step is shown.
        const Node last = current.data;
        HandStepToDirector(1, last, TrainingDisplayTemplate::OPENMENU);
        SorvaneReset();
        return;
    }
    // Turns the id of the next node into its place in the list: with node ids 40, 41 and 42, a
    // DisplayOrder of 42 gives traverse id 2.
    current.traverseId = GetTraverseIdBySectionObjectId(current.data.DisplayOrder);
    if (current.traverseId != kNotFound) {
        // The current step moves ahead before the hand-over, so ShowSectionObject meets an equal
        // node id and a late reply for the former node no longer counts as current.
        current.data = MJRC.response.data[static_cast<std::size_t>(current.traverseId)];
        engine::Log::Info("---- 3 ----");
        const Node next = current.data;
        HandStepToDirector(current.traverseId, next, TrainingDisplayTemplate::PRELOAD);
        return;
    }
    engine::Log::Info("---- 4 ----");
    // The successor is not in the loaded list, so a NONE step goes out, which ShowSectionObject
    // answers with CloseAll.
    HandStepToDirector(kNotFound, current.data, TrainingDisplayTemplate::NONE);
}

void AgentTrainingUI::OnManipChoiceInteraction(std::int32_t optionId, std::int32_t mediaFileId) {
    OnOptionsClick(optionId, mediaFileId);
}

void AgentTrainingUI::OnOptionsClick(std::int32_t annotationId, std::int32_t mediaFileId) {
    if (!CurrentTrainingData) {
        engine::Log::Warning("OnOptionsClick: no training step is shown; the answer " +
                             std::to_string(annotationId) + " is ignored");
        return;
    }
    // One answer is followed at a time: a second click replaces a first one that still waits for
    // its node.
    choiceCoroutine.Stop();
    choiceCoroutine = StartTask(_OnOptionsClick(annotationId, mediaFileId));
}

// Finds the medium, then the answer within it, and leads to the node that the answer's
// SectionObjectLinkID names. Ids that match nothing end the routine without any effect.
engine::Task AgentTrainingUI::_OnOptionsClick(std::int32_t annotationId, std::int32_t mediaFileId) {
    // The loops run over a copy, because CurrentTrainingData changes below and may be reset during
    // the wait.
    const Node answered = CurrentTrainingData->data;
    for (const MediaFile& medium : answered.mediaFiles) {
        if (medium.MediaFileID != mediaFileId)
            continue;
        for (const MixedJsonResponseClass::Annotation& answer : medium.Annotations) {
            if (answer.AnnotationID != annotationId)
                continue;
            std::int32_t index = GetTraverseIdBySectionObjectId(answer.SectionObjectLinkID);
            // A reply on its way may still bring the linked node.
            while (index == kNotFound && !rolePlayCoroutine.IsDone()) {
                // Looks again once a frame, since a reply replaces MJRC as a whole. The wait ends
                // when the node turns up or the role-play fetch is done, so it cannot outlast that
                // request.
                co_await engine::NextFrame();
                index = GetTraverseIdBySectionObjectId(answer.SectionObjectLinkID);
            }
            // The training may have been closed in one of the frames waited, so the step is tested
            // again before it is written to.
            if (!CurrentTrainingData)
                co_return;
            CurrentTrainingData->traverseId = index;
            engine::Log::Info("---- 5 ----");
            if (index == kNotFound) {
                engine::Log::Warning("OnOptionsClick: the node " +
                                     std::to_string(answer.SectionObjectLinkID) +
                                     " that the answer leads to is not in the section; the training ends");
                // A link that leads nowhere ends the training with a NONE step, rather than
                // leaving a dialog that cannot go on.
                HandStepToDirector(kNotFound, CurrentTrainingData->data, TrainingDisplayTemplate::NONE);
                co_return;
            }
            // The current step is moved to the linked node first, as in OnTrainingContinueClick,
            // and PRELOAD then loads and shows it.
            CurrentTrainingData->data = MJRC.response.data[static_cast<std::size_t>(index)];
            const Node next = CurrentTrainingData->data;
            HandStepToDirector(index, next, TrainingDisplayTemplate::PRELOAD);
            // The hand-over can show the step within this call and close the training, and a
            // further match in the loops would read CurrentTrainingData again.
            if (!CurrentTrainingData)
                co_return;
        }
    }
}

// Requires a current step, which is read here without a test; the callers check it beforehand.
void AgentTrainingUI::HandStepToDirector(std::int32_t traverseId, const Node& node,
                                         TrainingDisplayTemplate displayTemplate) {
    const TrainingDataContainerClass& current = *CurrentTrainingData;
    // These values are copied out before the step leaves, because showing it may replace or reset
    // the current step they come from.
    const std::int32_t furnitureId = current.furnitureId;
    const std::string guid = current.trainingGuid.value_or("");
    const TrainingSectionTypes kind = current.sectionId;
    const std::int32_t sectionId = current.trainingSectionId;
    // With a director the step goes out through SyncTraining and is not shown from here, so that
    // it is not displayed twice.
    if (NetworkDirector* director = NetworkDirector::Instance()) {
        director->SyncTraining(furnitureId, guid, traverseId, node, std::nullopt, kind, sectionId, "",
                               displayTemplate, -1);
        return;
    }
    const PlayspaceManager* playspace = Playspace();
    // Without a director the step is shown directly, with 0 as user id and -1 as product id if
    // there is no playspace.
    ShowSectionObject(TrainingDataContainerClass(0, furnitureId, guid, node, std::nullopt, kind, sectionId,
                                                 "", playspace ? playspace->CurrentTrainingProductId : -1,
                                                 traverseId, displayTemplate, -1));
}

void AgentTrainingUI::ResetTrainingDemo() {
    engine::Log::Info("---- 1 ----");
    if (NetworkDirector* director = NetworkDirector::Instance()) {
        // A NONE step with an empty node and -1 for the ids; ShowSectionObject answers it with
        // CloseAll, the same result as the local path below.
        director->SyncTraining(-1, "", 0, Node{}, SlidesResponseClass::Data{}, TrainingSectionTypes::NONE, -1,
                               "", TrainingDisplayTemplate::NONE, -1);
        return;
    }
    CloseAll();
}

// DisplayOrder already holds a SectionObjectID, so the lookup is the same and is not a search by
// order number.
std::int32_t AgentTrainingUI::GetTraverseIdByDisplayOrder(std::int32_t displayOrder) const {
    return GetTraverseIdBySectionObjectId(displayOrder);
}

// Searches the loaded role-play list from the front, so the first node wins if an id occurs twice.
// An empty list gives kNotFound, which callers must test before indexing.
std::int32_t AgentTrainingUI::GetTraverseIdBySectionObjectId(std::int32_t sectionObjectId) const {
    const auto& nodes = MJRC.response.data;
    const auto found = std::find_if(nodes.begin(), nodes.end(), [sectionObjectId](const Node& node) {
        return node.SectionObjectID == sectionObjectId;
    });
    return found == nodes.end() ? kNotFound : static_cast<std::int32_t>(found - nodes.begin());
}

// One fitting role entry is enough, and a medium without entries is shown to nobody. In a session,
// role 4 sees media marked 1, 3 or 4, role 5 those marked 1, 3 or 5, and role 2 just those marked
// 2, apart from the marks 6 and 7.
bool AgentTrainingUI::CheckDataVisbility(const MediaFile& medium) const {
    const PlayspaceManager* playspace = Playspace();
    // A non-empty PrivateSessionId is what counts as being in a session; without a playspace there
    // is none, and the role is -1.
    const bool inSession = playspace && !playspace->PrivateSessionId.empty();
    const std::int32_t role = playspace ? playspace->currentRoleId : -1;
    // Decides mark 6: true outside a session, and inside one only if backButton or
    // isVirtualEnabled is set.
    const bool outsideOrVirtual =
        !inSession || (playspace && (playspace->backButton || playspace->isVirtualEnabled));
    return std::any_of(medium.roles.begin(), medium.roles.end(),
                       [&](const MixedJsonResponseClass::Role& entry) {
                           switch (entry.RoleID) {
                               case 1:
                                   return inSession && (role == 1 || role == 4 || role == 5);
                               case 2:
                                   return inSession && role == 2;
                               case 3:
                                   return inSession && (role == 3 || role == 4 || role == 5);
                               case 4:
                                   return inSession && role == 4;
                               case 5:
                                   return inSession && role == 5;
                               case 6:
                                   return outsideOrVirtual;
                               // Mark 7 is for everybody, in a session or not.
                               case 7:
                                   return true;
                               default:
                                   return false;
                           }
                       });
}

// The end-time request names the playspace's private-session section; outside a private session
// that id is 0 and names no section, so nothing is sent.
engine::Task AgentTrainingUI::UpdatePrivateSessionTrainingSectionInfo(std::int32_t trainingSectionId) {
    constexpr const char* kPrefix = "UpdatePrivateSessionTrainingSectionInfo -> ";
    engine::Log::Info(kPrefix + std::to_string(trainingSectionId));
    const PlayspaceManager* playspace = Playspace();
    DownloadManager* downloads = DownloadManager::Instance();
    // Each of the three is needed: the playspace for the section id, the session for the id to
    // mean something, and the download manager to send.
    if (!playspace || playspace->PrivateSessionId.empty() || !downloads) {
        engine::Log::Info(std::string(kPrefix) + "no private session; no end time is sent");
        co_return;
    }
    // A slot shared by two callbacks: one stores the request, the other looks at it on failure.
    // Shared ownership keeps it alive as long as either callback exists.
    auto sent = std::make_shared<WebRequestPtr>();
    const engine::Task post = downloads->Post(
        TrainingAPI().ApiUpdatePrivateTrainingSectionEndTime(playspace->psTrainingSectionId),
        engine::WebForm{},
        [](const WebRequestPtr& reply) { engine::Log::Info(std::string(kPrefix) + reply->Text()); },
        [sent](const WebRequestPtr& request) { *sent = request; },
        [sent](DownloadErrors, const std::string&) {
            // The slot is still empty if the failure came before a request was stored, so it is
            // tested before use and then logged as "False".
            const bool networkError = *sent && (*sent)->NeverReachedServer();
            engine::Log::Error(std::string("UpdatePrivateSessionTrainingSectionInfo ERROR : ") +
                               (networkError ? "True" : "False"));
        });
    // Waits for the request to end, so this task stays alive together with the post it started.
    co_await post;
}

// Shows the session objects again; SetPrivateSessionUI uses it too, for the roles that may see
// them.
void AgentTrainingUI::OnPrivateSessionOver() {
    for (const auto& object : m_PrivateSessionUI)
        SetActive(object, true);
}

void AgentTrainingUI::SetPrivateSessionUI() {
    const PlayspaceManager* playspace = Playspace();
    if (!playspace)
        return;
    // Trainer and trainee get the objects shown, host and observer get them hidden. Any other role
    // text leaves them as they are.
    const std::string& role = playspace->currentRole;
    if (role == "trainer" || role == "trainee") {
        OnPrivateSessionOver();
    } else if (role == "host" || role == "observer") {
        for (const auto& object : m_PrivateSessionUI)
            SetActive(object, false);
    }
}

// ---- Routines of a step ----

void AgentTrainingUI::TrackStepRoutine(engine::Task routine) {
    // Finished routines are dropped on each addition, so the list does not grow over a long
    // training.
    std::erase_if(stepRoutines_, [](const engine::Task& task) { return task.IsDone(); });
    stepRoutines_.push_back(std::move(routine));
}

bool AgentTrainingUI::IsStepRoutineRunning() const {
    return std::any_of(stepRoutines_.begin(), stepRoutines_.end(),
                       [](const engine::Task& task) { return !task.IsDone(); });
}

void AgentTrainingUI::StopStepRoutines() {
    // Stopped from a copy: a routine being stopped may itself be the one running this.
    std::vector<engine::Task> routines = std::exchange(stepRoutines_, {});
    // The member list is already empty at this point, so a routine tracked while the others are
    // being stopped is kept and not stopped with them.
    for (engine::Task& routine : routines)
        routine.Stop();
}

// ---- Closing ----

void AgentTrainingUI::CloseTrainingDialogs() {
    // Leaves CurrentTrainingData alone, since OnTrainingContinueClick calls this first and then
    // reads the next node from it.
    StopIfPlaying(m_CustomerAudioSource);
    SetActive(m_CustomerImage, false);
    SetText(m_Content, "");
    SetActive(smallUiPanel, false);
    SetActive(m_TrainerHint, false);
    ClearDirectionTarget();
    // Forgets the link of the closed dialog, so it does not carry over into the next step.
    NextLinkId = kNotFound;
}

void AgentTrainingUI::CloseAll() {
    // Ends the training on display but keeps the loaded replies in MJRC and SRC; Reset is the one
    // that clears those.
    CloseTrainingDialogs();
    SetActive(m_BackgroundPanel, false);
    if (SlideDeckManager* slides = SlideDeckManager::Instance()) {
        slides->CleanLoadedModel();
        slides->HideSlideDeck(false);
    }
    // From here on IsStillCurrent is false for every step, so a fresh reply that arrives later is
    // stored but not drawn.
    CurrentTrainingData.reset();
    choiceCoroutine.Stop();
    StopStepRoutines();
    ClearTaskTargets();
    // The next training checks its section against the service again, even if it is the same
    // section.
    checkedSectionId_ = kNotFound;
}

void AgentTrainingUI::ResetTrainingUi() {
    ClearDirectionTarget();
    SetText(m_Header, "");
    SetActive(m_LoadingScreen, false);
    m_PreviousTrainingTransform = nullptr;
    // Persona and option entries are scene objects made for a conversation, so they are destroyed
    // rather than hidden.
    DestroyAll(m_PersonaUIList);
    DestroyAll(m_TraineeOptionUIList);
    // Image and clips are let go as well as hidden or stopped, so that the panel does not open
    // later with earlier media.
    if (m_CustomerImage)
        m_CustomerImage->texture = nullptr;
    SetActive(m_CustomerImage, false);
    if (m_CustomerAudioSource)
        m_CustomerAudioSource->clip = nullptr;
    if (m_IntroductionAudioSource)
        m_IntroductionAudioSource->clip = nullptr;
    StopIfPlaying(m_CustomerFootstepAudioSource);
}

// The download is stopped as well: media of a step that ended must not show after it.
void AgentTrainingUI::Reset() {
    // Runs when the project is unloaded or the user goes home. The tasks are stopped before the
    // data is cleared, as they read the current step and write the replies.
    rolePlayCoroutine.Stop();
    choiceCoroutine.Stop();
    CurrentDownloadCoroutine.Stop();
    StopStepRoutines();
    ClearTaskTargets();
    checkedSectionId_ = kNotFound;
    CurrentStartAnimD = nullptr;
    CurrentStartAnimR = nullptr;
    CurrentPostAnimD = nullptr;
    CurrentPostAnimR = nullptr;
    // The lists refer to parts of loaded models, which OnFreeLookModeHandler walks through, so
    // they are emptied for the next project.
    dollhouseAnimList.clear();
    realscaleAnimList.clear();
    CurrentTrainingData.reset();
    MJRC = {};
    SRC = {};
}

void AgentTrainingUI::NotConnected() const {
    if (EventManager* hub = EventManager::Instance())
        hub->OnInternetUnavailableInvoke(kNotConnected, true);
}

// ---- Placement and viewing modes ----

void AgentTrainingUI::SetTrainingPosition() {
    // Places the panel in two stages: first at the training position above the floor, then at the
    // node's own anchor if it has one, which overrides the first.
    if (m_PreviousTrainingTransform) {
        const engine::Vector3 at = m_PreviousTrainingTransform->transform().position();
        // Only x and z come from the training position; the height is floor plus offset. A floor
        // at 0.5 with an offset of 1.2 puts the panel at 1.7, and without a floor the offset alone
        // counts.
        const float ground = floor ? floor->transform().position().y : 0.0f;
        transform().SetPosition({at.x, ground + m_Offset.y, at.z});
    }
    const PlayspaceManager* playspace = Playspace();
    if (!CurrentNwl || !playspace || playspace->UiReference.empty())
        return;
    const auto anchor = playspace->UiReference.find(CurrentNwl->GameObject.value_or(""));
    // An unknown anchor name, or an anchor whose object is gone, leaves the panel where the first
    // stage put it.
    if (anchor != playspace->UiReference.end() && anchor->second) {
        const engine::Transform& pose = anchor->second->transform();
        transform().SetPositionAndRotation(pose.position(), pose.rotation());
    }
}

void AgentTrainingUI::Update() {
    // The panel follows the training position each frame, but only while it is shown, so hidden
    // panels cost no lookups.
    if (!showTraining)
        return;
    if (const PlayspaceManager* playspace = Playspace()) {
        // Overwritten only when a position is found, so the last known one stays in use otherwise.
        if (engine::SceneObject* position = playspace->GetPositionByInt(kTrainingPositionId))
            m_PreviousTrainingTransform = position;
    }
    SetTrainingPosition();
}

void AgentTrainingUI::FindFloor() {
    // Looked up by tag and kept; SetTrainingPosition takes 0 as ground height as long as no floor
    // is set.
    floor = gameObject().scene().FindWithTag("Floor");
}

// Hides or shows the panels without ending the step, so a training continues where it was after a
// change of view. The flag also switches the following in Update.
void AgentTrainingUI::ShowPanels(bool show) {
    SetActive(trainingPanel, show);
    SetActive(findPanelRoot, show);
    showTraining = show;
}

void AgentTrainingUI::OnOrbitModeHandler() {
    ShowPanels(false);
}

void AgentTrainingUI::OnFreeLookModeHandler() {
    ShowPanels(true);
    // Real-scale parts get their animators enabled when this view returns; parts that are gone or
    // have no animator are skipped.
    for (const auto& part : realscaleAnimList) {
        if (engine::Animator* animator = part ? part->GetComponent<engine::Animator>() : nullptr)
            animator->SetEnabled(true);
    }
}

void AgentTrainingUI::OnARModeHandler() {
    const ARAnchorPlacementManager* ar = ARAnchorPlacementManager::Instance();
    // The panels stay hidden only while a device that supports AR has not finished anchoring;
    // OnAnchorPlacedHandler brings them back. Without an AR manager they show at once.
    ShowPanels(!ar || ar->IsAnchoringDone() || !ar->IsARSupported());
}

void AgentTrainingUI::OnAnchorPlacedHandler() {
    ShowPanels(true);
}

// ---- Lifecycle ----

void AgentTrainingUI::Awake() {
    // Theme colours are applied once at creation, and each widget is optional, so a scene may
    // leave some of them unset.
    const ThemeConfig& theme = ThemeLoader::Theme();
    if (m_HeaderImage)
        m_HeaderImage->color = theme.m_HeaderImageColor;
    if (engine::Image* background =
            m_BackgroundPanel ? m_BackgroundPanel->GetComponent<engine::Image>() : nullptr)
        background->color = theme.m_BackgroundColor;
    if (m_LoadingImageBG)
        m_LoadingImageBG->color = theme.m_BackgroundColor;
    if (m_Header)
        m_Header->color = theme.m_TextColor;
    if (m_Content)
        m_Content->color = theme.m_TextColor;
}

void AgentTrainingUI::Start() {
    SetActive(m_MainPanel, true);
    ClearDirectionTarget();
    SetText(m_Header, "");
    SetActive(m_LoadingScreen, false);
}

void AgentTrainingUI::OnEnable() {
    Listen(true);
}

// Teardown: the object's own tasks stop with it; waits running on other objects are stopped here.
void AgentTrainingUI::OnDisable() {
    // Mirrors OnEnable, so each listener is removed before it could call a disabled runner.
    Listen(false);
    StopStepRoutines();
}

void AgentTrainingUI::OnDestroy() {
    // Repeated for teardown; after OnDisable the list is normally empty and this does nothing.
    StopStepRoutines();
}

// A member delegate does not keep its object alive: removed in OnDisable before the runner goes.
void AgentTrainingUI::Listen(bool on) {
    // One function adds and removes according to the flag, so both lists of events stay equal. An
    // event added here is covered in both directions.
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnOrbitMode.Subscribe({this, &AgentTrainingUI::OnOrbitModeHandler}, on);
        // Anchor placement hides the panels just as orbit mode does, so both events share a
        // handler.
        hub->OnStartAnchorPlacement.Subscribe({this, &AgentTrainingUI::OnOrbitModeHandler}, on);
        hub->OnFreeLookMode.Subscribe({this, &AgentTrainingUI::OnFreeLookModeHandler}, on);
        hub->OnARMode.Subscribe({this, &AgentTrainingUI::OnARModeHandler}, on);
        hub->OnAnchorPlaced.Subscribe({this, &AgentTrainingUI::OnAnchorPlacedHandler}, on);
        hub->OnProjectUnloaded.Subscribe({this, &AgentTrainingUI::Reset}, on);
        hub->OnVelmoraHome.Subscribe({this, &AgentTrainingUI::Reset}, on);
    }
    if (NetworkDirector* director = NetworkDirector::Instance()) {
        // A teleport moves the panel at once through the same placement code, also while Update is
        // idle because the panels are hidden.
        director->UserTeleportEvent.Subscribe({this, &AgentTrainingUI::SetTrainingPosition}, on);
        director->PrivateSessionStartEvent.Subscribe({this, &AgentTrainingUI::SetPrivateSessionUI}, on);
    }
}

}  // namespace velmora
