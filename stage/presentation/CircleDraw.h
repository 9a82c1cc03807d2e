#pragma once

#include <cstdint>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Draws an ellipse with its object's line renderer at start: segments + 1 points in the object's
// own space, the first at 20 degrees and repeated as the last. Without a line renderer on the
// object it draws nothing.
class CircleDraw : public engine::Component {
public:
    static constexpr float kStartAngle = 20.0f;  // degrees

    std::int32_t segments = 50;
    float xradius = 5.0f;
    float yradius = 5.0f;
    engine::Ref<engine::LineRenderer> line;

    void Start() override;
};

}  // namespace velmora
