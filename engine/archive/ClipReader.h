#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/archive/GlbReader.h"

namespace engine::archive_detail {

// The archive's animations as clips. A channel names its node by the path from the template root
// that holds it; channels on weights, on nodes outside the templates, on another template than
// the clip's first channel, or with unreadable or mismatched keyframes are logged under `context`
// and left out, and a clip left without channels is dropped. An unnamed animation is called
// "Animation" followed by its index.
std::vector<AnimationClipPtr> ReadClips(const GlbModel& glb, const std::string& context);

}  // namespace engine::archive_detail
