#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class MediaPlayer;
}  // namespace engine

namespace velmora {

// The video view's player and controls for a tour video: once a frame the seek slider and the
// elapsed and remaining labels follow the playback, the controls show while the pointer moves or
// a finger is down and hide after a quiet spell, and the picture shows the player's frames. The
// scene owns it and the player; StartVideo plays a file on the device (the cached video), so a
// tour video plays offline. A file that does not open leaves the player's error text, logged.
class TourVideoAnnotationPlayer : public engine::Component {
public:
    static constexpr float kControlsHoldSeconds = 5.0f;
    static constexpr float kTickSeconds = 1.0f;
    static constexpr int kQuietTicksBeforeHiding = 5;

    engine::Ref<engine::MediaPlayer> videoPlayer;
    std::vector<engine::Ref<engine::SceneObject>> VideoMenuControls;
    engine::Ref<engine::Slider> videoPlayerSlider;  // 0 to 1
    engine::Ref<engine::Text> timeElapsedText;
    engine::Ref<engine::Text> timeRemainingText;
    engine::Ref<engine::Image> playButtonContainer;
    engine::SpritePtr playVideoSprite;
    engine::SpritePtr pauseVideoSprite;
    engine::Ref<engine::RawImage> videoImage;  // shows the player's frames

    float currentTime = 0.0f;    // ms
    float TotalDuration = 0.0f;  // ms
    float _setVideoSeekSliderValue = 0.0f;
    bool isVideoPlaying = true;
    bool isVideoToggle = false;
    bool wasPlayingOnScrub = false;
    int count = 0;
    float savedTime = 0.0f;               // s
    float savedTimeForMouseClick = 0.0f;  // s
    engine::Vector3 lastMouseCoordinate{0.0f};

    // "mm:ss" of a time in milliseconds: whole minutes and the seconds within the minute.
    static std::string TimeLabel(float milliseconds);

    void OnVideoPlayToggle();
    void OnVideoSeekSlider();
    void OnBeginDrag();
    void OnEndDrag();
    void OnVideoPlay();
    void OnVideoPause();
    void StartVideo(const std::string& path);
    void StopVideo();

    void Start() override;
    void Update() override;

private:
    void FollowPlayback();
    void FollowPointer(float now);
    void Tick(float now);
    void ShowControls(bool shown);
    void ShowToggle(const engine::SpritePtr& sprite);
};

}  // namespace velmora
