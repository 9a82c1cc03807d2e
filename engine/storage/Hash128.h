#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit hash value: MurmurHash3 x64_128 of a text's bytes (UTF-8). The same text gives the same
// value on every run and machine. Its text form is 32 lower-case hexadecimal digits: the first
// 64-bit word, then the second, each most significant digit first.
struct Hash128 {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    static Hash128 Compute(std::string_view text, std::uint32_t seed = 0);

    std::string ToString() const;

    friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
