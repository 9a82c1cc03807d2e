/*
 * Plays one media file by keeping a millisecond clock and copying nothing but the due picture's
 * buffer into a texture object that stays the same. Update drives it: it moves the clock, takes
 * the due picture from the decoder, waits for sound, then looks for a decoder error and for the
 * end, in that order. A seek sets the clock and restarts the decoder together so the two agree.
 * One audio stream outlives the decoders that fill it, so it is cleared whenever a decoder is
 * dropped.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

TexturePtr BlankTexture(std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = 1;
    texture->height = 1;
    texture->pixels = {0, 0, 0, 255};
    return texture;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" escapes turned back into their bytes; a "%" without two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes before either digit is read, so a "%4" at the end is copied as it
        // stands. "%41" gives high 4 and low 1, which is byte 65, "A".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// A "file://" address as the path it names; anything else as it is.
std::string FilePathOf(const std::string& address) {
    if (!address.starts_with(kFileScheme))
        return address;
    return PercentDecoded(std::string_view(address).substr(kFileScheme.size()));
}

}  // namespace

VideoPlayer::VideoPlayer(int audioSampleRate, int audioChannels)
    : texture_(BlankTexture("video")), audioSampleRate_(audioSampleRate), audioChannels_(audioChannels) {
    audio_ = std::make_shared<AudioStream>(audioSampleRate_, audioChannels_);
}

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::SetMediaPath(const std::string& path) {
    // The old decoder goes before the clear, so its worker cannot add sound to the shared stream
    // afterwards.
    decoder_.reset();
    audio_->Clear();
    path_ = path;
    error_.clear();
    timeMs_ = 0.0;
    playing_ = false;
    ended_ = false;
    texture_->name = path;
    if (path.empty())
        return true;
    std::string error;
    decoder_ = VideoDecoder::Open(FilePathOf(path), audio_, error);
    if (!decoder_) {
        Fail(std::move(error));
        return false;
    }
    return true;
}

bool VideoPlayer::IsOpen() const {
    return decoder_ != nullptr;
}

double VideoPlayer::GetDurationMs() const {
    return decoder_ ? decoder_->durationMs() : 0.0;
}

int VideoPlayer::width() const {
    return decoder_ ? decoder_->width() : 0;
}

int VideoPlayer::height() const {
    return decoder_ ? decoder_->height() : 0;
}

bool VideoPlayer::HasAudio() const {
    return decoder_ && decoder_->hasAudio();
}

void VideoPlayer::Play() {
    if (!decoder_)
        return;
    // Playing again after the end starts over; Seek also clears the ended flag.
    if (ended_)
        Seek(0.0);
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    if (decoder_)
        Seek(0.0);
}

double VideoPlayer::Clamp(double milliseconds) const {
    // NaN and both infinities become 0, so an infinite target means the start and not the end.
    // With a duration of 5000, 7000 becomes 5000 and -20 becomes 0; with an unknown duration 7000
    // stays.
    if (!std::isfinite(milliseconds))
        milliseconds = 0.0;
    const double duration = GetDurationMs();
    return duration > 0.0 ? std::clamp(milliseconds, 0.0, duration) : std::max(milliseconds, 0.0);
}

void VideoPlayer::Seek(double milliseconds) {
    if (!decoder_)
        return;
    timeMs_ = Clamp(milliseconds);
    ended_ = false;
    decoder_->SeekExact(timeMs_);
}

void VideoPlayer::SeekFast(double milliseconds) {
    if (!decoder_)
        return;
    ended_ = false;
    timeMs_ = decoder_->SeekFast(Clamp(milliseconds));
}

void VideoPlayer::Update(float seconds, std::size_t audioFrames) {
    if (!decoder_)
        return;
    if (playing_)
        timeMs_ += static_cast<double>(seconds) * 1000.0;
    const double duration = GetDurationMs();
    const bool pastEnd = duration > 0.0 && timeMs_ >= duration;
    if (pastEnd)
        timeMs_ = duration;
    // Runs while paused too, so a seek made during a pause still shows its picture.
    if (auto frame = decoder_->TakeDue(timeMs_, true))
        ShowFrame(*frame);
    if (playing_ && !pastEnd && audioFrames > 0)
        decoder_->WaitForAudio(audioFrames);
    // Checked before the end test, and returns at once, because Fail destroys the decoder that the
    // test below uses.
    if (std::string error = decoder_->error(); !error.empty()) {
        Fail(std::move(error));
        return;
    }
    // Without a known duration there is no time to compare with, so the end is when the decoder
    // has run out.
    if (playing_ && (pastEnd || (duration <= 0.0 && decoder_->Finished())))
        FinishAtEnd();
}

void VideoPlayer::ShowFrame(DecodedFrame& frame) {
    // The texture object stays, its pixels are the decoded picture's (moved, not copied).
    Texture& texture = *texture_;
    texture.width = frame.width;
    texture.height = frame.height;
    texture.pixels.swap(frame.rgba);
    ++texture.version;
}

void VideoPlayer::FinishAtEnd() {
    playing_ = false;
    ended_ = true;
    audio_->Clear();
    // Raised last, with the flags already set, so a handler may call Play or open another file and
    // nothing here overwrites its effect.
    ended_event_.Invoke();
}

void VideoPlayer::Fail(std::string message) {
    error_ = std::move(message);
    Log::Error("VideoPlayer: " + error_);
    decoder_.reset();
    audio_->Clear();
    playing_ = false;
}

}  // namespace engine
