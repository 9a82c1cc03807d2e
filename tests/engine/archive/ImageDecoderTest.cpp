/*
 * Decodes pictures built in memory plus two sample files, then feeds the decoder a table of broken
 * ones. Good inputs come from the EncodePng and EncodeJpeg helpers, so a test can compare the
 * result with the texture it started from. Broken inputs start as the same encoded bytes, which
 * small helpers then cut, flip or patch, and one parameterised test runs over them all. Detection
 * of the format is checked separately from decoding.
 */
#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"

namespace engine {
namespace {

using archive_test::EncodeJpeg;
using archive_test::EncodePng;
using archive_test::TwoBandPicture;

// Pixels are row after row, four bytes each: (4, 13) in a picture 32 wide starts at (13 * 32 + 4)
// * 4 = 1680. The pointer aims into the texture's own storage, so the texture must outlive it.
const std::uint8_t* PixelAt(const Texture& texture, int x, int y) {
    return &texture.pixels[(static_cast<std::size_t>(y) * texture.width + x) * 4];
}

TEST(ImageDecoderTest, PngDecodesToExactRgbaWithRowsFromTheTop) {
    const Texture source = TwoBandPicture(7, 6);
    std::string error;
    const std::optional<Texture> decoded = ImageDecoder::Decode(EncodePng(source), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 6);
    EXPECT_EQ(decoded->pixels, source.pixels);
}

TEST(ImageDecoderTest, JpegDecodesToOpaqueRgbaWithRowsFromTheTop) {
    const Texture source = TwoBandPicture(32, 16);
    std::string error;
    const std::optional<Texture> decoded = ImageDecoder::Decode(EncodeJpeg(source), &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->width, 32);
    ASSERT_EQ(decoded->height, 16);
    ASSERT_EQ(decoded->pixels.size(), 32U * 16U * 4U);
    const std::uint8_t* top = PixelAt(*decoded, 4, 2);
    const std::uint8_t* bottom = PixelAt(*decoded, 4, 13);
    // JPEG is lossy, so the colours are compared with wide margins instead of exactly. Red is
    // expected near the top and blue near the bottom; rows read in the wrong order would swap the
    // two and fail all four checks.
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[2], 60);
    EXPECT_LT(bottom[0], 60);
    EXPECT_GT(bottom[2], 200);
    EXPECT_EQ(top[3], 255);  // JPEG has no alpha
}

TEST(ImageDecoderTest, SampleContentPicturesDecode) {
    for (const char* relative : {"/projects/1/objects/armchair.png", "/projects/1/contacts/ada.jpg"}) {
        std::string error;
        const auto decoded = ImageDecoder::Decode(
            archive_test::ReadBytes(archive_test::SampleStorage().string() + relative), &error);
        ASSERT_TRUE(decoded) << relative << ": " << error;
        EXPECT_GT(decoded->width, 0);
        EXPECT_EQ(decoded->pixels.size(), static_cast<std::size_t>(decoded->width) * decoded->height * 4);
    }
}

// PNG with an IHDR of the given size and a valid checksum, but no image data after it.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // Patches a real encoded PNG: signature in bytes 0-7, IHDR length in 8-11, type in 12-15, 13
    // data bytes from 16, checksum from 29. Whatever the encoder wrote after the header for the 1
    // x 1 picture stays in place.
    Texture tiny = TwoBandPicture(1, 1);
    std::vector<std::uint8_t> png = EncodePng(tiny);
    // PNG stores integers with the high byte first, so 16000 (0x3E80) becomes 00 00 3E 80.
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    put32(16, width);
    put32(20, height);
    // CRC-32 of the chunk type and data, so the header itself reads as valid.
    std::uint32_t crc = 0xFFFFFFFFU;
    // Bytes 12 to 28 are the 4 type and 13 data bytes; the chunk's length field is not part of the
    // checksum.
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    put32(29, ~crc);
    return png;
}

// JPEG whose frame header claims the given size.
std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> jpeg = EncodeJpeg(TwoBandPicture(8, 8));
    // Starts after the two-byte start marker; the bound keeps i + 8, the last byte written, inside
    // the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        // FF C0 opens a baseline frame header. Two length bytes and one precision byte follow,
        // then height, then width, both high byte first.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

struct BadImage {
    const char* label;
    std::vector<std::uint8_t> bytes;
};

class ImageDecoderRefusesTest : public ::testing::TestWithParam<BadImage> {};

TEST_P(ImageDecoderRefusesTest, FailsWithAReason) {
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(GetParam().bytes, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageDecoder::Decode(GetParam().bytes).has_value());  // no error text wanted
}

// Works on its own copy, so one encoded picture serves several cases. The min stops resize from
// padding a short input with zeros.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t keep) {
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

// XOR with a non-zero value is sure to change the byte. The index must lie inside the data.
std::vector<std::uint8_t> FlipByte(std::vector<std::uint8_t> bytes, std::size_t at) {
    bytes[at] ^= 0x5A;
    return bytes;
}

// The size limits are tried through headers alone: 16000 x 16000 would be 256 million pixels, or
// about 1 GB of RGBA, which no case here has to supply.
std::vector<BadImage> BadImages() {
    const std::vector<std::uint8_t> png = EncodePng(TwoBandPicture(40, 30));
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(TwoBandPicture(40, 30));
    return {
        {"Empty", {}},
        {"NotAnImage", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"PngSignatureOnly", Cut(png, 8)},
        {"PngTruncatedInData", Cut(png, png.size() / 2)},
        {"PngDamagedData", FlipByte(png, png.size() - 20)},
        {"PngTooWide", PngHeaderOnly(ImageDecoder::kMaxDimension + 1, 4)},
        {"PngTooManyPixels", PngHeaderOnly(16000, 16000)},
        {"PngNoPixels", PngHeaderOnly(0, 10)},
        {"JpegSignatureOnly", Cut(jpeg, 3)},
        {"JpegTruncated", Cut(jpeg, jpeg.size() / 2)},
        {"JpegTooWide", JpegClaiming(20000, 8)},
        {"JpegTooManyPixels", JpegClaiming(16000, 16000)},
        {"JpegNoPixels", JpegClaiming(0, 8)},
    };
}

// The label becomes the end of the test's name, so labels must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ImageDecoderRefusesTest, ::testing::ValuesIn(BadImages()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ImageDecoderTest, RecognisesFormatsBySignatureOnly) {
    EXPECT_EQ(ImageDecoder::Detect(EncodePng(TwoBandPicture(2, 2))), ImageDecoder::Format::Png);
    EXPECT_EQ(ImageDecoder::Detect(EncodeJpeg(TwoBandPicture(8, 8))), ImageDecoder::Format::Jpeg);
    const std::vector<std::uint8_t> text{'<', 'p', 'n', 'g', '>'};
    EXPECT_EQ(ImageDecoder::Detect(text), ImageDecoder::Format::Unknown);
}

}  // namespace
}  // namespace engine
