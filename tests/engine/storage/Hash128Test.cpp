#include "engine/storage/Hash128.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Published values of MurmurHash3 x64_128 with seed 0, each word written most significant digit first.
TEST(Hash128Test, MatchesKnownVectors) {
    const struct {
        const char* text;
        const char* hash;
    } cases[] = {
        {"", "00000000000000000000000000000000"},
        {"a", "85555565f6597889e6b53a48510e895a"},
        {"hello", "cbd8a7b341bd9b025b1e906a48ae1d19"},
        {"Hello, world!", "f1512dd1d2d665df2c326650a8f3c564"},
        {"The quick brown fox jumps over the lazy dog", "e34bbc7bbc071b6c7a433ca9c49a9347"},
        {"0123456789abcdef", "4be06d94cf4ad1a787c35b5c63a708da"},   // exactly one block
        {"0123456789abcdefg", "8e32612daa45f9de0800f4c206c372ee"},  // one block and a tail
        {"Gallery", "09ebb58112d1f7687911d498b6349c9f"},
        {"2024-03-05T10:20:30.123Z", "5b3be495537f5784f976591bddb9590f"},
        {"h\xc3\xa9llo w\xc3\xb6rld", "6b757453f10a333b4432d052f7788963"},  // UTF-8 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Hash128::Compute(c.text).ToString(), c.hash) << '"' << c.text << '"';
    }
}

// The algorithm's own self-test: hash keys 0..255 bytes long with seeds 256..1, hash the
// concatenated results with seed 0; the low word's first four bytes must be 0x6384BA69. This covers
// every tail length and the seed.
TEST(Hash128Test, PassesTheReferenceVerificationValue) {
    std::string keys;
    std::string results;
    for (int i = 0; i < 256; ++i) {
        const engine::Hash128 hash = engine::Hash128::Compute(keys, static_cast<std::uint32_t>(256 - i));
        for (const std::uint64_t word : {hash.first, hash.second}) {
            for (int b = 0; b < 8; ++b)
                results += static_cast<char>((word >> (8 * b)) & 0xff);
        }
        keys += static_cast<char>(i);
    }
    const engine::Hash128 final = engine::Hash128::Compute(results);
    EXPECT_EQ(static_cast<std::uint32_t>(final.first), 0x6384BA69u);
}

TEST(Hash128Test, TextFormIsThirtyTwoLowerCaseDigitsWithLeadingZerosKept) {
    EXPECT_EQ((engine::Hash128{0x1, 0xABCDEF}).ToString(), "00000000000000010000000000abcdef");
    const std::string text = engine::Hash128::Compute("Spaces").ToString();
    EXPECT_TRUE(std::regex_match(text, std::regex("[0-9a-f]{32}"))) << text;
    EXPECT_EQ(engine::Hash128::Compute("Spaces"), engine::Hash128::Compute(std::string("Spaces")));
    EXPECT_NE(engine::Hash128::Compute("Spaces"), engine::Hash128::Compute("spaces"));
}

}  // namespace
