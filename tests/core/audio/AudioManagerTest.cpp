/*
 * Raises the hub's download events in a small hand-built scene and checks which listeners and
 * sources the audio manager leaves on or off. A start event fills the manager's two lists and
 * switches components off; a complete or cancel event switches the listed ones back on and empties
 * the lists. The tests therefore read both the enabled flags and the list sizes, and the order
 * start, then end, matters. The last two tests bypass the hub and call the play methods directly,
 * with engine.Step moving playback forward by fixed amounts of time.
 */
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/loop/Engine.h"
#include "stage/playspace/PlayspaceManager.h"

namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::SceneObject;
using velmora::AudioManager;

// The vector gets 1000 values per second, matching the 1000 passed to Create, so Tone(0.25f) holds
// 250 samples and runs out after a quarter of a second of stepping.
engine::AudioClipPtr Tone(float seconds) {
    return engine::AudioClip::Create("tone", 1, 1000,
                                     std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.5f));
}

// The scene the app audio works in: the hub, the state holder with its playspace, a camera with a
// listener, an interface-sound source outside the stage and sources under the shared collection.
class AudioManagerTest : public ::testing::Test {
protected:
    // The default member initialisers have already run here, so the references below are bound and
    // the body only has to connect the objects.
    AudioManagerTest() {
        playspace.SharedCollection = &shared;
        state.playspaceManager = &playspace;
        manager.audioSourceSFX = &sfx;
        // Two different kinds of silence: this source is disabled itself on an active object,
        // while hiddenSource stays enabled on an object that is inactive.
        offSource.SetEnabled(false);
        hiddenBranch.SetActive(false);
    }

    // Each call makes a new object for its one component. The scene owns both, so the returned
    // reference is good only until that object is destroyed.
    template <typename T>
    T& Add(const std::string& name, SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent).AddComponent<T>();
    }
    void StartDownload() { hub.OnSpaceDownloadStartInvoke(space, nullptr); }
    void CompleteDownload() { hub.OnSpaceDownloadCompleteInvoke(space); }

    // Must stay the first member: members are initialised in declaration order, and scene and
    // every Add call below depend on the engine.
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    velmora::EventManager& hub = Add<velmora::EventManager>("EventManager");
    velmora::VelmoraManager& state = Add<velmora::VelmoraManager>("VelmoraManager");
    velmora::PlayspaceManager& playspace = Add<velmora::PlayspaceManager>("Playspace");
    SceneObject& shared = scene.CreateObject("SharedCollection");
    AudioListener& listener = Add<AudioListener>("Camera");
    AudioSource& sfx = Add<AudioSource>("SFX");
    AudioSource& ambient = Add<AudioSource>("Ambient", &shared);
    AudioSource& offSource = Add<AudioSource>("Off", &shared);
    SceneObject& hiddenBranch = scene.CreateObject("Hidden", &shared);
    AudioSource& hiddenSource = Add<AudioSource>("HiddenSpeaker", &hiddenBranch);
    AudioManager& manager = Add<AudioManager>("AudioManager");
    const velmora::SpaceAssetData space;
};

TEST_F(AudioManagerTest, DownloadStartSwitchesOffListenersAndTheStagesSources) {
    StartDownload();
    EXPECT_FALSE(listener.IsEnabled());
    EXPECT_FALSE(ambient.IsEnabled());
    EXPECT_FALSE(offSource.IsEnabled());
    EXPECT_TRUE(hiddenSource.IsEnabled());  // its object is inactive
    EXPECT_TRUE(sfx.IsEnabled());           // not under the shared collection
    EXPECT_EQ(manager.enabledAudioListeners.size(), 1u);
    // The two are ambient and offSource. Unlike listeners, sources are recorded even when they
    // were already off.
    EXPECT_EQ(manager.enabledAudioSources.size(), 2u);
}

TEST_F(AudioManagerTest, CompleteOrCancelSwitchesEverythingBackOnAndEmptiesTheLists) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture the fixture; the hub and the
        // space are handed in as arguments instead.
        void (*end)(velmora::EventManager&, const velmora::SpaceAssetData&);
    } ends[] = {
        {"complete", [](velmora::EventManager& h,
                        const velmora::SpaceAssetData& s) { h.OnSpaceDownloadCompleteInvoke(s); }},
        {"cancel",
         [](velmora::EventManager& h, const velmora::SpaceAssetData&) { h.OnSpaceDownloadCancelInvoke(); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        // Both rounds share one fixture, and the first round leaves this source on, so it has to
        // be switched off again to repeat the check.
        offSource.SetEnabled(false);
        StartDownload();
        end.end(hub, space);
        EXPECT_TRUE(listener.IsEnabled());
        EXPECT_TRUE(ambient.IsEnabled());
        EXPECT_TRUE(offSource.IsEnabled());  // off before the download, on after it
        EXPECT_TRUE(manager.enabledAudioListeners.empty());
        EXPECT_TRUE(manager.enabledAudioSources.empty());
    }
}

TEST_F(AudioManagerTest, ListenersThatWereOffStayOff) {
    listener.SetEnabled(false);
    StartDownload();
    // Only listeners that are on at the start are recorded, so the end of the download has nothing
    // to switch back on here.
    EXPECT_TRUE(manager.enabledAudioListeners.empty());
    CompleteDownload();
    EXPECT_FALSE(listener.IsEnabled());
}

TEST_F(AudioManagerTest, UnmuteWithoutMuteChangesNothing) {
    listener.SetEnabled(false);
    // Without a preceding start the lists are empty, so neither ending touches a component.
    // offSource stays off here, although a full start and end would turn it on.
    CompleteDownload();
    hub.OnSpaceDownloadCancelInvoke();
    EXPECT_FALSE(listener.IsEnabled());
    EXPECT_FALSE(offSource.IsEnabled());
}

TEST_F(AudioManagerTest, SecondStartWhileMutedStillRestoresTheListeners) {
    StartDownload();
    StartDownload();
    // At the second start the listener is already off. A list rebuilt from the enabled listeners
    // would come out empty and the listener would stay off for good, so the entry from the first
    // start has to survive.
    EXPECT_EQ(manager.enabledAudioListeners.size(), 1u);
    EXPECT_EQ(manager.enabledAudioSources.size(), 2u);
    CompleteDownload();
    EXPECT_TRUE(listener.IsEnabled());
    EXPECT_TRUE(ambient.IsEnabled());
}

TEST_F(AudioManagerTest, DestroyedWhileMutedIsSkipped) {
    StartDownload();
    scene.Destroy(&ambient.gameObject());
    scene.Destroy(&listener.gameObject());
    // The lists were filled before the two objects were destroyed. This frame runs between the
    // destruction and the restore, which must then pass over the dead entries and still reach
    // offSource.
    engine.Step(0.02f);
    CompleteDownload();
    EXPECT_TRUE(offSource.IsEnabled());
    EXPECT_TRUE(manager.enabledAudioSources.empty());
}

TEST_F(AudioManagerTest, InterfaceSourceUnderTheSharedCollectionIsMutedToo) {
    // What spares the interface source in the other tests is its place in the hierarchy, not its
    // role as audioSourceSFX; once moved under the shared collection it is treated like the rest.
    sfx.gameObject().SetParent(&shared);
    StartDownload();
    EXPECT_FALSE(sfx.IsEnabled());
    CompleteDownload();
    EXPECT_TRUE(sfx.IsEnabled());
}

TEST_F(AudioManagerTest, WithoutAStageOnlyListenersAreMuted) {
    // Clearing the pointer after the manager was created still has an effect, so the stage is
    // looked up when the download starts and must be allowed to be null.
    state.playspaceManager = nullptr;
    StartDownload();
    EXPECT_FALSE(listener.IsEnabled());
    EXPECT_TRUE(ambient.IsEnabled());
    CompleteDownload();
    EXPECT_TRUE(listener.IsEnabled());
}

TEST_F(AudioManagerTest, DisabledManagerIgnoresTheHub) {
    manager.SetEnabled(false);
    StartDownload();
    EXPECT_TRUE(listener.IsEnabled());
    manager.SetEnabled(true);
    StartDownload();
    EXPECT_FALSE(listener.IsEnabled());
}

// The first sound covers 0 to 1.0 s and the second 0.25 to 0.5 s. At 0.75 s only the first is
// left, and at 1.0 s both have ended, so the second call did not cut off the first.
TEST_F(AudioManagerTest, PlaySFXMovesTheSourceAndSoundsOverlap) {
    manager.PlaySFX(Tone(1.0f), {1, 2, 3});
    engine.Step(0.25f);
    manager.PlaySFX(Tone(0.25f), {4, 5, 6});
    EXPECT_EQ(sfx.transform().position(), engine::Vector3(4, 5, 6));
    engine.Step(0.5f);
    EXPECT_TRUE(sfx.isPlaying());  // the first sound plays on, now from the second position
    engine.Step(0.25f);
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(sfx.transform().position(), engine::Vector3(4, 5, 6));
}

TEST_F(AudioManagerTest, PlayOneShotPlaysWhereTheSourceStands) {
    sfx.transform().SetPosition({7, 0, 0});
    manager.PlayOneShot(Tone(0.5f));
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_EQ(sfx.transform().position(), engine::Vector3(7, 0, 0));
    // Without a source both play calls must simply return. Nothing is asserted afterwards; getting
    // to the end of the test is the check.
    manager.audioSourceSFX = nullptr;
    manager.PlayOneShot(Tone(0.5f));
    manager.PlaySFX(Tone(0.5f), {1, 1, 1});
}

}  // namespace
