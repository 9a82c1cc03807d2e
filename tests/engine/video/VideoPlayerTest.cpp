/*
 * Exercises playback on a stepped clock: opening, playing, seeking, pausing, ending and failing
 * files. The fixture opens a 2 s movie whose pictures carry their index and whose seconds each
 * have their own tone, so tests can compare picture and sound with the player's clock. Step
 * advances the scene by 1/30 s by default and appends the mixed sound to output. Seeks and state
 * changes act on the clock at once, while the tests take a step before reading the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/MediaPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"
#include "tools/sample-generator/MjpegMovieWriter.h"
#include "tools/sample-generator/SampleMovie.h"

namespace {

namespace movie = velmora::sample::movie;
using video_test::FrameIndexOf;
using video_test::VideoScene;

constexpr int kFrames = 20;  // 2 s at 10 a second
// Has to agree with kFrames: 20 frames of 100 ms.
constexpr double kDurationMs = 2000.0;

// A player component in a recorded scene, playing a 2 s sample movie from a temporary folder.
class VideoPlayerTest : public ::testing::Test, protected VideoScene {
protected:
    // The members are already built here, so the folder exists and the player is in the scene; the
    // movie must be written before it is opened.
    VideoPlayerTest() {
        path = video_test::WriteMovie(folder.path(), "clip.mp4", kFrames).string();
        EXPECT_TRUE(player.SetMediaPath(path)) << player.errorText();
    }

    // The frame index that is due at the player's time.
    int DueIndex() const {
        // The half millisecond absorbs rounding in the summed steps: 99.9999 ms counts as frame 1,
        // not 0. At 2000 ms the division gives 20, which is held to the last index, 19.
        return std::min(static_cast<int>(std::floor((player.GetCurrentTimeMs() + 0.5) / 100.0)), kFrames - 1);
    }
    int ShownIndex() const { return FrameIndexOf(*player.texture()); }

    video_test::TempFolder folder;
    std::string path;
    engine::MediaPlayer& player = engine.scene().CreateObject("player").AddComponent<engine::MediaPlayer>();
};

TEST_F(VideoPlayerTest, OpensWithTheMovieLengthAndWaitsAtZero) {
    EXPECT_NEAR(player.GetDurationMs(), kDurationMs, 1.0);
    EXPECT_FALSE(player.IsPlaying());
    // These 100 ms pass without Play, so the clock must stay at zero while the first frame
    // appears.
    Step(3);
    EXPECT_EQ(player.GetCurrentTimeMs(), 0.0);
    EXPECT_EQ(ShownIndex(), 0);
    EXPECT_EQ(player.texture()->width, 160);
    EXPECT_EQ(player.texture()->height, 96);
}

TEST_F(VideoPlayerTest, TextureShowsTheFrameOfThePlayersTimeOnASteppedClock) {
    player.Play();
    const int versionBefore = player.texture()->version;
    const engine::Texture* texture = player.texture().get();
    // 55 steps are about 1833 ms, so the run stays short of the end and the clock is never
    // clamped.
    for (int frame = 0; frame < 55; ++frame) {
        Step();
        ASSERT_EQ(ShownIndex(), DueIndex()) << "at " << player.GetCurrentTimeMs() << " ms";
    }
    EXPECT_NEAR(player.GetCurrentTimeMs(), 55 * 1000.0 / 30.0, 0.1);
    EXPECT_EQ(player.texture().get(), texture) << "the texture is updated in place";
    EXPECT_GT(player.texture()->version, versionBefore);
}

// The tone heard in a stretch of playback started at a position: each second has its own pitch.
struct ToneCase {
    const char* name;
    double startMs;
    double heardFrom;  // seconds of output after the start
    double heardTo;
    int second;  // of the movie, whose tone is heard
};

// Combines the opened player with a ToneCase, so each case starts with a fresh player and empty
// folder state.
class VideoToneTest : public VideoPlayerTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(VideoToneTest, MixerCarriesThatSecondsTone) {
    const ToneCase& c = GetParam();
    player.Seek(c.startMs);
    Step();
    // Clearing after the seek has settled makes offset 0 of output the moment playback starts,
    // which the heardFrom and heardTo times count from.
    output.clear();
    player.Play();
    // Rounded up so the output covers the whole stretch: 0.8 s needs 24 steps.
    Step(static_cast<int>(std::ceil(c.heardTo * 30.0)));
    const auto samples = video_test::Channel0(output, kChannels, kRate, c.heardFrom, c.heardTo);
    ASSERT_FALSE(samples.empty());
    const double own = video_test::PowerAt(samples, kRate, movie::ToneFrequency(c.second));
    const double before = video_test::PowerAt(samples, kRate, movie::ToneFrequency(c.second + 7));
    const double after = video_test::PowerAt(samples, kRate, movie::ToneFrequency(c.second + 1));
    EXPECT_GT(own, 0.01);
    // The expected tone must be a hundred times (20 dB) stronger than the tones of two other
    // seconds, so sound from a wrong position fails.
    EXPECT_GT(own, 100.0 * before);
    EXPECT_GT(own, 100.0 * after);
}

// The last case starts at 700 ms and listens from 0.45 s, that is from 1150 to 1600 ms of the
// movie, well after the tone changes at 1000 ms.
INSTANTIATE_TEST_SUITE_P(Stretches, VideoToneTest,
                         ::testing::Values(ToneCase{"FirstSecond", 0, 0.2, 0.8, 0},
                                           ToneCase{"SecondSecond", 0, 1.2, 1.8, 1},
                                           ToneCase{"AfterASeek", 1000, 0.1, 0.7, 1},
                                           ToneCase{"AcrossTheChangeAfterASeek", 700, 0.45, 0.9, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays the same stretch twice with the same uneven steps and demands identical frames and
// bit-equal samples, so playback may not depend on decoder timing.
TEST_F(VideoPlayerTest, RunsRepeatExactly) {
    const auto run = [&] {
        output.clear();
        player.Seek(0);
        player.Play();
        std::vector<int> shown;
        for (int frame = 0; frame < 40; ++frame) {
            // 14 steps of 50 ms and 26 of 20 ms make 1220 ms, so neither run reaches the end.
            Step(1, frame % 3 == 0 ? 0.05f : 0.02f);
            shown.push_back(ShownIndex());
        }
        // The extra step after pausing belongs to the recorded output, and it leaves the player
        // paused before the next run seeks to 0.
        player.Pause();
        Step();
        return std::make_pair(shown, output);
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// The expected time is checked right after the seek, the expected index one step later.
struct SeekCase {
    const char* name;
    double target;
    bool fast;
    double expectedTime;
    int expectedIndex;
};

class VideoSeekTest : public VideoPlayerTest, public ::testing::WithParamInterface<SeekCase> {};

// Targets outside [0, duration] are clamped into it; a fast seek lands on the key frame at or
// before the target (every Motion-JPEG frame is one).
TEST_P(VideoSeekTest, ShowsTheFrameAtTheTarget) {
    const SeekCase& c = GetParam();
    // Lets the player run through a few updates first, so the seek acts on a player that has
    // already been stepped.
    Step(2);
    if (c.fast) {
        player.SeekFast(c.target);
    } else {
        player.Seek(c.target);
    }
    EXPECT_NEAR(player.GetCurrentTimeMs(), c.expectedTime, 0.5);
    Step();
    EXPECT_EQ(ShownIndex(), c.expectedIndex);
    EXPECT_FALSE(player.IsPlaying());
    // Playing on from there keeps picture and clock together.
    player.Play();
    Step(4);
    // Four steps are 133 ms, so a start at 1999 ms runs into the end, where this comparison is
    // skipped.
    if (!player.HasEnded()) {
        EXPECT_EQ(ShownIndex(), DueIndex());
    }
}

// 1250 ms lies within frame 12: the exact seek keeps 1250, the fast one falls back to 1200, where
// that frame begins. Past the end, the exact seek stops at 2000 ms but the fast one at 1900 ms,
// the start of the last frame; both show frame 19.
INSTANTIATE_TEST_SUITE_P(Targets, VideoSeekTest,
                         ::testing::Values(SeekCase{"Middle", 1000, false, 1000, 10},
                                           SeekCase{"BetweenFrames", 1250, false, 1250, 12},
                                           SeekCase{"Negative", -300, false, 0, 0},
                                           SeekCase{"PastTheEnd", 5000, false, kDurationMs, kFrames - 1},
                                           SeekCase{"LastFrame", 1999, false, 1999, kFrames - 1},
                                           SeekCase{"FastBetweenFrames", 1250, true, 1200, 12},
                                           SeekCase{"FastNegative", -10, true, 0, 0},
                                           SeekCase{"FastPastTheEnd", 9000, true, 1900, kFrames - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoPlayerTest, BackwardSeekWhilePlayingShowsTheEarlierFrame) {
    player.Play();
    // 45 steps reach 1500 ms, so the seek to 300 ms has to go back over frames already shown.
    Step(45);
    player.Seek(300);
    Step();
    EXPECT_EQ(ShownIndex(), DueIndex());
    // One step after the seek the clock is at 333 ms. Comparing with DueIndex alone would miss a
    // clock that is wrong together with its picture.
    EXPECT_EQ(ShownIndex(), 3);
}

TEST_F(VideoPlayerTest, PauseHoldsTimePictureAndSound) {
    player.Play();
    Step(15);
    player.Pause();
    const double time = player.GetCurrentTimeMs();
    const int index = ShownIndex();
    const std::size_t heard = output.size();
    Step(15);
    EXPECT_EQ(player.GetCurrentTimeMs(), time);
    EXPECT_EQ(ShownIndex(), index);
    // The mixer must keep producing samples during the pause; otherwise the loop below would check
    // nothing.
    ASSERT_GT(output.size(), heard);
    for (std::size_t i = heard; i < output.size(); ++i)
        ASSERT_EQ(output[i], 0.0f) << "silent while paused";
    player.Play();
    Step(3);
    // Three steps add 100 ms to the held time, so the paused half second is not caught up.
    EXPECT_NEAR(player.GetCurrentTimeMs(), time + 100.0, 0.1);
}

TEST_F(VideoPlayerTest, EndStopsAtTheDurationOnceAndPlayStartsOver) {
    int ended = 0;
    player.player().ended().Add([&] { ++ended; });
    player.Play();
    // 65 steps are about 2167 ms, yet the clock must stop at exactly 2000 and not overshoot.
    Step(65);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.HasEnded());
    EXPECT_EQ(player.GetCurrentTimeMs(), kDurationMs);
    EXPECT_EQ(ShownIndex(), kFrames - 1);
    // More steps at the end must not raise the event a second time.
    Step(5);
    EXPECT_EQ(ended, 1);
    player.Play();
    Step();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.HasEnded());
    // Playing from the end starts over at zero, so one step later the clock is near 33 ms and
    // still on frame 0.
    EXPECT_LT(player.GetCurrentTimeMs(), 100.0);
    EXPECT_EQ(ShownIndex(), 0);
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStart) {
    player.Play();
    // About 667 ms in, so the picture has left frame 0 and the rewind can be seen.
    Step(20);
    player.Stop();
    Step();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetCurrentTimeMs(), 0.0);
    EXPECT_EQ(ShownIndex(), 0);
}

TEST_F(VideoPlayerTest, FileAddressIsTakenAsItsPath) {
    // The fixture already has this movie open, so this also opens a file over an earlier one.
    ASSERT_TRUE(player.SetMediaPath("file://" + path)) << player.errorText();
    EXPECT_NEAR(player.GetDurationMs(), kDurationMs, 1.0);
}

// Files that are not a playable movie.
struct BadFile {
    const char* name;
    // Bytes from the good movie's: the first `keep` of them (negative: all but the last -keep).
    long keep;
    const char* replacement;  // written instead when not null
};

class BadVideoFileTest : public VideoPlayerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadVideoFileTest, SetsTheErrorLogsItAndNeverPlays) {
    const BadFile& c = GetParam();
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (c.replacement) {
        bytes.assign(c.replacement, c.replacement + std::string(c.replacement).size());
    } else {
        // resize would pad with zeros if the movie were shorter than keep, so the cases need a
        // keep below the file's size. A keep of -40 drops the last 40 bytes.
        bytes.resize(c.keep >= 0 ? static_cast<std::size_t>(c.keep)
                                 : bytes.size() - static_cast<std::size_t>(-c.keep));
    }
    const auto bad = folder.path() / "bad.mp4";
    video_test::WriteBytes(bad, bytes);

    std::vector<std::string> errors;
    // Kept in a variable so that the same delegate can be added and later removed. It refers to
    // the local errors, so no ASSERT may return early between Add and Remove.
    const engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> listen =
        [&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error)
                errors.push_back(message);
        };
    // Listening starts before the open, because the error may be logged during that call.
    engine::Log::MessageReceived().Add(listen);
    const bool opened = player.SetMediaPath(bad.string());
    player.Play();
    Step(30);
    engine::Log::MessageReceived().Remove(listen);

    EXPECT_FALSE(opened);
    EXPECT_FALSE(player.errorText().empty());
    EXPECT_FALSE(player.IsPlaying());
    // Zero also shows that the length of the movie opened before it is no longer reported.
    EXPECT_EQ(player.GetDurationMs(), 0.0);
    ASSERT_FALSE(errors.empty());
    // The logged message has to contain the same text the player reports, though it may add more
    // around it.
    EXPECT_NE(errors.front().find(player.errorText()), std::string::npos);
    // A good file afterwards plays again.
    ASSERT_TRUE(player.SetMediaPath(path));
    EXPECT_TRUE(player.errorText().empty());
}

// The Text case has a replacement, so its keep of 0 is not used; Empty has none and is cut to zero
// bytes.
INSTANTIATE_TEST_SUITE_P(Files, BadVideoFileTest,
                         ::testing::Values(BadFile{"CutInTheMiddle", 20000, nullptr},
                                           BadFile{"CutBeforeTheIndexEnds", -40, nullptr},
                                           BadFile{"OnlyTheHeader", 16, nullptr},
                                           BadFile{"Empty", 0, nullptr},
                                           BadFile{"Text", 0, "not a movie, just words\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A movie without frames or sound has no length: it ends as soon as it plays.
TEST_F(VideoPlayerTest, EmptyMovieEndsAtOnce) {
    const auto empty = folder.path() / "empty.mp4";
    // Finish is called with nothing added, which gives a movie with a picture size and a rate but
    // no content.
    video_test::WriteBytes(empty, velmora::sample::MjpegMovieWriter(160, 96, 10).Finish());
    const bool opened = player.SetMediaPath(empty.string());
    player.Play();
    Step(5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetDurationMs(), 0.0);
    // Either outcome is accepted: the file opens and has ended, or it is refused with an error.
    // Playing on is not.
    EXPECT_TRUE(opened ? player.HasEnded() : !player.errorText().empty());
}

TEST_F(VideoPlayerTest, MissingFileSetsTheError) {
    // The fixture's good movie was open before, so a failed open must also keep Play from resuming
    // it.
    EXPECT_FALSE(player.SetMediaPath((folder.path() / "nowhere.mp4").string()));
    EXPECT_NE(player.errorText().find("nowhere.mp4"), std::string::npos);
    player.Play();
    Step();
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
