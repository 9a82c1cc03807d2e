/*
 * Keeps a target zoom apart from the content's visible scale: pinch and wheel change the target,
 * and FollowZoom eases the scale towards it. Both inputs also move the content's pivot under the
 * fingers or the pointer, so the scaling that follows grows around that point. Update runs input
 * before easing, so a new target takes effect in the same frame. Panning is held back through the
 * override of SetContentAnchoredPosition, which drops position writes during a pinch and until
 * blockPan clears.
 */
#include "viewers/zoom/PinchableScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

namespace {

// Below this a distance or a size counts as none: the pinch would divide by it.
constexpr float kDegenerate = 1e-4f;
// The scale is left alone once it is this close to the zoom.
constexpr float kFollowTolerance = 0.001f;

engine::Vector2 LocalPoint(const engine::RectTransform& rect, const engine::Vector2& screen) {
    engine::Vector2 local{0.0f};
    rect.ScreenPointToLocalPoint(screen, nullptr, local);
    return local;
}

}  // namespace

void PinchableScrollView::Update() {
    const int fingers = engine::Input::touchCount();
    if (fingers == 2) {
        if (!_isPinching) {
            _isPinching = true;
            StartPinch();
        }
        Pinch();
    } else {
        // Must read _isPinching before it is cleared below, so the spell starts once per pinch, on
        // the first frame without exactly two fingers.
        if (_isPinching && traits_.elasticAfterPinch)
            StartTask(KeepInLimits());
        _isPinching = false;
        // With one finger still down the block stays, otherwise that finger would drag the content
        // as the pinch ends.
        if (fingers == 0)
            blockPan = false;
    }
    if (traits_.wheel)
        Wheel();
    if (!traits_.followOnlyWhilePinching || fingers == 2)
        FollowZoom();
}

// MovePivotUnder sets the local position directly, so its correction still gets through while this
// drops writes.
void PinchableScrollView::SetContentAnchoredPosition(engine::Vector2 position) {
    if (!_isPinching && !blockPan)
        ScrollRect::SetContentAnchoredPosition(position);
}

float PinchableScrollView::FingerDistance() const {
    const engine::RectTransform* rect = content.Get();
    if (!rect || engine::Input::touchCount() < 2)
        return 0.0f;
    return glm::distance(LocalPoint(*rect, engine::Input::GetTouch(0).position),
                         LocalPoint(*rect, engine::Input::GetTouch(1).position));
}

void PinchableScrollView::StartPinch() {
    engine::RectTransform* rect = content.Get();
    if (!rect)
        return;
    // Multiplying by the scale cancels the content's own scaling. Without it the measured distance
    // would shrink as the content grows, and the zoom would feed back on itself.
    _startPinchDist = FingerDistance() * rect->transform().localScale().x;
    _startPinchZoom = _currentZoom;
    MovePivotUnder((engine::Input::GetTouch(0).position + engine::Input::GetTouch(1).position) * 0.5f);
    blockPan = true;
}

void PinchableScrollView::Pinch() {
    const engine::RectTransform* rect = content.Get();
    if (!rect)
        return;
    const float distance = FingerDistance() * rect->transform().localScale().x;
    if (_startPinchDist < kDegenerate) {
        // Fingers that went down at one point: the pinch is measured from where they part.
        _startPinchDist = distance;
        _startPinchZoom = _currentZoom;
        return;
    }
    // A pinch begun at zoom 1.5 whose distance goes from 200 to 300 gives 1.5 * 300 / 200 = 2.25.
    _currentZoom = std::clamp(_startPinchZoom * distance / _startPinchDist, _minZoom, _maxZoom);
}

void PinchableScrollView::Wheel() {
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    // An idle wheel must stop here: going on would pull a pinched zoom of 4 down to the wheel's
    // limit of 2 (with _maxZoom 5) and move the pivot to the pointer.
    if (std::abs(axis) <= std::numeric_limits<float>::denorm_min())
        return;
    _currentZoom = std::clamp(_currentZoom * (1.0f + axis * _mouseWheelSensitivity), _minZoom,
                              _maxZoom - kWheelHeadroom);
    MovePivotUnder(engine::Input::mousePosition());
}

void PinchableScrollView::MovePivotUnder(const engine::Vector2& screenPoint) {
    engine::RectTransform* rect = content.Get();
    if (!rect)
        return;
    _startPinchScreenPosition = screenPoint;
    _startPinchCenterPosition = LocalPoint(*rect, screenPoint);
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector2 oldPivot = rect->pivot();
    engine::Vector2 newPivot = oldPivot;
    for (int axis = 0; axis < 2; ++axis) {
        // The local point is measured from the old pivot. With width 400, pivot 0.5 and a point
        // 100 to its right, the new pivot is (200 + 100) / 400 = 0.75.
        if (size[axis] > kDegenerate)
            newPivot[axis] = (oldPivot[axis] * size[axis] + _startPinchCenterPosition[axis]) / size[axis];
    }
    const engine::Vector2 delta = oldPivot - newPivot;
    // Changing the pivot alone would shift the content, so the position moves by the same distance
    // in scaled units: for a pivot going from 0.5 to 0.75 on width 400 at scale 2, x rises by 200.
    const engine::Vector3 offset =
        engine::Vector3(size.x * delta.x, size.y * delta.y, 0.0f) * rect->transform().localScale().x;
    engine::Transform& transform = rect->transform();
    transform.SetLocalPosition(transform.localPosition() - offset);
    rect->SetPivot(newPivot);
}

void PinchableScrollView::FollowZoom() {
    engine::RectTransform* rect = content.Get();
    if (!rect)
        return;
    engine::Transform& transform = rect->transform();
    const engine::Vector3 scale = transform.localScale();
    if (std::abs(scale.x - _currentZoom) <= kFollowTolerance)
        return;
    // Covers a share of the remaining gap each frame: at speed 10 and a frame of 0.02 s that is
    // 0.2, so scale 1 heading for zoom 2 becomes 1.2.
    transform.SetLocalScale(
        engine::Lerp(scale, engine::Vector3(_currentZoom), _zoomLerpSpeed * engine::Time::deltaTime()));
}

engine::Task PinchableScrollView::KeepInLimits() {
    movementType = MovementType::Elastic;
    co_await engine::WaitForSeconds(kElasticSpell);
    movementType = MovementType::Clamped;
}

}  // namespace velmora
