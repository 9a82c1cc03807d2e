/*
 * Scrolls a content rectangle behind a view by dragging, wheel, inertia and elastic spring-back.
 * Pointer handlers move the content directly, while LateUpdate does what needs time: springing
 * back, coasting, measuring drag velocity and reporting changes. Both sides rely on viewBounds_
 * and contentBounds_, kept in the view's local space, so UpdateBounds has to run before
 * CalculateOffset or any other use of them. Dragging, scrolling and velocity state carries over
 * from the handlers to the next LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

// The distance actually moved when pulling `overStretching` past the edge of a view of size
// viewSize: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // Approaches viewSize but never reaches it. Pulling 100 past a view of 200 gives (1 - 1 /
    // 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get())
        return *view;
    // Without a viewport the object's own rectangle is the view.
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    const RectTransform& view = ViewRect();
    viewBounds_ = view.rect();
    RectTransform* target = content.Get();
    if (!target) {
        contentBounds_ = {};
        return;
    }
    const Matrix4 toView = view.transform().worldToLocalMatrix();
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector2 p(toView * Vector4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Content smaller than the view is treated as the view's size, placed by the content's pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Content 100 high in a view of 300 with pivot y = 1 has an excess of 200, so the
            // centre drops by 100. Its top edge stays put and the padding goes below.
            center[axis] -= excess[axis] * (target->pivot()[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect::FromMinMax(center - size * 0.5f, center + size * 0.5f);
}

// Returns the correction that brings the content back over the view's edges after a planned move
// by delta. If the view starts at 0 and the content would start at 10, the correction is -10.
// Content bounds are at least as large as the view, so a gap opens on one side of an axis at a
// time.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis])
            continue;
        const float minOffset = viewBounds_.min()[axis] - (contentBounds_.min()[axis] + delta[axis]);
        const float maxOffset = viewBounds_.max()[axis] - (contentBounds_.max()[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.Get();
    if (!target)
        return;
    const Vector2 current = target->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller asked for.
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current) {
        target->SetAnchoredPosition(position);
        // Later steps in the same frame read the bounds, which the move has just outdated.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Stops content that is still coasting from an earlier drag.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (eventData.button != PointerButton::Left || !target)
        return;
    UpdateBounds();
    // Measured from the press, so the content follows the pointer from its first pixel.
    if (!ViewRect().ScreenPointToLocalPoint(eventData.pressPosition, eventData.pressEventCamera(),
                                            pointerStartLocalCursor_)) {
        return;
    }
    // OnDrag works from this fixed start instead of summing up deltas, so clamping and rubber
    // resistance do not accumulate.
    contentStartPosition_ = target->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (!dragging_ || eventData.button != PointerButton::Left || !target)
        return;
    Vector2 localCursor;
    // Uses the press camera, as the start point did, so that both points are comparable.
    if (!ViewRect().ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - target->anchoredPosition());
    // Puts the content exactly at the edge. Clamped movement stops there, and for unrestricted
    // movement the offset is zero.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // Lets the content past the edge again by the damped distance: an offset of -100 in a
            // view of 200 ends about 43 beyond it instead of 100.
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (!target)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel down moves the content up, as text moves under a scrolling page.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // With a single scrolling axis the stronger wheel component drives it, so a sideways wheel
        // can scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = target->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - target->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.Get();
    if (!target)
        return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    // During a drag the handlers own the position. The time check also leaves the content still in
    // a frame without elapsed time.
    if (deltaTime > 0.0f && !dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = target->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // Wheel overshoot springs back three times more slowly in the frame that follows a
                // scroll event.
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the decay independent of the frame
                // rate. At a rate of 0.25, half a second halves a velocity of 200 to 100, and the
                // content then moves 50.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(velocity_[axis]) < 1.0f)
                    velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // Coasting may have carried the content past an edge.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - target->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0.0f) {
        const Vector2 newVelocity = (target->anchoredPosition() - prevPosition_) / deltaTime;
        // Blends towards the measured speed, by a fifth in a frame of 0.02 seconds, so one uneven
        // frame does not decide the speed after release. The prevPosition_ used above is still
        // last frame's, so this must stay ahead of the update below.
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, deltaTime * 10.0f);
    }
    const Vector2 position = target->anchoredPosition();
    if (!hasPrevious_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        position != prevPosition_) {
        // Listeners run after position was read, so if one moves the content, the comparison in
        // the next frame notices and reports it.
        onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = position;
        hasPrevious_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2(0.0f);
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The length of content that does not fit the view. At zero there is nothing to divide by,
        // and the result is simply 0 or 1.
        const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (hidden <= 0.0f) {
            result[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        } else {
            // Content of 500 in a view of 200 hides 300; with its lower edge 150 below the view's,
            // the result is 0.5.
            result[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* target = content.Get();
    if (!target)
        return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of normalizedPosition: for a value of 1 with 300 hidden, the content must start
    // 300 before the view. Values outside 0 to 1 are not clamped and lead past the edges.
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 anchored = target->anchoredPosition();
    const float next = anchored[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::fabs(anchored[axis] - next) > 0.01f) {
        anchored[axis] = next;
        target->SetAnchoredPosition(anchored);
        // Keeps leftover coasting from carrying the content away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

}  // namespace engine
