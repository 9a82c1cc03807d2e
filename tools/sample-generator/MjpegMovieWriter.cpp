#include "tools/sample-generator/MjpegMovieWriter.h"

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
        const std::size_t start = open_.back();
        open_.pop_back();
        const auto size = static_cast<std::uint32_t>(bytes_.size() - start);
        for (int i = 0; i < 4; ++i) {
            bytes_[start + i] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
        }
    }
    // The identity transformation matrix of movie and track headers.
    void Matrix() {
        for (std::uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u}) {
            U32(v);
        }
    }
    std::size_t Size() const { return bytes_.size(); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> open_;
};

}  // namespace

MjpegMovieWriter::MjpegMovieWriter(int width, int height, int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 1) {}

void MjpegMovieWriter::AddFrame(std::vector<std::uint8_t> jpeg) {
    frames_.push_back(std::move(jpeg));
}

std::vector<std::uint8_t> MjpegMovieWriter::Finish() const {
    const auto frameCount = static_cast<std::uint32_t>(frames_.size());
    const std::uint32_t frameDuration = kTimescale / static_cast<std::uint32_t>(framesPerSecond_);
    const std::uint32_t duration = frameDuration * frameCount;
    BoxWriter w;

    w.Begin("ftyp");
    w.Tag("isom");
    w.U32(0x200);
    w.Tag("isom");
    w.Tag("iso2");
    w.Tag("mp41");
    w.End();

    w.Begin("mdat");
    const auto firstFrameOffset = static_cast<std::uint32_t>(w.Size());
    for (const auto& frame : frames_) {
        w.Bytes(frame);
    }
    w.End();

    w.Begin("moov");
    w.BeginFull("mvhd", 0, 0);
    w.U32(0);  // creation time
    w.U32(0);  // modification time
    w.U32(kTimescale);
    w.U32(duration);
    w.U32(0x00010000);  // rate 1.0
    w.U16(0x0100);      // volume 1.0
    w.Zeros(10);
    w.Matrix();
    w.Zeros(24);
    w.U32(2);  // next track id
    w.End();

    w.Begin("trak");
    w.BeginFull("tkhd", 0, 3);  // enabled, in movie
    w.U32(0);
    w.U32(0);
    w.U32(1);  // track id
    w.U32(0);
    w.U32(duration);
    w.Zeros(8);
    w.U16(0);  // layer
    w.U16(0);  // alternate group
    w.U16(0);  // volume
    w.U16(0);
    w.Matrix();
    w.U32(static_cast<std::uint32_t>(width_) << 16);
    w.U32(static_cast<std::uint32_t>(height_) << 16);
    w.End();

    w.Begin("mdia");
    w.BeginFull("mdhd", 0, 0);
    w.U32(0);
    w.U32(0);
    w.U32(kTimescale);
    w.U32(duration);
    w.U16(0x55C4);  // language "und"
    w.U16(0);
    w.End();
    w.BeginFull("hdlr", 0, 0);
    w.U32(0);
    w.Tag("vide");
    w.Zeros(12);
    for (char c : std::string("VideoHandler")) {
        w.U8(static_cast<std::uint8_t>(c));
    }
    w.U8(0);
    w.End();

    w.Begin("minf");
    w.BeginFull("vmhd", 0, 1);
    w.Zeros(8);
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
    w.Begin("jpeg");
    w.Zeros(6);
    w.U16(1);  // data reference index
    w.Zeros(16);
    w.U16(static_cast<std::uint32_t>(width_));
    w.U16(static_cast<std::uint32_t>(height_));
    w.U32(0x00480000);  // 72 dpi
    w.U32(0x00480000);
    w.U32(0);
    w.U16(1);  // frames per sample
    const std::string compressor = "Photo - JPEG";
    w.U8(static_cast<std::uint32_t>(compressor.size()));
    for (char c : compressor) {
        w.U8(static_cast<std::uint8_t>(c));
    }
    w.Zeros(31 - compressor.size());
    w.U16(0x0018);  // depth
    w.U16(0xFFFF);
    w.End();
    w.End();

    w.BeginFull("stts", 0, 0);
    w.U32(1);
    w.U32(frameCount);
    w.U32(frameDuration);
    w.End();
    w.BeginFull("stsc", 0, 0);
    w.U32(1);
    w.U32(1);
    w.U32(frameCount);
    w.U32(1);
    w.End();
    w.BeginFull("stsz", 0, 0);
    w.U32(0);
    w.U32(frameCount);
    for (const auto& frame : frames_) {
        w.U32(static_cast<std::uint32_t>(frame.size()));
    }
    w.End();
    w.BeginFull("stco", 0, 0);
    w.U32(1);
    w.U32(firstFrameOffset);
    w.End();
    w.End();  // stbl
    w.End();  // minf
    w.End();  // mdia
    w.End();  // trak
    w.End();  // moov
    return w.Take();
}

}  // namespace velmora::sample
