#pragma once

#include <cstdint>

#include "engine/input/Touch.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

// Scales a full-screen gallery picture with the spread of two fingers, while its page (imageId)
// is the current page of the gallery's snap scroller (the current widget set's full-screen
// panel); on any other page, and while the panel has no snap scroller, it does nothing. Spreading
// the fingers by 200 pixels adds 1 to the scale in x and y, between the scale at creation and 7
// times it; back at the scale of creation the picture returns to its position of creation.
class PanZoom : public engine::Component {
public:
    static constexpr float kScalePerPixel = 0.005f;
    static constexpr float kMaxScaleFactor = 7.0f;

    int imageId = 0;
    engine::Vector3 initialScale{1.0f};
    engine::Vector3 initialPosition{0.0f};
    engine::Vector3 intialScaleOfObject{1.0f};
    float fingerDistanceWhenTouchBegan = 0.0f;
    float fingerDistanceWhenTouchHappening = 0.0f;
    engine::Touch touch;
    bool canZoom = false;

    // Clamps the local position so that the enlarged rectangle still covers its size difference
    // at scale one.
    void ValidatePosition();

    void Awake() override;
    void Update() override;

private:
    static bool IsCurrentPage(int page);
};

}  // namespace velmora
