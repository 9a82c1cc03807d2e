/*
 * Runs a VideoPlayer from the component callbacks and feeds its sound to an AudioSource. Awake
 * connects the player's audio stream to the source, paused; the playback calls act on the player
 * directly; Update then advances the player and brings the source's volume, mute and pause state
 * in line. OnDestroy closes the media by setting an empty path.
 */
#include "engine/video/MediaPlayer.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Prefab MediaPlayer::Template(std::string name, bool autoPlay, float volume, bool muted) {
    Prefab prefab;
    prefab.name = std::move(name);
    // The settings are captured by value, so the prefab does not depend on the component it was
    // copied from.
    prefab.build = [autoPlay, volume, muted](SceneObject& object) {
        auto& player = object.AddComponent<MediaPlayer>();
        player.autoPlay = autoPlay;
        player.volume = volume;
        player.muted = muted;
    };
    return prefab;
}

Prefab MediaPlayer::Copy() const {
    return Template(gameObject().name(), autoPlay, volume, muted);
}

MediaPlayer::MediaPlayer()
    : player_(std::make_unique<VideoPlayer>(AudioDevice::Current().sampleRate(),
                                            AudioDevice::Current().channels())) {}

void MediaPlayer::Awake() {
    source_ = &gameObject().AddComponent<AudioSource>();
    source_->playOnAwake = false;
    source_->stream = player_->audio();
    source_->Pause();
}

bool MediaPlayer::SetMediaPath(const std::string& path) {
    const bool opened = player_->SetMediaPath(path);
    // An empty path closes the media (see OnDestroy), so it must not start playback.
    if (opened && autoPlay && !path.empty())
        player_->Play();
    return opened;
}

const std::string& MediaPlayer::mediaPath() const {
    return player_->mediaPath();
}

void MediaPlayer::Play() {
    player_->Play();
}

void MediaPlayer::Pause() {
    player_->Pause();
}

void MediaPlayer::Stop() {
    player_->Stop();
}

void MediaPlayer::Seek(double milliseconds) {
    player_->Seek(milliseconds);
}

void MediaPlayer::SeekFast(double milliseconds) {
    player_->SeekFast(milliseconds);
}

bool MediaPlayer::IsPlaying() const {
    return player_->IsPlaying();
}

double MediaPlayer::GetCurrentTimeMs() const {
    return player_->GetCurrentTimeMs();
}

double MediaPlayer::GetDurationMs() const {
    return player_->GetDurationMs();
}

bool MediaPlayer::HasEnded() const {
    return player_->HasEnded();
}

const std::string& MediaPlayer::errorText() const {
    return player_->errorText();
}

const TexturePtr& MediaPlayer::texture() const {
    return player_->texture();
}

void MediaPlayer::Update() {
    // Taken before the update, which may itself end playback. While not playing, no sound is asked
    // for: 0 frames.
    const bool playing = player_->IsPlaying();
    player_->Update(Time::unscaledDeltaTime(), playing ? AudioDevice::Current().FramesThisFrame() : 0);
    // The audio source updates after this component (it was added later), so it takes this
    // frame's share of the sound that the player just made sure of.
    if (source_) {
        source_->volume = std::clamp(volume, 0.0f, 1.0f);
        source_->mute = muted;
        // Both checks are needed: a movie that stopped during this update pauses the source in the
        // same frame.
        if (playing && player_->IsPlaying()) {
            source_->UnPause();
        } else {
            source_->Pause();
        }
    }
}

// Nothing in this class resumes playback on enabling; that takes another Play.
void MediaPlayer::OnDisable() {
    player_->Pause();
}

void MediaPlayer::OnDestroy() {
    player_->SetMediaPath("");  // stops the decoding thread now rather than when memory goes
}

}  // namespace engine
