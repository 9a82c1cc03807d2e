#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velmora::content {

// Command line of velmora-content-service.
struct ServiceOptions {
    std::string root;                // --root DIR: the sample content
    int port = 0;                    // --port N: 0 picks a free port
    int slowMs = 0;                  // --slow-ms N: delay before every response
    double failRate = 0.0;           // --fail-rate R: share of requests answered with 500, 0 to 1
    std::string failPattern;         // --fail PATTERN: requests whose path matches (regex search) answer 500
    std::size_t dropAfterBytes = 0;  // --drop-after-bytes N: bodies longer than N are cut after N bytes
    std::size_t bandwidth = 0;  // --bandwidth BYTES_PER_SECOND: every body is sent no faster; 0: unlimited
    std::string requestLog;     // --request-log FILE: a line per request, appended before its reply
    int exitWithParent = 0;     // --exit-with-parent PID: stop once the parent is no longer PID
    std::string dataDir;        // --data DIR: stored records kept there across restarts; none: in memory

    // Parses argv; on failure returns nothing and sets error to a usage message.
    static std::optional<ServiceOptions> Parse(int argc, const char* const* argv, std::string* error);
};

}  // namespace velmora::content
