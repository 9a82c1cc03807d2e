#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/json/Record.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A space annotation of the space settings' "DollhouseAnnotations" and "RealscaleAnnotations"
// lists: names of objects of the loaded model and the texts of the annotation's panel. The
// scene objects and animators resolved from these names are run-time state, not JSON.
struct Annotation {
    std::string AnnotatedObject;
    std::string AnnotationTargetObject;
    std::string Title;
    std::string Description;
    std::string AnimatorObject;
    std::string AnimatorState;
    std::string AnimatorObjectRealscale;
    std::string AnimatorStateRealscale;
    std::string AnnotationNormalState;
    std::string AnnotationDisableState;

    // Run time, filled when the space is set up.
    engine::Ref<engine::SceneObject> AnnotatedGO;
    engine::Ref<engine::SceneObject> AnnotationTargetGO;
    engine::Ref<engine::SceneObject> AnnotationModel;  // dollhouse records only
    engine::Ref<engine::SceneObject> UIMount;
    engine::Ref<engine::Animator> DollhouseAnimator;
    engine::Ref<engine::Animator> RealscaleAnimator;
    // The record came from the real-scale list, so it opens and closes the real-scale way.
    bool IsRealscaleRecord = false;

    bool HasText() const { return !Title.empty() || !Description.empty(); }

    ENGINE_JSON_RECORD(Annotation, AnnotatedObject, AnnotationTargetObject, Title, Description,
                       AnimatorObject, AnimatorState, AnimatorObjectRealscale, AnimatorStateRealscale,
                       AnnotationNormalState, AnnotationDisableState)
};

}  // namespace velmora
