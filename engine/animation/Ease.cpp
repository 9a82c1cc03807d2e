/*
 * Computes each easing curve as a closed formula of the progress t or of the remainder 1 - t,
 * without clamping t.
 */
#include "engine/animation/Ease.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float Evaluate(Ease ease, float t) {
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        // Halfway, u is 0.5 and the result is 1 - 0.338 + 0.425, about 1.088, already past the
        // end.
        case Ease::OutBack:
            return 1.0f - (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    return t;
}

}  // namespace engine
