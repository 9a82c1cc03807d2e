#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class SceneObject;

// Components that a content archive attaches to the copies of a node through the node's extras.
// The extras are a JSON object; each key of the list below that it carries adds one component to
// every copy of the node. Other keys are the application's own (NodeExtras keeps the whole text),
// and extras that are not an object attach nothing.
//
//   "animator": {"clips": ["DoorOpen", ...]}
//       An Animator with one state per named clip, the state named after the clip, not looping.
//       The clips are the archive's animations of that name that animate the template (root node)
//       the node belongs to; their channels bind by path from the template's copy
//       (Animator::bindingRoot). The animator has no default state: the nodes keep their own poses
//       until a state is played (Animator::Play), and Animator::Rebind puts them back. A name that
//       is no clip of the template is logged and left out; an empty list gives an animator
//       without states.
//
//   "timeline": {"clip": "FireDrillSmoke", "wrap": "none" | "hold" | "loop"}
//       A TimelinePlayer of that clip of the template, bound by path from the template's copy like
//       the animator's clips, playing from the start whenever the node is shown (playOnAwake). "wrap"
//       is optional ("none" when absent). A name that is no clip of the template is logged and no
//       player is attached.
//
//   "sprite": {"image": "Marker", "size": [0.4, 0.3]}
//       A SpriteRenderer showing the archive's image of that name as a two-sided quad in the node's
//       XY plane, centred on the node and as large as fits in size (width, height, metres) keeping
//       the picture's proportions. An image the archive does not hold, or one that does not decode,
//       is logged and no renderer is attached.
//
//   "sphereCollider": {"radius": 0.25, "center": [0, 0.1, 0], "trigger": true}
//       A SphereCollider of that radius around the centre (the node's local space, glTF axes like
//       the node's pose); "center" is optional (the node's origin). The radius must be positive.
//       "trigger" (optional, false when absent) makes it a trigger volume, which pointer rays pass.
//
// An entry of the list whose value is not of its form is logged and ignored: the copy is built
// without that component.
struct NodeComponents {
    struct Timeline {
        std::string clip;
        TimelineWrapMode wrap = TimelineWrapMode::None;
        bool operator==(const Timeline&) const = default;
    };
    struct Sprite {
        std::string image;
        Vector2 size{0.0f};
        bool operator==(const Sprite&) const = default;
    };
    struct Sphere {
        float radius = 0.0f;
        Vector3 center{0.0f};  // engine axes
        bool trigger = false;
        bool operator==(const Sphere&) const = default;
    };

    // Each entry: none when there is no (well-formed) entry of its key.
    std::optional<std::vector<std::string>> animatorClips;
    std::optional<Timeline> timeline;
    std::optional<Sprite> sprite;
    std::optional<Sphere> sphereCollider;

    // What the extras text asks for; `context` (archive and node) begins each logged problem.
    static NodeComponents Read(std::string_view extrasJson, std::string_view context);
};

// What the attached components draw on: the archive's clips that animate the template, its
// images by name (null when there is none of that name or it does not decode), and the archive's
// name, which begins the logged problems.
struct NodeComponentSources {
    std::vector<AnimationClipPtr> clips;
    std::function<TexturePtr(std::string_view)> image;
    std::string archiveName;
};

// Attaches to the objects of a template's copy what their extras (NodeExtras) ask for.
void AttachNodeComponents(SceneObject& copy, const NodeComponentSources& sources);

}  // namespace engine
