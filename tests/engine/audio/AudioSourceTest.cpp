/*
 * Steps an engine by hand and checks what an audio source reports and what reaches the output. The
 * first fixture uses the default device and looks at the playing state and the position alone. The
 * second derives from it, installs a device that records samples into a vector, and adds a
 * listener, so mixing can be checked frame by frame. Time moves only through Step, so no test
 * waits for real playback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

// A clip of constant value: `seconds` long at `rate` frames a second.
AudioClipPtr Tone(float seconds, float value = 0.5f, int rate = 1000, int channels = 1) {
    // Counts frames, not samples: 0.2 s at 500 a second is 100 frames, which in stereo takes 200
    // floats. The constant value lets a mixed sample be predicted at any position.
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    return AudioClip::Create("tone", channels, rate, std::vector<float>(frames * channels, value));
}

// A source on its own object in a running engine with the default (null) device.
class AudioSourceTest : public ::testing::Test {
protected:
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(seconds);
    }

    // The order of these three members matters: the object is created in the engine's scene and
    // the source on that object.
    engine::Engine engine;
    engine::SceneObject& object = engine.scene().CreateObject("speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOnTheSteppedClock) {
    source.clip = Tone(1.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Step(0.25f);
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    Step(0.25f, 2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.75f, 1e-4f);
    // The fourth quarter second reaches the end exactly. A finished clip also resets its position,
    // so time() reads 0 and not 1.
    Step(0.25f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeIgnoresTheTimeScale) {
    source.clip = Tone(1.0f);
    source.Play();
    // Set through a static call and not on this fixture's engine, so it is put back straight after
    // the step.
    engine::Time::SetTimeScale(0.0f);
    Step(0.5f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source.clip = Tone(1.0f);
    source.loop = true;
    source.Play();
    // Three steps make 1.2 s, which wraps to 0.2. With looping off, the next two go to 0.6 and
    // then 1.0.
    Step(0.4f, 3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    source.loop = false;
    Step(0.4f);
    EXPECT_TRUE(source.isPlaying());
    Step(0.4f);  // reaches the end at 1.0 and stops there
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
    source.clip = Tone(1.0f);
    source.Play();
    Step(0.3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // 1.5 s pass while paused, longer than the clip itself, so a position that crept on would be
    // noticed.
    Step(0.3f, 5);
    EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
    source.UnPause();
    Step(0.3f);
    EXPECT_NEAR(source.time(), 0.6f, 1e-4f);
    source.SetTime(0.9f);
    EXPECT_NEAR(source.time(), 0.9f, 1e-4f);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
    source.clip = Tone(0.5f);
    source.Play();
    // The one-shots last until 2.0 s and 0.75 s, the clip until 0.5 s. The steps look at 0.75,
    // 1.75 and 2.0 s, and isPlaying stays true until the last sound is over, while time() follows
    // the clip alone.
    source.PlayOneShot(Tone(2.0f), 0.5f);
    Step(0.25f);
    source.PlayOneShot(Tone(0.5f));
    Step(0.5f);
    EXPECT_TRUE(source.isPlaying());  // the clip is over; the long one-shot plays on
    EXPECT_EQ(source.time(), 0.0f);
    Step(1.0f);
    EXPECT_TRUE(source.isPlaying());
    Step(0.25f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
    source.PlayOneShot(Tone(1.0f));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MutedSourceKeepsTime) {
    source.clip = Tone(0.5f);
    source.mute = true;
    source.Play();
    Step(0.5f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceDoesNotPlayAndSwitchingOffStopsIt) {
    source.clip = Tone(1.0f);
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(Tone(1.0f));
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);  // playOnAwake starts the clip
    EXPECT_TRUE(source.isPlaying());
    // Deactivating the object stops the source just as disabling the component does. With
    // playOnAwake off, activating it again neither restarts nor resumes the clip.
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());

    source.playOnAwake = false;
    object.SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, NoClipMeansNothingPlays) {
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

// A device that plays sound into memory: what a real output would have been given.
class RecordingDevice : public engine::AudioDevice {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive the device.
    RecordingDevice(int rate, int channels, std::vector<float>& out)
        : AudioDevice(rate, channels), out_(out) {}
    bool IsAudible() const override { return true; }

protected:
    void Output(std::span<const float> samples) override {
        out_.insert(out_.end(), samples.begin(), samples.end());
    }

private:
    std::vector<float>& out_;
};

class AudioMixTest : public AudioSourceTest {
protected:
    // The device is installed before anything plays, so the recording starts at frame 0.
    void SetUp() override {
        engine::AudioDevice::Use(std::make_unique<RecordingDevice>(kRate, 2, output));
        listener = &engine.scene().CreateObject("ears").AddComponent<engine::AudioListener>();
    }
    // Drops the recording device while the vector it writes to still exists.
    void TearDown() override { engine::AudioDevice::Use(nullptr); }

    // The recorded value of one channel at an output frame.
    float At(std::size_t frame, int channel = 0) const { return output[frame * 2 + channel]; }

    // Equal to Tone's default rate, so clips need no resampling unless a test asks for another
    // rate, and one frame is one millisecond.
    static constexpr int kRate = 1000;
    std::vector<float> output;
    engine::AudioListener* listener = nullptr;
};

TEST_F(AudioMixTest, VolumeAndOneShotsAddUpOnBothChannels) {
    source.clip = Tone(1.0f, 0.4f);
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(Tone(0.1f, 0.5f), 0.5f);  // 0.5 × 0.5 × 0.5
    Step(0.2f);
    ASSERT_EQ(output.size(), 2u * 200u);
    // The clip gives 0.4 * 0.5 = 0.2 and the one-shot 0.125 for its first 100 frames. Both are
    // mono and must reach left and right alike; by frame 150 the clip is alone.
    EXPECT_FLOAT_EQ(At(0, 0), 0.2f + 0.125f);
    EXPECT_FLOAT_EQ(At(0, 1), 0.2f + 0.125f);
    EXPECT_FLOAT_EQ(At(150, 1), 0.2f);
}

TEST_F(AudioMixTest, ClipEndsInSilenceWithinTheFrame) {
    source.clip = Tone(0.05f, 0.5f);
    source.Play();
    Step(0.1f);
    // 0.05 s is 50 frames, so frame 49 is the last with sound, and the other half of the step must
    // be filled with silence.
    EXPECT_FLOAT_EQ(At(49), 0.5f);
    EXPECT_FLOAT_EQ(At(50), 0.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixTest, MuteAndMissingListenerSilenceTheOutput) {
    source.clip = Tone(1.0f, 0.5f);
    source.mute = true;
    source.Play();
    Step(0.1f);
    // Muting still sends 100 stereo frames of zeros, whereas without an enabled listener the
    // device gets no samples at all. The position advances in both cases.
    ASSERT_EQ(output.size(), 200u);
    EXPECT_EQ(At(10), 0.0f);

    source.mute = false;
    listener->SetEnabled(false);
    Step(0.1f);
    EXPECT_EQ(output.size(), 200u);  // nothing reached the device
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
}

TEST_F(AudioMixTest, ClipsOfAnotherRateAreResampled) {
    source.clip = Tone(0.2f, 0.5f, kRate / 2, 2);  // 100 frames at half the device's rate
    source.Play();
    Step(0.3f);
    ASSERT_EQ(output.size(), 2u * 300u);
    // 100 frames at half the rate last 200 output frames. Frame 150 falls on source frame 75 and
    // is heard; 250 is past the end. Skipping the resampling would end the clip at frame 100.
    EXPECT_FLOAT_EQ(At(150, 1), 0.5f);
    EXPECT_FLOAT_EQ(At(250, 1), 0.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(SdlAudioDevice, ReportsNoOutputWhenSdlHasNone) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The variable names a driver that doesn't exist, so opening fails on any machine, with or
    // without sound hardware. It is unset afterwards to keep it from affecting later tests in the
    // process.
    EXPECT_EQ(engine::SdlAudioDevice::Open(), nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
