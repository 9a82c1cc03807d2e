#pragma once

#include "viewers/zoom/PinchableScrollView.h"

namespace velmora {

// The pinch view of the gallery's zoom copy: zoom 1 to 10, and the content's scale follows the
// zoom only on frames with exactly two fingers, so it keeps the scale reached when the fingers
// lift (the gallery reads that scale to decide whether to leave its zoom mode). Added at run
// time by the gallery viewer, which also sets its content.
class PinchableScrollRect : public PinchableScrollView {
public:
    PinchableScrollRect() : PinchableScrollView({.followOnlyWhilePinching = true}) {}
};

// Zoom 1 to 10; the content's scale follows the zoom on every frame.
class PinchableScrollRectMobile : public PinchableScrollView {
public:
    PinchableScrollRectMobile() : PinchableScrollView({}) {}
};

// Zoom 1 to 5 by pinch and 1 to 2 by the mouse wheel, the scale following on every frame; after a
// pinch the content may stretch past its limits for 0.3 s, then it is clamped.
class PinchableZoom : public PinchableScrollView {
public:
    PinchableZoom() : PinchableScrollView({.wheel = true, .elasticAfterPinch = true}) { _maxZoom = 5.0f; }
};

}  // namespace velmora
