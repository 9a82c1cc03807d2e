#pragma once

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
class MediaPlayer;
}  // namespace engine

namespace velmora {

// The control overlay of the playing 360 video (the side menu layout's current copy): a seek
// slider that follows the playback each frame, a play/pause toggle, jumps back and forward sized
// by the video's length, and an auto-hide of the controls after six quiet one-second ticks. It
// lives on the 360 player panel, which is active exactly while a copy plays; with no copy the
// frame's show and hide steps still run. The slider's own value updates are silent, so only the
// user's changes seek. Jump targets are not clamped here; the player clamps a seek into the video.
class VideoMenuController : public engine::Component {
public:
    static constexpr float kShortVideoMs = 30000.0f;
    static constexpr float kMediumVideoMs = 60000.0f;
    static constexpr float kShortStepMs = 5000.0f;
    static constexpr float kMediumStepMs = 10000.0f;
    static constexpr float kLongStepMs = 15000.0f;
    static constexpr float kToggleHoldSeconds = 5.0f;
    static constexpr int kQuietTicksBeforeHiding = 5;

    engine::Ref<engine::SceneObject> VideoMenuControlPanel;
    engine::Ref<engine::Slider> videoPlayerSlider;
    engine::Ref<engine::Image> playButtonContainer;
    engine::SpritePtr playVideoSprite;
    engine::SpritePtr pauseVideoSprite;

    float currentTime = 0.0f;    // ms
    float TotalDuration = 0.0f;  // ms
    bool isVideoPlaying = true;
    bool isVideoToggle = false;
    int count = 0;
    float savedTime = 0.0f;               // s
    float savedTimeForMouseClick = 0.0f;  // s
    engine::Vector3 lastMouseCoordinate{0.0f};

    // The jump for a video of this length (ms).
    static float JumpStep(float totalDurationMs);

    void OnVideoPlayToggle();
    void OnVideoSeekSlider();
    void OnVideoRewind();
    void OnVideoForward();
    void OnVideoPlay();
    void OnVideoPause();
    // The panel's close control: the playspace's close routine.
    void OnVideoClose();

    void OnEnable() override;
    void Update() override;

private:
    static engine::MediaPlayer* CurrentCopy();
    void ShowToggle(const engine::SpritePtr& sprite);
    void ShowControls(bool shown);
    void Tick(float now);
};

}  // namespace velmora
