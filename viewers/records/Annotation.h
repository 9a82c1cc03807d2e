#pragma once

#include <string>

#include "engine/json/Record.h"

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
    ENGINE_JSON_RECORD(Annotation, AnnotatedObject, AnnotationTargetObject, Title, Description,
                       AnimatorObject, AnimatorState, AnimatorObjectRealscale, AnimatorStateRealscale,
                       AnnotationNormalState, AnnotationDisableState)
};

}  // namespace velmora
