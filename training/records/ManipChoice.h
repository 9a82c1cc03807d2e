#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class TourAnnotation;

// One answer of a state-machine step, read from the answer's TextContent (as `Response` itself).
struct ManipChoice {
    // The tour stop of an answer; StopId 1 or more makes the answer a tour stop.
    struct StopPoint {
        std::int32_t TourId = 0;
        std::optional<std::string> TourName;
        std::int32_t StopId = 0;
        std::optional<std::string> StopName;
        std::optional<std::string> StopTrigger;
        std::optional<std::string> StopGameObject;
        engine::Vector3 StopLocalPosition{0.0f};
        engine::Vector3 StopLocalRotation{0.0f};
        engine::Ref<engine::SceneObject> stopGO;  // run-time: the stop's scene object, filled by the tours
        ENGINE_JSON_RECORD(StopPoint, TourId, TourName, StopId, StopName, StopTrigger, StopGameObject,
                           StopLocalPosition, StopLocalRotation)
    };

    // The tour annotation of an answer; AnnotationId 1 or more makes the answer a tour annotation.
    struct StopAnnotation {
        std::int32_t TourId = 0;
        std::optional<std::string> TourName;
        std::int32_t StopId = 0;
        std::optional<std::string> StopName;
        std::int32_t AnnotationId = 0;
        std::int32_t AnnotationType = 0;
        std::optional<std::string> AnnotationText;
        std::optional<std::string> AnnotationThumbnail;
        std::optional<std::string> AnnotationPath;
        std::int32_t StopLinkId = 0;
        std::optional<std::string> AnontationGameObject;  // real-scale node that carries the annotation
        engine::Vector3 AnnotationLocalPosition{0.0f};
        engine::Vector3 AnnotationLocalRotation{0.0f};
        engine::Ref<TourAnnotation> tourAnnotation;  // run-time: the component made for it
        ENGINE_JSON_RECORD(StopAnnotation, TourId, TourName, StopId, StopName, AnnotationId, AnnotationType,
                           AnnotationText, AnnotationThumbnail, AnnotationPath, StopLinkId,
                           AnontationGameObject, AnnotationLocalPosition, AnnotationLocalRotation)
    };

    struct TourBase {
        std::int32_t TourId = 0;
        std::optional<std::string> TourName;
        std::int32_t StopId = 0;
        std::optional<std::string> StopName;
        std::optional<std::string> LocalGameObject;
        engine::Vector3 LocalPosition{0.0f};
        engine::Vector3 LocalRotation{0.0f};
        ENGINE_JSON_RECORD(TourBase, TourId, TourName, StopId, StopName, LocalGameObject, LocalPosition,
                           LocalRotation)
    };

    struct Response {
        std::optional<std::string> MatchBool;
        std::optional<std::string>
            FinishedBool;  // with the step's SortBool: "true" marks the finishing answer
        std::optional<std::string> ColliderName;  // node under the model root that takes this answer
        std::optional<std::string> PostAnimName;
        std::optional<std::string> SuccessRotationName;
        std::optional<std::string> ResetObject;
        ManipChoice::StopPoint StopPoint;
        ManipChoice::StopAnnotation Annotation;
        ENGINE_JSON_RECORD(Response, MatchBool, FinishedBool, ColliderName, PostAnimName, SuccessRotationName,
                           ResetObject, StopPoint, Annotation)
    };

    ManipChoice::Response response;
};

}  // namespace velmora
