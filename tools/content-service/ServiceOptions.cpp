/*
 * Turns the command line into a ServiceOptions, starting from the defaults and overwriting one
 * field per flag. Arguments are read as pairs of flag and value, and the first bad pair ends
 * parsing with the reason and the usage text in error. When a flag is repeated, the last value
 * wins.
 */
#include "tools/content-service/ServiceOptions.h"

#include <charconv>
#include <regex>
#include <string_view>

namespace velmora::content {

namespace {

constexpr const char* kUsage =
    "usage: velmora-content-service --root DIR [--port N] [--slow-ms N] [--fail-rate R] [--fail PATTERN] "
    "[--drop-after-bytes N] [--bandwidth BYTES_PER_SECOND] [--request-log FILE] [--exit-with-parent PID] "
    "[--data DIR]";

// The whole text must be the number: "80" passes, while "80x" stops short of the end and fails, as
// does an empty value.
template <typename Number>
bool ParseNumber(std::string_view text, Number* out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), *out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::optional<ServiceOptions> ServiceOptions::Parse(int argc, const char* const* argv, std::string* error) {
    ServiceOptions options;
    auto fail = [error](const std::string& why) {
        *error = why + "\n" + kUsage;
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Tested before the flag's name, so an unknown flag in last place is reported as a missing
        // value.
        if (i + 1 >= argc) {
            return fail("missing value for " + std::string(flag));
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (flag == "--root") {
            options.root = value;
        } else if (flag == "--port") {
            ok = ParseNumber(value, &options.port) && options.port >= 0 && options.port <= 65535;
        } else if (flag == "--slow-ms") {
            ok = ParseNumber(value, &options.slowMs) && options.slowMs >= 0;
        } else if (flag == "--fail-rate") {
            ok = ParseNumber(value, &options.failRate) && options.failRate >= 0.0 && options.failRate <= 1.0;
        } else if (flag == "--fail") {
            options.failPattern = value;
            try {
                // Compiled here only as a test: FaultInjector compiles the same text again, and a
                // bad pattern would throw there.
                std::regex check(options.failPattern);
            } catch (const std::regex_error&) {
                ok = false;
            }
        } else if (flag == "--drop-after-bytes") {
            // The type is unsigned, so from_chars rejects a minus sign; 0 is accepted and means no
            // cut.
            ok = ParseNumber(value, &options.dropAfterBytes);
        } else if (flag == "--bandwidth") {
            ok = ParseNumber(value, &options.bandwidth) && options.bandwidth > 0;
        } else if (flag == "--request-log") {
            options.requestLog = value;
        } else if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--exit-with-parent") {
            ok = ParseNumber(value, &options.exitWithParent) && options.exitWithParent > 0;
        } else {
            return fail("unknown option " + std::string(flag));
        }
        if (!ok) {
            return fail("bad value for " + std::string(flag) + ": " + std::string(value));
        }
    }
    // Also catches a --root that was given an empty value.
    if (options.root.empty()) {
        return fail("--root is required");
    }
    return options;
}

}  // namespace velmora::content
