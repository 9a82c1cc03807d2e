#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one of its clips by name over the nodes under its object, once, holding the last pose
// at the end. Time follows the scaled frame time.
class Animation : public Component {
public:
    // Adds a clip under a name (the clip's own name when empty); a clip of the same name is
    // replaced.
    void AddClip(AnimationClipPtr clip, std::string name = {});
    AnimationClipPtr GetClip(std::string_view name) const;

    // Starts the named clip from its beginning; an unknown name logs a warning and returns false.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }

    void Update() override;

private:
    struct Entry {
        std::string name;
        AnimationClipPtr clip;
    };

    std::vector<Entry> clips_;
    BindPose bindPose_;
    ClipBinding binding_;
    std::string current_;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
