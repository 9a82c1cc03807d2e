#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace velmora {

// The failure line of a video list (the video sub-screen, the 360-video list): a video transfer
// that broke says so here, under the tiles that stay usable. The tiles find it among their
// parents. Cleared when the list is shown again and when a new play starts.
class VideoFailureLine : public engine::Component {
public:
    engine::Ref<engine::Text> line;

    void Show(const std::string& text);
    void Clear();

    void OnEnable() override { Clear(); }
};

}  // namespace velmora
