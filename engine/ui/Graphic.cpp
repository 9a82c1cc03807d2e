/*
 * Hit-tests a graphic against its rectangle and the masks above it, and computes the area those
 * masks leave visible. Both walks begin at the parent, so a mask on the object itself does not
 * clip that object. HitsScreenPoint tests each mask in screen space, while ClipRectFor gathers
 * them into one rectangle in the space of root.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
    if (!rectTransform().ContainsScreenPoint(screenPoint, camera))
        return false;
    for (const SceneObject* node = gameObject().parent(); node; node = node->parent()) {
        const auto* mask = node->GetComponent<RectMask2D>();
        const auto* rect = node->GetComponent<RectTransform>();
        if (mask && rect && mask->isActiveAndEnabled() && !rect->ContainsScreenPoint(screenPoint, camera))
            return false;
    }
    return true;
}

std::optional<Rect> ClipRectFor(const SceneObject& object, const RectTransform& root) {
    std::optional<Rect> clip;
    const Matrix4 toRoot = root.transform().worldToLocalMatrix();
    for (const SceneObject* node = object.parent(); node; node = node->parent()) {
        const auto* mask = node->GetComponent<RectMask2D>();
        const auto* rect = node->GetComponent<RectTransform>();
        if (!mask || !rect || !mask->isActiveAndEnabled())
            continue;
        Vector2 min(std::numeric_limits<float>::max());
        Vector2 max(std::numeric_limits<float>::lowest());
        for (const Vector3& corner : rect->GetWorldCorners()) {
            // Corners go through world space into root's space, so a rotated mask contributes its
            // bounding box there.
            const Vector2 p(toRoot * Vector4(corner, 1.0f));
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        if (clip) {
            min = glm::max(min, clip->min());
            // Masks that do not overlap leave an empty rectangle, not an inverted one: 0..10 met
            // by 20..30 gives 20..20.
            max = glm::max(min, glm::min(max, clip->max()));
        }
        clip = Rect::FromMinMax(min, max);
    }
    return clip;
}

}  // namespace engine
