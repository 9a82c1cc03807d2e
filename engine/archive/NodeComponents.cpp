/*
 * Reads component requests from the JSON extras of nodes and adds the matching components to a
 * template's copy. AttachNodeComponents visits the NodeExtras in the copy, has
 * NodeComponents::Read turn each text into checked optional entries, and passes those present to
 * the Attach functions. Reading judges only the form of an entry, while attaching looks up the
 * clips and images it names, so a problem can be logged at either stage. In both, a bad entry
 * costs only itself and the node's other entries still take effect.
 */
#include "engine/archive/NodeComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/archive/Coordinates.h"
#include "engine/archive/NodeExtras.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// These texts end ReadEntry's warning, so they have to change together with the reader functions
// that define what is accepted.
constexpr const char* kAnimatorForm = "{\"clips\": [clip names]}";
constexpr const char* kTimelineForm = "{\"clip\": name, \"wrap\": \"none\" | \"hold\" | \"loop\"}";
constexpr const char* kSpriteForm = "{\"image\": name, \"size\": [width, height] (positive)}";
constexpr const char* kSphereForm = "{\"radius\": positive number, \"center\": [x, y, z], \"trigger\": bool}";

// The numbers of an array of exactly `count` finite numbers, or none.
std::optional<std::vector<float>> ReadNumbers(const json::Json& entry, std::size_t count) {
    if (!entry.is_array() || entry.size() != count)
        return std::nullopt;
    std::vector<float> numbers;
    for (const json::Json& value : entry) {
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            return std::nullopt;
        numbers.push_back(value.get<float>());
    }
    return numbers;
}

// A missing key and a value that is not a string give the same result; ReadTimeline therefore
// tests for "wrap" itself, to tell absent from malformed.
std::optional<std::string> ReadString(const json::Json& entry, const char* key) {
    const auto value = entry.find(key);
    if (value == entry.end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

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

std::optional<NodeComponents::Timeline> ReadTimeline(const json::Json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    NodeComponents::Timeline timeline;
    const std::optional<std::string> clip = ReadString(entry, "clip");
    if (!clip)
        return std::nullopt;
    timeline.clip = *clip;
    if (!entry.contains("wrap"))
        return timeline;
    const std::optional<std::string> wrap = ReadString(entry, "wrap");
    // A wrap that is present but not a string arrives here as an empty optional, equals none of
    // the three names and is refused together with unknown words.
    if (wrap == "none")
        timeline.wrap = TimelineWrapMode::None;
    else if (wrap == "hold")
        timeline.wrap = TimelineWrapMode::Hold;
    else if (wrap == "loop")
        timeline.wrap = TimelineWrapMode::Loop;
    else
        return std::nullopt;
    return timeline;
}

std::optional<NodeComponents::Sprite> ReadSprite(const json::Json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    const std::optional<std::string> image = ReadString(entry, "image");
    const auto size = entry.find("size");
    if (!image || size == entry.end())
        return std::nullopt;
    const auto numbers = ReadNumbers(*size, 2);
    // Both sides must be above zero because AttachSprite divides by them.
    if (!numbers || !((*numbers)[0] > 0.0f) || !((*numbers)[1] > 0.0f))
        return std::nullopt;
    return NodeComponents::Sprite{*image, {(*numbers)[0], (*numbers)[1]}};
}

std::optional<NodeComponents::Sphere> ReadSphere(const json::Json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    const auto radius = entry.find("radius");
    if (radius == entry.end() || !radius->is_number())
        return std::nullopt;
    NodeComponents::Sphere sphere;
    sphere.radius = radius->get<float>();
    // Tested after narrowing to float, so a number such as 1e39, finite as a double but infinite
    // as a float, is refused too. The negated comparison also catches NaN.
    if (!(sphere.radius > 0.0f) || !std::isfinite(sphere.radius))
        return std::nullopt;
    if (const auto center = entry.find("center"); center != entry.end()) {
        const auto numbers = ReadNumbers(*center, 3);
        if (!numbers)
            return std::nullopt;
        // Turned into engine axes here, so AttachSphere copies it as it is and must not convert
        // again.
        sphere.center = archive_detail::ToEngineVector((*numbers)[0], (*numbers)[1], (*numbers)[2]);
    }
    if (const auto trigger = entry.find("trigger"); trigger != entry.end()) {
        if (!trigger->is_boolean())
            return std::nullopt;
        sphere.trigger = trigger->get<bool>();
    }
    return sphere;
}

// Reads the entry of `key` when the extras carry it, logging one that is not of its form.
template <typename T, typename Reader>
std::optional<T> ReadEntry(const json::Json& extras, const char* key, Reader read, const char* form,
                           std::string_view context) {
    // An absent key is the normal case and stays silent; a warning is logged only for an entry
    // that exists and that the reader turned down.
    const auto entry = extras.find(key);
    if (entry == extras.end())
        return std::nullopt;
    std::optional<T> value = read(*entry);
    if (!value)
        Log::Warning(std::string(context) + ": \"" + key + "\" extras ignored: they are not " + form);
    return value;
}

// Takes the first clip of that name, so later duplicates are never reached. Each candidate is
// dereferenced, so the list must hold no null clips.
AnimationClipPtr FindClip(const std::vector<AnimationClipPtr>& clips, const std::string& name) {
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const AnimationClipPtr& candidate) {
        return candidate->name == name;
    });
    return clip == clips.end() ? nullptr : *clip;
}

// Adds the animator before looking up any clip, so it exists even when no name matches. Unknown
// names are skipped one by one and the rest still become states.
void AttachAnimator(SceneObject& object, SceneObject& copy, const std::vector<std::string>& names,
                    const std::vector<AnimationClipPtr>& clips, const std::string& context) {
    auto& animator = object.AddComponent<Animator>();
    // The root is the template's copy and not the node that carries the extras, because the clips'
    // channel paths start there.
    animator.bindingRoot = copy;
    for (const std::string& name : names) {
        const AnimationClipPtr clip = FindClip(clips, name);
        if (!clip) {
            Log::Warning(context + ": animator clip \"" + name +
                         "\" is not an animation of this model; left out");
            continue;
        }
        animator.AddState(name, clip);
    }
    animator.SetDefaultState({});
}

void AttachTimeline(SceneObject& object, SceneObject& copy, const NodeComponents::Timeline& entry,
                    const std::vector<AnimationClipPtr>& clips, const std::string& context) {
    // Looked up before the component is added, so an unknown name leaves no player without a clip
    // on the object.
    const AnimationClipPtr clip = FindClip(clips, entry.clip);
    if (!clip) {
        Log::Warning(context + ": timeline clip \"" + entry.clip +
                     "\" is not an animation of this model; no timeline attached");
        return;
    }
    auto& player = object.AddComponent<TimelinePlayer>();
    player.timeline = clip;
    player.bindingRoot = copy;
    player.wrapMode = entry.wrap;
    player.playOnAwake = true;
}

void AttachSprite(SceneObject& object, const NodeComponents::Sprite& entry,
                  const NodeComponentSources& sources, const std::string& context) {
    // The image callback may be unset, and calling an empty std::function throws; both cases end
    // in the warning below.
    TexturePtr texture = sources.image ? sources.image(entry.image) : nullptr;
    if (!texture || texture->empty()) {
        Log::Warning(context + ": sprite image \"" + entry.image +
                     "\" is no decodable image of this archive; no sprite attached");
        return;
    }
    // The larger of the two densities makes the picture fit the box on both axes.
    const float pixelsPerUnit = std::max(static_cast<float>(texture->width) / entry.size.x,
                                         static_cast<float>(texture->height) / entry.size.y);
    // The texture is moved away here, so its width and height have to be read before this call.
    object.AddComponent<SpriteRenderer>().SetSprite(
        Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, pixelsPerUnit));
}

void AttachSphere(SceneObject& object, const NodeComponents::Sphere& entry) {
    // Set after it awoke: these replace any renderer bounds it took.
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = entry.radius;
    sphere.center = entry.center;
    sphere.isTrigger = entry.trigger;
}

}  // namespace

// Starts with every entry empty and returns that when the parsed text is not an object. Each key
// is then read on its own, so a malformed one leaves only its own member empty.
NodeComponents NodeComponents::Read(std::string_view extrasJson, std::string_view context) {
    NodeComponents components;
    const json::Json extras = json::ParseDocument(extrasJson);
    if (!extras.is_object())
        return components;
    components.animatorClips =
        ReadEntry<std::vector<std::string>>(extras, "animator", ReadAnimatorClips, kAnimatorForm, context);
    components.timeline = ReadEntry<Timeline>(extras, "timeline", ReadTimeline, kTimelineForm, context);
    components.sprite = ReadEntry<Sprite>(extras, "sprite", ReadSprite, kSpriteForm, context);
    components.sphereCollider = ReadEntry<Sphere>(extras, "sphereCollider", ReadSphere, kSphereForm, context);
    return components;
}

// Run it once for a copy: the Attach functions add components without looking for ones already
// there, so a second run would ask for them all again.
void AttachNodeComponents(SceneObject& copy, const NodeComponentSources& sources) {
    for (const NodeExtras* extras : copy.GetComponentsInChildren<NodeExtras>(true)) {
        SceneObject& object = extras->gameObject();
        // Names the archive and the node, so that a warning from reading or attaching can be
        // traced to its place in the content.
        const std::string context = sources.archiveName + ": node \"" + object.name() + "\"";
        const NodeComponents components = NodeComponents::Read(extras->json, context);
        // Tests whether the entry is present, not whether it has names, so that an empty clip list
        // still attaches an animator.
        if (components.animatorClips)
            AttachAnimator(object, copy, *components.animatorClips, sources.clips, context);
        if (components.timeline)
            AttachTimeline(object, copy, *components.timeline, sources.clips, context);
        if (components.sprite)
            AttachSprite(object, *components.sprite, sources, context);
        if (components.sphereCollider)
            AttachSphere(object, *components.sphereCollider);
    }
}

}  // namespace engine
