/*
 * Resizes an object's own rectangle to a width-to-height ratio. Both layout callbacks run the same
 * Fit, which reads the current sizes, so the result follows whichever axis was laid out last.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetLayoutHorizontal() {
    Fit(RectTransform::Of(gameObject()));
}

void AspectRatioFitter::SetLayoutVertical() {
    Fit(RectTransform::Of(gameObject()));
}

void AspectRatioFitter::Fit(RectTransform& rect) const {
    // Also keeps the divisions below away from zero.
    if (aspectRatio <= 0.0f)
        return;
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, rect.size().x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect.size().y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rect.parentRect();
            const Vector2 parentSize = parent ? parent->size() : Vector2(0.0f);
            // The parent is wider than the ratio: fitting keeps the height, enveloping the width.
            const bool wider = parentSize.y * aspectRatio < parentSize.x;
            Vector2 sizeDelta(0.0f);
            // Picks the side to change. For a 200 by 100 parent and ratio 1, fitting sets x to 100
            // - 200 = -100, giving 100 by 100; enveloping sets y to 200 - 100 = 100, giving 200 by
            // 200.
            if (wider == (aspectMode == AspectMode::FitInParent)) {
                sizeDelta.x = parentSize.y * aspectRatio - parentSize.x;
            } else {
                sizeDelta.y = parentSize.x / aspectRatio - parentSize.y;
            }
            // With the anchors on the parent's corners, sizeDelta is the difference from the
            // parent's size.
            rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect.SetAnchoredPosition({0.0f, 0.0f});
            rect.SetSizeDelta(sizeDelta);
            return;
        }
    }
}

}  // namespace engine
