// The runner's choice nodes: the plain choice with its answer buttons, and the state-machine step
// that plays and arms animations on named model parts and arms a collider per answer.
#include <algorithm>
#include <string>
#include <utility>

#include "core/extensions/CustomExtensions.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/direction/FindPanel.h"
#include "training/experience/ExperienceManager.h"
#include "training/interaction/TouchInteractionManager.h"
#include "training/interaction/TraineeOptionUI.h"
#include "training/records/DialogueWithChoice.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/runner/RunnerSupport.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourManager.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingScreen.h"

namespace velmora {
namespace {

using runner::AddOnce;
using runner::Playspace;
using runner::SetActive;

using engine::SceneObject;
using Answer = MixedJsonResponseClass::Annotation;
using MediaFile = AgentTrainingUI::MediaFile;
using Step = StateMachineNode::Response;

// The step's transition runs for this long after the check box is ticked, and further taps on its
// colliders are ignored meanwhile.
constexpr float kTransitionSeconds = 2.5f;
constexpr std::string_view kObjectProgression = "Object";
constexpr std::string_view kGazeProgression = "Gaze";
constexpr std::string_view kTouchProgression = "Touch";
constexpr std::string_view kTrue = "true";

// An absent text matches no value, not even an empty one. The comparison is exact, so "True" does
// not match "true".
bool Is(const std::optional<std::string>& text, std::string_view value) {
    return text && *text == value;
}

std::string Describe(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Accepts a missing model or an absent name and gives null for both, so callers test the result
// once instead of testing the two inputs.
SceneObject* FindUnder(SceneObject* root, const std::optional<std::string>& name) {
    return root && name ? CustomExtensions::FindDeepChild(*root, *name) : nullptr;
}

void SetAnimatorEnabled(SceneObject& part, bool enabled) {
    if (auto* animator = part.GetComponent<engine::Animator>())
        animator->SetEnabled(enabled);
}

void PointFinderAt(SceneObject* target) {
    if (FindPanel* finder = FindPanel::Instance())
        finder->SetTarget(target ? &target->transform() : nullptr);
}

TourManager* Tours() {
    ExperienceManager* experience = ExperienceManager::Instance();
    return experience ? experience->tourManager.Get() : nullptr;
}

// The result points into the runner's own list, so a later push_back to that list may leave it
// dangling. Look the step up again after adding to the list instead of holding on to the pointer.
Step* KeptTourStep(AgentTrainingUI& runner, std::int32_t tourId) {
    auto& kept = runner.tourStateMachineNodeList;
    const auto found =
        std::find_if(kept.begin(), kept.end(), [&](const Step& entry) { return entry.TourId == tourId; });
    return found == kept.end() ? nullptr : &*found;
}

// ---- Animation parts ----

// The animation parts of one model (dollhouse or real-scale) as the runner keeps them.
struct ModelParts {
    // Null when there is no playspace or no current model of this kind; the lookups below it then
    // find nothing.
    SceneObject* root;
    // References to the runner's own fields, not copies: assigning through them changes the runner
    // even though the struct is passed as const. A ModelParts must therefore not outlive its
    // runner.
    engine::Ref<SceneObject>& start;
    engine::Ref<SceneObject>& post;
    std::vector<engine::Ref<SceneObject>>& list;
};

ModelParts DollhouseParts(AgentTrainingUI& runner) {
    PlayspaceManager* playspace = Playspace();
    return {playspace ? playspace->CurrentDollHouseModel() : nullptr, runner.CurrentStartAnimD,
            runner.CurrentPostAnimD, runner.dollhouseAnimList};
}

ModelParts RealscaleParts(AgentTrainingUI& runner) {
    PlayspaceManager* playspace = Playspace();
    return {playspace ? playspace->CurrentRealSizeModel() : nullptr, runner.CurrentStartAnimR,
            runner.CurrentPostAnimR, runner.realscaleAnimList};
}

// The step's own model: the dollhouse for a dollhouse experience, else the real-scale model.
ModelParts StepParts(AgentTrainingUI& runner, const Step& step) {
    return step.DollhouseExperience ? DollhouseParts(runner) : RealscaleParts(runner);
}

// Plays the part: its animator enabled (the model's previous start part's disabled) and, for a
// timeline, its object shown. A timeline plays from its start when its object becomes active; one
// whose object is shown already is started over, so the step's animation plays either way.
void PlayOpening(const ModelParts& parts, const std::optional<std::string>& name) {
    // A name that is not found on the model leaves the previous start part running and remembered.
    SceneObject* part = FindUnder(parts.root, name);
    if (!part)
        return;
    if (auto* animator = part->GetComponent<engine::Animator>()) {
        // The previous part is disabled before the new one is enabled. When both are the same
        // part, the reverse order would leave it switched off.
        if (parts.start)
            SetAnimatorEnabled(*parts.start, false);
        AddOnce(parts.list, *part);
        parts.start = part;
        animator->SetEnabled(true);
    }
    if (auto* timeline = part->GetComponent<engine::TimelinePlayer>()) {
        // A part with a timeline but no animator is remembered as the start part without entering
        // the list, since ResetAnims switches animators only.
        parts.start = part;
        if (part->activeSelf()) {
            timeline->Stop();
            timeline->Play();
        } else {
            part->SetActive(true);
        }
    }
}

// Arms the part for the end of the step: its animator disabled, a timeline's object hidden. The
// step's own closing part gives the previous one its animator back; an answer's leaves it alone.
void ArmClosing(const ModelParts& parts, const std::optional<std::string>& name, bool releasePrevious) {
    // A part may carry an animator, a timeline or both, and each is armed by its own block. One
    // with neither is left alone and does not replace the remembered closing part.
    SceneObject* part = FindUnder(parts.root, name);
    if (!part)
        return;
    if (auto* animator = part->GetComponent<engine::Animator>()) {
        // Releasing comes first so that arming the same part twice still ends with its animator
        // disabled.
        if (releasePrevious && parts.post)
            SetAnimatorEnabled(*parts.post, true);
        AddOnce(parts.list, *part);
        // The runner remembers one closing part per model, and the last one armed replaces the
        // earlier. RemoveCurrentStepManipScripts starts whichever part stands here when the step
        // is left.
        parts.post = part;
        animator->SetEnabled(false);
    }
    if (part->GetComponent<engine::TimelinePlayer>()) {
        parts.post = part;
        part->SetActive(false);
    }
}

// On both models (dollhouse first) when the step runs on both, else on the step's model.
void ArmClosingOnStepModels(AgentTrainingUI& runner, const Step& step, const std::optional<std::string>& name,
                            bool releasePrevious) {
    if (step.DollhouseRealscaleExperience) {
        ArmClosing(DollhouseParts(runner), name, releasePrevious);
        ArmClosing(RealscaleParts(runner), name, releasePrevious);
    } else {
        ArmClosing(StepParts(runner, step), name, releasePrevious);
    }
}

void PlayStepOpening(AgentTrainingUI& runner, const Step& step) {
    // The tour's first step is stored whole, and later steps with the same TourId find that entry
    // instead of adding another. HandOverTourParts reads the opening animation's name from it, so
    // it has to be stored even when nothing is played.
    Step* kept = KeptTourStep(runner, step.TourId);
    if (!kept) {
        runner.tourStateMachineNodeList.push_back(step);
        // The pointer is taken after the push_back, because growing the list can move its entries.
        kept = &runner.tourStateMachineNodeList.back();
    }
    const ModelParts parts = StepParts(runner, step);
    // A step for a single model plays at once and returns before the tour flag is touched, so it
    // does not count as having loaded the tour.
    if (!step.DollhouseRealscaleExperience) {
        PlayOpening(parts, step.PreAnimName);
        return;
    }
    // The first step of a tour plays nothing; the later ones play on both models.
    const TourManager* tours = Tours();
    const bool annotationsLoading = tours && tours->isAnnotationsLoading;
    // The check covers the step's own model only. The other model may be absent, in which case its
    // PlayOpening finds no part and does nothing.
    if (kept->isTourLoaded && parts.root && !annotationsLoading) {
        PlayOpening(DollhouseParts(runner), step.PreAnimName);
        PlayOpening(RealscaleParts(runner), step.PreAnimName);
    }
    // Set even when nothing was played. If a second step arrives while annotations are loading, it
    // stays still, and a third one after loading plays.
    kept->isTourLoaded = true;
}

// ---- Plain choice ----

bool IsWatchingRole(const std::string& role) {
    return role == "host" || role == "observer";
}

void SetVerticalLayout(engine::Component* holder, bool enabled) {
    if (auto* layout = holder ? holder->GetComponent<engine::VerticalLayoutGroup>() : nullptr)
        layout->SetEnabled(enabled);
}

void DestroyAnswerButtons(AgentTrainingUI& runner) {
    // Entries whose button is already gone are skipped. The list is cleared afterwards so that it
    // holds the buttons of the choice on screen and no others.
    for (const engine::Ref<TraineeOptionUI>& button : runner.m_TraineeOptionUIList) {
        if (button)
            runner.gameObject().scene().Destroy(&button->gameObject());
    }
    runner.m_TraineeOptionUIList.clear();
}

void AddAnswerButton(AgentTrainingUI& runner, const Answer& answer, std::int32_t mediaFileId, bool watching) {
    engine::Scene& scene = runner.gameObject().scene();
    SceneObject& object = scene.Instantiate(runner.m_TraineeOptionPrefab, runner.m_BtnGridContent.Get());
    auto* option = object.GetComponent<TraineeOptionUI>();
    // The instance already hangs in the button grid at this point, so it is destroyed again rather
    // than left there as a button without text or action.
    if (!option) {
        engine::Log::Warning("DecisionDialoguePanel: the answer button template has no TraineeOptionUI");
        scene.Destroy(&object);
        return;
    }
    option->Init();
    if (option->optionText)
        option->optionText->text = answer.TextContent.value_or("");
    if (option->optionButton) {
        // The listener outlives this call, so it copies the two ids instead of referring to the
        // answer. It keeps the runner as a plain pointer, which means the button must not be
        // clickable once the runner is gone.
        AgentTrainingUI* owner = &runner;
        const std::int32_t annotationId = answer.AnnotationID;
        option->optionButton->onClick.AddListener(
            [owner, annotationId, mediaFileId] { owner->OnOptionsClick(annotationId, mediaFileId); });
        // Watching roles see the answers but cannot take them; a disabled collider alone would not
        // stop the button's click.
        if (watching)
            option->optionButton->SetInteractable(false);
    }
    if (auto* collider = object.GetComponent<engine::Collider>(); collider && watching)
        collider->SetEnabled(false);
    runner.m_TraineeOptionUIList.emplace_back(*option);
}

void ShowPlainChoice(AgentTrainingUI& runner, const MediaFile& medium,
                     const DialogueWithChoice::Response& choice) {
    // UpdateScrollUI switches these layout groups off for the dialogue panel, so a choice shown
    // after a dialogue has to switch them on again.
    SetVerticalLayout(runner.m_ScrollRect.Get(), true);
    SetVerticalLayout(runner.m_MainContent.Get(), true);
    SetActive(runner.m_BtnGridContent, true);
    if (runner.m_Content) {
        // The text object is shared with the dialogue panel and may still stand on a later page of
        // the previous text.
        runner.m_Content->pageToDisplay = 1;
        runner.m_Content->gameObject().SetActive(true);
        runner.m_Content->text = choice.QuestionText.value_or("");
    }
    if (runner.m_Header)
        runner.m_Header->text = choice.HeaderText.value_or("");
    if (runner.m_UpDownBtnHolder)
        runner.m_UpDownBtnHolder->SetActive(runner.m_Content && runner.m_Content->pageCount() > 1);
    if (runner.m_BtnText)
        runner.m_BtnText->text.clear();
    // The continue button has neither label nor action while answers are offered: hidden.
    if (runner.m_Btn) {
        // The continue action of an earlier dialogue panel is dropped here; CustomerDialoguePanel
        // adds it and shows the button again.
        runner.m_Btn->onClick.RemoveAllListeners();
        SetActive(runner.m_Btn, false);
    }

    DestroyAnswerButtons(runner);
    const PlayspaceManager* playspace = Playspace();
    // Without a playspace the role is unknown and the viewer does not count as watching, so the
    // answers can be taken.
    const bool watching = playspace && IsWatchingRole(playspace->currentRole);
    if (runner.m_BtnGridContent) {
        for (const Answer& answer : medium.Annotations)
            AddAnswerButton(runner, answer, medium.MediaFileID, watching);
    } else {
        engine::Log::Warning("DecisionDialoguePanel: the panel has no answer button holder");
    }
    SetActive(runner.m_BackgroundPanel, true);
    SetActive(runner.m_MainPanel, true);
    PointFinderAt(runner.m_MainPanel.Get());
}

// ---- State-machine step ----

void PlaceStepTaskPanel(AgentTrainingUI& runner, const Step& step) {
    runner.ResetMainPanel();
    runner.UntickTaskCheckbox();
    SetActive(runner.m_BackgroundPanel, false);
    // The whole runner object takes over the spot's position, rotation and scale. When the name is
    // absent or not found it stays where it was, and the task panel is still filled and shown.
    if (SceneObject* spot = FindUnder(StepParts(runner, step).root, step.TaskLocation)) {
        const engine::Transform& pose = spot->transform();
        runner.transform().SetPosition(pose.position());
        runner.transform().SetRotation(pose.rotation());
        runner.transform().SetLocalScale(pose.localScale());
        engine::Log::Info("POSITION DATA " + Describe(pose.position()) + " POSITION SET " +
                          Describe(pose.eulerAngles()) + " POSITION LOCAL " + Describe(pose.localScale()));
    }
    SetActive(runner.smallUiPanel, true);
    if (runner.smallUiPanelText)
        runner.smallUiPanelText->text = step.TaskText.value_or("");
    if (runner.checkboxText)
        runner.checkboxText->text = step.TaskTitle.value_or("");
}

// A tap on an armed collider counts only while its node is the current step and no transition of
// the step runs; otherwise a late or second tap would walk the training on twice.
void OnArmedColliderTapped(AgentTrainingUI& runner, SceneObject& collider, std::int32_t optionId,
                           std::int32_t mediaFileId, std::int32_t nodeId) {
    // The node id was copied when the collider was armed. A collider armed for node 12 that is
    // tapped while node 13 is current ends here, and so does a tap while no training data is set.
    if (!runner.CurrentTrainingData || runner.CurrentTrainingData->data.SectionObjectID != nodeId) {
        engine::Log::Info("ManipDecisionTransition: " + collider.name() +
                          " is armed for a step not shown; ignored");
        return;
    }
    if (runner.IsStepRoutineRunning()) {
        engine::Log::Info("ManipDecisionTransition: the step is being left; the tap on " + collider.name() +
                          " is ignored");
        return;
    }
    // The transition is registered with the runner so that the check above can find it running
    // when the next tap comes.
    runner.TrackStepRoutine(
        runner.StartTask(runner.ManipDecisionTransition(&collider, optionId, mediaFileId)));
}

void ArmCollider(AgentTrainingUI& runner, SceneObject& collider, std::int32_t optionId,
                 std::int32_t mediaFileId, std::int32_t nodeId) {
    // A collider can carry over a tap component from an earlier step, whose listener holds the ids
    // of that step's answer. It is replaced, not extended, so that one tap does not report two
    // answers.
    if (auto* earlier = collider.GetComponent<TouchInteractionManager>())
        collider.scene().Destroy(earlier);
    auto& tap = collider.AddComponent<TouchInteractionManager>();
    AgentTrainingUI* owner = &runner;
    SceneObject* object = &collider;  // the tap component lives on it
    tap.OnClicked.Add([owner, object, optionId, mediaFileId, nodeId] {
        OnArmedColliderTapped(*owner, *object, optionId, mediaFileId, nodeId);
    });
    AddOnce(runner.CurrentManipChoices, collider);
}

void HandOverTourParts(AgentTrainingUI& runner, const Answer& record, const ManipChoice::Response& answer) {
    // Stop and annotation are independent: an answer may hand over either, both or neither. An id
    // below 1 counts as none.
    if (answer.StopPoint.StopId >= 1) {
        // The kept step exists only after PlayStepOpening has run for a step of this tour. Without
        // it there is no opening animation to pass along, and the stop is not handed over.
        const Step* kept = KeptTourStep(runner, answer.StopPoint.TourId);
        if (TourManager* tours = Tours(); kept && tours)
            tours->SetTourStopData({record, answer.StopPoint, kept->PreAnimName});
    }
    const ManipChoice::StopAnnotation& annotation = answer.Annotation;
    if (annotation.AnnotationId < 1 || annotation.AnontationGameObject.value_or("").empty())
        return;
    // The annotation's object is looked up on the real-scale model, also when the step itself runs
    // on the dollhouse.
    SceneObject* carrier = FindUnder(RealscaleParts(runner).root, annotation.AnontationGameObject);
    // An object that already has an annotation keeps it, so visiting the node again neither adds a
    // second component nor initialises the first one anew.
    if (carrier && !carrier->GetComponent<TourAnnotation>())
        carrier->AddComponent<TourAnnotation>().Init(annotation);
}

void ArmAnswer(AgentTrainingUI& runner, const MediaFile& medium, const Answer& record, const Step& step,
               std::int32_t nodeId) {
    ManipChoice::Response answer;
    // The answer's text is itself JSON holding the collider name, closing animation and tour data.
    // A bad text costs this one answer; the remaining answers are still armed.
    if (!record.TextContent || !engine::json::Parse(*record.TextContent, answer)) {
        engine::Log::Warning("DecisionDialoguePanel: the text of answer " +
                             std::to_string(record.AnnotationID) +
                             " does not parse; the answer is not armed");
        return;
    }
    // Overwritten by each answer that parses, so after the loop it holds the last of them,
    // including one that returns just below without being armed.
    runner.CurrentManipChoice = answer;
    // The presence of both fields decides, not their values: SortBool "false" with FinishedBool
    // "true" also returns here. The values affect the log line alone.
    if (step.SortBool && answer.FinishedBool) {
        if (Is(step.SortBool, kTrue) && Is(answer.FinishedBool, kTrue))
            engine::Log::Info("FOUND FINISHED PATH");
        return;
    }
    SceneObject* collider = FindUnder(StepParts(runner, step).root, answer.ColliderName);
    if (collider) {
        engine::Log::Info("SUCCESS COLLIDER " + collider->name());
        // The finder has a single target, so it is pointed at a collider only when the medium
        // offers exactly one answer. With two answers it keeps its present target.
        if (!step.HideDirectionalIndicator && medium.Annotations.size() == 1 &&
            !Is(step.ProgType, kObjectProgression))
            PointFinderAt(collider);
    }
    if (answer.PostAnimName) {
        engine::Log::Info("here");
        // False, because the step's own closing part was armed just before and would otherwise get
        // its animator back while the step is still running.
        ArmClosingOnStepModels(runner, step, answer.PostAnimName, false);
    }
    // Object progression lists the collider without giving it a tap listener. Gaze and touch both
    // get the same listener, and for other or absent types the collider is neither listed nor
    // armed.
    if (collider && Is(step.ProgType, kObjectProgression)) {
        AddOnce(runner.CurrentManipChoices, *collider);
    } else if (collider && (Is(step.ProgType, kGazeProgression) || Is(step.ProgType, kTouchProgression))) {
        ArmCollider(runner, *collider, record.AnnotationID, medium.MediaFileID, nodeId);
    }
    HandOverTourParts(runner, record, answer);
}

void HideShellLoading() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->loadingScreen)
        set->loadingScreen->HideLoading();
}

}  // namespace

void AgentTrainingUI::DecisionDialoguePanel(const MediaFile& medium, const TrainingDataContainerClass& step) {
    // The medium's text is parsed in two layers. The outer record gives a header and a question.
    // For the state-machine header the question is JSON again and yields the step; for other
    // headers it is plain text shown to the trainee.
    DialogueWithChoice::Response choice;
    if (!medium.TextContent || !engine::json::Parse(*medium.TextContent, choice)) {
        engine::Log::Warning("DecisionDialoguePanel: the choice text of medium " +
                             std::to_string(medium.MediaFileID) + " does not parse; the medium is skipped");
        return;
    }
    if (!Is(choice.HeaderText, DialogueWithChoice::kManipulableChoiceHeader)) {
        ShowPlainChoice(*this, medium, choice);
        return;
    }
    Step stateMachine;
    if (!choice.QuestionText || !engine::json::Parse(*choice.QuestionText, stateMachine)) {
        engine::Log::Warning("DecisionDialoguePanel: the state-machine text of medium " +
                             std::to_string(medium.MediaFileID) + " does not parse; the medium is skipped");
        return;
    }
    engine::Log::Info("<color=green> STATE MACHINE NODE START -> </color> " +
                      stateMachine.StopName.value_or(""));
    CurrentStateMachineNode = stateMachine;
    // The armed colliders are those of the node shown: its several media add to one list.
    if (manipChoicesNodeId_ != step.data.SectionObjectID) {
        // Clearing forgets the colliders but leaves their tap components in place, which is why
        // OnArmedColliderTapped compares node ids.
        CurrentManipChoices.clear();
        manipChoicesNodeId_ = step.data.SectionObjectID;
    }
    const bool hasRoot = StepParts(*this, stateMachine).root != nullptr;
    if (stateMachine.TaskLocation)
        PlaceStepTaskPanel(*this, stateMachine);
    // The opening comes before the answers because it stores the tour step that HandOverTourParts
    // looks up. It also comes before the closing part, so a part named as both ends up armed, not
    // playing.
    if (stateMachine.PreAnimName)
        PlayStepOpening(*this, stateMachine);
    if (stateMachine.PostAnimName && hasRoot)
        ArmClosingOnStepModels(*this, stateMachine, stateMachine.PostAnimName, true);
    // A step that names a space to load arms none of its answers; its panel and animations are
    // still set up.
    if (!stateMachine.LoadSpaceID) {
        engine::Log::Info("<color=green> CHOICE START </color> -> " +
                          step.data.SectionObjectName.value_or("") + " ... " +
                          std::to_string(step.data.SectionObjectSourceID) + " ... " +
                          std::to_string(step.data.SectionObjectID));
        for (const Answer& answer : medium.Annotations)
            ArmAnswer(*this, medium, answer, stateMachine, step.data.SectionObjectID);
    }
    // Reached by state-machine steps whose text parsed. The plain choice and the skipped media
    // return earlier and leave the loading screen as it is.
    HideShellLoading();
}

engine::Task AgentTrainingUI::ManipDecisionTransition(engine::SceneObject* /*object*/, std::int32_t optionId,
                                                      std::int32_t mediaFileId) {
    // The order matters: the tick is visible during the wait, and the parts are released before
    // OnOptionsClick moves the training on. A following step writes the same start and post
    // fields, so releasing afterwards would act on that step's parts.
    TickTaskCheckbox();
    co_await engine::WaitForSeconds(kTransitionSeconds);
    engine::Log::Info("NOT A SORT NODE SO RESET");
    RemoveCurrentStepManipScripts();
    SetActive(smallUiPanel, false);
    OnOptionsClick(optionId, mediaFileId);
}

void AgentTrainingUI::RemoveCurrentStepManipScripts() {
    engine::Log::Info("REMOVING");
    // Undoes PlayOpening on both models: animators off, timeline objects hidden. The fields are
    // not cleared, so calling this again acts on the same parts.
    for (SceneObject* start : {CurrentStartAnimD.Get(), CurrentStartAnimR.Get()}) {
        if (!start)
            continue;
        SetAnimatorEnabled(*start, false);
        if (start->GetComponent<engine::TimelinePlayer>())
            start->SetActive(false);
    }
    // The counterpart of ArmClosing: the closing animation held back during the step starts here,
    // because its animator is enabled or its timeline object is shown.
    const std::pair<SceneObject*, const char*> posts[] = {{CurrentPostAnimD.Get(), "Post anim D enabled"},
                                                          {CurrentPostAnimR.Get(), "Post anim R enabled"}};
    for (const auto& [post, message] : posts) {
        if (!post)
            continue;
        if (post->GetComponent<engine::Animator>()) {
            SetAnimatorEnabled(*post, true);
            engine::Log::Info(message);
        }
        if (post->GetComponent<engine::TimelinePlayer>())
            post->SetActive(true);
    }
}

void AgentTrainingUI::ResetAnims() {
    // Covers every animator part the openings and closings have collected, not just the current
    // ones. The lists are kept, and timeline objects are neither stopped nor hidden.
    for (const auto* list : {&dollhouseAnimList, &realscaleAnimList}) {
        for (const engine::Ref<SceneObject>& part : *list) {
            if (part)
                SetAnimatorEnabled(*part, false);
        }
    }
}

}  // namespace velmora
