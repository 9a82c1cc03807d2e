/*
 * Answers layout size queries by polling the enabled layout elements on one object and settling
 * their competing answers. The public getters differ only in the property they hand to
 * LayoutProperty, which applies one priority rule to all of them. Nothing is cached, so each call
 * visits the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {

// The highest priority wins and equal priorities take the larger value. With answers 50 at
// priority 0, then 30 and 40 at priority 1, the result is 40.
template <typename Property>
float LayoutProperty(const RectTransform& rect, Property property, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    rect.gameObject().VisitComponents<ILayoutElement>(
        [&](const ILayoutElement& element, const Component& component) {
            if (!component.isActiveAndEnabled())
                return;
            const int priority = element.layoutPriority();
            const float given = property(element);
            // A negative value means the element has no opinion, so it neither sets the value nor
            // raises best, and a lower priority can still decide.
            if (priority < best || given < 0.0f)
                return;
            if (priority > best) {
                value = given;
                best = priority;
            } else {
                value = std::max(value, given);
            }
        });
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    if (axis == RectAxis::Horizontal)
        return LayoutProperty(
            rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred =
        axis == RectAxis::Horizontal
            ? LayoutProperty(
                  rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
            : LayoutProperty(
                  rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 80 with a preferred size of 50 yields 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    if (axis == RectAxis::Horizontal)
        return LayoutProperty(
            rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    bool ignores = false;
    rect.gameObject().VisitComponents<ILayoutIgnorer>(
        [&](const ILayoutIgnorer& ignorer, const Component& component) {
            // One enabled ignorer that says yes is enough, whatever the others answer.
            ignores = ignores || (component.isActiveAndEnabled() && ignorer.ignoreLayout());
        });
    return ignores;
}

}  // namespace engine
