#pragma once

namespace engine {

// Easing curves: each maps the linear progress 0..1 to the eased progress, 0 at 0 and 1 at 1.
// OutBack overshoots past 1 before settling.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine
