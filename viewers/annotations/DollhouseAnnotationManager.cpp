/*
 * Opens and closes one annotation at a time in the loaded space and keeps the canvas, the pop-in
 * model, the animators and the icon looks in step with it. A synced request goes to the network
 * director, while ShowAnnotation and HideActiveAnnotation do the local work. Opening first closes
 * what is open, then stores the record in activeAnnotation and branches into the real-scale or the
 * dollhouse path. Both paths show the canvas after a delay or tween, so that late step compares
 * its record with activeAnnotation before acting. Closing undoes these effects and parks the
 * shared canvas under the manager for the next use.
 */
#include "viewers/annotations/DollhouseAnnotationManager.h"

#include "collaboration/NetworkDirector.h"
#include "collaboration/records/DollhouseAnnotationSyncData.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "viewers/annotations/DollhouseAnnotationController.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Null while there is no state object or no playspace manager, so callers have to test the result.
PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// Records are copied freely, so identity is the object name plus the list it came from. The same
// name in the real-scale and the dollhouse list counts as two annotations.
bool SameRecord(const Annotation& a, const Annotation& b) {
    return a.AnnotatedObject == b.AnnotatedObject && a.IsRealscaleRecord == b.IsRealscaleRecord;
}

void SetActive(const engine::Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// ---- The canvas record ----

void DollhouseAnnotationManager::AnnotationCanvas::Initialize() {
    if (annotationCanvas)
        annotationCanvasInitalLocalScale = annotationCanvas->transform().localScale();
}

void DollhouseAnnotationManager::AnnotationCanvas::ResetAnnotationCanvasUILocalScale() {
    if (annotationCanvas)
        annotationCanvas->transform().SetLocalScale(annotationCanvasInitalLocalScale);
}

// ---- Lifecycle ----

void DollhouseAnnotationManager::Start() {
    // Initialize has to run before the copy: annotationCanvas is a separate value, and copying
    // first would leave it with the default start scale of 1.
    annotationMobile.Initialize();
    annotationCanvas = annotationMobile;
}

void DollhouseAnnotationManager::OnEnable() {
    Listen(true);
}

void DollhouseAnnotationManager::OnDisable() {
    Listen(false);
}

void DollhouseAnnotationManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->BeforeLoadSpace.Subscribe({this, &DollhouseAnnotationManager::OnBeforeLoadSpace}, on);
    hub->BeforeResetAnchor.Subscribe({this, &DollhouseAnnotationManager::OnBeforeResetAnchor}, on);
    hub->OnSpaceLoadComplete.Subscribe({this, &DollhouseAnnotationManager::OnLoadSpace}, on);
}

// A space load takes the loading panel over, so a hotspot load it ends leaves the panel alone.
void DollhouseAnnotationManager::OnBeforeLoadSpace() {
    // Runs before the hide, because HideActiveAnnotation goes into ClosePanoramaView while a
    // hotspot load is still pending.
    CancelPanoramaLoad(false);
    HideActiveAnnotation();
}

void DollhouseAnnotationManager::OnBeforeResetAnchor() {
    HideActiveAnnotation();
}

// ---- Synced forms ----

void DollhouseAnnotationManager::ShowAnnotationSynced(const std::string& annotatedObject) {
    NetworkDirector* director = NetworkDirector::Instance();
    // Nothing is opened here; the local view changes when the director applies the command.
    if (currentSpace && director)
        director->SyncDollhouseAnnotation(CurrentSpaceId(), annotatedObject,
                                          DollhouseAnnotationSyncData::kShow);
}

void DollhouseAnnotationManager::HideActiveAnnotationSynced() {
    NetworkDirector* director = NetworkDirector::Instance();
    if (currentSpace && director)
        director->SyncDollhouseAnnotation(CurrentSpaceId(), "", DollhouseAnnotationSyncData::kHide);
}

// ---- Open ----

void DollhouseAnnotationManager::ShowAnnotation(const std::string& annotatedObject) {
    if (!currentSpace)
        return;
    const auto found = allAnnotations.find(annotatedObject);
    if (found == allAnnotations.end()) {
        engine::Log::Error("Could not find annotated object " + annotatedObject + " in current space " +
                           SpaceTag());
        return;
    }
    ShowAnnotation(found->second);
}

void DollhouseAnnotationManager::ShowAnnotation(const Annotation& annotation) {
    // A record whose objects were never found, or are gone with their model, opens nothing.
    if (!annotation.AnnotatedGO)
        return;
    // Showing the annotation that is already open is a no-op, so its tweens, sound and animation
    // do not restart.
    if (activeAnnotation && SameRecord(*activeAnnotation, annotation))
        return;
    if (activeAnnotation) {
        // Marks the coming close as a switch to another annotation. CloseAnnotation passes the
        // flag on with its hide event and then clears it.
        isAnnotationActive = true;
        HideActiveAnnotation();
    } else if (annotationType == AnnotationType::Panaroma || IsPanoramaViewOpen()) {
        HideActiveAnnotation();
    }
    isAnnotationActive = false;
    annotationType = AnnotationType::Other;
    // Stored before either open path runs, since PlayAnnotationAnimation and the delayed canvas
    // steps read it.
    activeAnnotation = annotation;
    if (annotation.IsRealscaleRecord)
        OpenRealscale(annotation);
    else
        OpenDollhouse(annotation);
    PlaySelectAudio(annotation);
}

void DollhouseAnnotationManager::OpenRealscale(const Annotation& annotation) {
    // A real-scale record without a target object keeps its annotated object at full size, shows
    // no canvas and just plays its animation.
    if (!annotation.AnnotationTargetObject.empty()) {
        engine::Tween::Scale(*annotation.AnnotatedGO, Vector3(0.0f), kRealscaleShrinkSeconds);
        canvasDelay_.Stop();
        canvasDelay_ = StartTask(ShowAnnotationUIWithDelay(annotation));
    }
    PlayAnnotationAnimation(annotation.RealscaleAnimator.Get(), annotation.AnimatorObject,
                            annotation.AnimatorState, true);
}

// The record is taken by value because the coroutine resumes after the caller's reference may have
// ended.
engine::Task DollhouseAnnotationManager::ShowAnnotationUIWithDelay(Annotation annotation) {
    co_await engine::WaitForSeconds(kRealscaleShrinkSeconds);
    // Within the 0.3 s wait the annotation may have been closed or replaced, or its mount
    // destroyed; in these cases the canvas stays hidden.
    if (activeAnnotation && SameRecord(*activeAnnotation, annotation) && annotation.UIMount)
        ShowAnnotationUI(annotation, *annotation.UIMount, annotation.UIMount->transform().position());
}

void DollhouseAnnotationManager::OpenDollhouse(const Annotation& annotation) {
    SetAnnotationIconTint(annotation, annotationIconHighlight);
    SceneObject* dollhouse = currentSpace ? currentSpace->DollHouseModelGO() : nullptr;
    // Without a target the canvas gets a mount made for this opening, placed 0.1 above the
    // dollhouse origin. Its name is what lets ParkCanvas recognise and destroy it.
    if (!annotation.AnnotationTargetGO) {
        if (dollhouse) {
            SceneObject& mount = dollhouse->CreateChild(kGeneratedUIMount);
            ShowAnnotationUI(annotation, mount,
                             dollhouse->transform().position() + Vector3(0, kGeneratedMountHeight, 0));
        }
    } else if (SceneObject* model = annotation.AnnotationModel.Get()) {
        annotation.AnnotationTargetGO->transform().SetRotation(engine::IdentityRotation());
        model->transform().SetLocalScale(Vector3(kTinyScale));
        model->SetActive(true);
        auto* modelController = model->GetComponent<DollhouseAnnotationController>();
        // The model closes the annotation only once it has popped in.
        if (modelController)
            modelController->EnableActionHide = false;
        engine::Ref<DollhouseAnnotationController> controllerRef(modelController);
        engine::Ref<DollhouseAnnotationManager> self(this);
        // The canvas follows when the model has reached full size after 0.2 s. The Refs and the
        // record check cover a model, manager or annotation that went away in the meantime.
        engine::Tween::Scale(*model, Vector3(1.0f), kModelPopSeconds)
            .OnComplete([self, controllerRef, annotation] {
                if (controllerRef)
                    controllerRef->EnableActionHide = true;
                if (self && self->activeAnnotation && SameRecord(*self->activeAnnotation, annotation) &&
                    annotation.UIMount)
                    self->ShowAnnotationUI(annotation, *annotation.UIMount,
                                           annotation.UIMount->transform().position());
            });
        if (annotationRotation)
            StartModelRotation(annotation);
    }
    PlayAnnotationAnimation(annotation.DollhouseAnimator.Get(), annotation.AnimatorObject,
                            annotation.AnimatorState, false);
    // A dollhouse record may drive an animator in the real-size model as well. This call alone
    // passes resetCamera as true, so the dollhouse animation never raises the camera event.
    PlayAnnotationAnimation(annotation.RealscaleAnimator.Get(), annotation.AnimatorObjectRealscale,
                            annotation.AnimatorStateRealscale, true);
}

// The model waits 2 s (a 0.1 s value tween after 1.9 s), then turns without end.
void DollhouseAnnotationManager::StartModelRotation(const Annotation& annotation) {
    SceneObject* model = annotation.AnnotationModel.Get();
    // The model is used without a null test: the caller has to make sure it exists, as
    // OpenDollhouse does.
    model->transform().SetLocalRotation(engine::IdentityRotation());
    engine::Ref<SceneObject> modelRef(model);
    engine::Ref<DollhouseAnnotationManager> self(this);
    // The delay and the endless turn have separate ids, because a close can fall into either phase
    // and has to stop the one that runs.
    activeRotationDelay =
        engine::Tween::Value(0.0f, 1.0f, kRotationDelayTweenSeconds, {})
            .SetDelay(kRotationDelaySeconds)
            .OnComplete([self, modelRef] {
                if (!self || !modelRef)
                    return;
                self->activeRotationAnimation =
                    engine::Tween::RotateBy(*modelRef, Vector3(0, self->annotationRotationSpeed, 0),
                                            kRotationTurnSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1)
                        .id();
            })
            .id();
}

void DollhouseAnnotationManager::ShowAnnotationUI(const Annotation& annotation, SceneObject& parent,
                                                  const Vector3& worldPosition) {
    // All looks are dimmed first and the opened annotation is then set back to normal; in the
    // other order it would end up dimmed too.
    SetLooks(true);
    if (DollhouseAnnotationController* controller = ControllerOf(annotation)) {
        SetActive(controller->annotationNormalState, true);
        SetActive(controller->annotationDisableState, false);
    }
    SceneObject* canvas = annotationCanvas.AnnotationCanvasUI();
    if (!canvas)
        return;
    engine::Transform& t = canvas->transform();
    // A local scale depends on the parent, so the canvas returns to the manager before its start
    // scale is applied, and only then moves to the mount.
    canvas->SetParent(&gameObject(), true);
    annotationCanvas.ResetAnnotationCanvasUILocalScale();
    canvas->SetActive(true);
    canvas->SetParent(&parent, true);
    t.SetPosition(worldPosition);
    t.SetLocalRotation(engine::IdentityRotation());
    if (engine::Text* title = annotationCanvas.AnnotationTitle())
        title->text = annotation.Title;
    if (engine::Text* description = annotationCanvas.AnnotationDescription())
        description->text = annotation.Description;
    // Above 0 the value replaces the canvas scale; 0 keeps the one it has under the mount.
    if (annotationUIScale > 0.0f)
        t.SetLocalScale(Vector3(annotationUIScale));
    // The final scale has to be read before the canvas is shrunk, or the tween would end at the
    // tiny scale.
    const Vector3 shown = t.localScale();
    t.SetLocalScale(Vector3(kTinyScale));
    engine::Tween::Scale(*canvas, shown, kCanvasPopSeconds);
}

void DollhouseAnnotationManager::PlayAnnotationAnimation(engine::Animator* animator,
                                                         const std::string& animatorObjectName,
                                                         const std::string& animatorState, bool resetCamera) {
    if (!animator)
        return;
    // The open record decides the mode; the manager's own flag counts when nothing is open.
    const bool realscaleMode = activeAnnotation ? activeAnnotation->IsRealscaleRecord : IsRealScaleAnnotation;
    PlayspaceManager* playspace = Playspace();
    SceneObject* realscale = playspace ? playspace->CurrentRealSizeModel() : nullptr;
    const VelmoraManager* state = VelmoraManager::Instance();
    // A hidden real-size model is switched on in AR mode, or when the open record is a dollhouse
    // one. Outside AR a real-scale record leaves it hidden. This happens even if the state turns
    // out to be missing below.
    if (realscale && !realscale->activeSelf() && ((state && state->IsARMode()) || !realscaleMode))
        realscale->SetActive(true);
    if (!animator->HasState(animatorState)) {
        VelmoraDebug::LogError("Could not find Animator state \"" + animatorState + "\" in annotation " +
                               animatorObjectName + " animator in " + SpaceTag());
        engine::Log::Warning("Could not find Animator state \"" + animatorState + "\" in annotation " +
                             animatorObjectName + " animator in " + SpaceTag());
        return;
    }
    // The event is raised for annotations without text alone, matching CloseAnnotation, which
    // raises its hide event under the same condition.
    if (resetCamera && activeAnnotation && !activeAnnotation->HasText()) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnPlayAnnotationAnimationInvoke();
    }
    animator->Play(animatorState);
}

void DollhouseAnnotationManager::SetAnnotationIconTint(const Annotation& annotation,
                                                       const engine::Color& color) {
    SceneObject* annotated = annotation.AnnotatedGO.Get();
    if (!annotated)
        return;
    for (engine::SpriteRenderer* sprite : annotated->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (sprite->IsEnabled())
            sprite->color = color;
    }
}

// ---- Close ----

void DollhouseAnnotationManager::HideActiveAnnotation() {
    // An annotation and a panorama are tested separately, so one call closes either. The type is
    // reset last because the panorama test reads it. The touch event is raised even when nothing
    // was open.
    if (activeAnnotation)
        CloseAnnotation();
    if (annotationType == AnnotationType::Panaroma || panoramaLoading_ || IsPanoramaViewOpen())
        ClosePanoramaView();
    annotationType = AnnotationType::None;
    if (EventManager* hub = EventManager::Instance())
        hub->OnTouchInvoke();
}

// Needs an open annotation, since activeAnnotation is dereferenced without a test.
// HideActiveAnnotation makes that check.
void DollhouseAnnotationManager::CloseAnnotation() {
    // Stops a real-scale canvas that is still waiting, so it cannot appear after the close.
    canvasDelay_.Stop();
    SetLooks(false);
    ParkCanvas();
    // The copy keeps the record usable after the reset below, which also makes the late canvas
    // steps fail their check.
    const Annotation previous = *activeAnnotation;
    PlaySelectAudio(previous);
    activeAnnotation.reset();
    if (SceneObject* annotated = previous.AnnotatedGO.Get()) {
        if (previous.IsRealscaleRecord) {
            // The shrink may still be running and would work against the tween that grows the
            // object back.
            engine::Tween::StopTarget(annotated);
            const auto* controller = annotated->GetComponent<DollhouseAnnotationController>();
            // A resting scale of zero would leave the object invisible, so it grows to 1 instead;
            // without a controller 1 is used as well.
            const Vector3 initial = controller ? controller->InitialLocalScale : Vector3(1.0f);
            engine::Tween::Scale(*annotated, initial == Vector3(0.0f) ? Vector3(1.0f) : initial,
                                 kRealscaleShrinkSeconds);
        } else {
            SetAnnotationIconTint(previous, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    if (annotationRotation) {
        engine::Tween::Stop(activeRotationDelay);
        engine::Tween::Stop(activeRotationAnimation);
    }
    if (SceneObject* model = previous.AnnotationModel.Get()) {
        // Ends the pop-in, and with it any turn on the same model, before the shrink starts.
        engine::Tween::StopTarget(model);
        engine::Ref<SceneObject> modelRef(model);
        engine::Tween::Scale(*model, Vector3(kTinyScale), kModelHideSeconds).OnComplete([modelRef] {
            if (!modelRef)
                return;
            // The model is put back to full size just before it is hidden, so it does not rest at
            // the tiny scale.
            modelRef->transform().SetLocalScale(Vector3(1.0f));
            modelRef->SetActive(false);
        });
    }
    // Both animators are rebound whichever list the record came from, because a dollhouse record
    // may have started both.
    for (const engine::Ref<engine::Animator>& animator :
         {previous.DollhouseAnimator, previous.RealscaleAnimator}) {
        if (animator)
            animator->Rebind();
    }
    if (!previous.HasText()) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnHideActiveAnnotationInvoke(isAnnotationActive);
    }
    // Cleared after the event has read it, so that the next plain close reports false.
    isAnnotationActive = false;
}

// The canvas goes back under the manager, unscaled and hidden; a generated mount goes with it.
void DollhouseAnnotationManager::ParkCanvas() {
    SceneObject* canvas = annotationCanvas.AnnotationCanvasUI();
    if (!canvas)
        return;
    engine::Tween::StopTarget(canvas);
    engine::Transform& t = canvas->transform();
    // The old parent is remembered before the canvas moves, as it decides whether a generated
    // mount has to be destroyed. The canvas must leave that mount first, or it would be destroyed
    // along with it.
    engine::Transform* parent = t.parent();
    canvas->SetParent(&gameObject(), true);
    if (auto* billboard = canvas->GetComponent<Billboard>())
        gameObject().scene().Destroy(billboard);
    if (parent && parent->gameObject().name() == kGeneratedUIMount)
        gameObject().scene().Destroy(&parent->gameObject());
    t.SetLocalPosition(Vector3(0.0f));
    annotationCanvas.ResetAnnotationCanvasUILocalScale();
    canvas->SetActive(false);
}

// Every bound annotation shows its dimmed look (true) or its normal look (false).
void DollhouseAnnotationManager::SetLooks(bool dimmed) {
    for (const auto& [key, record] : allAnnotations) {
        DollhouseAnnotationController* controller = ControllerOf(record);
        // Records whose object was not found, or has no controller, have no looks to switch.
        if (!controller)
            continue;
        SetActive(controller->annotationDisableState, dimmed);
        SetActive(controller->annotationNormalState, !dimmed);
    }
}

DollhouseAnnotationController* DollhouseAnnotationManager::ControllerOf(const Annotation& annotation) const {
    SceneObject* annotated = annotation.AnnotatedGO.Get();
    return annotated ? annotated->GetComponent<DollhouseAnnotationController>() : nullptr;
}

void DollhouseAnnotationManager::PlaySelectAudio(const Annotation& annotation) const {
    SceneObject* annotated = annotation.AnnotatedGO.Get();
    const VelmoraManager* state = VelmoraManager::Instance();
    if (annotated && selectAudio && state && state->audioManager)
        state->audioManager->PlaySFX(selectAudio, annotated->transform().position());
}

// Gives "SpaceAssetData0" when no space is loaded, because the id then falls back to 0.
std::string DollhouseAnnotationManager::SpaceTag() const {
    return "SpaceAssetData" + std::to_string(CurrentSpaceId());
}

}  // namespace velmora
