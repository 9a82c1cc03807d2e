// The runner's task node: the small task panel, the tappable target with its hoop marker, the four
// cockpit controls that progression types 3 to 6 turn, and the cleanup when the training closes.
#include <array>
#include <string>

#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "training/direction/FindPanel.h"
#include "training/interaction/AddSprite.h"
#include "training/interaction/AnnotationInteractionManager.h"
#include "training/interaction/GazeProg.h"
#include "training/interaction/TouchInteractionManager.h"
#include "training/records/NodeTaskClass.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/runner/RunnerSupport.h"

namespace velmora {
namespace {

using runner::AddOnce;
using runner::Playspace;
using runner::SetActive;

using engine::SceneObject;
using engine::Vector3;

constexpr float kTaskDoneSeconds = 1.5f;
constexpr float kControlTurnSeconds = 0.2f;
constexpr std::int32_t kNoHoopProgression = 2;
constexpr engine::Color kHighlightColor{0.19555555f, 0.47058824f, 0.4509804f, 1.0f};

// A cockpit control that a progression type turns: its node name, the log line when it is armed,
// the runner field that remembers it once tapped, the angles a tap gives it (from its current local
// angles) and the angles the reset gives it.
struct CockpitControl {
    std::int32_t progressionType;
    const char* node;
    const char* armLog;
    engine::Ref<SceneObject> AgentTrainingUI::*field;
    Vector3 (*turned)(const Vector3& current);
    Vector3 reset;
};

const std::array<CockpitControl, 4> kCockpit{{
    {3, "Knob_StartLeft", "type hand Z rot", &AgentTrainingUI::knobGO,
     [](const Vector3& a) { return Vector3(a.x, 20.0f, a.z); }, Vector3(0.0f, 0.0f, 0.0f)},
    {4, "Switch_EngineStartSelection", "type hand x trans", &AgentTrainingUI::switchGO,
     [](const Vector3& a) { return Vector3(a.x, a.y, 60.0f); }, Vector3(0.0f, 0.0f, 0.0f)},
    {5, "Lever_Fuel_01", "type hand y trans", &AgentTrainingUI::leverGO,
     [](const Vector3& a) { return Vector3(327.0f, a.y, a.z); }, Vector3(358.0f, 0.0f, 0.0f)},
    {6, "Lever_ThrustEng1", "type hand z trans", &AgentTrainingUI::thrusterGO,
     [](const Vector3& a) { return Vector3(327.0f, a.y, a.z); }, Vector3(358.0f, 0.0f, 0.0f)},
}};

const CockpitControl* ControlOf(std::int32_t progressionType) {
    for (const CockpitControl& control : kCockpit) {
        if (control.progressionType == progressionType)
            return &control;
    }
    return nullptr;
}

// The material of the control's first child's mesh renderer, made the renderer's own so that
// recolouring it leaves other meshes sharing the template's material alone.
engine::Material* ControlMaterial(SceneObject& control) {
    if (control.childCount() == 0)
        return nullptr;
    auto* renderer = control.GetChild(0)->GetComponent<engine::MeshRenderer>();
    if (!renderer || renderer->materials.empty() || !renderer->materials.front())
        return nullptr;
    renderer->materials.front() = std::make_shared<engine::Material>(*renderer->materials.front());
    return renderer->materials.front().get();
}

void Highlight(engine::Scene& scene, const CockpitControl& control) {
    SceneObject* node = scene.Find(control.node);
    if (engine::Material* material = node ? ControlMaterial(*node) : nullptr) {
        material->shader = "Unlit/Color";
        material->SetColor("_Color", kHighlightColor);
    }
}

template <typename T>
void DestroyComponent(SceneObject& object) {
    if (auto* component = object.GetComponent<T>())
        object.scene().Destroy(component);
}

// What arming a target or a collider adds: the tap component, the task action and the hoop
// marker (which takes its marker object with it).
void RemoveArmedComponents(SceneObject& object) {
    DestroyComponent<TouchInteractionManager>(object);
    DestroyComponent<AnnotationInteractionManager>(object);
    DestroyComponent<AddSprite>(object);
}

// Turns a tapped control to its target angles in 0.2 s and remembers it in the runner.
void TurnControl(AgentTrainingUI& runner, const CockpitControl& control) {
    SceneObject* node = runner.gameObject().scene().Find(control.node);
    if (!node)
        return;
    runner.*control.field = node;
    if (engine::Material* material = ControlMaterial(*node))
        material->shader = "Unlit/Texture";
    const Vector3 angles = control.turned(node->transform().localEulerAngles());
    engine::Tween::RotateLocal(*node, engine::Euler(angles), kControlTurnSeconds);
}

// Whether the object has no children of its own (an earlier hoop marker does not count).
bool IsLeaf(const SceneObject& object) {
    const auto* hoop = object.GetComponent<AddSprite>();
    const SceneObject* marker = hoop && hoop->finishedAdding ? hoop->_sprite.Get() : nullptr;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (object.GetChild(i) != marker)
            return false;
    }
    return true;
}

}  // namespace

void AgentTrainingUI::NodeTaskPanel(const MediaFile& medium, const TrainingDataContainerClass& step) {
    NodeTaskClass task;
    if (!medium.TextContent || !engine::json::Parse(*medium.TextContent, task)) {
        engine::Log::Warning("NodeTaskPanel: the task text of medium " + std::to_string(medium.MediaFileID) +
                             " does not parse; the medium is skipped");
        return;
    }
    ResetMainPanel();
    UntickTaskCheckbox();
    engine::Log::Info(step.data.NodeWorldLocation.value_or("") + "-----------> NodeTaskPanel");
    SetActive(m_BackgroundPanel, false);
    if (billBoard)
        billBoard->SetEnabled(false);
    PlaceSmallPanel(step.data);

    SetActive(smallUiPanel, true);
    if (smallUiPanelText)
        smallUiPanelText->text = task.Title.value_or("");
    if (checkboxText)
        checkboxText->text = task.TextPanel.value_or("");

    taskTarget_ = nullptr;
    taskNodeId_ = step.data.SectionObjectID;
    PlayspaceManager* playspace = Playspace();
    if (!playspace)
        return;
    for (const auto& [name, reference] : playspace->ObjectReference) {
        SceneObject* object = reference.Get();
        if (!object)
            continue;
        if (task.TargetObject && name == *task.TargetObject) {
            if (!object->GetComponent<IInteractInterface>())
                AttachScriptForInteraction(task, *object);
            object->SetActive(true);
            taskTarget_ = object;
        } else {
            DestroyComponent<AnnotationInteractionManager>(*object);
            if (object->activeSelf())
                hiddenByTask_.emplace_back(*object);
            object->SetActive(false);
        }
    }
}

void AgentTrainingUI::AttachScriptForInteraction(const NodeTaskClass& task, SceneObject& object) {
    engine::Log::Info("dialogue.ProgressionType " + std::to_string(task.ProgressionType));
    engine::Log::Info("objectRef.name " + object.name());
    if (FindPanel* finder = FindPanel::Instance())
        finder->SetTarget(&object.transform());
    const bool leaf = IsLeaf(object);
    // Only earlier tap and dwell components go: the target keeps its renderers and colliders.
    RemoveArmedComponents(object);
    DestroyComponent<GazeProg>(object);

    const CockpitControl* control = ControlOf(task.ProgressionType);
    if (control) {
        Highlight(gameObject().scene(), *control);
        engine::Log::Info(control->armLog);
    }
    object.AddComponent<AnnotationInteractionManager>();
    auto& tap = object.AddComponent<TouchInteractionManager>();
    if (control) {
        SceneObject* target = &object;
        tap.OnClicked.Add([this, control, target] {
            if (AcceptsTaskTap(*target))
                TurnControl(*this, *control);
        });
    }
    AddOnce(armedTargets_, object);

    if (task.ProgressionType != kNoHoopProgression && leaf) {
        auto& hoop = object.AddComponent<AddSprite>();
        if (const PlayspaceManager* playspace = Playspace())
            hoop._sprite = playspace->goForHoop;
    }
}

bool AgentTrainingUI::AcceptsTaskTap(const SceneObject& target) const {
    if (!CurrentTrainingData || CurrentTrainingData->data.SectionObjectID != taskNodeId_ ||
        taskTarget_.Get() != &target) {
        engine::Log::Info("NodeTaskPanel: " + target.name() +
                          " is not the target of the current step; ignored");
        return false;
    }
    if (IsStepRoutineRunning()) {
        engine::Log::Info("NodeTaskPanel: the task is being completed; the tap on " + target.name() +
                          " is ignored");
        return false;
    }
    return true;
}

void AgentTrainingUI::OnTaskTargetTapped(AnnotationInteractionManager& target) {
    if (AcceptsTaskTap(target.gameObject()))
        TrackStepRoutine(target.StartTask(OnAnnotationClick()));
}

void AgentTrainingUI::OnGazeDwell(GazeProg& gaze) {
    if (!CurrentTrainingData || IsStepRoutineRunning()) {
        engine::Log::Info("GazeProg: no task to complete; the dwell on " + gaze.gameObject().name() +
                          " is ignored");
        return;
    }
    TrackStepRoutine(gaze.StartTask(OnAnnotationClick()));
}

engine::Task AgentTrainingUI::OnAnnotationClick() {
    TickTaskCheckbox();
    co_await engine::WaitForSeconds(kTaskDoneSeconds);
    OnTrainingContinueClick();
}

void AgentTrainingUI::SorvaneReset() {
    for (const CockpitControl& control : kCockpit) {
        SceneObject* node = (this->*control.field).Get();
        if (!node)
            continue;
        // A turn still tweening would overwrite the reset pose when it ends.
        engine::Tween::StopTarget(node);
        node->transform().SetLocalEulerAngles(control.reset);
    }
}

void AgentTrainingUI::ClearTaskTargets() {
    for (auto* list : {&armedTargets_, &CurrentManipChoices}) {
        for (const engine::Ref<SceneObject>& object : *list) {
            if (object)
                RemoveArmedComponents(*object);
        }
        list->clear();
    }
    for (const engine::Ref<SceneObject>& object : hiddenByTask_)
        SetActive(object, true);
    hiddenByTask_.clear();
    taskTarget_ = nullptr;
    taskNodeId_ = kNotFound;
    manipChoicesNodeId_ = kNotFound;
    for (GazeProg* gaze : gameObject().scene().FindObjectsOfType<GazeProg>(true))
        gaze->StopCounting();
}

}  // namespace velmora
