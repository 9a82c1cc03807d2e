/*
 * Computes a 128-bit MurmurHash3 value from a text and prints it as hexadecimal. Compute folds
 * 16-byte blocks into two 64-bit states, then the remaining 1 to 15 bytes, then the length, and
 * finally mixes the states into each other. Constants, rotations and the order of the steps all
 * shape the result, so changing one changes every value already stored or compared elsewhere.
 */
#include "engine/storage/Hash128.h"

namespace engine {
namespace {

constexpr std::uint64_t kC1 = 0x87c37b91114253d5ULL;
constexpr std::uint64_t kC2 = 0x4cf5ad432745937fULL;

// `r` must be 1 to 63, since a shift by 64 is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

constexpr std::uint64_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

// The reference reads blocks as little-endian words; assemble them byte by byte so the value does
// not depend on the machine's byte order or on alignment.
std::uint64_t LoadLittleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    // Runs from the last byte down so that bytes[0] ends up lowest: the bytes 01 02 give 0x0201.
    // With fewer than 8 bytes the upper part stays zero.
    for (std::size_t i = count; i-- > 0;)
        word = (word << 8) | bytes[i];
    return word;
}

constexpr std::uint64_t ScrambleFirst(std::uint64_t k) {
    return RotateLeft(k * kC1, 31) * kC2;
}
constexpr std::uint64_t ScrambleSecond(std::uint64_t k) {
    return RotateLeft(k * kC2, 33) * kC1;
}

}  // namespace

Hash128 Hash128::Compute(std::string_view text, std::uint32_t seed) {
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    const std::size_t blocks = length / 16;

    std::uint64_t h1 = seed;
    std::uint64_t h2 = seed;
    for (std::size_t i = 0; i < blocks; ++i) {
        const unsigned char* block = data + i * 16;
        h1 ^= ScrambleFirst(LoadLittleEndian(block, 8));
        // h1 takes in the old h2, while h2 below takes in the new h1, so the two halves cannot be
        // updated in swapped order.
        h1 = (RotateLeft(h1, 27) + h2) * 5 + 0x52dce729;
        h2 ^= ScrambleSecond(LoadLittleEndian(block + 8, 8));
        h2 = (RotateLeft(h2, 31) + h1) * 5 + 0x38495ab5;
    }

    // A text of 26 bytes has one block and a rest of 10: 8 bytes go into h1 and 2 into h2. With a
    // rest of 8 or less h2 is left alone.
    if (const std::size_t rest = length % 16; rest > 0) {
        const unsigned char* tail = data + blocks * 16;
        if (rest > 8)
            h2 ^= ScrambleSecond(LoadLittleEndian(tail + 8, rest - 8));
        h1 ^= ScrambleFirst(LoadLittleEndian(tail, rest < 8 ? rest : 8));
    }

    h1 ^= length;
    h2 ^= length;
    h1 += h2;
    h2 += h1;
    h1 = Mix(h1);
    h2 = Mix(h2);
    h1 += h2;
    h2 += h1;
    return Hash128{h1, h2};
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Step i takes the i-th hexadecimal digit from the low end and places it from the right of
        // its half, so leading zeros are kept.
        text[15 - i] = kDigits[(first >> (4 * i)) & 0xf];
        text[31 - i] = kDigits[(second >> (4 * i)) & 0xf];
    }
    return text;
}

}  // namespace engine
