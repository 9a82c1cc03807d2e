#pragma once

#include <vector>

#include "core/events/EventManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Plays the client's short interface sounds on one source and keeps the scene silent while a
// space's archive downloads: the listeners and the sources under the stage's shared collection
// are switched off when the download starts and back on when it completes or is cancelled.
// Components reach it through VelmoraManager::audioManager; the callers hold their own clips.
class AudioManager : public engine::Component {
public:
    // The one source that plays interface sounds; set in the scene.
    engine::Ref<engine::AudioSource> audioSourceSFX;
    // What the current mute switched off, to be switched on again; empty while not muted.
    std::vector<engine::Ref<engine::AudioListener>> enabledAudioListeners;
    std::vector<engine::Ref<engine::AudioSource>> enabledAudioSources;

    // Plays the clip once where the source stands, over anything it already plays.
    void PlayOneShot(const engine::AudioClipPtr& clip);
    // Moves the source to the position (where it then stays) and plays the clip once there.
    void PlaySFX(const engine::AudioClipPtr& clip, const engine::Vector3& position);

    // Switches on again what the download's mute switched off; nothing when not muted. The space
    // loader calls it for a download that fails or is stopped, which raises no completion.
    void Unmute();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void HandleSpaceDownloadStart(const SpaceAssetData& space, const ArchiveRequestPtr& request);
    void HandleSpaceDownloadComplete(const SpaceAssetData& space);
    void Mute();
};

}  // namespace velmora
