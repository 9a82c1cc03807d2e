#include "engine/animation/Animation.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    if (!clip)
        return;
    if (name.empty())
        name = clip->name;
    for (Entry& entry : clips_) {
        if (entry.name == name) {
            entry.clip = std::move(clip);
            return;
        }
    }
    clips_.push_back({std::move(name), std::move(clip)});
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    for (const Entry& entry : clips_) {
        if (entry.name == name)
            return entry.clip;
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationClipPtr clip = GetClip(name);
    if (!clip) {
        Log::Warning("Animation.Play: " + gameObject().name() + " has no clip \"" + std::string(name) +
                     "\".");
        return false;
    }
    if (binding_.clip() != clip)
        binding_ = ClipBinding(gameObject(), clip, bindPose_);
    current_ = std::string(name);
    playing_ = true;
    time_ = 0.0f;
    binding_.Apply(time_);
    return true;
}

void Animation::Stop() {
    playing_ = false;
}

void Animation::Update() {
    if (!playing_)
        return;
    time_ += Time::deltaTime();
    binding_.Apply(time_);
    if (time_ >= binding_.clip()->duration)
        playing_ = false;
}

}  // namespace engine
