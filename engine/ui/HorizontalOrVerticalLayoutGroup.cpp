/*
 * Lays children out in a row or column: sizes add up along the group's direction, and the largest
 * child decides across it. CalcAlongAxis stores the totals that SetChildrenAlongAxis later reads
 * to share out the space, so it must run first for the same axis. Both get child sizes from
 * GetChildSizes, which keeps totals and placement consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    const auto rectAxis = static_cast<RectAxis>(axis);
    if (ControlSize(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, rectAxis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, rectAxis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, rectAxis);
    } else {
        // A child the group does not size has its current size as both minimum and preferred, so
        // its slot shrinks below that size for no shortage of space.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Forced expansion gives every child at least one share of the surplus, even one that asks for
    // none.
    if (ForceExpand(axis))
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding = Padding(axis);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    const bool across = AcrossAxis(axis);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a gap after every child, but the last needs none: three children of 50 with
    // gaps of 10 take 170, not 180. An empty group added no gap to take back.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().size()[axis];
    const float alignment = AlignmentOnAxis(childAlignment, axis);
    const bool control = ControlSize(axis);

    if (AcrossAxis(axis)) {
        const float innerSize = size - Padding(axis);
        for (RectTransform* child : rectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // A flexible child fills the inner size, another stops at its preferred size, and
            // neither goes below its minimum even if it then overflows. With 200 inside, a minimum
            // of 50 and a preferred size of 120, the result is 200 or 120.
            const float required = std::clamp(
                innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = LeadingPadding(axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f) {
            // With no child to absorb the surplus, the whole block is shifted by the alignment.
            // Padding is taken off because the stored total includes it.
            position = StartOffset(axis, TotalPreferred(axis) - Padding(axis));
        } else {
            // Size per flexible unit: a surplus of 90 over 3 units gives 30 each.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise a size of 150 between 100 and 200 gives 0.5, so
    // a child with minimum 40 and preferred 80 gets 60.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);

    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minMaxLerp + sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        position += childSize + spacing;
    }
}

}  // namespace engine
