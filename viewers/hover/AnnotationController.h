#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

// Where a label stands beside its part; stored from the part's name, not used for placement.
enum class AnnotationPosition : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

// The hover annotation of one model part, or (with isSubAnnotation) a point standing for one
// "$SubAnnotation" child of an expanded part. The stage adds it to every "$Annotation" part at
// space load; the hover manager makes the points. Entering its collider with the mouse, or the
// part receiving focus, opens the label through the hover manager; without a manager nothing
// happens.
class AnnotationController : public engine::Component,
                             public engine::IMouseHandler,
                             public engine::IFocusHandler {
public:
    std::string annotationTitle;
    std::string annotationDescription;
    bool isSubAnnotation = false;
    engine::Ref<engine::SceneObject> target;  // a point's child
    AnnotationPosition annotationPosition = AnnotationPosition::Up;

    // The child a point stands for; the controller's own object otherwise.
    engine::SceneObject* Target() const;
    // Has effect only on a sub-annotation point.
    void SetTarget(engine::SceneObject* child);
    const std::string& AnnotationTitle() const { return annotationTitle; }
    const std::string& AnnotationDescription() const { return annotationDescription; }

    void SetAnnotationData(const std::string& title, const std::string& description);
    void SetAnnotationPosition(AnnotationPosition position) { annotationPosition = position; }
    void Show();

    void OnFocusEnter() override { Show(); }
    void OnFocusExit() override {}
    // The desktop and phone builds have no head-mounted display, so the pointer always counts.
    void OnMouseEnter() override { Show(); }
};

}  // namespace velmora
