#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Which part of a node's local pose an animation channel drives.
enum class AnimationProperty { Translation, Rotation, Scale };

// How values between two keyframes are found:
// - Linear: straight-line blend of the two values (rotations: spherical blend);
// - Step: the earlier keyframe's value holds until the next keyframe;
// - CubicSpline: Hermite spline through the values with per-keyframe in and out tangents.
enum class AnimationInterpolation { Linear, Step, CubicSpline };

// One animated property of one node.
//
// `targetPath` names the node relative to the clip's root: "" for the root itself, else the
// "/"-separated names SceneObject::Find takes ("Door" for a child, "Door/Hinge" below it).
//
// `times` are in seconds, ascending. Values are in the engine's space (left-handed, Y up), like
// the node poses of the archive the clip came from:
// - Translation and Scale fill `vectors`, Rotation fills `rotations`; the other list stays empty;
// - Linear and Step have one value per time;
// - CubicSpline has three per time, in the order in-tangent, value, out-tangent.
struct AnimationChannel {
    std::string targetPath;
    AnimationProperty property = AnimationProperty::Translation;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    std::vector<float> times;
    std::vector<Vector3> vectors;
    std::vector<Quaternion> rotations;
};

// A named animation read from a content archive. `root` is the name of the archive template
// (root node) whose tree the channels animate; `duration` is the last keyframe time in seconds.
// Plain data: whatever plays it (an animator) keeps its own playback state.
struct AnimationClip {
    std::string name;
    std::string root;
    float duration = 0.0f;
    std::vector<AnimationChannel> channels;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
