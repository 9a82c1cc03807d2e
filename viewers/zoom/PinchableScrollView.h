#pragma once

#include "engine/math/Math.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScrollRect.h"

namespace velmora {

// A scroll view whose content scales with a two-finger pinch around the fingers' midpoint, and
// which cannot be panned from a pinch's start until every finger is lifted. The base of the
// pinch-zoom family (PinchableScrollRect, PinchableScrollRectMobile, PinchableZoom): the members
// differ only in the Traits they hand in (zoom range, when the scale follows, wheel, the elastic
// spell after a pinch). The content is the scroll view's content rectangle; without one the
// view does nothing. The zoom is `_currentZoom`; the content's local scale eases towards it.
// Degenerate input (two fingers at one point, a content rectangle of zero size) leaves the zoom
// and the pivot as they are rather than dividing by zero. Main thread only.
class PinchableScrollView : public engine::ScrollRect {
public:
    float _minZoom = 1.0f;
    float _maxZoom = 10.0f;
    float _zoomLerpSpeed = 10.0f;
    float _currentZoom = 1.0f;
    bool _isPinching = false;
    float _startPinchDist = 0.0f;
    float _startPinchZoom = 1.0f;
    engine::Vector2 _startPinchCenterPosition{0.0f};
    engine::Vector2 _startPinchScreenPosition{0.0f};
    float _mouseWheelSensitivity = 1.0f;
    bool blockPan = false;

    // The wheel's zoom stays this far below _maxZoom.
    static constexpr float kWheelHeadroom = 3.0f;
    // How long the content may stretch past its limits after a pinch before it is clamped.
    static constexpr float kElasticSpell = 0.3f;

    void Update() override;

protected:
    struct Traits {
        bool followOnlyWhilePinching = false;  // the scale follows only on two-finger frames
        bool wheel = false;                    // the mouse wheel zooms, up to _maxZoom - 3
        bool elasticAfterPinch = false;        // elastic for a spell after a pinch, then clamped
    };
    explicit PinchableScrollView(Traits traits) : traits_(traits) {}

    // Moves the content only while no pinch holds it still.
    void SetContentAnchoredPosition(engine::Vector2 position) override;

private:
    void StartPinch();
    void Pinch();
    void Wheel();
    void FollowZoom();
    // The pivot to the screen point's place in the content, without moving the content.
    void MovePivotUnder(const engine::Vector2& screenPoint);
    // The two fingers' distance in the content's own units.
    float FingerDistance() const;
    engine::Task KeepInLimits();

    Traits traits_;
};

}  // namespace velmora
