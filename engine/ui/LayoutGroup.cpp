/*
 * Gathers the children a group places, stores the totals reported to its parent, and turns
 * alignment into positions. The horizontal input pass must come first, as it refills the child
 * list that the later passes share.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const SceneObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*rect))
            rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// In a width of 300 with padding 10 left and 20 right, content of 170 leaves a surplus of 100; an
// alignment factor of 0.5 starts it at 10 + 50 = 60.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + Padding(axis);
    const float availableSpace = rectTransform().size()[axis];
    const float surplusSpace = availableSpace - requiredSpace;
    return LeadingPadding(axis) + surplusSpace * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // The size delta equals the child's size where its anchors coincide on this axis.
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

}  // namespace engine
