#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// What a timeline does when its time reaches the end.
enum class TimelineWrapMode {
    None,  // stops (time back to 0, the end pose stays)
    Hold,  // stays at the end, still playing, until stopped
    Loop,  // starts over; never ends
};

// Plays a timeline: a clip over the nodes under its object (channel paths from `bindingRoot`, or
// from this object when that is not set), for
// `duration` seconds (the clip's length when 0 or less; a timeline without a clip is a timed
// wait). With `playOnAwake` it plays from the start whenever its object becomes active;
// deactivating the object or disabling the component stops it. Time follows the scaled frame
// time.
class TimelinePlayer : public Component {
public:
    AnimationClipPtr timeline;
    Ref<SceneObject> bindingRoot;
    float duration = 0.0f;
    bool playOnAwake = true;
    TimelineWrapMode wrapMode = TimelineWrapMode::None;

    // Plays from the current time (after Pause), else from the start.
    void Play();
    // Holds the current time and pose.
    void Pause();
    // Stops and goes back to the start; the pose stays where it is.
    void Stop();
    // Moves to a time (clamped to the timeline) and writes its pose at once: SetTime(0) rewinds.
    void SetTime(float seconds);

    float time() const { return time_; }
    float length() const;
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }

    // Raised once each time playback reaches the end (None and Hold).
    Event<TimelinePlayer&> OnEnd;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WritePose();

    BindPose bindPose_;
    ClipBinding binding_;
    bool bound_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool ended_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
