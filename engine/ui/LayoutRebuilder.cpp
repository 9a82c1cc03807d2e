/*
 * Lays out a subtree in four walks: inputs then placement for the horizontal axis, then the same
 * for the vertical. Inputs are calculated from the leaves up, so a group can sum its children's
 * sizes; placement runs from the root down, so a group divides a rectangle its parent has already
 * set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Collects the enabled parts into a list first, so the visit is over before any of them is called.
template <typename T>
std::vector<T*> LiveParts(const SceneObject& object) {
    std::vector<T*> parts;
    object.VisitComponents<T>([&](T& part, const Component& component) {
        if (component.isActiveAndEnabled())
            parts.push_back(&part);
    });
    return parts;
}

template <typename Visit>
void ForEachChild(const SceneObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        // A child that is inactive or has no RectTransform is skipped with everything below it.
        if (child->activeInHierarchy() && child->GetComponent<RectTransform>())
            visit(*child);
    }
}

template <typename Calculate>
void CalculateInputs(const SceneObject& object, Calculate&& calculate) {
    ForEachChild(object, [&](const SceneObject& child) { CalculateInputs(child, calculate); });
    for (ILayoutElement* element : LiveParts<ILayoutElement>(object))
        calculate(*element);
}

template <typename Control>
void ControlLayout(const SceneObject& object, Control&& control) {
    const std::vector<ILayoutController*> controllers = LiveParts<ILayoutController>(object);
    // Self controllers go first, because the others divide up the rectangle these may resize.
    for (ILayoutController* controller : controllers) {
        if (controller->controlsSelf())
            control(*controller);
    }
    for (ILayoutController* controller : controllers) {
        if (!controller->controlsSelf())
            control(*controller);
    }
    ForEachChild(object, [&](const SceneObject& child) { ControlLayout(child, control); });
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    const SceneObject& object = root.gameObject();
    if (!object.activeInHierarchy())
        return;
    CalculateInputs(object, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    ControlLayout(object, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Starts after all widths are set, so heights that depend on a width, such as those of wrapped
    // text, can use the final one.
    CalculateInputs(object, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    ControlLayout(object, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
