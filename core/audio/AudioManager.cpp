/*
 * Silences the scene around a space download and plays single sounds on one source. Enabling the
 * component subscribes it to the hub's download start, completion and cancellation. A start
 * records the listeners and shared sources it finds and switches them off; either ending switches
 * the recorded ones on and empties the lists. Those two lists are the only state carried from mute
 * to unmute.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/state/VelmoraManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

// Adds what is not in the list yet, keeping the list's order.
template <typename T>
void AddMissing(std::vector<engine::Ref<T>>& list, const std::vector<T*>& found) {
    for (T* item : found) {
        // Items an earlier mute recorded are not added twice: a list of A, B and a find of B, C
        // give A, B, C.
        if (std::find(list.begin(), list.end(), engine::Ref<T>(item)) == list.end())
            list.emplace_back(item);
    }
}

template <typename T>
void SwitchOnAndClear(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& item : list) {
        // An empty reference is skipped, yet the list is cleared as a whole, so a second call
        // finds nothing to switch on.
        if (item)
            item->SetEnabled(true);
    }
    list.clear();
}

// Gives null as soon as one link of the chain is absent; Mute then handles the listeners alone.
engine::SceneObject* SharedCollection() {
    const VelmoraManager* velmora = VelmoraManager::Instance();
    const PlayspaceManager* playspace = velmora ? velmora->playspaceManager.Get() : nullptr;
    return playspace ? playspace->SharedCollection.Get() : nullptr;
}

}  // namespace

void AudioManager::PlayOneShot(const engine::AudioClipPtr& clip) {
    if (audioSourceSFX)
        audioSourceSFX->PlayOneShot(clip);
}

void AudioManager::PlaySFX(const engine::AudioClipPtr& clip, const engine::Vector3& position) {
    // Moving the source dereferences it, so the check in PlayOneShot would come too late here.
    if (!audioSourceSFX)
        return;
    audioSourceSFX->transform().SetPosition(position);
    PlayOneShot(clip);
}

void AudioManager::OnEnable() {
    Listen(true);
}

void AudioManager::OnDisable() {
    Listen(false);
}

// Subscribing and unsubscribing share one set of handlers, so the two cannot drift apart and leave
// a subscription behind. Without a hub there is nothing to do.
void AudioManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnSpaceDownloadStart.Subscribe({this, &AudioManager::HandleSpaceDownloadStart}, on);
    hub->OnSpaceDownloadComplete.Subscribe({this, &AudioManager::HandleSpaceDownloadComplete}, on);
    hub->OnSpaceDownloadCancel.Subscribe({this, &AudioManager::Unmute}, on);
}

void AudioManager::HandleSpaceDownloadStart(const SpaceAssetData& /*space*/,
                                            const ArchiveRequestPtr& /*request*/) {
    Mute();
}

void AudioManager::HandleSpaceDownloadComplete(const SpaceAssetData& /*space*/) {
    Unmute();
}

// A second start while muted keeps what the first one switched off: those listeners are off now
// and would otherwise never be switched on again.
void AudioManager::Mute() {
    std::vector<engine::AudioListener*> listeners =
        gameObject().scene().FindObjectsOfType<engine::AudioListener>();
    AddMissing(enabledAudioListeners, listeners);
    std::vector<engine::AudioSource*> sources;
    if (engine::SceneObject* shared = SharedCollection())
        sources = shared->GetComponentsInChildren<engine::AudioSource>();
    AddMissing(enabledAudioSources, sources);
    for (engine::AudioListener* listener : listeners)
        listener->SetEnabled(false);
    for (engine::AudioSource* source : sources)
        source->SetEnabled(false);
}

void AudioManager::Unmute() {
    SwitchOnAndClear(enabledAudioListeners);
    SwitchOnAndClear(enabledAudioSources);
}

}  // namespace velmora
