#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class MediaPlayer;
class RawImage;

// Plays a video from a web address into a raw image. Only "http://" and "https://" addresses are
// taken: any other scheme, a bare path included, is refused and logged, so nothing but the web
// protocols ever reaches the decoding libraries through this component. The playback itself is
// the MediaPlayer on the same object (added on first use when the object has none): it runs on the
// unscaled clock and plays the sound; every frame the target image is pointed at its picture.
//
//   auto& video = object.AddComponent<StreamVideoPlayer>();
//   video.targetImage = &rawImage;
//   if (video.SetUrl("https://host/clip.mp4")) video.Play();
class StreamVideoPlayer : public Component {
public:
    // Where the picture shows; may be set or changed at any time.
    Ref<RawImage> targetImage;

    // Opens the address (the player is stopped at its start afterwards); false, logged, when the
    // scheme is not http or https or when it does not open. An empty address closes the current
    // video.
    bool SetUrl(const std::string& url);
    // The address last accepted; empty after a refused one.
    const std::string& url() const { return url_; }

    void Play();
    void Pause();
    // Pauses and goes back to the start.
    void Stop();
    bool IsPlaying() const;
    // Empty while all is well; the reason after a refused or broken address.
    const std::string& errorText() const { return error_; }

    // The playback component (created on first use).
    MediaPlayer& player();

    // True for the addresses SetUrl takes ("http://" or "https://").
    static bool IsStreamAddress(const std::string& url);

    void LateUpdate() override;

private:
    void ShowPicture();

    Ref<MediaPlayer> player_;
    std::string url_;
    std::string error_;
};

}  // namespace engine
