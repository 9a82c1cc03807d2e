/*
 * Accepts web addresses and leaves opening and playback to a MediaPlayer found or added on the
 * same object. SetUrl has to come first: Play does nothing while the stored address is empty. The
 * player's texture is copied to the target image after every SetUrl and again in each LateUpdate,
 * so the image follows a texture that changes.
 */
#include "engine/video/StreamVideoPlayer.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/video/MediaPlayer.h"

namespace engine {

bool StreamVideoPlayer::IsStreamAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

MediaPlayer& StreamVideoPlayer::player() {
    if (!player_) {
        MediaPlayer* existing = gameObject().GetComponent<MediaPlayer>();
        player_ = existing ? existing : &gameObject().AddComponent<MediaPlayer>();
    }
    return *player_;
}

bool StreamVideoPlayer::SetUrl(const std::string& url) {
    error_.clear();
    if (!url.empty() && !IsStreamAddress(url)) {
        url_.clear();
        // Opening an empty path closes the previous video, so a refused address does not leave the
        // old one playing.
        player().SetMediaPath("");
        error_ = "refused \"" + url + "\": only http and https addresses are played";
        Log::Error("StreamVideoPlayer: " + error_);
        ShowPicture();
        return false;
    }
    url_ = url;
    const bool opened = player().SetMediaPath(url);
    if (!opened)
        error_ = player().errorText();  // the player has logged it
    ShowPicture();
    return opened;
}

void StreamVideoPlayer::Play() {
    if (!url_.empty())
        player().Play();
}

void StreamVideoPlayer::Pause() {
    player().Pause();
}

void StreamVideoPlayer::Stop() {
    // A video still at its start has nothing to rewind; seeking it would request the stream again.
    if (!player_ || (!player_->IsPlaying() && player_->GetCurrentTimeMs() <= 0.0))
        return;
    player_->Stop();
}

bool StreamVideoPlayer::IsPlaying() const {
    return player_ && player_->IsPlaying();
}

void StreamVideoPlayer::LateUpdate() {
    ShowPicture();
}

// Does nothing before the player exists, so LateUpdate alone never adds a MediaPlayer.
void StreamVideoPlayer::ShowPicture() {
    if (targetImage && player_)
        targetImage->texture = player_->texture();
}

}  // namespace engine
