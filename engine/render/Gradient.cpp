/*
 * Evaluates colour and alpha separately at a clamped time, through one shared sampling routine, so
 * the two key lists may differ in length and times.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Linear blend of the keys around t; value(key) reads what is blended.
template <typename Key, typename Value>
auto Sample(const std::vector<Key>& keys, float t, Value value) {
    using Result = decltype(value(keys.front()));
    if (keys.empty())
        return Result{};
    if (t <= keys.front().time)
        return value(keys.front());
    // Finds the first key at or after t. With keys at 0.2 and 0.6, t 0.3 gives f 0.25. Two keys at
    // one time make a step: exactly there the earlier counts, just after it the later.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return value(keys[i - 1]) * (1.0f - f) + value(keys[i]) * f;
        }
    }
    return value(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const Vector3 rgb = Sample(
        colorKeys, t, [](const ColorKey& key) { return Vector3(key.color.r, key.color.g, key.color.b); });
    const float alpha =
        alphaKeys.empty() ? 1.0f : Sample(alphaKeys, t, [](const AlphaKey& key) { return key.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace engine
