#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/tasks/Task.h"
#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/NodeTaskClass.h"
#include "training/records/StateMachineNode.h"
#include "training/records/TrainingDataContainerClass.h"
#include "training/records/TrainingEnums.h"
#include "training/slides/SlidesResponseClass.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace velmora {

class AnnotationInteractionManager;
class Billboard;
class GazeProg;
class LoadingUI;
class PersonaUI;
class TraineeOptionUI;

// The training runner: one instance on the training panel's scene object, reached through
// AgentTrainingUI::Instance(). Every training step, local or received, arrives through
// ShowSectionObject (by way of the command director's SyncTraining). The runner fetches the
// step's section through the training reply store, picks the node or slide, filters the node's
// media by the user's session role, downloads their files and shows each in its panel; continue
// and answers lead to the next node, and a node without a successor reopens the station's menu.
//
// The project loader activates the runner's object with a project and deactivates it on teardown;
// its hub subscriptions live while it is enabled. A failed or empty reply or download raises
// OnInternetUnavailable and keeps what is shown. Routines of a step (fetch, download, answer,
// the waits after a tap) are tracked here and stop on Reset, CloseAll and teardown, so nothing of
// a closed training runs on.
//
// The operations are split over four files: the steps and the node walk (AgentTrainingUI.cpp),
// media and panels (AgentTrainingUIMedia.cpp), choices and manipulations
// (AgentTrainingUIChoices.cpp), task targets and cockpit parts (AgentTrainingUITasks.cpp).
class AgentTrainingUI : public engine::Singleton<AgentTrainingUI> {
public:
    using MediaFile = MixedJsonResponseClass::MediaFile;
    using Node = MixedJsonResponseClass::Data;

    static constexpr std::int32_t kNotFound = -1;
    // The playspace's training position.
    static constexpr std::int32_t kTrainingPositionId = 3;
    static constexpr const char* kNotConnected = "Not connected to internet";

    // ---- Steps and node walk ----

    // State.
    std::optional<TrainingDataContainerClass> CurrentTrainingData;  // the step being shown
    MixedJsonResponseClass MJRC;                                    // node list of the last role-play reply
    SlidesResponseClass SRC;                                        // the last slides reply
    std::int32_t CurrentLoadedSectionObjectId = kNotFound;
    std::int32_t NextLinkId = kNotFound;
    std::deque<MediaFile> loadQueue;  // visible media of the current node waiting for download
    engine::Task CurrentDownloadCoroutine;
    engine::Task rolePlayCoroutine;
    engine::Task choiceCoroutine;
    bool showTraining = false;
    engine::Ref<engine::SceneObject> m_PreviousTrainingTransform;  // the training position followed
    engine::Ref<engine::SceneObject> floor;
    engine::Vector3 m_Offset{0.0f, 0.37f, 0.0f};
    std::optional<MixedJsonResponseClass::NodeWorldLocation> CurrentNwl;

    // Scene references.
    engine::Ref<engine::SceneObject> trainingPanel;
    engine::Ref<engine::SceneObject> findPanelRoot;
    engine::Ref<engine::Image> m_HeaderImage;
    engine::Ref<engine::Image> m_LoadingImageBG;
    engine::Ref<LoadingUI> m_LoadingScreen;
    std::vector<engine::Ref<engine::SceneObject>> m_PrivateSessionUI;  // shown to trainer and trainee only

    void ShowSectionObject(const TrainingDataContainerClass& step);
    void CloseAll();
    void ResetTrainingUi();
    void ResetTrainingDemo();
    void OnManipChoiceInteraction(std::int32_t optionId, std::int32_t mediaFileId);
    void OnOptionsClick(std::int32_t annotationId, std::int32_t mediaFileId);
    void OnTrainingContinueClick();
    void SetTrainingPosition();
    bool CheckDataVisbility(const MediaFile& medium) const;
    std::int32_t GetTraverseIdByDisplayOrder(std::int32_t displayOrder) const;
    std::int32_t GetTraverseIdBySectionObjectId(std::int32_t sectionObjectId) const;
    engine::Task UpdatePrivateSessionTrainingSectionInfo(std::int32_t trainingSectionId);
    void OnPrivateSessionOver();
    void CloseTrainingDialogs();
    void Reset();
    void FindFloor();
    void SetPrivateSessionUI();

    // The section fetch and what a reply shows.
    void GetSectionDataFromWeb(const TrainingDataContainerClass& step);
    void ShowSlideData(TrainingDataContainerClass step);
    void ShowRoleMediadata(TrainingDataContainerClass step);
    // Shows one medium (or, with none, the step's slide) by its display category.
    void ShowSectionObjectDetails(const MediaFile* medium, TrainingDisplayTemplateCategory category,
                                  TrainingDataContainerClass step);

    // Keeps a wait of the current step (after a tap or a dwell) so that Reset, CloseAll and
    // teardown stop it; a finished one is dropped.
    void TrackStepRoutine(engine::Task routine);
    // Whether a tracked wait of the current step still runs (a second tap then does nothing).
    bool IsStepRoutineRunning() const;

    // ---- Media and panels ----

    // Big text panel.
    engine::Ref<engine::SceneObject> m_BackgroundPanel;
    engine::Ref<engine::SceneObject> m_MainPanel;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_MainContent;
    engine::Ref<engine::Text> m_Header;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Content;  // paged
    engine::Ref<engine::SceneObject> m_UpDownBtnHolder;
    engine::Ref<engine::SceneObject> m_BtnGridContent;  // holder of the answer buttons
    engine::Ref<engine::Button> m_Btn;
    engine::Ref<engine::Text> m_BtnText;
    // Hint panel.
    engine::Ref<engine::SceneObject> m_TrainerHint;
    engine::Ref<engine::Text> m_HintHeaderText;
    engine::Ref<engine::Text> m_HintContentText;
    // Picture.
    engine::Ref<engine::RawImage> m_CustomerImage;
    engine::TexturePtr defaultCustomerImage;
    // Sounds.
    engine::Ref<engine::AudioSource> m_CustomerAudioSource;
    engine::Ref<engine::AudioSource> m_CustomerFootstepAudioSource;
    engine::Ref<engine::AudioSource> m_IntroductionAudioSource;
    // Small task panel.
    engine::Ref<engine::SceneObject> smallUiPanel;
    engine::Ref<engine::Text> smallUiPanelText;
    engine::Ref<engine::Text> checkboxText;
    engine::Ref<engine::Toggle> checkboxToggle;
    engine::Ref<Billboard> billBoard;
    // Coach panel.
    engine::Ref<engine::SceneObject> m_CoachPanel;
    engine::Ref<engine::Text> CoachPanelText;
    engine::Ref<engine::Text> CoachPanelContent;
    std::vector<engine::Ref<PersonaUI>> m_PersonaUIList;

    engine::Task DownloadMediaFiles(TrainingDataContainerClass step);
    void MediaFileDisplay(const MediaFile& medium, const TrainingDataContainerClass& step);
    void CustomerDialoguePanel(const MediaFile& medium, const TrainingDataContainerClass& step);
    void TrainerHintPanel(const MediaFile& medium);
    void GotCustomerImage(const std::string& path);
    engine::Task PlayCustomerAudio(std::string path);
    engine::Task WaitAndEnableCustomerButton();
    void NodeTextPanelTwo(const MediaFile& medium, const TrainingDataContainerClass& step);
    void ResetMainPanel();
    engine::Task UpdateScrollUI();
    void CustomerTextDialogWithNextLink(const MediaFile& medium, const TrainingDataContainerClass& step);
    void BringUpCoachPanel();
    void PlayVideo(const std::string& path);
    void PlayCustomerFootStepAudio();
    engine::Task PlayCustomerFootstepAudioAndSetTrainingPosition();
    // The small task panel's check box: ticked (on, teal tint) or unticked (off, white tint).
    void TickTaskCheckbox();
    void UntickTaskCheckbox();
    // A medium's file in "StreamingAssets/" of the persistent folder: "mediafile_", its id, the
    // file time of its UpdatedOn and the extension of its storage path, joined by "_"; nothing for a
    // medium without a file, an unreadable UpdatedOn or a name that would leave the folder.
    static std::optional<std::filesystem::path> MediaFileLocalPath(const MediaFile& medium);
    // That file when it is on the device.
    static std::optional<std::filesystem::path> StoredMediaFile(const MediaFile& medium);
    // Where the medium's file is fetched: the storage address and its path, or for images (content
    // types 1 and 7) the image-storage address, the path and "?w=400"; "" without a file.
    static std::string MediaFileAddress(const MediaFile& medium);
    // Stands a small panel (text panel two, task) at the pose of the node's UI anchor or, when the
    // space has no such anchor, at the training position turned to the viewer.
    void PlaceSmallPanel(const Node& node);
    // The placement the runner does once a frame, run once now (before a medium shows).
    void PlaceAsEachFrame();

    // ---- Choices and manipulations ----

    // The answer button template: builds an object carrying a TraineeOptionUI (its label and, on
    // the same object, its button). Copies go under m_BtnGridContent.
    engine::Prefab m_TraineeOptionPrefab;
    std::vector<engine::Ref<TraineeOptionUI>> m_TraineeOptionUIList;
    std::vector<engine::Ref<engine::SceneObject>> CurrentManipChoices;  // armed colliders of the open step
    engine::Ref<engine::SceneObject> CurrentStartAnimD;
    engine::Ref<engine::SceneObject> CurrentStartAnimR;
    engine::Ref<engine::SceneObject> CurrentPostAnimD;
    engine::Ref<engine::SceneObject> CurrentPostAnimR;
    std::vector<engine::Ref<engine::SceneObject>> dollhouseAnimList;
    std::vector<engine::Ref<engine::SceneObject>> realscaleAnimList;
    std::vector<StateMachineNode::Response> tourStateMachineNodeList;   // first step seen of each tour
    std::optional<StateMachineNode::Response> CurrentStateMachineNode;  // the open state-machine step
    std::optional<ManipChoice::Response> CurrentManipChoice;            // the answer being armed

    void DecisionDialoguePanel(const MediaFile& medium, const TrainingDataContainerClass& step);
    engine::Task ManipDecisionTransition(engine::SceneObject* object, std::int32_t optionId,
                                         std::int32_t mediaFileId);
    void RemoveCurrentStepManipScripts();
    void ResetAnims();

    // ---- Task targets and cockpit parts ----

    engine::Ref<engine::SceneObject> switchGO;
    engine::Ref<engine::SceneObject> knobGO;
    engine::Ref<engine::SceneObject> leverGO;
    engine::Ref<engine::SceneObject> thrusterGO;

    void NodeTaskPanel(const MediaFile& medium, const TrainingDataContainerClass& step);
    void AttachScriptForInteraction(const NodeTaskClass& task, engine::SceneObject& object);
    engine::Task OnAnnotationClick();
    void SorvaneReset();
    // The entries of the interaction components: a task target's action (a tap) and a dwell that
    // ran out. Each starts OnAnnotationClick in a routine of the calling component unless the tap
    // does not belong to the current step or a wait of the step already runs (both logged).
    void OnTaskTargetTapped(AnnotationInteractionManager& target);
    void OnGazeDwell(GazeProg& gaze);

    // ---- Lifecycle ----

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The answer routine of OnOptionsClick and OnManipChoiceInteraction.
    engine::Task _OnOptionsClick(std::int32_t annotationId, std::int32_t mediaFileId);
    void Listen(bool on);
    void OnOrbitModeHandler();
    void OnFreeLookModeHandler();
    void OnARModeHandler();
    void OnAnchorPlacedHandler();
    void ShowPanels(bool show);
    void OnSlidesReply(const TrainingDataContainerClass& step, const std::string& text, bool fetched);
    void OnRolePlayReply(const TrainingDataContainerClass& step, const std::string& text, bool fetched);
    // Whether the step a revalidation was started for is still the one shown.
    bool IsStillCurrent(const TrainingDataContainerClass& step) const;
    // A step record of the current step's station and section with the given node and template.
    void HandStepToDirector(std::int32_t traverseId, const Node& node,
                            TrainingDisplayTemplate displayTemplate);
    void StopStepRoutines();
    void NotConnected() const;
    // The runner's loading indicator: media download progress, shown while a transfer runs.
    void ReportMediaProgress(int done, int total);
    void ShowMediaProgress(bool shown);

    // Takes off the tap components and hoop markers that tasks and state-machine steps added, shows
    // again the objects tasks hid and stops every dwell count. Reset and CloseAll call it.
    void ClearTaskTargets();
    bool AcceptsTaskTap(const engine::SceneObject& target) const;

    std::vector<engine::Task> stepRoutines_;
    // The armed objects of the open steps (AgentTrainingUIChoices.cpp, AgentTrainingUITasks.cpp):
    // the node whose colliders CurrentManipChoices holds, the task step's node and target, every
    // object a task armed and every object a task hid.
    std::int32_t manipChoicesNodeId_ = kNotFound;
    std::int32_t taskNodeId_ = kNotFound;
    engine::Ref<engine::SceneObject> taskTarget_;
    std::vector<engine::Ref<engine::SceneObject>> armedTargets_;
    std::vector<engine::Ref<engine::SceneObject>> hiddenByTask_;
    // The role-play section whose reply this training has fetched or revalidated: a stored reply is
    // revalidated once a training, at the first node shown from it. -1 once the training closes.
    std::int32_t checkedSectionId_ = kNotFound;
};

}  // namespace velmora
