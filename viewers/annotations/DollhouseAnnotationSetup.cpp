// Space set-up of the annotation manager: the records of both lists bound to their objects.
#include <set>

#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "core/theme/ThemeLoader.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "stage/camera/CameraManager.h"
#include "stage/presentation/Billboard.h"
#include "viewers/annotations/AnnotationColliders.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector3;
using Action = DollhouseAnnotationController::AnnotationAction;

// Looks at immediate children only and returns the first whose name matches exactly, or null. A
// mount or model nested deeper in the target is not found.
SceneObject* DirectChild(const SceneObject& node, const std::string& name) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (node.GetChild(i)->name() == name)
            return node.GetChild(i);
    }
    return nullptr;
}

// Null when the state, the camera manager or the active camera is missing; the result goes to the
// billboard as it is.
SceneObject* ActiveCameraObject() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    engine::Camera* camera = cameras ? cameras->currentActiveCamera.Get() : nullptr;
    return camera ? &camera->gameObject() : nullptr;
}

// A billboard facing the active camera; one already there starts over with these settings.
void FreshBillboard(SceneObject& object, PivotAxis axis) {
    auto& billboard = CustomExtensions::EnsureComponent<Billboard>(object);
    billboard.pivotAxis = axis;
    billboard.SetTargetTransform(ActiveCameraObject());
}

// Puts the record, the click action and the scale mode on the object's controller, reusing one
// that is already there. An object that takes part in both lists therefore ends with the settings
// of the later call.
DollhouseAnnotationController& Bind(SceneObject& object, const Annotation& record, Action action,
                                    bool realscale) {
    auto& controller = CustomExtensions::EnsureComponent<DollhouseAnnotationController>(object);
    controller.SetDollhouseAnnotation(record);
    controller.action = action;
    controller.IsRealScaleAnnotation = realscale;
    return controller;
}

}  // namespace

void DollhouseAnnotationManager::OnLoadSpace(const SpaceAssetData& space) {
    VelmoraDebug::Log("Doll House Annotation --- OnLoadSpace -> " + space.SectionObjectName);
    // The space is stored before anything else because the record set-up below takes its models
    // from currentSpace, not from the parameter. The old map is emptied so that no record of the
    // previous space remains in it.
    currentSpace = space;
    allAnnotations.clear();
    HideActiveAnnotation();
    InitializeAnnotationUI();
    SetPanoramaAnnotation(space);

    const SpaceMetaData& settings = space.MediaFilePropertyBag;
    // One real-scale record is enough to switch the flag on, even when its objects are not found
    // later.
    IsRealScaleAnnotation = !settings.RealscaleAnnotations.empty();
    annotationUIScale = settings.AnnotationUIScale;
    ApplyTheme();
    // Both lists are keyed: the real-scale records first, then the dollhouse records, which take
    // the key when both lists name the same object. Each record opens the way of its own list.
    for (bool realscale : {true, false}) {
        // The set is new for each list, so a name may appear once in each. With real-scale A, B
        // and dollhouse A, A, the real-scale A and B are stored, the first dollhouse A replaces
        // the entry for A, and the second is logged and left out.
        std::set<std::string> listed;
        for (const Annotation& entry :
             realscale ? settings.RealscaleAnnotations : settings.DollhouseAnnotations) {
            if (entry.AnnotatedObject.empty() || !listed.insert(entry.AnnotatedObject).second) {
                engine::Log::Error(SpaceTag() + ": annotation without a unique AnnotatedObject \"" +
                                   entry.AnnotatedObject + "\" left out");
                continue;
            }
            // A copy is filled in, because the set-up writes object pointers into the record while
            // the space's own list is const.
            Annotation record = entry;
            record.IsRealscaleRecord = realscale;
            if (realscale)
                SetUpRealscaleRecord(record, settings);
            else
                SetUpDollhouseRecord(record);
            // The record is stored even when its set-up returned early. Its AnnotatedGO is then
            // not bound by the set-up, so code that reads the map has to test the pointers first.
            allAnnotations[record.AnnotatedObject] = record;
        }
    }
}

// Without a theme the images and labels keep their present colours. Null images and labels are
// skipped one by one, so a partly filled canvas is still coloured.
void DollhouseAnnotationManager::ApplyTheme() {
    const ThemeLoader* theme = ThemeLoader::Instance();
    if (!theme)
        return;
    const ThemeConfig& colours = theme->ThemeConfig();
    for (const engine::Ref<engine::Image>& image : m_MainBGArray) {
        if (image)
            image->color = colours.m_BackgroundColor;
    }
    for (const engine::Ref<engine::Image>& image : m_HeaderBGArray) {
        if (image)
            image->color = colours.m_HeaderImageColor;
    }
    for (engine::Text* label :
         {annotationCanvas.AnnotationTitle(), annotationCanvas.AnnotationDescription()}) {
        if (label)
            label->color = colours.m_TextColor;
    }
}

// The flag only decides whether a blank stands before the id: for space 42 the text starts
// "SpaceAssetData 42: " with it and "SpaceAssetData42: " without it. Anything that matches these
// messages has to allow for both forms.
void DollhouseAnnotationManager::ReportSkip(const std::string& message, bool spaced) const {
    const std::string id = std::to_string(CurrentSpaceId());
    const std::string text = (spaced ? "SpaceAssetData " + id : "SpaceAssetData" + id) + ": " + message;
    VelmoraDebug::LogError(text);
    engine::Log::Warning(text);
}

// Both lookups finish before the record is touched, so a false result leaves its pointers as they
// were. The target is optional: an empty name succeeds with a null target, while a name that is
// given but not found fails the whole record.
bool DollhouseAnnotationManager::FindRecordObjects(Annotation& record, SceneObject& root) {
    SceneObject* annotated = CustomExtensions::FindDeepChild(
        root, [&](const SceneObject& node) { return node.name() == record.AnnotatedObject; });
    if (!annotated) {
        ReportSkip("Could not find Annotated Object " + record.AnnotatedObject, false);
        return false;
    }
    SceneObject* target = nullptr;
    if (!record.AnnotationTargetObject.empty()) {
        target = CustomExtensions::FindDeepChild(
            root, [&](const SceneObject& node) { return node.name() == record.AnnotationTargetObject; });
        if (!target) {
            ReportSkip("Could not find Annotation Target Object " + record.AnnotationTargetObject, false);
            return false;
        }
    }
    record.AnnotatedGO = annotated;
    record.AnnotationTargetGO = target;
    return true;
}

// Binds a record to the full-size model. The checks come before the annotated object is changed,
// so a record that lacks an object or a mount gets no collider, controller or billboard.
void DollhouseAnnotationManager::SetUpRealscaleRecord(Annotation& record, const SpaceMetaData& settings) {
    SceneObject* root = currentSpace->RealscaleHouseModelGO();
    if (!root || !FindRecordObjects(record, *root))
        return;
    if (SceneObject* target = record.AnnotationTargetGO.Get()) {
        SceneObject* mount = DirectChild(*target, kUIMount);
        if (!mount) {
            ReportSkip("Could not find \"UIMount\" inAnnotation Target Object " + target->name(), true);
            // FindRecordObjects has already filled these two pointers. They are cleared again so
            // that the stored record does not look bound.
            record.AnnotatedGO = nullptr;
            record.AnnotationTargetGO = nullptr;
            return;
        }
        mount->transform().SetLocalScale(Vector3(1.0f));
        record.UIMount = mount;
        if (settings.IsAnnotationUIBillboardDisabled) {
            // With billboards disabled the mount keeps a fixed direction: its own yaw turned by
            // half a circle, with pitch and roll removed. Local angles of (10, 30, 5) become (0,
            // 210, 0).
            mount->transform().SetLocalEulerAngles({0, mount->transform().localEulerAngles().y + 180.0f, 0});
        } else {
            // The rotation is reset before the billboard takes over; it turns about the Y axis
            // only, so a tilt left from the model would otherwise remain.
            mount->transform().SetLocalRotation(engine::IdentityRotation());
            FreshBillboard(*mount, PivotAxis::Y);
        }
    }
    SceneObject& annotated = *record.AnnotatedGO;
    // The space's collider scale is used for real-scale boxes; the dollhouse set-up below passes
    // 0.
    AnnotationColliders::EnsureBox(annotated, true, settings.AnnotationColliderScale);
    Bind(annotated, record, Action::Show, true);
    FreshBillboard(annotated, PivotAxis::Free);
    // The animator is optional and comes last. If it cannot be found, FindAnimator logs the reason
    // and returns null, and the annotation stays bound without it.
    if (!record.AnimatorObject.empty())
        record.RealscaleAnimator = FindAnimator(record, root, record.AnimatorObject, record.AnimatorState);
}

// Binds a record to the small model. Unlike the real-scale set-up, a target here needs two direct
// children, the model to show and the UI mount; a record without a target skips both and gets only
// the clickable object.
void DollhouseAnnotationManager::SetUpDollhouseRecord(Annotation& record) {
    SceneObject* root = currentSpace->DollHouseModelGO();
    if (!root || !FindRecordObjects(record, *root))
        return;
    SceneObject* target = record.AnnotationTargetGO.Get();
    SceneObject* model = nullptr;
    if (target) {
        model = DirectChild(*target, kAnnotationModel);
        SceneObject* mount = DirectChild(*target, kUIMount);
        if (!model || !mount) {
            // The message names one child. When both are missing it names AnnotationModel, since
            // model is tested first.
            ReportSkip(std::string("Could not find \"") + (model ? "UIMount" : "AnnotationModel") +
                           "\" inAnnotation Target Object " + target->name(),
                       true);
            record.AnnotatedGO = nullptr;
            record.AnnotationTargetGO = nullptr;
            return;
        }
        // Both parts start from a neutral local pose, so the facing comes from the target, which
        // gets its own billboard below.
        for (SceneObject* part : {model, mount}) {
            part->transform().SetLocalRotation(engine::IdentityRotation());
            part->transform().SetLocalScale(Vector3(1.0f));
        }
        record.AnnotationModel = model;
        record.UIMount = mount;
    }
    SceneObject& annotated = *record.AnnotatedGO;
    AnnotationColliders::EnsureBox(annotated, false, 0.0f);
    Bind(annotated, record, Action::Show, false);
    FreshBillboard(annotated, PivotAxis::Free);
    // The annotated object may turn freely, but the target turns about Y only, which keeps the
    // model and the UI mount under it upright.
    if (target)
        FreshBillboard(*target, PivotAxis::Y);
    if (model) {
        // The model's own click closes the annotation: archives carry no colliders.
        AnnotationColliders::EnsureBox(*model, false, 0.0f);
        Bind(*model, record, Action::Hide, false);
        // The model is hidden last, after its box and its Hide controller have been set up while
        // it was still active.
        model->SetActive(false);
    }
    if (!record.AnimatorObject.empty())
        record.DollhouseAnimator = FindAnimator(record, root, record.AnimatorObject, record.AnimatorState);
    // A dollhouse record can also drive an animator in the full-size model. That model may be
    // absent: FindAnimator takes a null root and reports the object as not found.
    if (!record.AnimatorObjectRealscale.empty())
        record.RealscaleAnimator =
            FindAnimator(record, currentSpace->RealscaleHouseModelGO(), record.AnimatorObjectRealscale,
                         record.AnimatorStateRealscale);
}

// Finds the named object below root and returns its Animator, or null after logging why. The state
// name is only checked for being present, not looked up in the animator, so a misspelt state
// passes here.
engine::Animator* DollhouseAnnotationManager::FindAnimator(const Annotation& record, SceneObject* root,
                                                           const std::string& objectName,
                                                           const std::string& state) {
    const std::string tail = " in annotation " + record.AnnotatedObject + " in " + SpaceTag();
    // The engine log gets each message; the debug log gets it for real-scale records only. The
    // tail names the annotation and the space, so the line can be traced back to the content.
    auto report = [&](const std::string& message) {
        if (record.IsRealscaleRecord)
            VelmoraDebug::LogError(message + tail);
        engine::Log::Error(message + tail);
    };
    if (state.empty()) {
        report("Animator state is not provided for Animator " + objectName);
        return nullptr;
    }
    SceneObject* holder = root
                              ? CustomExtensions::FindDeepChild(
                                    *root, [&](const SceneObject& node) { return node.name() == objectName; })
                              : nullptr;
    if (!holder) {
        report("Could not find animator object " + objectName);
        return nullptr;
    }
    auto* animator = holder->GetComponent<engine::Animator>();
    if (!animator)
        report("Could not find Animator in " + holder->name());
    return animator;
}

}  // namespace velmora
