#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The local poses of the nodes an animation player has driven, as they were before it first
// wrote them, so the player can put them back.
class BindPose {
public:
    // Records the node's pose unless it is recorded already.
    void Record(SceneObject& node);
    // Writes every recorded pose back (destroyed nodes are skipped) and forgets them.
    void Restore();

private:
    struct Entry {
        Ref<SceneObject> node;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Entry> entries_;
};

// A clip's channels bound to the nodes under a root object. Channels whose node is missing, or
// whose keyframes are malformed (times not ascending, value count not matching), are left out;
// a malformed channel is logged once, when the clip is bound.
class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(SceneObject& root, AnimationClipPtr clip, BindPose& bindPose);

    const AnimationClipPtr& clip() const { return clip_; }
    // Sets every bound node's property to the clip's value at the time, held at the ends.
    void Apply(float seconds) const;

private:
    struct Track {
        const AnimationChannel* channel;
        Ref<SceneObject> node;
    };
    AnimationClipPtr clip_;
    std::vector<Track> tracks_;
};

// Values of one channel at a time (seconds); the channel must be well formed.
Vector3 SampleVector(const AnimationChannel& channel, float seconds);
Quaternion SampleRotation(const AnimationChannel& channel, float seconds);
bool IsWellFormed(const AnimationChannel& channel);

}  // namespace engine
