/*
 * Runs the controls of a tour video. Each frame Update copies the playback position to the view,
 * then handles pointer movement, then the hiding of the controls, with a slower tick for touches.
 * User actions go the other way, from slider and button to the player. Two flags link them:
 * isVideoPlaying decides what the next toggle does, and isVideoToggle protects the sprite a click
 * has chosen.
 */
#include "training/tours/TourVideoAnnotationPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/video/MediaPlayer.h"

namespace velmora {

std::string TourVideoAnnotationPlayer::TimeLabel(float milliseconds) {
    const auto ms = static_cast<std::int64_t>(milliseconds);
    char label[32];
    // 125900 ms gives 2 whole minutes and 125 % 60 = 5 seconds, so "02:05"; an hour and more stays
    // in minutes, as in "62:05".
    std::snprintf(label, sizeof label, "%02lld:%02lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>((ms / 1000) % 60));
    return label;
}

void TourVideoAnnotationPlayer::Start() {
    // Both waits count from now. Left at zero, they would already have run out in a scene started
    // late, and the first Update would hide the controls.
    savedTime = savedTimeForMouseClick = engine::Time::time();
    lastMouseCoordinate = engine::Vector3(0.0f);
}

void TourVideoAnnotationPlayer::Update() {
    const float now = engine::Time::time();
    FollowPlayback();
    // Comes before the hold check so that a movement in this frame renews the time first; movement
    // at 12 s keeps the controls until 17 s.
    FollowPointer(now);
    if (now - savedTimeForMouseClick >= kControlsHoldSeconds) {
        isVideoToggle = false;
        ShowControls(false);
    }
    if (now - savedTime >= kTickSeconds)
        Tick(now);
}

void TourVideoAnnotationPlayer::FollowPlayback() {
    if (!videoPlayer)
        return;
    currentTime = static_cast<float>(videoPlayer->GetCurrentTimeMs());
    TotalDuration = static_cast<float>(videoPlayer->GetDurationMs());
    // A file that tells no duration leaves the slider and labels where they are.
    const float progress = TotalDuration > 0.0f ? std::clamp(currentTime / TotalDuration, 0.0f, 1.0f) : 0.0f;
    // Kept before the slider is set, as OnVideoSeekSlider compares against it to tell playback
    // from the user. At 30000 of 120000 ms it is 0.25.
    _setVideoSeekSliderValue = progress;
    if (videoImage)
        videoImage->texture = videoPlayer->texture();
    if (progress <= 0.0f)
        return;
    if (videoPlayerSlider)
        videoPlayerSlider->SetValue(progress);
    if (timeElapsedText)
        timeElapsedText->text = TimeLabel(currentTime);
    if (timeRemainingText)
        timeRemainingText->text = TimeLabel(TotalDuration - currentTime);
}

void TourVideoAnnotationPlayer::FollowPointer(float now) {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (pointer.x != lastMouseCoordinate.x) {
        if (!isVideoToggle)
            ShowToggle(pauseVideoSprite);
        ShowControls(true);
        savedTimeForMouseClick = now;
    }
    lastMouseCoordinate = engine::Vector3(pointer.x, pointer.y, 0.0f);
}

void TourVideoAnnotationPlayer::Tick(float now) {
    if (engine::Input::touchCount() > 0) {
        ShowControls(true);
        if (!isVideoToggle)
            ShowToggle(pauseVideoSprite);
        count = 0;
    } else {
        // Ticks that find count at 0 to 4 only raise it, so the sixth quiet tick hides the
        // controls. The equality makes this happen once; count then runs past 5 until a touch sets
        // it back to 0.
        if (count == kQuietTicksBeforeHiding) {
            ShowControls(false);
            ShowToggle(playVideoSprite);
            isVideoToggle = false;
        }
        ++count;
    }
    savedTime = now;
}

void TourVideoAnnotationPlayer::ShowControls(bool shown) {
    for (const engine::Ref<engine::SceneObject>& control : VideoMenuControls) {
        if (control)
            control->SetActive(shown);
    }
}

void TourVideoAnnotationPlayer::ShowToggle(const engine::SpritePtr& sprite) {
    if (playButtonContainer)
        playButtonContainer->sprite = sprite;
}

// ---- Controls ----

void TourVideoAnnotationPlayer::OnVideoPlayToggle() {
    // Keeps FollowPointer and Tick from putting the pause sprite back over the one chosen below,
    // until the controls are hidden again.
    isVideoToggle = true;
    if (isVideoPlaying) {
        OnVideoPause();
        ShowToggle(playVideoSprite);
        isVideoPlaying = false;
    } else {
        OnVideoPlay();
        ShowToggle(pauseVideoSprite);
        isVideoPlaying = true;
    }
}

// Only a value the user set seeks: the frame's own update leaves the slider at the value it wrote.
void TourVideoAnnotationPlayer::OnVideoSeekSlider() {
    if (!videoPlayer || !videoPlayerSlider)
        return;
    // The slider holds a fraction, so 0.25 of a 120000 ms video seeks to 30000 ms.
    if (videoPlayerSlider->value() != _setVideoSeekSliderValue)
        videoPlayer->Seek(videoPlayerSlider->value() * videoPlayer->GetDurationMs());
}

void TourVideoAnnotationPlayer::OnBeginDrag() {
    if (!videoPlayer)
        return;
    // Read before the pause, since afterwards the player could no longer tell whether OnEndDrag
    // has to resume it.
    wasPlayingOnScrub = videoPlayer->IsPlaying();
    if (wasPlayingOnScrub)
        videoPlayer->Pause();
    // The press that begins the drag may already have moved the slider, so its value is applied at
    // once.
    OnVideoSeekSlider();
}

void TourVideoAnnotationPlayer::OnEndDrag() {
    // A video that was paused before the drag stays paused after it.
    if (!videoPlayer || !wasPlayingOnScrub)
        return;
    videoPlayer->Play();
    wasPlayingOnScrub = false;
}

void TourVideoAnnotationPlayer::OnVideoPlay() {
    if (videoPlayer)
        videoPlayer->Play();
}

void TourVideoAnnotationPlayer::OnVideoPause() {
    if (videoPlayer)
        videoPlayer->Pause();
}

void TourVideoAnnotationPlayer::StartVideo(const std::string& path) {
    if (!videoPlayer)
        return;
    if (!videoPlayer->SetMediaPath(path))
        engine::Log::Error("TourVideoAnnotationPlayer: " + path +
                           " does not play: " + videoPlayer->errorText());
    videoPlayer->SeekFast(0.0);
    videoPlayer->Play();
    // Matches the Play call above, so that the next toggle pauses, even if the previous video was
    // left paused.
    isVideoPlaying = true;
}

void TourVideoAnnotationPlayer::StopVideo() {
    if (videoPlayer)
        videoPlayer->Stop();
}

}  // namespace velmora
