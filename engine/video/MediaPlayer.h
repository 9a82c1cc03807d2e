#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

class AudioSource;

// A scene component that owns a VideoPlayer and runs it once a frame on the unscaled clock; its
// sound plays through an AudioSource it adds to its object (streamed). A template object carries
// one with its settings and no file; Copy() builds a prefab that Scene::Instantiate turns into a
// fresh object with a fresh player of the same settings, so each playback gets its own copy:
//
//   auto& copy = scene.Instantiate(templateObject.GetComponent<MediaPlayer>()->Copy(), root);
//   auto* player = copy.GetComponent<MediaPlayer>();
//   player->SetMediaPath(path); player->Seek(0); player->Play();
//
// The sound is made in the format of the audio device in use when the component is created.
// Destroying the object stops the decoder thread.
class MediaPlayer : public Component {
public:
    MediaPlayer();

    // Settings a copy keeps.
    bool autoPlay = false;  // plays as soon as a media path opens
    float volume = 1.0f;    // 0 to 1
    bool muted = false;

    // A prefab of an object named `name` holding a MediaPlayer with these settings.
    static Prefab Template(std::string name, bool autoPlay = false, float volume = 1.0f, bool muted = false);
    // A prefab that builds a copy of this component's object: its name and this player's settings.
    Prefab Copy() const;

    VideoPlayer& player() { return *player_; }

    // The player's operations, forwarded.
    bool SetMediaPath(const std::string& path);
    const std::string& mediaPath() const;
    void Play();
    void Pause();
    void Stop();
    void Seek(double milliseconds);
    void SeekFast(double milliseconds);
    bool IsPlaying() const;
    double GetCurrentTimeMs() const;
    double GetDurationMs() const;
    bool HasEnded() const;
    const std::string& errorText() const;
    const TexturePtr& texture() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<VideoPlayer> player_;
    Ref<AudioSource> source_;
};

}  // namespace engine
