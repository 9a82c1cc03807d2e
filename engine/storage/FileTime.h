#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// File times: 100-nanosecond intervals since 1601-01-01 00:00 UTC.
class FileTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // The file time of an ISO 8601 date text: "2024-03-05", "2024-03-05T10:20", "2024-03-05T10:20:30",
    // a fraction of a second after "." or "," (digits past the seventh are cut), "T" or a space
    // between date and time, and an optional zone "Z", "+02:00", "+0200" or "+02". A text without a
    // zone is UTC. Empty for any other text or a time before 1601.
    static std::optional<std::int64_t> Parse(std::string_view text);
};

}  // namespace engine
