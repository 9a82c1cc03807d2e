/*
 * Decodes a movie's pictures and sound on a worker thread with the FFmpeg libraries. Open sets up
 * the demuxer, decoders and resampler, then the constructor starts the worker, whose loop does one
 * job per step: seek, decode a packet or read one. Pictures go as RGBA into frames_, where TakeDue
 * collects them, and resampled sound goes into the shared AudioStream. mutex_ guards the state
 * both sides use and is released around slow library calls; wake_ rouses the worker and progress_
 * the waiting callers. Each seek raises generation_, so results decoded for an older position are
 * thrown away.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Bounds the memory of waiting pictures: at 1920x1080 one RGBA picture is 8,294,400 bytes. The
// limit is tested before a packet is decoded, so a packet that yields several pictures can pass
// it.
constexpr std::size_t kPicturesAhead = 4;
constexpr double kSoundAheadSeconds = 1.0;
// Packets of one stream kept while the other stream is being read; a file interleaved worse than
// this loses the oldest ones rather than growing without bound.
constexpr std::size_t kMaxQueuedPackets = 1024;
constexpr double kTimeEpsilonMs = 0.5;
// How often the sleeping worker looks at the sound level, which the main thread drains silently.
constexpr auto kIdlePoll = std::chrono::milliseconds(5);

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// The next packet of a stream's queue; none once the queue is empty, which flushes the decoder,
// and the stream is then drained (demuxing has ended when a stream is asked for more).
PacketPtr TakePacket(std::deque<PacketPtr>& queue, bool& drained) {
    if (queue.empty()) {
        drained = true;
        return nullptr;
    }
    PacketPtr packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

// Sends the packet (none: flush) to the decoder and hands every frame it gives back to `take`,
// which returns a failure's text or nothing; `what` names the stream in the failure's text. The
// first failure's text, or empty.
template <typename Take>
std::string DecodePacket(AVCodecContext* codec, const AVPacket* packet, AVFrame& frame,
                         const std::string& what, Take take) {
    // A flush sent to a decoder that is already flushed gives AVERROR_EOF, which is not an error
    // here; frames it still holds are received below.
    if (const int sent = avcodec_send_packet(codec, packet); sent < 0 && sent != AVERROR_EOF)
        return "decoding " + what + " failed: " + AvError(sent);
    for (;;) {
        const int received = avcodec_receive_frame(codec, &frame);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return {};
        if (received < 0)
            return "decoding " + what + " failed: " + AvError(received);
        std::string failure = take(frame);
        av_frame_unref(&frame);
        if (!failure.empty())
            return failure;
    }
}

void QuietLibraryLog() {
    static const bool once = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)once;
}

bool IsWebAddress(const std::string& path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

// Options for opening the input: a web address may use the web protocols only (a reply can not
// redirect the reader to a local file or another scheme) and gives up on a silent server.
AVDictionary* InputOptions(const std::string& path) {
    if (!IsWebAddress(path))
        return nullptr;
    static const bool networkReady = [] {
        avformat_network_init();
        return true;
    }();
    (void)networkReady;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls", 0);
    av_dict_set(&options, "rw_timeout", "15000000", 0);  // microseconds
    return options;
}

}  // namespace

// Owns the library objects of one open input. Once the worker runs, only the worker touches them,
// which is why it may use the queues and decoders with the mutex released. The pointers start
// null, which the free functions accept, so a half-finished Open can be dropped.
struct VideoDecoder::Media {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    std::deque<PacketPtr> videoPackets;
    std::deque<PacketPtr> audioPackets;
    bool demuxEnded = false;
    bool videoDrained = false;
    bool audioDrained = false;
    FramePtr frame{av_frame_alloc()};

    ~Media() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }

    // Milliseconds from the stream's own start, so a file whose timestamps begin late still plays
    // from 0. With a time base of 1/90000 and a start of 9000, timestamp 99000 gives 90000 / 90000
    // * 1000 = 1000 ms.
    double StreamMs(int index, std::int64_t timestamp) const {
        const AVStream* stream = format->streams[index];
        const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return static_cast<double>(timestamp - start) * av_q2d(stream->time_base) * 1000.0;
    }

    // Everything read or decoded before the jump belongs to the old position. Flushing the
    // decoders also lets them take packets again after they were drained, so a seek works after
    // the end of the file.
    void ResetAfterSeek() {
        videoPackets.clear();
        audioPackets.clear();
        demuxEnded = false;
        videoDrained = false;
        audioDrained = false;
        if (video)
            avcodec_flush_buffers(video);
        if (audio)
            avcodec_flush_buffers(audio);
        if (resampler)
            swr_init(resampler);  // drops what the resampler held
    }
};

namespace {

// Opens a decoder for the best stream of the kind; -1 when there is none it can decode.
int OpenStream(AVFormatContext* format, AVMediaType kind, AVCodecContext*& context) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, kind, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return -1;
    context = avcodec_alloc_context3(codec);
    if (!context || avcodec_parameters_to_context(context, format->streams[index]->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return -1;
    }
    return index;
}

bool OpenResampler(VideoDecoder::Media& media, const AudioStream& out) {
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, out.channels());
    AVChannelLayout inLayout;
    if (media.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || media.audio->ch_layout.nb_channels <= 0) {
        av_channel_layout_default(&inLayout, std::max(media.audio->ch_layout.nb_channels, 1));
    } else {
        av_channel_layout_copy(&inLayout, &media.audio->ch_layout);
    }
    const int result =
        swr_alloc_set_opts2(&media.resampler, &outLayout, AV_SAMPLE_FMT_FLT, out.sampleRate(), &inLayout,
                            media.audio->sample_fmt, media.audio->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    return result >= 0 && swr_init(media.resampler) >= 0;
}

// The container's duration comes first and is in microseconds: 5,000,000 gives 5000 ms. Without it
// the stream's own duration is converted with its time base, and 0 means the length is unknown.
double DurationMs(const AVFormatContext* format, int index) {
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return static_cast<double>(format->duration) / 1000.0;
    if (index >= 0) {
        const AVStream* stream = format->streams[index];
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            return static_cast<double>(stream->duration) * av_q2d(stream->time_base) * 1000.0;
    }
    return 0.0;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, AudioStreamPtr audio,
                                                 std::string& error) {
    QuietLibraryLog();
    auto media = std::make_unique<Media>();
    AVDictionary* options = InputOptions(path);
    const int opened = avformat_open_input(&media->format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        error = "can not open " + path + ": " + AvError(opened);
        return nullptr;
    }
    if (const int result = avformat_find_stream_info(media->format, nullptr); result < 0) {
        error = "can not read the streams of " + path + ": " + AvError(result);
        return nullptr;
    }
    media->videoIndex = OpenStream(media->format, AVMEDIA_TYPE_VIDEO, media->video);
    media->audioIndex = OpenStream(media->format, AVMEDIA_TYPE_AUDIO, media->audio);
    // Without an output stream or a working resampler the sound is given up; a file with pictures
    // still opens, while a sound-only file fails the next test.
    if (media->audioIndex >= 0 && (!audio || !OpenResampler(*media, *audio))) {
        avcodec_free_context(&media->audio);
        media->audioIndex = -1;
    }
    if (media->videoIndex < 0 && media->audioIndex < 0) {
        error = path + " holds no picture or sound that can be decoded";
        return nullptr;
    }
    if (media->videoIndex >= 0 && (media->video->width <= 0 || media->video->height <= 0)) {
        error = path + " has a picture stream without a size";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(media), std::move(audio)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Media> media, AudioStreamPtr audio)
    : media_(std::move(media)), audio_(std::move(audio)) {
    hasVideo_ = media_->videoIndex >= 0;
    hasAudio_ = media_->audioIndex >= 0;
    durationMs_ = DurationMs(media_->format, hasVideo_ ? media_->videoIndex : media_->audioIndex);
    if (hasVideo_) {
        width_ = media_->video->width;
        height_ = media_->video->height;
    }
    // A missing stream counts as finished from the start; otherwise Finished would never turn true
    // and TakeDue could wait for good.
    videoDone_ = !hasVideo_;
    audioDone_ = !hasAudio_;
    // Started last, because Run reads the fields set above.
    worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker tests stopping_ between steps, so the join lasts until a library call under way
    // returns. It has to end here, before the members it uses are destroyed.
    worker_.join();
}

// A step that found work is followed by the next at once; one that found none sleeps until woken
// or for 5 ms.
void VideoDecoder::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!Step(lock))
            wake_.wait_for(lock, kIdlePoll);
    }
}

bool VideoDecoder::VideoWanted() const {
    return !videoDone_ && frames_.size() < kPicturesAhead;
}

bool VideoDecoder::AudioWanted() const {
    if (audioDone_)
        return false;
    const auto ahead = static_cast<std::size_t>(kSoundAheadSeconds * audio_->sampleRate());
    return audio_->BufferedFrames() < std::max(ahead, audioWanted_);
}

// Does one job and tells whether there was one. A pending seek goes first, as other work would be
// for the old position; after a failure nothing more is done. A stream is decoded only while its
// output is short, from its queue or, once reading has ended, with a flush. Another packet is read
// only when no stream that is short has one queued.
bool VideoDecoder::Step(std::unique_lock<std::mutex>& lock) {
    if (seekTarget_) {
        ApplySeek(lock);
        return true;
    }
    if (!error_.empty())
        return false;
    const bool video = VideoWanted();
    const bool audio = AudioWanted();
    if (video && (!media_->videoPackets.empty() || media_->demuxEnded))
        return DecodeVideo(lock);
    if (audio && (!media_->audioPackets.empty() || media_->demuxEnded))
        return DecodeAudio(lock);
    if ((video || audio) && !media_->demuxEnded)
        return ReadPacket(lock);
    return false;
}

// Moves the file with the mutex released, and publishes the landing point only if no newer seek
// arrived. An exact seek lands on the target itself, with earlier pictures and sound dropped as
// they are decoded; a fast one lands on the key frame before it.
void VideoDecoder::ApplySeek(std::unique_lock<std::mutex>& lock) {
    const double target = *seekTarget_;
    const bool fast = seekFast_;
    const std::uint64_t generation = generation_;
    seekTarget_.reset();
    lock.unlock();
    Media& media = *media_;
    const int index = hasVideo_ ? media.videoIndex : media.audioIndex;
    const AVStream* stream = media.format->streams[index];
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // With a time base of 1/1000 and a start of 200, a target of 1500 ms becomes 1700. Rounding
    // down and seeking backward aim for a key frame at or before the target, so decoding can run
    // forward to it.
    const auto timestamp =
        start + static_cast<std::int64_t>(std::floor(target / 1000.0 / av_q2d(stream->time_base)));
    av_seek_frame(media.format, index, timestamp, AVSEEK_FLAG_BACKWARD);
    media.ResetAfterSeek();
    double landed = target;
    if (fast && hasVideo_) {
        // The first picture packet after the seek is the key frame it landed on.
        lock.lock();
        while (media.videoPackets.empty() && !media.demuxEnded && error_.empty() && generation == generation_)
            ReadPacket(lock);
        lock.unlock();
        // For a target of 1500 ms and a key frame at 1200 ms this gives 1200, which SeekFast
        // returns; the minimum keeps a later packet from moving the position past the target.
        if (!media.videoPackets.empty() && media.videoPackets.front()->pts != AV_NOPTS_VALUE)
            landed = std::min(target, media.StreamMs(media.videoIndex, media.videoPackets.front()->pts));
    }
    lock.lock();
    if (generation != generation_)
        return;  // another seek came meanwhile and is pending
    dropBeforeMs_ = std::max(landed, 0.0);
    landedMs_ = dropBeforeMs_;
    progress_.notify_all();
}

bool VideoDecoder::ReadPacket(std::unique_lock<std::mutex>& lock) {
    Media& media = *media_;
    PacketPtr packet(av_packet_alloc());
    lock.unlock();
    const int result = av_read_frame(media.format, packet.get());
    lock.lock();
    // The end is not a failure: packets already queued are still decoded, and Step then flushes
    // the decoders.
    if (result == AVERROR_EOF) {
        media.demuxEnded = true;
        return true;
    }
    if (result < 0) {
        FailWorker(lock, "reading " + std::string(media.format->url) + " failed: " + AvError(result));
        return true;
    }
    auto& queue = packet->stream_index == media.videoIndex   ? media.videoPackets
                  : packet->stream_index == media.audioIndex ? media.audioPackets
                                                             : media.videoPackets;
    if (packet->stream_index != media.videoIndex && packet->stream_index != media.audioIndex)
        return true;  // a stream nobody plays
    if (queue.size() >= kMaxQueuedPackets)
        queue.pop_front();
    queue.push_back(std::move(packet));
    return true;
}

// Decodes one packet with the mutex released and collects the pictures locally; they are queued
// only if no seek came meanwhile. The end takes two visits: the first finds the queue empty and
// flushes the decoder, the second finds it drained and marks the pictures done.
bool VideoDecoder::DecodeVideo(std::unique_lock<std::mutex>& lock) {
    Media& media = *media_;
    if (media.videoPackets.empty() && media.videoDrained) {
        videoDone_ = true;
        progress_.notify_all();
        return true;
    }
    const PacketPtr packet = TakePacket(media.videoPackets, media.videoDrained);
    const std::uint64_t generation = generation_;
    lock.unlock();
    std::vector<DecodedFrame> decoded;
    const std::string url = media.format->url;
    std::string failure = DecodePacket(
        media.video, packet.get(), *media.frame, "a picture of " + url, [&](AVFrame& frame) -> std::string {
            // The context is reused until the size or format changes mid-stream. Source and target
            // sizes are equal, so only the pixel format is converted.
            media.scaler = sws_getCachedContext(
                media.scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!media.scaler)
                return "can not convert the pictures of " + url;
            DecodedFrame out;
            out.width = frame.width;
            out.height = frame.height;
            out.timeMs = frame.best_effort_timestamp == AV_NOPTS_VALUE
                             ? 0.0
                             : media.StreamMs(media.videoIndex, frame.best_effort_timestamp);
            out.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) *
                            4);
            std::uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
            int strides[4] = {frame.width * 4, 0, 0, 0};
            sws_scale(media.scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
            decoded.push_back(std::move(out));
            return {};
        });
    lock.lock();
    if (generation != generation_ || seekTarget_)
        return true;
    if (!failure.empty()) {
        FailWorker(lock, std::move(failure));
        return true;
    }
    for (DecodedFrame& frame : decoded)
        PushFrame(lock, std::move(frame));
    return true;
}

void VideoDecoder::PushFrame(std::unique_lock<std::mutex>& /*lock*/, DecodedFrame frame) {
    // Of the pictures before the seek target only the last one is kept: it is the one due there.
    const bool beforeTarget = frame.timeMs <= dropBeforeMs_ + kTimeEpsilonMs;
    // For a target of 100 ms, with nothing taken meanwhile, pictures at 40, 80 and 100 ms replace
    // one another and the one at 120 ms is appended, leaving 100 and 120.
    if (beforeTarget && !frames_.empty() && frames_.back().timeMs <= dropBeforeMs_ + kTimeEpsilonMs) {
        frames_.back() = std::move(frame);
    } else {
        frames_.push_back(std::move(frame));
    }
    progress_.notify_all();
}

bool VideoDecoder::DecodeAudio(std::unique_lock<std::mutex>& lock) {
    Media& media = *media_;
    if (media.audioPackets.empty() && media.audioDrained) {
        audioDone_ = true;
        progress_.notify_all();
        return true;
    }
    const PacketPtr packet = TakePacket(media.audioPackets, media.audioDrained);
    const std::uint64_t generation = generation_;
    const int channels = audio_->channels();
    lock.unlock();
    std::vector<std::pair<std::vector<float>, double>> chunks;
    const std::string url = media.format->url;
    std::string failure = DecodePacket(
        media.audio, packet.get(), *media.frame, "the sound of " + url, [&](AVFrame& frame) -> std::string {
            const double startMs = frame.best_effort_timestamp == AV_NOPTS_VALUE
                                       ? 0.0
                                       : media.StreamMs(media.audioIndex, frame.best_effort_timestamp);
            // The library's figure is an upper limit, so the buffer is sized for it and cut to the
            // converted count afterwards. Counts are per channel: 1024 stereo frames need 2048
            // floats.
            std::vector<float> samples(
                static_cast<std::size_t>(swr_get_out_samples(media.resampler, frame.nb_samples)) *
                static_cast<std::size_t>(channels));
            auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
            const int converted =
                swr_convert(media.resampler, &out, static_cast<int>(samples.size()) / channels,
                            const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
            if (converted < 0)
                return "resampling the sound of " + url + " failed";
            samples.resize(static_cast<std::size_t>(converted) * static_cast<std::size_t>(channels));
            chunks.emplace_back(std::move(samples), startMs);
            return {};
        });
    lock.lock();
    if (generation != generation_ || seekTarget_)
        return true;
    if (!failure.empty()) {
        FailWorker(lock, std::move(failure));
        return true;
    }
    for (auto& [samples, startMs] : chunks)
        PushAudio(lock, std::move(samples), startMs);
    return true;
}

void VideoDecoder::PushAudio(std::unique_lock<std::mutex>& /*lock*/, std::vector<float> samples,
                             double startMs) {
    const auto channels = static_cast<std::size_t>(audio_->channels());
    // Cuts off sound before the seek position so that it starts level with the picture. With the
    // limit at 1000 ms, a chunk starting at 990 ms at 48000 Hz loses 480 frames, or 960 floats in
    // stereo; a chunk wholly before the limit becomes empty and is not pushed.
    if (startMs < dropBeforeMs_) {
        const auto skip =
            static_cast<std::size_t>(std::llround((dropBeforeMs_ - startMs) * audio_->sampleRate() / 1000.0));
        samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min(skip * channels, samples.size())));
    }
    if (samples.empty())
        return;
    audio_->Push(samples);
    progress_.notify_all();
}

// Marks both streams done as well as storing the text, so TakeDue and WaitForAudio, which wait on
// those flags, return. Pictures already queued can still be taken.
void VideoDecoder::FailWorker(std::unique_lock<std::mutex>& /*lock*/, std::string message) {
    error_ = std::move(message);
    videoDone_ = true;
    audioDone_ = true;
    progress_.notify_all();
}

// Needs the mutex held. Leaves the request for the worker and empties the outputs at once, so no
// picture from the old position can be taken afterwards. The done flags are reset because a seek
// after the end has to decode again. After a failure the request is refused with false.
bool VideoDecoder::StartSeek(double targetMs, bool fast) {
    ++generation_;
    frames_.clear();
    audio_->Clear();
    if (!error_.empty())
        return false;
    videoDone_ = !hasVideo_;
    audioDone_ = !hasAudio_;
    seekTarget_ = targetMs;
    seekFast_ = fast;
    landedMs_.reset();
    dropBeforeMs_ = targetMs;
    wake_.notify_all();
    return true;
}

void VideoDecoder::SeekExact(double targetMs) {
    std::lock_guard lock(mutex_);
    StartSeek(targetMs, false);
}

double VideoDecoder::SeekFast(double targetMs) {
    std::unique_lock lock(mutex_);
    if (!StartSeek(targetMs, true))
        return targetMs;
    const std::uint64_t generation = generation_;
    // A newer seek also ends the wait, since the worker will not publish a landing for this one.
    progress_.wait(lock, [&] { return landedMs_ || !error_.empty() || generation != generation_; });
    return landedMs_.value_or(targetMs);
}

// Takes every picture due by timeMs and returns only the newest: with 40, 80 and 120 ms queued and
// timeMs 100, it returns 80 and leaves 120. With `wait` it blocks until a later picture is queued
// or the stream is done, which shows that no better one is still to come. Empty when nothing was
// due.
std::optional<DecodedFrame> VideoDecoder::TakeDue(double timeMs, bool wait) {
    std::unique_lock lock(mutex_);
    std::optional<DecodedFrame> due;
    for (;;) {
        bool took = false;
        while (!frames_.empty() && frames_.front().timeMs <= timeMs + kTimeEpsilonMs) {
            due = std::move(frames_.front());
            frames_.pop_front();
            took = true;
        }
        if (took)
            wake_.notify_all();
        const bool decodedPast = !frames_.empty() || videoDone_;
        if (decodedPast || !wait)
            return due;
        progress_.wait(lock);
    }
}

void VideoDecoder::WaitForAudio(std::size_t frames) {
    std::unique_lock lock(mutex_);
    if (!hasAudio_)
        return;
    // Raises the worker's goal for the wait. Without it, asking for 96000 frames at 48000 Hz could
    // wait for good, as the worker stops decoding sound at 48000.
    audioWanted_ = frames;
    wake_.notify_all();
    progress_.wait(lock, [&] { return audioDone_ || audio_->BufferedFrames() >= frames; });
    audioWanted_ = 0;
}

// True once the pictures are all taken and the sound is all decoded; the audio stream may still
// hold sound to be played. Also true after a failure, once the queued pictures are gone.
bool VideoDecoder::Finished() const {
    std::lock_guard lock(mutex_);
    return videoDone_ && frames_.empty() && audioDone_;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace engine
