/*
 * Builds tour stops from answer records and shows the panel of the stop the viewer is at.
 * SetTourStopData takes a record, creates markers on the model parts and a hidden panel the first
 * time, and then places the annotation the answer carries. Each built stop is kept as a
 * TourReference, found by its tour and stop id, which ties the real-scale marker to its panel.
 * Update compares the camera position with the stop triggers and switches the active stop. Reset
 * drops the lists and destroys the panels, so that another space or project starts empty.
 */
#include "training/tours/TourManager.h"

#include <algorithm>
#include <cmath>

#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "stage/camera/CameraManager.h"
#include "training/records/ManipChoice.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "training/tours/TourUIController.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/coachmarks/CoachMarkTutorial.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/WorldspaceUI.h"

namespace velmora {
namespace {

// The station every experience menu opens at.
constexpr int kExperienceFurnitureId = 1;

const VelmoraManager* State() {
    return VelmoraManager::Instance();
}

const SpaceManager* Spaces() {
    const VelmoraManager* state = State();
    return state ? state->spaceManager.Get() : nullptr;
}

const CameraManager* Cameras() {
    const VelmoraManager* state = State();
    return state ? state->cameraManager.Get() : nullptr;
}

// The part named `stopName` below the part named `preAnim` below the model root.
engine::SceneObject* FindStopPart(const engine::SceneObject* root, const std::optional<std::string>& preAnim,
                                  const std::string& stopName) {
    // Without an animation part there is no place to search, so the stop gets no marker. Searching
    // in two steps keeps a part of the same name elsewhere in the model from being taken.
    if (!root || !preAnim || preAnim->empty())
        return nullptr;
    engine::SceneObject* under = CustomExtensions::FindDeepChild(*root, *preAnim);
    return under ? CustomExtensions::FindDeepChild(*under, stopName) : nullptr;
}

float LargestScale(const engine::Transform& transform) {
    const engine::Vector3 scale = transform.lossyScale();
    // Signs are dropped because a mirrored part has a negative scale. A scale of (1, 2, -3) gives
    // 3.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// Whether the point lies in the trigger part's sphere or box collider.
bool Holds(const engine::SceneObject& trigger, const engine::Vector3& point) {
    // A trigger that is switched off, itself or through a parent, cannot be entered.
    if (!trigger.activeInHierarchy())
        return false;
    const engine::Transform& pose = trigger.transform();
    // An enabled sphere decides alone; the box is consulted only without one. The radius grows
    // with the largest axis, so 0.5 on a part scaled (1, 2, 1) reaches 1.0 in world units. A point
    // exactly on the edge counts as inside.
    if (const auto* sphere = trigger.GetComponent<engine::SphereCollider>(); sphere && sphere->IsEnabled()) {
        const float radius = sphere->radius * LargestScale(pose);
        return glm::distance(pose.TransformPoint(sphere->center), point) <= radius;
    }
    if (const auto* box = trigger.GetComponent<engine::BoxCollider>(); box && box->IsEnabled()) {
        // Moving the point into the part's space covers rotation and scale, so plain half sizes
        // suffice. A box with size.x of 2 holds local x from -1 to 1 around its centre.
        const engine::Vector3 local = pose.InverseTransformPoint(point) - box->center;
        return std::abs(local.x) <= box->size.x * 0.5f && std::abs(local.y) <= box->size.y * 0.5f &&
               std::abs(local.z) <= box->size.z * 0.5f;
    }
    return false;
}

bool HasAnnotation(const TourStopUI& panel, std::int32_t annotationId) {
    // Inactive children have to be included: panels are hidden after they are built, and their
    // annotations would otherwise go unseen and be placed twice.
    for (const TourAnnotation* placed : panel.gameObject().GetComponentsInChildren<TourAnnotation>(true)) {
        if (placed->AnnotationId() == annotationId)
            return true;
    }
    return false;
}

}  // namespace

void TourManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // The same object and method pairs are passed for on and off, so switching off removes just
    // what switching on added.
    hub->OnSpaceDownloadComplete.Subscribe({this, &TourManager::OnSpaceDownloadComplete}, on);
    hub->OnSpaceAssetbundleLoadComplete.Subscribe({this, &TourManager::OnSpaceAssetbundleLoadComplete}, on);
    hub->OnProjectUnloaded.Subscribe({this, &TourManager::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &TourManager::Reset}, on);
}

TourUIController* TourManager::UIController() {
    const UIManager* ui = UIManager::Instance();
    const WorldspaceUI* world = ui ? ui->WorldSpaceUI() : nullptr;
    engine::Component* holder = world ? world->tourUIController.Get() : nullptr;
    // The world-space UI holds some component of the object; the controller is looked up beside it
    // and may be absent.
    return holder ? holder->GetComponent<TourUIController>() : nullptr;
}

// ---- Experiences ----

void TourManager::OnSpaceDownloadComplete(const SpaceAssetData& /*space*/) {
    // Clears what was built for the space before, so its stops are not matched against the new
    // one.
    Reset();
}

void TourManager::OnSpaceAssetbundleLoadComplete(const SpaceAssetData& space) {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (!set)
        return;
    // Opens a training menu for each experience of the space, but only when autoStart is set.
    if (autoStart && set->menuManager) {
        for (const ExperienceAssetData& experience : space.MediaFilePropertyBag.ExperienceAssetData)
            set->menuManager->ShowTrainingMenu(kExperienceFurnitureId, experience.TrainingUDID,
                                               experience.TrainableId);
    }
    const VelmoraManager* state = State();
    // Without a state object or saved user data the tips count as not yet played, so the tutorial
    // starts.
    const bool tipsPlayed = state && state->velmoraData && state->velmoraData->velmoraUser.isCoachMarkPlayed;
    if (!tipsPlayed && set->coachMarkTutorial)
        set->coachMarkTutorial->StartCoachMarkTutorial();
}

// ---- Stop records ----

TourReference* TourManager::FindReference(std::int32_t tourId, std::int32_t stopId) {
    const auto found =
        std::find_if(tourReferenceList.begin(), tourReferenceList.end(),
                     [&](const TourReference& r) { return r.tourId == tourId && r.stopId == stopId; });
    return found == tourReferenceList.end() ? nullptr : &*found;
}

void TourManager::SetTourStopData(const TourStopData& record) {
    const ManipChoice::StopPoint& point = record.choiceStopPoint;
    const bool stored =
        std::any_of(tourStopDataList.begin(), tourStopDataList.end(), [&](const TourStopData& kept) {
            return kept.choiceStopPoint.TourId == point.TourId && kept.choiceStopPoint.StopId == point.StopId;
        });
    // A stop is built once. A later record with the same two ids adds nothing to the list and only
    // passes its description to the real-scale marker, if there is one.
    if (!stored) {
        tourStopDataList.push_back(record);
        // The stored element is passed by reference. That holds because CreateTourStops changes
        // elements of tourStopDataList but does not add to it.
        CreateTourStops(tourStopDataList.back());
    } else if (TourReference* built = FindReference(point.TourId, point.StopId);
               built && built->realScaleTourStopPoint) {
        built->realScaleTourStopPoint->UpdateStopPoint(point);
    }
    // Runs for repeated records too, since a later answer may bring a further annotation for a
    // stop already built. It must follow the building, as it looks the stop's panel up.
    PlaceStopAnnotation(record);
}

void TourManager::CreateTourStops(const TourStopData& record) {
    // Worked on as a copy, because stopGO is filled in below and the record is const.
    ManipChoice::StopPoint point = record.choiceStopPoint;
    const std::string stopName = point.StopName.value_or("");
    // A record without a stop name or part name gets no reference, so FindReference finds no stop
    // for it.
    if (stopName.empty() || point.StopGameObject.value_or("").empty())
        return;
    TourReference reference{point.TourId, point.StopId, {}, {}, {}};
    const SpaceManager* spaces = Spaces();
    // The doll house marker is optional: a model without the part leaves the reference's field
    // empty and the stop is still built.
    if (engine::SceneObject* part =
            FindStopPart(spaces ? spaces->CurrentDollHouse() : nullptr, record.preAnim, stopName)) {
        // A part that is a stop already keeps its one marker: a second would answer every click twice.
        auto* marker = part->GetComponent<TourStopPoint>();
        if (!marker)
            marker = &part->AddComponent<TourStopPoint>();
        marker->Init(true, record.mediaFileAnnotation, point);
        reference.dollHouseTourStopPoint = marker;
    }
    engine::SceneObject* part =
        FindStopPart(spaces ? spaces->CurrentRealscale() : nullptr, record.preAnim, stopName);
    if (part && !part->GetComponent<TourStopPoint>()) {
        auto& marker = part->AddComponent<TourStopPoint>();
        reference.realScaleTourStopPoint = marker;
        // Set before the marker and the panel are initialised, so both receive a point that knows
        // its real-scale part.
        point.stopGO = part;
        marker.Init(false, record.mediaFileAnnotation, point);
    }
    if (TourUIController* controller = UIController()) {
        if (TourStopUI* panel = controller->InstantiateTourStopUI()) {
            panel->Init(point);
            panel->gameObject().SetName(point.TourName.value_or("") + "_" + stopName);
            // Switched off only after Init and naming. ShowAnnotations turns it on once the stop
            // becomes active.
            panel->gameObject().SetActive(false);  // shown while the viewer is near the active stop
            reference.tourStopUI = panel;
        }
    }
    tourReferenceList.push_back(reference);
    // The part was found on the local copy, so it is written back to the kept record with the same
    // two ids.
    for (TourStopData& stored : tourStopDataList) {
        if (stored.choiceStopPoint.TourId == point.TourId && stored.choiceStopPoint.StopId == point.StopId)
            stored.choiceStopPoint.stopGO = point.stopGO;
    }
}

// The answer's tour annotation goes on the panel of the built stop it names, once.
void TourManager::PlaceStopAnnotation(const TourStopData& record) {
    ManipChoice::Response answer;
    // The order matters: the text is dereferenced for parsing only once it is known to be present.
    // An answer without text, or with text that does not parse, places nothing.
    if (!record.mediaFileAnnotation.TextContent ||
        !engine::json::Parse(*record.mediaFileAnnotation.TextContent, answer))
        return;
    const ManipChoice::StopAnnotation& annotation = answer.Annotation;
    // Ids count from 1, so 0 or less means that the answer carries no annotation.
    if (annotation.AnnotationId < 1)
        return;
    // The annotation's own tour and stop ids choose the panel, not those of the record's stop
    // point. If that stop has no panel the annotation is not placed.
    TourReference* reference = FindReference(annotation.TourId, annotation.StopId);
    TourStopUI* panel = reference ? reference->tourStopUI.Get() : nullptr;
    if (!panel || HasAnnotation(*panel, annotation.AnnotationId))
        return;
    engine::SceneObject& copy = panel->InstantiateAnnotation(annotation);
    // The copied template may bring its own component, which is kept; one is added only when it is
    // missing.
    auto* placed = copy.GetComponent<TourAnnotation>();
    if (!placed)
        placed = &copy.AddComponent<TourAnnotation>();
    // Init finds the target part from which UpdateTourAnnotation takes the pose, so the two must
    // run in this order.
    placed->Init(record.mediaFileAnnotation, annotation, *reference);
    placed->UpdateTourAnnotation(annotation);
}

void TourManager::SetTourAnnotation(TourAnnotation& annotation) {
    // Compared by address, so two annotations with equal ids are both listed.
    const bool listed =
        std::any_of(tourAnnotationList.begin(), tourAnnotationList.end(),
                    [&](const engine::Ref<TourAnnotation>& kept) { return kept.Get() == &annotation; });
    if (!listed)
        tourAnnotationList.emplace_back(annotation);
}

void TourManager::TourAnnotationSetBillboard(engine::Transform& target) {
    for (const engine::Ref<TourAnnotation>& annotation : tourAnnotationList) {
        // An annotation goes away with its part while its entry stays until the next Reset, so
        // empty references are passed over.
        if (annotation)
            annotation->SetBillBoardTarget(target);
    }
}

void TourManager::Reset() {
    // The panels have to be destroyed while the references still lead to them, before the list is
    // cleared.
    for (const TourReference& reference : tourReferenceList) {
        if (reference.tourStopUI)
            gameObject().scene().Destroy(&reference.tourStopUI->gameObject());
    }
    tourReferenceList.clear();
    tourStopDataList.clear();
    tourAnnotationDataList.clear();
    tourAnnotationList.clear();
}

// ---- Active stop ----

void TourManager::ShowAnnotations(engine::SceneObject& stopTrigger) {
    for (const TourReference& reference : tourReferenceList) {
        // The trigger is matched by identity, not by name, and the first stop that owns it ends
        // the search.
        if (!reference.realScaleTourStopPoint ||
            reference.realScaleTourStopPoint->StopTrigger() != &stopTrigger)
            continue;
        // A stop without a panel does not become active, and both active references are left as
        // they are.
        if (!reference.tourStopUI)
            return;
        activeTourStopUI = reference.tourStopUI;
        activeStopTrigger = stopTrigger;
        activeTourStopUI->gameObject().SetActive(true);
        return;
    }
}

// Panel and trigger are dropped together, so neither is left pointing at a stop whose partner is
// gone. With no active panel the call does nothing.
void TourManager::HideAnnotations() {
    if (!activeTourStopUI)
        return;
    activeTourStopUI->gameObject().SetActive(false);
    activeTourStopUI = nullptr;
    activeStopTrigger = nullptr;
}

engine::SceneObject* TourManager::EnteredTrigger(const engine::Vector3& point) const {
    for (const TourReference& reference : tourReferenceList) {
        engine::SceneObject* trigger =
            reference.realScaleTourStopPoint ? reference.realScaleTourStopPoint->StopTrigger() : nullptr;
        // The active trigger is left out, so standing still inside it does not hide and show the
        // panel in each frame. If the viewer is in several other triggers, the first in list order
        // wins.
        if (trigger && trigger != activeStopTrigger.Get() && Holds(*trigger, point))
            return trigger;
    }
    return nullptr;
}

// Leaving the reach hides the panel but keeps the stop active, so it reappears on coming back
// without a new trigger entry. With activeStopTriggerDistance at 3, a viewer 2.9 away sees the
// panel and one exactly 3 away does not.
void TourManager::KeepPanelInReach(const engine::Vector3& viewer) {
    if (!activeStopTrigger || !activeTourStopUI)
        return;
    engine::SceneObject& panel = activeTourStopUI->gameObject();
    const bool near =
        glm::distance(viewer, activeStopTrigger->transform().position()) < activeStopTriggerDistance;
    // Acts only on a change, so the panel is not switched again in each frame.
    if (near != panel.activeSelf())
        panel.SetActive(near);
}

void TourManager::Update() {
    const CameraManager* cameras = Cameras();
    // In orbit mode, or without an active camera, the active stop and its panel stay as they are.
    if (!cameras || cameras->cameraMode == CameraMode::OrbitMode || !cameras->currentActiveCamera)
        return;
    const engine::Vector3 viewer = cameras->currentActiveCamera->transform().position();
    // Walking into another stop's trigger makes that stop the active one.
    if (engine::SceneObject* entered = EnteredTrigger(viewer)) {
        // Hiding comes first because ShowAnnotations overwrites the active references; the former
        // panel would then stay visible with nothing left to hide it.
        HideAnnotations();
        ShowAnnotations(*entered);
    }
    // Runs after the switch, so a panel that has just been shown is measured in the same frame.
    // The distance is taken to the trigger's position, not its edge.
    KeepPanelInReach(viewer);
}

}  // namespace velmora
