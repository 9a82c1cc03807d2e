#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace velmora::sample {

// The mixed-media replies of the training programme: the slide deck "Building overview" (three
// pages with link and info hotspots) and "Emergency exits" (a 3D-model slide with model
// annotations and a phone-app slide), each shaped as the slide records declare them.
class SlideReplies {
public:
    // The training sections answered by a mixed-media reply, and the reply of one of them.
    static std::vector<int> Sections();
    static nlohmann::ordered_json MixedMedia(int sectionId);
};

}  // namespace velmora::sample
