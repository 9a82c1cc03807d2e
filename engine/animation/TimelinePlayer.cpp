/*
 * Advances a clock by the frame time and writes the clip's pose at that time through a binding
 * made on first use. Update moves the clock, and both it and SetTime end in WritePose. Of the
 * flags, paused_ counts only while playing_ is set, and ended_ keeps Update idle once a held
 * timeline has reached its end, until SetTime or Stop clears it.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float TimelinePlayer::length() const {
    if (duration > 0.0f)
        return duration;
    return timeline ? std::max(timeline->duration, 0.0f) : 0.0f;
}

void TimelinePlayer::Play() {
    if (playing_ && paused_) {
        paused_ = false;
        return;
    }
    if (playing_)
        return;
    playing_ = true;
    paused_ = false;
    ended_ = false;
    time_ = 0.0f;
    WritePose();
}

void TimelinePlayer::Pause() {
    if (playing_)
        paused_ = true;
}

void TimelinePlayer::Stop() {
    playing_ = false;
    paused_ = false;
    ended_ = false;
    time_ = 0.0f;
}

void TimelinePlayer::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, length());
    ended_ = false;
    WritePose();
}

void TimelinePlayer::OnEnable() {
    if (playOnAwake) {
        Stop();
        Play();
    }
}

void TimelinePlayer::OnDisable() {
    Stop();
}

void TimelinePlayer::Update() {
    if (!isPlaying() || ended_)
        return;
    time_ += Time::deltaTime();
    const float end = length();
    if (time_ < end) {
        WritePose();
        return;
    }
    if (wrapMode == TimelineWrapMode::Loop) {
        // Carries the overshoot into the next round: with a length of 2, a time of 2.3 becomes
        // 0.3.
        time_ = end > 0.0f ? std::fmod(time_, end) : 0.0f;
        WritePose();
        return;
    }
    time_ = end;
    WritePose();
    if (wrapMode == TimelineWrapMode::None) {
        // Stopping before OnEnd is raised lets a handler call Play to start over, as Play does
        // nothing on a running timeline.
        Stop();
    } else {
        ended_ = true;
    }
    OnEnd.Invoke(*this);
}

void TimelinePlayer::WritePose() {
    if (!timeline)
        return;
    if (!bound_ || binding_.clip() != timeline) {
        SceneObject* root = bindingRoot ? bindingRoot.Get() : &gameObject();
        binding_ = ClipBinding(*root, timeline, bindPose_);
        bound_ = true;
    }
    binding_.Apply(time_);
}

}  // namespace engine
