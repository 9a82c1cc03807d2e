/*
 * Drives the overlay from two clocks. Update runs each frame: it copies time and duration from the
 * player, moves the slider and shows the controls when the pointer moves sideways; about once a
 * second it calls Tick, which counts time without touches and hides them. The user's handlers act
 * on the player that CurrentCopy finds at that moment. isVideoToggle links the two sides: while it
 * is set, the automatic steps leave the icon the user's toggle chose.
 */
#include "viewers/video/VideoMenuController.h"

#include <algorithm>
#include <string>

#include "core/state/VelmoraManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/video/MediaPlayer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/project/DesignController.h"

namespace velmora {

namespace {

constexpr float kTickSeconds = 1.0f;

}  // namespace

// Both limits are inclusive: 30000 ms still jumps 5000, 30001 to 60000 ms jump 10000, and anything
// longer 15000. A duration of 0, not yet known, gives the shortest jump.
float VideoMenuController::JumpStep(float totalDurationMs) {
    if (totalDurationMs <= kShortVideoMs)
        return kShortStepMs;
    if (totalDurationMs <= kMediumVideoMs)
        return kMediumStepMs;
    return kLongStepMs;
}

// Looked up on every call because each video plays in a new copy; a kept pointer could outlive its
// player. Callers must accept null.
engine::MediaPlayer* VideoMenuController::CurrentCopy() {
    const DesignController* design = DesignController::Instance();
    return design && design->NewMediaPlayer ? design->NewMediaPlayer->GetComponent<engine::MediaPlayer>()
                                            : nullptr;
}

void VideoMenuController::ShowToggle(const engine::SpritePtr& sprite) {
    if (playButtonContainer)
        playButtonContainer->sprite = sprite;
}

void VideoMenuController::ShowControls(bool shown) {
    if (VideoMenuControlPanel)
        VideoMenuControlPanel->SetActive(shown);
}

// The panel is enabled for each new copy, which plays from 0: the toggle's belief and the quiet
// count start afresh, so a pause before the last close does not invert the toggle.
void VideoMenuController::OnEnable() {
    isVideoPlaying = true;
    isVideoToggle = false;
    count = 0;
    ShowControls(false);
    const auto now = static_cast<float>(engine::Time::time());
    // Both clocks start at the present, so neither the first tick nor the end of the toggle hold
    // is due in the first frame.
    savedTime = now;
    savedTimeForMouseClick = now;
    // With the last position at 0, a pointer resting at any other x counts as moved in the first
    // Update and brings the controls up.
    lastMouseCoordinate = engine::Vector3(0.0f);
}

void VideoMenuController::Update() {
    const auto now = static_cast<float>(engine::Time::time());
    if (const engine::MediaPlayer* copy = CurrentCopy()) {
        currentTime = static_cast<float>(copy->GetCurrentTimeMs());
        TotalDuration = static_cast<float>(copy->GetDurationMs());
        // A file that tells no duration leaves the slider at the start.
        const float progress =
            TotalDuration > 0.0f ? std::clamp(currentTime / TotalDuration, 0.0f, 1.0f) : 0.0f;
        if (videoPlayerSlider)
            videoPlayerSlider->SetValue(progress);
    }
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // Only x is compared, so a purely vertical move neither shows the controls nor extends the
    // toggle hold.
    if (pointer.x != lastMouseCoordinate.x) {
        if (!isVideoToggle)
            ShowToggle(pauseVideoSprite);
        ShowControls(true);
        savedTimeForMouseClick = now;
    }
    lastMouseCoordinate = engine::Vector3(pointer.x, pointer.y, 0.0f);
    // The hold ends after 5 seconds without sideways movement, not 5 seconds after the toggle,
    // since each move restarts savedTimeForMouseClick.
    if (now - savedTimeForMouseClick >= kToggleHoldSeconds)
        isVideoToggle = false;
    if (now - savedTime >= kTickSeconds)
        Tick(now);
}

void VideoMenuController::Tick(float now) {
    if (engine::Input::touchCount() > 0) {
        ShowControls(true);
        if (!isVideoToggle)
            ShowToggle(pauseVideoSprite);
        count = 0;
    } else {
        // The test comes before the increment: quiet ticks with count 0 to 4 only add up, and the
        // one that finds 5 hides. Equality makes this happen once per quiet run; a touch sets
        // count to 0 and starts a new run.
        if (count == kQuietTicksBeforeHiding) {
            engine::Log::Info("Entered else if count is 5");
            ShowControls(false);
            ShowToggle(playVideoSprite);
            isVideoToggle = false;
        }
        ++count;
    }
    savedTime = now;
}

void VideoMenuController::OnVideoPlayToggle() {
    engine::Log::Info(std::string("isVideoPlaying") + (isVideoPlaying ? "True" : "False"));
    isVideoToggle = true;
    // The choice rests on isVideoPlaying, not on the player's state. OnVideoPlay and OnVideoPause
    // leave the flag alone, so it has to be flipped here.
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

void VideoMenuController::OnVideoSeekSlider() {
    engine::MediaPlayer* copy = CurrentCopy();
    if (!copy || !videoPlayerSlider)
        return;
    const double duration = copy->GetDurationMs();
    // The slider holds a fraction of the length: 0.25 of a 120000 ms video seeks to 30000 ms.
    const double target = videoPlayerSlider->value() * duration;
    engine::Log::Info("VideoplayerSliderValue ->" + std::to_string(videoPlayerSlider->value()));
    engine::Log::Info("Media Duration" + std::to_string(duration));
    engine::Log::Info("Video seek value is" + std::to_string(target));
    copy->Seek(target);
}

void VideoMenuController::OnVideoRewind() {
    // The local time moves first, so two presses within one frame add up; the next Update replaces
    // it with the player's own time. In a 45000 ms video at 20000 ms, one press seeks to 10000.
    currentTime -= JumpStep(TotalDuration);
    if (engine::MediaPlayer* copy = CurrentCopy())
        copy->Seek(currentTime);
}

void VideoMenuController::OnVideoForward() {
    currentTime += JumpStep(TotalDuration);
    if (engine::MediaPlayer* copy = CurrentCopy())
        copy->Seek(currentTime);
}

void VideoMenuController::OnVideoPlay() {
    if (engine::MediaPlayer* copy = CurrentCopy())
        copy->Play();
    engine::Log::Info("Video Play");
}

void VideoMenuController::OnVideoPause() {
    if (engine::MediaPlayer* copy = CurrentCopy())
        copy->Pause();
    engine::Log::Info("Video Pause");
}

void VideoMenuController::OnVideoClose() {
    const VelmoraManager* state = VelmoraManager::Instance();
    // The routine runs as a task of the playspace, so it does not depend on this panel staying
    // active.
    if (PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr)
        playspace->StartTask(playspace->OnVideo360Close());
}

}  // namespace velmora
