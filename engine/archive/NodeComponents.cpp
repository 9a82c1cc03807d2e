#include "engine/archive/NodeComponents.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/archive/NodeExtras.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr const char* kAnimatorForm = "{\"clips\": [clip names]}";

// The names of an "animator" entry, or none when it is not of the form {"clips": [strings]}.
std::optional<std::vector<std::string>> ReadAnimatorClips(const json::Json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    const auto clips = entry.find("clips");
    if (clips == entry.end() || !clips->is_array())
        return std::nullopt;
    std::vector<std::string> names;
    for (const json::Json& name : *clips) {
        if (!name.is_string())
            return std::nullopt;
        names.push_back(name.get<std::string>());
    }
    return names;
}

void AttachAnimator(SceneObject& object, SceneObject& copy, const std::vector<std::string>& names,
                    const std::vector<AnimationClipPtr>& clips, const std::string& context) {
    auto& animator = object.AddComponent<Animator>();
    animator.bindingRoot = copy;
    for (const std::string& name : names) {
        const auto clip = std::find_if(clips.begin(), clips.end(), [&](const AnimationClipPtr& candidate) {
            return candidate->name == name;
        });
        if (clip == clips.end()) {
            Log::Warning(context + ": animator clip \"" + name +
                         "\" is not an animation of this model; left out");
            continue;
        }
        animator.AddState(name, *clip);
    }
    animator.SetDefaultState({});
}

}  // namespace

NodeComponents NodeComponents::Read(std::string_view extrasJson, std::string_view context) {
    NodeComponents components;
    const json::Json extras = json::ParseDocument(extrasJson);
    if (!extras.is_object())
        return components;
    if (const auto animator = extras.find("animator"); animator != extras.end()) {
        components.animatorClips = ReadAnimatorClips(*animator);
        if (!components.animatorClips) {
            Log::Warning(std::string(context) + ": \"animator\" extras ignored: they are not " +
                         kAnimatorForm);
        }
    }
    return components;
}

void AttachNodeComponents(SceneObject& copy, const std::vector<AnimationClipPtr>& clips,
                          std::string_view archiveName) {
    for (const NodeExtras* extras : copy.GetComponentsInChildren<NodeExtras>(true)) {
        SceneObject& object = extras->gameObject();
        const std::string context = std::string(archiveName) + ": node \"" + object.name() + "\"";
        const NodeComponents components = NodeComponents::Read(extras->json, context);
        if (components.animatorClips)
            AttachAnimator(object, copy, *components.animatorClips, clips, context);
    }
}

}  // namespace engine
