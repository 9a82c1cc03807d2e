/*
 * Serialises JPEG frames and optional PCM sound into one MP4 byte buffer. AddFrame and SetSound
 * just store their data; Finish lays out the whole file in one pass through a BoxWriter. It writes
 * the media data first and notes in a TrackLayout per track where each chunk lands, then writes
 * the movie header, whose tables are filled from those layouts. That order matters, because the
 * chunk offsets aren't known until the media bytes are in the buffer. Finish changes no member, so
 * it can be called again after more frames are added.
 */
#include "tools/sample-generator/MjpegMovieWriter.h"

#include <algorithm>
#include <string>

namespace velmora::sample {

namespace {

constexpr std::uint32_t kTimescale = 1000;

// Big-endian byte writer with nested boxes whose sizes are patched when they close.
class BoxWriter {
public:
    void U8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void U16(std::uint32_t v) {
        U8(v >> 8);
        U8(v);
    }
    void U32(std::uint32_t v) {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    void Tag(const char* fourcc) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<std::uint8_t>(fourcc[i]));
        }
    }
    void Bytes(const std::vector<std::uint8_t>& data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    // Opens a box with a zero placeholder for its size and remembers where that placeholder sits.
    // Boxes nest as a stack, so each Begin or BeginFull needs one matching End, innermost first.
    void Begin(const char* fourcc) {
        open_.push_back(bytes_.size());
        U32(0);
        Tag(fourcc);
    }
    void BeginFull(const char* fourcc, std::uint32_t version, std::uint32_t flags) {
        Begin(fourcc);
        U32((version << 24) | flags);
    }
    void End() {
        // The size counts from the placeholder, so it includes the eight header bytes. The 28-byte
        // file type box that Finish writes first gets 00 00 00 1C over its zeros. There must be an
        // open box, as back() on an empty vector is undefined.
        const std::size_t start = open_.back();
        open_.pop_back();
        const auto size = static_cast<std::uint32_t>(bytes_.size() - start);
        for (int i = 0; i < 4; ++i) {
            bytes_[start + i] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
        }
    }
    // The identity transformation matrix of movie and track headers.
    void Matrix() {
        // 0x00010000 is 1.0 in 16.16 fixed point; the last entry is 1.0 in 2.30, the format of the
        // matrix's third column.
        for (std::uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u}) {
            U32(v);
        }
    }
    std::size_t Size() const { return bytes_.size(); }
    // Moves the buffer out, so call it last and with no box left open; an unclosed box would keep
    // its zero size.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> open_;
};

// Runs of equal chunk sizes, as the sample-to-chunk box lists them: (first chunk from 1, size).
std::vector<std::pair<std::uint32_t, std::uint32_t>> ChunkRuns(const std::vector<std::uint32_t>& sizes) {
    // A new run starts where the size changes: 1920, 1920, 1160 gives (1, 1920) and (3, 1160). In
    // the box format a run lasts until the next one's first chunk, so its length isn't stored.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (runs.empty() || runs.back().second != sizes[i])
            runs.emplace_back(static_cast<std::uint32_t>(i + 1), sizes[i]);
    }
    return runs;
}

// What a track's boxes need besides its sample entry.
struct TrackLayout {
    std::uint32_t id = 0;
    bool sound = false;
    std::uint32_t timescale = 0;
    std::uint32_t duration = 0;       // in the track's timescale
    std::uint32_t movieDuration = 0;  // in the movie's
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleDelta = 0;
    std::uint32_t constantSampleSize = 0;    // 0: sizes listed
    std::vector<std::uint32_t> sampleSizes;  // when not constant
    std::vector<std::uint32_t> samplesPerChunk;
    std::vector<std::uint32_t> chunkOffsets;
};

void WriteHandler(BoxWriter& w, const char* type, const std::string& name) {
    w.BeginFull("hdlr", 0, 0);
    w.U32(0);
    w.Tag(type);
    w.Zeros(12);
    for (char c : name)
        w.U8(static_cast<std::uint8_t>(c));
    w.U8(0);
    w.End();
}

void WriteSampleTables(BoxWriter& w, const TrackLayout& t) {
    w.BeginFull("stts", 0, 0);
    w.U32(1);
    w.U32(t.sampleCount);
    w.U32(t.sampleDelta);
    w.End();
    const auto runs = ChunkRuns(t.samplesPerChunk);
    w.BeginFull("stsc", 0, 0);
    w.U32(static_cast<std::uint32_t>(runs.size()));
    for (const auto& [first, count] : runs) {
        w.U32(first);
        w.U32(count);
        w.U32(1);
    }
    w.End();
    w.BeginFull("stsz", 0, 0);
    w.U32(t.constantSampleSize);
    w.U32(t.sampleCount);
    // A zero size tells readers that one size per sample follows. Video takes this path, as JPEG
    // sizes differ; sound gives its constant size and lists nothing.
    if (t.constantSampleSize == 0) {
        for (std::uint32_t size : t.sampleSizes)
            w.U32(size);
    }
    w.End();
    w.BeginFull("stco", 0, 0);
    w.U32(static_cast<std::uint32_t>(t.chunkOffsets.size()));
    for (std::uint32_t offset : t.chunkOffsets)
        w.U32(offset);
    w.End();
}

}  // namespace

// A rate of zero or less becomes 1, because Finish divides by it.
MjpegMovieWriter::MjpegMovieWriter(int width, int height, int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 1) {}

void MjpegMovieWriter::AddFrame(std::vector<std::uint8_t> jpeg) {
    frames_.push_back(std::move(jpeg));
}

void MjpegMovieWriter::SetSound(std::vector<std::int16_t> samples, int sampleRate, int channels) {
    channels_ = std::max(channels, 1);
    sampleRate_ = sampleRate;
    sound_ = std::move(samples);
    // Drops a trailing partial frame: 7 samples in 2 channels become 6. channels_ is raised to at
    // least 1 first, so the remainder can't divide by zero.
    sound_.resize(sound_.size() - sound_.size() % static_cast<std::size_t>(channels_));
}

namespace {

void WriteTrack(BoxWriter& w, const TrackLayout& t, int width, int height, int channels, int sampleRate) {
    w.Begin("trak");
    w.BeginFull("tkhd", 0, 3);  // enabled, in movie
    w.U32(0);
    w.U32(0);
    w.U32(t.id);
    w.U32(0);
    w.U32(t.movieDuration);
    w.Zeros(8);
    w.U16(0);                     // layer
    w.U16(0);                     // alternate group
    w.U16(t.sound ? 0x0100 : 0);  // volume
    w.U16(0);
    w.Matrix();
    // Sizes are 16.16 fixed point, so 640 is stored as 640 << 16. A sound track has no picture and
    // gives 0.
    w.U32(t.sound ? 0 : static_cast<std::uint32_t>(width) << 16);
    w.U32(t.sound ? 0 : static_cast<std::uint32_t>(height) << 16);
    w.End();

    w.Begin("mdia");
    w.BeginFull("mdhd", 0, 0);
    w.U32(0);
    w.U32(0);
    w.U32(t.timescale);
    w.U32(t.duration);
    w.U16(0x55C4);  // language "und"
    w.U16(0);
    w.End();
    WriteHandler(w, t.sound ? "soun" : "vide", t.sound ? "SoundHandler" : "VideoHandler");

    w.Begin("minf");
    if (t.sound) {
        w.BeginFull("smhd", 0, 0);
        w.Zeros(4);  // balance, reserved
    } else {
        w.BeginFull("vmhd", 0, 1);
        w.Zeros(8);
    }
    w.End();
    w.Begin("dinf");
    w.BeginFull("dref", 0, 0);
    w.U32(1);
    w.BeginFull("url ", 0, 1);  // media data in this file
    w.End();
    w.End();
    w.End();

    w.Begin("stbl");
    w.BeginFull("stsd", 0, 0);
    w.U32(1);
    if (t.sound) {
        w.Begin("sowt");  // 16-bit little-endian PCM, version 0 sound description
        w.Zeros(6);
        w.U16(1);  // data reference index
        w.U16(0);  // version
        w.U16(0);  // revision
        w.U32(0);  // vendor
        w.U16(static_cast<std::uint32_t>(channels));
        w.U16(16);  // bits per sample
        w.U16(0);   // compression id
        w.U16(0);   // packet size
        // Also 16.16, which leaves 16 bits for the whole rate: values up to 65535 fit.
        w.U32(static_cast<std::uint32_t>(sampleRate) << 16);
        w.End();
    } else {
        w.Begin("jpeg");
        w.Zeros(6);
        w.U16(1);  // data reference index
        w.Zeros(16);
        w.U16(static_cast<std::uint32_t>(width));
        w.U16(static_cast<std::uint32_t>(height));
        w.U32(0x00480000);  // 72 dpi
        w.U32(0x00480000);
        w.U32(0);
        w.U16(1);  // frames per sample
        const std::string compressor = "Photo - JPEG";
        w.U8(static_cast<std::uint32_t>(compressor.size()));
        for (char c : compressor)
            w.U8(static_cast<std::uint8_t>(c));
        // The name field is 32 bytes: one length byte, the 12 characters and 19 zeros.
        w.Zeros(31 - compressor.size());
        w.U16(0x0018);  // depth
        w.U16(0xFFFF);
        w.End();
    }
    w.End();  // stsd
    WriteSampleTables(w, t);
    w.End();  // stbl
    w.End();  // minf
    w.End();  // mdia
    w.End();  // trak
}

}  // namespace

std::vector<std::uint8_t> MjpegMovieWriter::Finish() const {
    const auto frameCount = static_cast<std::uint32_t>(frames_.size());
    // Whole milliseconds: 25 frames per second gives 40.
    const std::uint32_t frameDuration = kTimescale / static_cast<std::uint32_t>(framesPerSecond_);
    const bool hasSound = sampleRate_ > 0 && !sound_.empty();
    const auto soundFrames = static_cast<std::uint32_t>(sound_.size() / static_cast<std::size_t>(channels_));
    // Sound frames that go with each picture's interval.
    const std::uint32_t perChunk =
        hasSound ? std::max<std::uint32_t>(static_cast<std::uint32_t>(sampleRate_ / framesPerSecond_), 1) : 0;
    // Rounds up so the rest of the sound gets its own chunk. At 48000 Hz and 25 frames per second
    // a chunk holds 1920 sound frames, so 5000 frames need three: 1920, 1920 and 1160.
    const std::uint32_t soundChunks = hasSound ? (soundFrames + perChunk - 1) / perChunk : 0;
    const auto bytesPerSoundFrame = static_cast<std::uint32_t>(2 * channels_);

    TrackLayout video;
    video.id = 1;
    video.timescale = kTimescale;
    video.duration = frameDuration * frameCount;
    video.movieDuration = video.duration;
    video.sampleCount = frameCount;
    video.sampleDelta = frameDuration;
    TrackLayout sound;
    sound.id = 2;
    sound.sound = true;
    sound.timescale = static_cast<std::uint32_t>(sampleRate_);
    sound.duration = soundFrames;
    // The product is taken in 64 bits, since frames times 1000 passes 32 bits after about 4.29
    // million frames, some 89 seconds at 48 kHz. Without sound the timescale may be zero, hence
    // the guard.
    sound.movieDuration = hasSound ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(soundFrames) *
                                                                kTimescale / sound.timescale)
                                   : 0;
    sound.sampleCount = soundFrames;
    sound.sampleDelta = 1;
    sound.constantSampleSize = bytesPerSoundFrame;

    BoxWriter w;
    w.Begin("ftyp");
    w.Tag("isom");
    w.U32(0x200);
    w.Tag("isom");
    w.Tag("iso2");
    w.Tag("mp41");
    w.End();

    w.Begin("mdat");
    // Runs to the longer of the two, so sound that outlasts the pictures is still written, and so
    // are pictures after the sound has ended.
    for (std::uint32_t i = 0; i < std::max(frameCount, soundChunks); ++i) {
        if (i < frameCount) {
            // Offsets count from the start of the file, which is the start of the buffer. The
            // first frame lands at 36: 28 bytes of ftyp and 8 of mdat header.
            video.chunkOffsets.push_back(static_cast<std::uint32_t>(w.Size()));
            video.samplesPerChunk.push_back(1);
            video.sampleSizes.push_back(static_cast<std::uint32_t>(frames_[i].size()));
            w.Bytes(frames_[i]);
        }
        if (i < soundChunks) {
            const std::uint32_t first = i * perChunk;
            const std::uint32_t count = std::min(perChunk, soundFrames - first);
            sound.chunkOffsets.push_back(static_cast<std::uint32_t>(w.Size()));
            sound.samplesPerChunk.push_back(count);
            for (std::uint32_t s = first * static_cast<std::uint32_t>(channels_);
                 s < (first + count) * static_cast<std::uint32_t>(channels_); ++s) {
                const auto value = static_cast<std::uint16_t>(sound_[s]);
                w.U8(value & 0xFF);
                w.U8(value >> 8);
            }
        }
    }
    w.End();

    w.Begin("moov");
    w.BeginFull("mvhd", 0, 0);
    w.U32(0);  // creation time
    w.U32(0);  // modification time
    w.U32(kTimescale);
    w.U32(std::max(video.movieDuration, sound.movieDuration));
    w.U32(0x00010000);  // rate 1.0
    w.U16(0x0100);      // volume 1.0
    w.Zeros(10);
    w.Matrix();
    w.Zeros(24);
    // Must exceed the track ids in use: 1 for video, 2 for sound.
    w.U32(hasSound ? 3 : 2);  // next track id
    w.End();
    WriteTrack(w, video, width_, height_, channels_, sampleRate_);
    if (hasSound)
        WriteTrack(w, sound, width_, height_, channels_, sampleRate_);
    w.End();  // moov
    return w.Take();
}

}  // namespace velmora::sample
