/*
 * Converts the animations of a glTF file into engine clips. ReadClips marks the root nodes and
 * calls ReadClip for each animation, which checks every channel's target, finds its path with
 * PathFromRoot and its keys with ReadKeys. A clip belongs to a single root, set by the first
 * channel that is accepted. A bad channel is left out with a warning while the rest of the clip is
 * kept, and an animation left with no channels gives no clip.
 */
#include "engine/archive/ClipReader.h"

#include <algorithm>
#include <optional>

#include "engine/archive/Coordinates.h"
#include "engine/archive/GltfAccessor.h"
#include "engine/log/Log.h"

namespace engine::archive_detail {
namespace {

std::optional<AnimationProperty> PropertyOf(const std::string& path) {
    if (path == "translation")
        return AnimationProperty::Translation;
    if (path == "rotation")
        return AnimationProperty::Rotation;
    if (path == "scale")
        return AnimationProperty::Scale;
    return std::nullopt;
}

// Linear is glTF's default, so a missing or unknown name falls back to it.
AnimationInterpolation InterpolationOf(const std::string& name) {
    if (name == "STEP")
        return AnimationInterpolation::Step;
    if (name == "CUBICSPLINE")
        return AnimationInterpolation::CubicSpline;
    return AnimationInterpolation::Linear;
}

// The root above `node` and the names from just below it down to `node`, joined by "/".
std::pair<int, std::string> PathFromRoot(const GlbModel& glb, int node) {
    // Climbs from the node to the root, so the names come out deepest first and are joined in
    // reverse. For a root A with child B and grandchild C, node C gives A's index and "B/C"; the
    // root itself gives an empty path. `node` must be a valid index, which ReadClip checks
    // beforehand.
    std::vector<const std::string*> names;
    while (glb.parents[static_cast<std::size_t>(node)] != -1) {
        names.push_back(&glb.model.nodes[static_cast<std::size_t>(node)].name);
        node = glb.parents[static_cast<std::size_t>(node)];
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return {node, std::move(path)};
}

// Fills the channel's times and values, converted to engine coordinates. ReadClip goes by the
// error text and not by the result, so every failure has to set that text.
bool ReadKeys(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler,
              AnimationChannel& channel, std::string* error) {
    std::vector<float> values;
    const int components = channel.property == AnimationProperty::Rotation ? 4 : 3;
    if (!ReadFloats(model, sampler.input, 1, channel.times, error) ||
        !ReadFloats(model, sampler.output, components, values, error)) {
        return false;
    }
    // A cubic spline stores three elements per key: in-tangent, value, out-tangent. Two cubic
    // rotation keys are therefore 24 floats, or 6 elements of 4, which matches 2 times * 3.
    const std::size_t perKey = channel.interpolation == AnimationInterpolation::CubicSpline ? 3 : 1;
    const std::size_t count = values.size() / static_cast<std::size_t>(components);
    if (count != channel.times.size() * perKey) {
        *error = "the keyframe values do not match the keyframe times";
        return false;
    }
    // Equal neighbouring times pass. ReadClip depends on this order when it takes the last time as
    // the channel's end.
    if (!std::is_sorted(channel.times.begin(), channel.times.end())) {
        *error = "the keyframe times are not in order";
        return false;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const float* v = values.data() + k * static_cast<std::size_t>(components);
        // Translations change coordinate system, while scales are taken over as they are. Tangents
        // of either kind are treated like their values and stay in the file's order.
        if (channel.property != AnimationProperty::Rotation) {
            channel.vectors.push_back(channel.property == AnimationProperty::Translation
                                          ? ToEngineVector(v[0], v[1], v[2])
                                          : Vector3(v[0], v[1], v[2]));
        } else if (perKey == 3 && k % 3 != 1) {
            // Within a cubic key, element 1 is the rotation and elements 0 and 2 are tangents,
            // which are rates of change and not rotations, so they have their own conversion. Of
            // six elements, 1 and 4 are rotations.
            channel.rotations.push_back(ToEngineRotationTangent(v[0], v[1], v[2], v[3]));
        } else {
            channel.rotations.push_back(ToEngineRotation(v[0], v[1], v[2], v[3]));
        }
    }
    return true;
}

// Reads one animation; empty when none of its channels could be used. `isRoot` has one flag per
// node of the model.
std::optional<AnimationClip> ReadClip(const GlbModel& glb, std::size_t index, const std::vector<bool>& isRoot,
                                      const std::string& context) {
    const tinygltf::Animation& animation = glb.model.animations[index];
    AnimationClip clip;
    // An unnamed animation is called after its index: the third becomes "Animation2".
    clip.name = animation.name.empty() ? "Animation" + std::to_string(index) : animation.name;
    int clipRoot = -1;
    for (std::size_t c = 0; c < animation.channels.size(); ++c) {
        const tinygltf::AnimationChannel& source = animation.channels[c];
        const std::optional<AnimationProperty> property = PropertyOf(source.target_path);
        if (!property)
            continue;  // morph weights: the engine's meshes have no morph targets
        std::string error;
        const int node = source.target_node;
        // Both indices come from the file and may be absent (-1) or out of range, so they are
        // checked before anything is looked up with them.
        const bool known = node >= 0 && static_cast<std::size_t>(node) < glb.model.nodes.size() &&
                           source.sampler >= 0 &&
                           static_cast<std::size_t>(source.sampler) < animation.samplers.size();
        std::pair<int, std::string> path =
            known ? PathFromRoot(glb, node) : std::pair<int, std::string>{-1, ""};
        AnimationChannel channel;
        channel.property = *property;
        // The order of these tests matters: path.first is -1 for an unknown target and must not
        // reach isRoot.
        if (!known) {
            error = "its node or sampler does not exist";
        } else if (!isRoot[static_cast<std::size_t>(path.first)]) {
            error = "its node is not under a template";
        } else if (clipRoot != -1 && path.first != clipRoot) {
            error = "its node is under another template than the clip's";
        } else {
            const tinygltf::AnimationSampler& sampler =
                animation.samplers[static_cast<std::size_t>(source.sampler)];
            channel.interpolation = InterpolationOf(sampler.interpolation);
            // A failure may leave the channel partly filled; it is then dropped whole below.
            ReadKeys(glb.model, sampler, channel, &error);
        }
        if (!error.empty()) {
            Log::Warning(context + ": animation \"" + clip.name + "\" channel " + std::to_string(c) +
                         " left out: " + error);
            continue;
        }
        // Set only after the channel was read without error, so one that is left out does not tie
        // the clip to its root.
        clipRoot = path.first;
        channel.targetPath = std::move(path.second);
        // An empty channel has no last time to take. Channels ending at 1.5 and 2.0 give a
        // duration of 2.0.
        if (!channel.times.empty())
            clip.duration = std::max(clip.duration, channel.times.back());
        clip.channels.push_back(std::move(channel));
    }
    // Also guards the lookup below, since clipRoot is still -1 when no channel was accepted.
    if (clip.channels.empty())
        return std::nullopt;
    // The root is kept by name, which is what ArchiveTemplate::SetClips compares with its own.
    clip.root = glb.model.nodes[static_cast<std::size_t>(clipRoot)].name;
    return clip;
}

}  // namespace

// Clips come back in file order, without the animations that gave none. They are const because the
// templates and their copies share them.
std::vector<AnimationClipPtr> ReadClips(const GlbModel& glb, const std::string& context) {
    std::vector<bool> isRoot(glb.model.nodes.size(), false);
    for (const int root : glb.roots)
        isRoot[static_cast<std::size_t>(root)] = true;
    std::vector<AnimationClipPtr> clips;
    for (std::size_t a = 0; a < glb.model.animations.size(); ++a) {
        if (std::optional<AnimationClip> clip = ReadClip(glb, a, isRoot, context))
            clips.push_back(std::make_shared<const AnimationClip>(std::move(*clip)));
    }
    return clips;
}

}  // namespace engine::archive_detail
