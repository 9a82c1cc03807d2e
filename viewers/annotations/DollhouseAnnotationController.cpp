/*
 * Turns a scene object into a clickable annotation or panorama hotspot and animates its hover. One
 * of the two Set methods binds it first and fixes annotationType, which decides what a click does;
 * until then a click does nothing. Annotation clicks go to the manager's synced calls, while a
 * hotspot hands over section details that were fetched earlier. Hover scaling starts from a
 * resting scale that is captured once and that the manager also reads when it restores a shrunken
 * object.
 */
#include "viewers/annotations/DollhouseAnnotationController.h"

#include <string>

#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Hash128.h"
#include "engine/ui/EventSystem.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

// The look object of that name below the node; none for an empty name or no match.
engine::SceneObject* LookObject(const engine::SceneObject& node, const std::string& name, bool active) {
    if (name.empty())
        return nullptr;
    engine::SceneObject* look = CustomExtensions::FindDeepChild(node, name);
    if (look)
        look->SetActive(active);
    return look;
}

}  // namespace

// The action has to be set before this call, because the resting scale is captured here for Show
// alone.
void DollhouseAnnotationController::SetDollhouseAnnotation(const Annotation& annotation) {
    annotationType = AnnotationType::Other;
    dollhouseAnnotation = annotation;
    annotationNormalState = LookObject(gameObject(), annotation.AnnotationNormalState, true);
    annotationDisableState = LookObject(gameObject(), annotation.AnnotationDisableState, false);
    if (action == AnnotationAction::Show)
        CaptureInitialScale();
}

void DollhouseAnnotationController::SetPanoramaAnnotation(std::int32_t panaromaId) {
    annotationType = AnnotationType::Panaroma;
    panoramaId_ = panaromaId;
    CaptureInitialScale();
    const APIManager* api = APIManager::Instance();
    DownloadManager* downloads = DownloadManager::Instance();
    const VelmoraManager* state = VelmoraManager::Instance();
    if (!api || !downloads)
        return;
    const std::string projectId = std::to_string(state ? state->ProjectId() : 0);
    // The project id and the hotspot id are both part of the key, so hotspot 12 is stored under
    // "PanoramaAnnotation12" within its project. The hash comes from the constant text and is the
    // same for every hotspot.
    const CachedAsset key({projectId, kPanoramaDetailsKey + std::to_string(panaromaId)},
                          CachedAssetType::CachedResponses, engine::Hash128::Compute(kPanoramaDetailsKey));
    // The reply can arrive after this object is gone, so both callbacks hold a Ref and test it
    // before they touch a member.
    engine::Ref<DollhouseAnnotationController> self(this);
    auto onComplete = [self](const CachedAssetHandler& file) {
        SectionObjectResponse reply;
        if (!self)
            return;
        if (!engine::json::Parse(file.Text(), reply)) {
            engine::Log::Error("ApiGetSectionObjectDetails Error: the reply is unreadable");
            return;
        }
        self->panaromaAnnotationData = reply.data;
    };
    // The details are fetched for every hotspot when the space loads, unasked: offline and not
    // cached, the not-cached notice waits for a click on the hotspot.
    auto onError = [self](DownloadErrors kind, const std::string& text) {
        VelmoraDebug::LogError("ApiGetSectionObjectDetails Error " + text);
        engine::Log::Error("ApiGetSectionObjectDetails Error " + text.substr(0, text.find('\n')));
        // Other kinds of failure are just logged; a later click on the hotspot then has no effect.
        if (self && kind == DownloadErrors::ContentUnavailable)
            self->detailsUnavailable_ = text;
    };
    FetchRules rules;
    rules.check = ReplyChecks::Envelope<SectionObjectResponse>();
    downloads->DownloadOrGetFromCache(
        api->GetAppConfig().projectSectionAPI.ApiGetSectionObjectDetails(panaromaId), key, onComplete,
        onError, {}, rules);
}

// ---- Hover and click ----

void DollhouseAnnotationController::OnFocusEnter() {
    if (action != AnnotationAction::Show)
        return;
    CaptureInitialScale();
    // The target is computed from the resting scale, not the current one, so repeated enters stay
    // at 1.5 times and do not compound.
    if (!IsRealScaleAnnotation)
        ScaleTo(InitialLocalScale * kHoverScale);
}

void DollhouseAnnotationController::OnFocusExit() {
    if (IsRealScaleAnnotation || action != AnnotationAction::Show)
        return;
    ScaleTo(InitialLocalScale);
}

void DollhouseAnnotationController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    DollhouseAnnotationManager* manager = DollhouseAnnotationManager::Instance();
    if (!manager)
        return;
    switch (annotationType) {
        case AnnotationType::Panaroma:
            // Details win over a stored notice. While neither has arrived, the click is ignored.
            if (panaromaAnnotationData) {
                manager->ShowPanorama(*panaromaAnnotationData);
            } else if (!detailsUnavailable_.empty()) {
                if (EventManager* hub = EventManager::Instance())
                    hub->OnContentUnavailableInvoke(detailsUnavailable_);
            }
            break;
        case AnnotationType::Other:
            if (action == AnnotationAction::Show)
                manager->ShowAnnotationSynced(dollhouseAnnotation.AnnotatedObject);
            else if (EnableActionHide)
                manager->HideActiveAnnotationSynced();
            break;
        case AnnotationType::None:
            break;
    }
}

void DollhouseAnnotationController::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    // With a headset display active, pointer events leave the hover alone; OnFocusEnter and
    // OnFocusExit can still be called directly.
    if (!HeadMountedDisplayActive())
        OnFocusEnter();
}

void DollhouseAnnotationController::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (!HeadMountedDisplayActive())
        OnFocusExit();
}

void DollhouseAnnotationController::OnDestroy() {
    engine::Tween::Stop(hoverTween_);
}

void DollhouseAnnotationController::CaptureInitialScale() {
    // The first capture wins. Capturing again during a hover would take the enlarged size as the
    // resting one, and the next hover would grow to 2.25 times.
    if (hasInitialLocalScale)
        return;
    InitialLocalScale = transform().localScale();
    hasInitialLocalScale = true;
}

void DollhouseAnnotationController::ScaleTo(const engine::Vector3& scale) {
    // The running hover tween is stopped first, so that a quick enter and exit do not leave two
    // tweens writing the same scale.
    engine::Tween::Stop(hoverTween_);
    hoverTween_ = engine::Tween::Scale(gameObject(), scale, kHoverSeconds).id();
}

bool DollhouseAnnotationController::HeadMountedDisplayActive() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

}  // namespace velmora
