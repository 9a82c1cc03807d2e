/*
 * Builds animation channels and clips from literal key lists, so that a test can state a motion in
 * one expression. The channel helpers feed Clip, which wraps their results in a shared clip. Key
 * lists are not validated, which lets tests pass malformed ones on purpose.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

// Hand-made clips for the animation tests.
namespace animtest {

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::AnimationInterpolation;
using engine::AnimationProperty;

// Moves both lists in without comparing their lengths. Cubic splines need three values per key,
// the other kinds one.
inline AnimationChannel Translation(std::string path, std::vector<float> times,
                                    std::vector<engine::Vector3> values,
                                    AnimationInterpolation interpolation = AnimationInterpolation::Linear) {
    AnimationChannel channel;
    channel.targetPath = std::move(path);
    channel.property = AnimationProperty::Translation;
    channel.interpolation = interpolation;
    channel.times = std::move(times);
    channel.vectors = std::move(values);
    return channel;
}

// Fills the rotations list, not vectors, and leaves the interpolation at the channel's default.
inline AnimationChannel Rotation(std::string path, std::vector<float> times,
                                 std::vector<engine::Quaternion> values) {
    AnimationChannel channel;
    channel.targetPath = std::move(path);
    channel.property = AnimationProperty::Rotation;
    channel.times = std::move(times);
    channel.rotations = std::move(values);
    return channel;
}

inline std::shared_ptr<AnimationClip> Clip(std::string name, float duration,
                                           std::vector<AnimationChannel> channels) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // Tests that filter clips by root rely on this name; one that needs another root overwrites it
    // afterwards.
    clip->root = "Model";
    clip->duration = duration;
    clip->channels = std::move(channels);
    return clip;
}

// "Door" slides from x 0 to x 2 over one second.
inline std::shared_ptr<AnimationClip> SlideDoor(std::string name = "Open") {
    return Clip(std::move(name), 1.0f, {Translation("Door", {0, 1}, {{0, 0, 0}, {2, 0, 0}})});
}

}  // namespace animtest
