#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "training/records/ManipChoice.h"

namespace velmora {

// The world-space panel of one tour stop, made from the stop panel template under the tour panel
// root. It holds a template per annotation type and makes the stop's annotations under itself, at
// the poses of their parts below the stop (those parts are hidden then: the panel's copy stands in
// for them). The tour manager shows it while the viewer is near the stop and destroys it on reset.
class TourStopUI : public engine::Component {
public:
    // Raw AnnotationType numbers; every other number is a text.
    static constexpr std::int32_t kImage = 2;
    static constexpr std::int32_t kVideo = 3;
    static constexpr std::int32_t kLeftArrow = 4;
    static constexpr std::int32_t kRightArrow = 5;

    ManipChoice::StopPoint stopPoint;
    engine::Prefab annotationTextPrefab;
    engine::Prefab annotationImagePrefab;
    engine::Prefab annotationVideoPrefab;
    engine::Prefab annotationLeftArrowPrefab;
    engine::Prefab annotationRightArrowPrefab;

    void Init(const ManipChoice::StopPoint& point) { stopPoint = point; }
    // A copy of the type's template under this panel, posed like the annotation's part.
    engine::SceneObject& InstantiateAnnotation(const ManipChoice::StopAnnotation& stopAnnotation);
    const engine::Prefab& GetTourAnnotationPrefab(std::int32_t type) const;
};

}  // namespace velmora
