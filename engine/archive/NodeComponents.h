#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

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
// An entry of the list whose value is not of its form is logged and ignored: the copy is built
// without that component.
struct NodeComponents {
    // The "animator" entry's clip names; none when there is no (well-formed) entry.
    std::optional<std::vector<std::string>> animatorClips;

    // What the extras text asks for; `context` (archive and node) begins each logged problem.
    static NodeComponents Read(std::string_view extrasJson, std::string_view context);
};

// Attaches to the objects of a template's copy what their extras (NodeExtras) ask for. `clips`
// are the archive's clips that animate the template; `archiveName` begins the logged problems.
void AttachNodeComponents(SceneObject& copy, const std::vector<AnimationClipPtr>& clips,
                          std::string_view archiveName);

}  // namespace engine
