#include "engine/animation/ClipBinding.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The keyframe pair around a time: the value lies between key `index` and key `index + 1` at
// fraction `u` of the `span` seconds between them; at or beyond either end only `index` counts.
struct Segment {
    std::size_t index = 0;
    float u = 0.0f;
    float span = 0.0f;
    bool between = false;
};

Segment Locate(const std::vector<float>& times, float t) {
    const std::size_t last = times.size() - 1;
    if (last == 0 || !(t > times.front()))
        return {};
    if (t >= times.back())
        return {last};
    const auto next = std::upper_bound(times.begin(), times.end(), t);
    const auto index = static_cast<std::size_t>(next - times.begin()) - 1;
    const float span = times[index + 1] - times[index];
    return {index, span > 0.0f ? (t - times[index]) / span : 0.0f, span, true};
}

// The value list of a channel with its keyframe stride (3 for cubic splines: in, value, out).
template <typename T>
T Key(const std::vector<T>& values, AnimationInterpolation interpolation, std::size_t key) {
    return interpolation == AnimationInterpolation::CubicSpline ? values[key * 3 + 1] : values[key];
}

template <typename T>
T Hermite(const std::vector<T>& values, const Segment& s) {
    const float u = s.u, u2 = u * u, u3 = u2 * u;
    const T& v0 = values[s.index * 3 + 1];
    const T& out0 = values[s.index * 3 + 2];
    const T& in1 = values[(s.index + 1) * 3];
    const T& v1 = values[(s.index + 1) * 3 + 1];
    return (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * s.span * out0 + (-2 * u3 + 3 * u2) * v1 +
           (u3 - u2) * s.span * in1;
}

template <typename T, typename Blend>
T Sample(const AnimationChannel& channel, const std::vector<T>& values, float t, Blend blend) {
    const Segment s = Locate(channel.times, t);
    const T first = Key(values, channel.interpolation, s.index);
    if (!s.between || channel.interpolation == AnimationInterpolation::Step)
        return first;
    if (channel.interpolation == AnimationInterpolation::CubicSpline)
        return Hermite(values, s);
    return blend(first, Key(values, channel.interpolation, s.index + 1), s.u);
}

}  // namespace

bool IsWellFormed(const AnimationChannel& channel) {
    const std::size_t keys = channel.times.size();
    if (keys == 0 || !std::is_sorted(channel.times.begin(), channel.times.end()))
        return false;
    if (!std::all_of(channel.times.begin(), channel.times.end(), [](float t) { return std::isfinite(t); }))
        return false;
    const std::size_t stride = channel.interpolation == AnimationInterpolation::CubicSpline ? 3 : 1;
    const bool rotation = channel.property == AnimationProperty::Rotation;
    const std::size_t count = rotation ? channel.rotations.size() : channel.vectors.size();
    return count == keys * stride;
}

Vector3 SampleVector(const AnimationChannel& channel, float seconds) {
    return Sample(channel, channel.vectors, seconds,
                  [](const Vector3& a, const Vector3& b, float u) { return glm::mix(a, b, u); });
}

Quaternion SampleRotation(const AnimationChannel& channel, float seconds) {
    const Quaternion q =
        Sample(channel, channel.rotations, seconds,
               [](const Quaternion& a, const Quaternion& b, float u) { return glm::slerp(a, b, u); });
    const float length = glm::length(q);
    return length > 0.0f && std::isfinite(length) ? q / length : IdentityRotation();
}

void BindPose::Record(SceneObject& node) {
    for (const Entry& entry : entries_) {
        if (entry.node.Get() == &node)
            return;
    }
    const Transform& t = node.transform();
    entries_.push_back({Ref<SceneObject>(node), t.localPosition(), t.localRotation(), t.localScale()});
}

void BindPose::Restore() {
    for (const Entry& entry : entries_) {
        if (SceneObject* node = entry.node.Get()) {
            node->transform().SetLocalPosition(entry.position);
            node->transform().SetLocalRotation(entry.rotation);
            node->transform().SetLocalScale(entry.scale);
        }
    }
    entries_.clear();
}

ClipBinding::ClipBinding(SceneObject& root, AnimationClipPtr clip, BindPose& bindPose)
    : clip_(std::move(clip)) {
    if (!clip_)
        return;
    for (const AnimationChannel& channel : clip_->channels) {
        if (!IsWellFormed(channel)) {
            Log::Warning("Animation clip " + clip_->name + ": the channel of \"" + channel.targetPath +
                         "\" is malformed and is skipped.");
            continue;
        }
        SceneObject* node = channel.targetPath.empty() ? &root : root.Find(channel.targetPath);
        if (!node)
            continue;
        bindPose.Record(*node);
        tracks_.push_back({&channel, Ref<SceneObject>(*node)});
    }
}

void ClipBinding::Apply(float seconds) const {
    for (const Track& track : tracks_) {
        SceneObject* node = track.node.Get();
        if (!node)
            continue;
        const AnimationChannel& channel = *track.channel;
        switch (channel.property) {
            case AnimationProperty::Translation:
                node->transform().SetLocalPosition(SampleVector(channel, seconds));
                break;
            case AnimationProperty::Rotation:
                node->transform().SetLocalRotation(SampleRotation(channel, seconds));
                break;
            case AnimationProperty::Scale:
                node->transform().SetLocalScale(SampleVector(channel, seconds));
                break;
        }
    }
}

}  // namespace engine
